// Linked into every program of a sanitized build.

/// What the system's libraries keep until the process ends is no leak of ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// Libraries stay loaded, or all that the graphics driver holds would seem lost once it is closed.
extern "C" int dlclose(void*) {
    return 0;
}
