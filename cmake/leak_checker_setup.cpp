// Linked into every program of the checked build, so that the leak checker reports our leaks and no others.

// The D-Bus library, which SDL loads for a real window, never frees one table.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so";
}

// The GL driver keeps tables in its own globals. Were it unloaded before the checker looks, they would count as lost.
extern "C" int dlclose(void* /*library*/)
{
    return 0;
}

// The checker's own record of the blocks that dlopen gives thread-local variables can hold a bogus entry for a library
// that the GL driver loads, and reading it at exit crashes the checker ("Tracer caught signal 11"), in a way that
// depends only on where the program lies in memory. Without that record it still scans every thread's static
// thread-local storage and stack, and still reports our leaks.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
