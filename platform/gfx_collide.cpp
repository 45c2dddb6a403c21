// Pixel-exact collision of two image cells under the drawing state's scale and rotation.
// Each screen pixel of the overlap is mapped back into both cells through the inverse of
// the transform a draw uses, so what collides is what would be drawn.
#include "platform/gfx_internal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plat::gfx {

using detail::g_state;

namespace {

constexpr std::uint32_t kSolid = 128;

struct Placed {
    const Pixmap* cell = nullptr;
    double x = 0, y = 0;   // the handle's screen position
    double hx = 0, hy = 0; // the handle within the cell
    // Screen pixels the cell may cover: [x0, x1) x [y0, y1).
    long long x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

struct Turn {
    double c = 1, s = 0, sx = 1, sy = 1;
};

// Cosine and sine of the rotation, exact at whole quarter turns so that a turned cell
// lines up with the pixel grid as its drawing does.
Turn CurrentTurn() {
    Turn t;
    t.sx = g_state.scale_x;
    t.sy = g_state.scale_y;
    double deg = std::fmod(static_cast<double>(g_state.rotation), 360.0);
    if (deg < 0) deg += 360.0;
    if (deg == 0.0) return t;
    if (deg == 90.0) {
        t.c = 0;
        t.s = 1;
    } else if (deg == 180.0) {
        t.c = -1;
        t.s = 0;
    } else if (deg == 270.0) {
        t.c = 0;
        t.s = -1;
    } else {
        const double rad = deg * std::numbers::pi / 180.0;
        t.c = std::cos(rad);
        t.s = std::sin(rad);
    }
    return t;
}

bool Place(const ImagePtr& img, int x, int y, int frame, const Turn& t, Placed& out) {
    if (!img || frame < 0 || frame >= img->frames || frame >= static_cast<int>(img->cells.size())) return false;
    const Pixmap* cell = img->cells[frame].get();
    if (!cell || cell->width != img->width || cell->height != img->height) return false;
    out.cell = cell;
    out.x = x;
    out.y = y;
    out.hx = img->handle_x;
    out.hy = img->handle_y;
    double minx = 1e300, miny = 1e300, maxx = -1e300, maxy = -1e300;
    const double corners[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (const auto& k : corners) {
        const double dx = (k[0] * cell->width - out.hx) * t.sx, dy = (k[1] * cell->height - out.hy) * t.sy;
        const double px = out.x + t.c * dx - t.s * dy, py = out.y + t.s * dx + t.c * dy;
        minx = std::min(minx, px);
        maxx = std::max(maxx, px);
        miny = std::min(miny, py);
        maxy = std::max(maxy, py);
    }
    constexpr double kFar = 1.0e8;
    out.x0 = static_cast<long long>(std::clamp(std::floor(minx), -kFar, kFar));
    out.y0 = static_cast<long long>(std::clamp(std::floor(miny), -kFar, kFar));
    out.x1 = static_cast<long long>(std::clamp(std::ceil(maxx), -kFar, kFar));
    out.y1 = static_cast<long long>(std::clamp(std::ceil(maxy), -kFar, kFar));
    return true;
}

// Whether the cell covers the centre of screen pixel (px, py) with a solid pixel.
bool SolidAt(const Placed& p, const Turn& t, long long px, long long py) {
    const double dx = static_cast<double>(px) + 0.5 - p.x, dy = static_cast<double>(py) + 0.5 - p.y;
    // Undo the rotation (the transpose), then the scale.
    const double lx = p.hx + (t.c * dx + t.s * dy) / t.sx;
    const double ly = p.hy + (-t.s * dx + t.c * dy) / t.sy;
    if (!(lx >= 0 && ly >= 0 && lx < p.cell->width && ly < p.cell->height)) return false;
    const std::uint32_t argb = p.cell->At(static_cast<int>(lx), static_cast<int>(ly));
    return (argb >> 24) >= kSolid;
}

} // namespace

bool ImagesCollide(const ImagePtr& a, int ax, int ay, int aframe, const ImagePtr& b, int bx, int by, int bframe) {
    const Turn t = CurrentTurn();
    if (t.sx == 0 || t.sy == 0 || !std::isfinite(t.sx) || !std::isfinite(t.sy)) return false;
    Placed pa, pb;
    if (!Place(a, ax, ay, aframe, t, pa) || !Place(b, bx, by, bframe, t, pb)) return false;
    const long long x0 = std::max(pa.x0, pb.x0), x1 = std::min(pa.x1, pb.x1);
    const long long y0 = std::max(pa.y0, pb.y0), y1 = std::min(pa.y1, pb.y1);
    for (long long y = y0; y < y1; ++y)
        for (long long x = x0; x < x1; ++x)
            if (SolidAt(pa, t, x, y) && SolidAt(pb, t, x, y)) return true;
    return false;
}

} // namespace plat::gfx
