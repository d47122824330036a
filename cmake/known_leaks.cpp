// Linked into every program of a sanitized build.

/// What the system's libraries keep until the process ends is no leak of ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// The sanitizer's own list of thread-local blocks that libraries loaded later set up can hold an
/// entry that is no block at all once the graphics driver is loaded, and the leak check crashes on
/// it at exit. Those blocks hold nothing of ours.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

/// Libraries stay loaded, or all that the graphics driver holds would seem lost once it is closed.
extern "C" int dlclose(void*) {
    return 0;
}
