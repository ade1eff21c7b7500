/*
 * Defines `fread`, `ferror`, `link` and `renameat2` in front of the C library's own, and makes
 * them fail on demand. The constructor sets two flags for the whole process, the functions look at
 * them on each call, and the destructor clears both. Two objects must therefore not overlap: the
 * end of one ends the faults of the other.
 */
#include "SystemFaults.h"

#include <atomic>
#include <cerrno>
#include <cstdio>

#include <dlfcn.h>
#include <fcntl.h>

namespace {

// Atomic, since another thread may be inside one of these functions while a test sets or clears
// the flag.
std::atomic<bool> readsFailWithoutReason = false;
std::atomic<bool> noLinksNorSparingRenames = false;

template <typename Function>
Function* next(const char* name) {
    // RTLD_NEXT skips the definition in this module and finds the one behind it. An ordinary
    // lookup could return the replacement itself, which would then call itself without end.
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

SystemFaults::SystemFaults(Faults faults) {
    readsFailWithoutReason = faults.readsFailWithoutReason;
    noLinksNorSparingRenames = faults.noLinksNorSparingRenames;
}

SystemFaults::~SystemFaults() {
    readsFailWithoutReason = false;
    noLinksNorSparingRenames = false;
}

// These stand before the C library's own, so that they are the ones that every caller reaches.
extern "C" {

size_t fread(void* buffer, size_t size, size_t count, FILE* stream) {
    static auto* const real = next<size_t(void*, size_t, size_t, FILE*)>("fread");
    if (!readsFailWithoutReason) return real(buffer, size, count, stream);
    // The caller gets a short read and, from `ferror` below, an error, but no reason for it.
    errno = 0;
    return 0;
}

int ferror(FILE* stream) noexcept {
    static auto* const real = next<int(FILE*)>("ferror");
    return readsFailWithoutReason ? 1 : real(stream);
}

int link(const char* from, const char* to) noexcept {
    static auto* const real = next<int(const char*, const char*)>("link");
    if (!noLinksNorSparingRenames) return real(from, to);
    errno = EPERM;
    return -1;
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to,
              unsigned flags) noexcept {
    static auto* const real = next<int(int, const char*, int, const char*, unsigned)>("renameat2");
    // Only a rename that must not overwrite fails; others still reach the real function.
    if (!noLinksNorSparingRenames || !(flags & RENAME_NOREPLACE)) {
        return real(fromFolder, from, toFolder, to, flags);
    }
    errno = EINVAL;
    return -1;
}
}
