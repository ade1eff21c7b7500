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
