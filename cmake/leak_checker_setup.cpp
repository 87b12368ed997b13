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
