// Built into every program of a build with the address sanitizer. Its runtime takes these options
// first, and then those of ASAN_OPTIONS, which may add to them or change them.

// intercept_tls_get_addr=0: following every lookup of a thread-local variable, the runtime takes a
// block of the GL driver's thread-locals for one that an old C library allocates behind a header of
// its own, reads a length from before the block, and the leak checker's tracer crashes at exit on
// the range that it makes of it. Without the lookups, what the dynamic loader allocated, the
// thread-locals among it, still counts as reachable.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

// The leak checker's own list of leaks to pass over, as well as any file that LSAN_OPTIONS names:
// SDL starts D-Bus with an X11 window, and that library never frees its own state, so a game run by
// hand in a window would otherwise end with a leak report of another library's.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
