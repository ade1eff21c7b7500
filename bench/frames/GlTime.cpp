// The program's definitions of these GL functions take the place of the driver's, and time them.

#include "GlTime.h"

#include <chrono>

#include <GLES2/gl2.h>
#include <dlfcn.h>

namespace {

// The sum over all the functions timed here. It is not set back, so a caller subtracts an earlier
// reading.
double spent = 0;

template <auto Function>
void timeDriver(const char* name, auto... arguments) {
    // RTLD_NEXT skips this program's own definition, which a plain call would enter again without
    // end. Each Function has its own static pointer, so the lookup by name happens on its first
    // call only.
    static const auto driver = reinterpret_cast<decltype(Function)>(dlsym(RTLD_NEXT, name));
    const double start = nowMilliseconds();
    driver(arguments...);
    spent += nowMilliseconds() - start;
}

}  // namespace

double nowMilliseconds() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(now).count();
}

double glMilliseconds() {
    return spent;
}

void glClear(GLbitfield mask) {
    timeDriver<glClear>(__func__, mask);
}

void glBufferData(GLenum target, GLsizeiptr size, const void* data, GLenum usage) {
    timeDriver<glBufferData>(__func__, target, size, data, usage);
}

void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    timeDriver<glDrawElements>(__func__, mode, count, type, indices);
}
