// Linked into every program of a sanitized build.

/// Mesa's drivers keep memory until exit. Unloading them first would make all of that look leaked.
extern "C" int dlclose(void*) { return 0; }

/// The desktop's libraries that never free what they set up once.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus\nleak:libX11\nleak:libasound\n"; }

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }
