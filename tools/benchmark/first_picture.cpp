// Preloaded into a program, prints the wall clock in microseconds as soon as it has shown its first picture, and ends
// it there, so that the time of leaving is not counted.
#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer)
{
    reinterpret_cast<void (*)(SDL_Renderer*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000);
    std::fflush(stdout);
    _exit(0);
}
