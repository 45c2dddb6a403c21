// Preloaded into the unchanged game program by the start-up benchmark: the first frame the
// game presents is passed on to SDL, then the moment it went out and the peak memory so far
// are written to the file descriptor named by QV_FIRST_FRAME_FD and the process ends. The game itself learns
// nothing of it; only this library reads that variable.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

struct SDL_Renderer;

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static const auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    if (real) real(renderer);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const char* fd_text = std::getenv("QV_FIRST_FRAME_FD");
    const int fd = fd_text ? std::atoi(fd_text) : -1;
    if (fd >= 0) {
        // The peak resident memory of the program up to this frame.
        long peak_kb = 0;
        if (std::FILE* f = std::fopen("/proc/self/status", "r")) {
            char text[256];
            while (std::fgets(text, sizeof text, f))
                if (std::sscanf(text, "VmHWM: %ld kB", &peak_kb) == 1) break;
            std::fclose(f);
        }
        char line[96];
        const int n = std::snprintf(line, sizeof line, "%lld.%09ld %ld\n", static_cast<long long>(now.tv_sec),
                                    now.tv_nsec, peak_kb);
        if (n > 0 && write(fd, line, static_cast<std::size_t>(n)) != n) _exit(3);
    }
    // Nothing after the first frame is measured: no clean-up either.
    _exit(real ? 0 : 2);
}
