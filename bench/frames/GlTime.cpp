// The program's definitions of these GL functions take the place of the driver's, and time them.

#include "GlTime.h"

#include <chrono>

#include <GLES2/gl2.h>
#include <dlfcn.h>

namespace {

double spent = 0;

template <auto Function>
void timeDriver(const char* name, auto... arguments) {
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

void glBindTexture(GLenum target, GLuint texture) {
    timeDriver<glBindTexture>(__func__, target, texture);
}

void glTexParameteri(GLenum target, GLenum name, GLint value) {
    timeDriver<glTexParameteri>(__func__, target, name, value);
}

void glTexImage2D(GLenum target, GLint level, GLint format, GLsizei width, GLsizei height,
                  GLint border, GLenum pixelFormat, GLenum type, const void* pixels) {
    timeDriver<glTexImage2D>(__func__, target, level, format, width, height, border, pixelFormat,
                             type, pixels);
}

void glTexSubImage2D(GLenum target, GLint level, GLint x, GLint y, GLsizei width, GLsizei height,
                     GLenum format, GLenum type, const void* pixels) {
    timeDriver<glTexSubImage2D>(__func__, target, level, x, y, width, height, format, type, pixels);
}

void glGenerateMipmap(GLenum target) {
    timeDriver<glGenerateMipmap>(__func__, target);
}

void glDeleteTextures(GLsizei count, const GLuint* textures) {
    timeDriver<glDeleteTextures>(__func__, count, textures);
}

void glUseProgram(GLuint program) {
    timeDriver<glUseProgram>(__func__, program);
}

void glStencilFunc(GLenum function, GLint reference, GLuint mask) {
    timeDriver<glStencilFunc>(__func__, function, reference, mask);
}

void glStencilOp(GLenum fail, GLenum depthFail, GLenum pass) {
    timeDriver<glStencilOp>(__func__, fail, depthFail, pass);
}

void glColorMask(GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha) {
    timeDriver<glColorMask>(__func__, red, green, blue, alpha);
}

void glScissor(GLint x, GLint y, GLsizei width, GLsizei height) {
    timeDriver<glScissor>(__func__, x, y, width, height);
}

void glEnable(GLenum capability) {
    timeDriver<glEnable>(__func__, capability);
}

void glDisable(GLenum capability) {
    timeDriver<glDisable>(__func__, capability);
}
