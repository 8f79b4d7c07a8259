// Preloaded into a program that the benchmarks start: it writes a line to standard error after each frame is shown,
// so that a frame can be timed from outside without changing the program.
#include <SDL.h>

#include <dlfcn.h>
#include <unistd.h>

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer)
{
    using Present = void (*)(SDL_Renderer*);
    static const auto present = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    present(renderer);
    constexpr char line[] = "presented\n";
    [[maybe_unused]] const auto written = write(STDERR_FILENO, line, sizeof line - 1);
}
