// Preloaded into the unchanged game program by the window benchmark: every frame the game
// presents is passed on to SDL and then logged as one line to the file named by
// QV_PRESENT_LOG: the moment the present returned and the process's CPU time then (both
// in seconds, CLOCK_MONOTONIC and CLOCK_PROCESS_CPUTIME_ID), and the seconds the present
// itself took. When the file named by QV_PRESENT_SHOT_REQUEST appears, the next frame is
// read back before it goes out and written as a binary PPM to QV_PRESENT_SHOT, and the
// request is removed. The game itself learns nothing of it; only this library reads
// those variables.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

struct SDL_Renderer;

namespace {

using Present = void (*)(SDL_Renderer*);
using OutputSize = int (*)(SDL_Renderer*, int*, int*);
using ReadPixels = int (*)(SDL_Renderer*, const void*, unsigned, void*, int);

constexpr unsigned ARGB8888 = 0x16362004u; // SDL_PIXELFORMAT_ARGB8888

double Seconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The frame about to go out, as a PPM file: written aside, then renamed into place, so
// that a reader never sees half of it.
void Shoot(SDL_Renderer* renderer, const char* path) {
    static const auto size = reinterpret_cast<OutputSize>(dlsym(RTLD_DEFAULT, "SDL_GetRendererOutputSize"));
    static const auto read = reinterpret_cast<ReadPixels>(dlsym(RTLD_DEFAULT, "SDL_RenderReadPixels"));
    int w = 0, h = 0;
    if (!size || !read || size(renderer, &w, &h) != 0 || w < 1 || h < 1) return;
    std::vector<unsigned> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    if (read(renderer, nullptr, ARGB8888, px.data(), w * 4) != 0) return;
    std::vector<unsigned char> rgb;
    rgb.reserve(px.size() * 3);
    for (unsigned p : px) {
        rgb.push_back(static_cast<unsigned char>(p >> 16));
        rgb.push_back(static_cast<unsigned char>(p >> 8));
        rgb.push_back(static_cast<unsigned char>(p));
    }
    char tmp[4200];
    std::snprintf(tmp, sizeof tmp, "%s.part", path);
    std::FILE* f = std::fopen(tmp, "wb");
    if (!f) return;
    std::fprintf(f, "P6\n%d %d\n255\n", w, h);
    const bool ok = std::fwrite(rgb.data(), 1, rgb.size(), f) == rgb.size();
    if (std::fclose(f) == 0 && ok) std::rename(tmp, path);
}

} // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    static std::FILE* log = [] {
        const char* path = std::getenv("QV_PRESENT_LOG");
        return path ? std::fopen(path, "w") : nullptr;
    }();
    static const char* request = std::getenv("QV_PRESENT_SHOT_REQUEST");
    static const char* shot = std::getenv("QV_PRESENT_SHOT");
    if (request && shot && access(request, F_OK) == 0) {
        Shoot(renderer, shot);
        unlink(request);
    }
    const double before = Seconds(CLOCK_MONOTONIC);
    if (real) real(renderer);
    const double after = Seconds(CLOCK_MONOTONIC);
    if (log) {
        std::fprintf(log, "%.6f %.6f %.6f\n", after, Seconds(CLOCK_PROCESS_CPUTIME_ID), after - before);
        std::fflush(log);
    }
}
