#include "frontend/doubled_picture.h"

#include <algorithm>
#include <cstdint>

namespace qv {

namespace {

// The two source pixels a doubled pixel lies between, the nearer first (weight 3 of 4).
void Neighbours(int i, int size, int& near, int& far) {
    near = i / 2;
    far = std::clamp(i % 2 == 0 ? near - 1 : near + 1, 0, size - 1);
}

std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // a near in both directions (9), b and c near in one (3 each), d far in both (1).
    std::uint32_t out = 0;
    for (int s = 0; s < 32; s += 8) {
        const std::uint32_t v =
            9 * ((a >> s) & 0xFF) + 3 * ((b >> s) & 0xFF) + 3 * ((c >> s) & 0xFF) + ((d >> s) & 0xFF);
        out |= ((v + 8) / 16) << s;
    }
    return out;
}

} // namespace

plat::PixmapPtr Doubled_Picture(const plat::Pixmap* source) {
    if (!source || source->width < 1 || source->height < 1) return nullptr;
    auto out = plat::CreatePixmap(source->width * 2, source->height * 2);
    if (!out) return nullptr;
    out->has_alpha = true;
    for (int y = 0; y < out->height; ++y) {
        int ny = 0, fy = 0;
        Neighbours(y, source->height, ny, fy);
        for (int x = 0; x < out->width; ++x) {
            int nx = 0, fx = 0;
            Neighbours(x, source->width, nx, fx);
            out->At(x, y) = Mix(source->At(nx, ny), source->At(fx, ny), source->At(nx, fy), source->At(fx, fy));
        }
    }
    out->Changed();
    return out;
}

} // namespace qv
