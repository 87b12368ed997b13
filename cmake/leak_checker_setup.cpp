// Linked into every program of the checked build. The GL driver keeps tables in its own globals; were it unloaded
// before the leak checker looks, they would all count as lost.
extern "C" int dlclose(void* /*library*/)
{
    return 0;
}
