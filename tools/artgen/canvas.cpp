/*
 * Float colour arithmetic and the pixel store on which pictures are composed. Pixels sit row by
 * row in one vector, (x, y) at y * w_ + x, and single-pixel access drops coordinates outside it.
 * Whole-canvas drawing goes through the single-pixel calls, so it is clipped the same way. Colour
 * channels may leave 0..255 while drawing; WriteTo clamps and rounds them at the end.
 */
#include "tools/artgen/canvas.h"

#include <algorithm>
#include <cmath>

namespace qv::art {

namespace {

float Clamp255(float v) {
    return std::clamp(v, 0.0f, 255.0f);
}

} // namespace

Rgba Shade(Rgba c, float k) {
    return Rgba{Clamp255(c.r * k), Clamp255(c.g * k), Clamp255(c.b * k), c.a};
}

Rgba Mix(Rgba a, Rgba b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return Rgba{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba WithAlpha(Rgba c, float a) {
    c.a = std::clamp(a, 0.0f, 1.0f);
    return c;
}

// A negative size becomes 0, leaving an empty canvas on which Inside is false everywhere. px_ is
// sized from w_ and h_, so they must stay declared before it.
Canvas::Canvas(int w, int h) : w_(std::max(w, 0)), h_(std::max(h, 0)), px_(static_cast<std::size_t>(w_) * h_) {}

Rgba Canvas::Get(int x, int y) const {
    if (!Inside(x, y)) return Rgba{};
    return px_[static_cast<std::size_t>(y) * w_ + x];
}

void Canvas::Set(int x, int y, Rgba c) {
    if (!Inside(x, y)) return;
    c.a = std::clamp(c.a, 0.0f, 1.0f);
    px_[static_cast<std::size_t>(y) * w_ + x] = c;
}

void Canvas::Blend(int x, int y, Rgba s) {
    if (!Inside(x, y)) return;
    float sa = std::clamp(s.a, 0.0f, 1.0f);
    if (sa <= 0.0f) return;
    Rgba& d = px_[static_cast<std::size_t>(y) * w_ + x];
    float oa = sa + d.a * (1.0f - sa);
    if (oa <= 0.0f) {
        d = Rgba{};
        return;
    }
    // Dividing by oa keeps the result unpremultiplied: red 200 at alpha 0.5 over red 100 at 0.5
    // gives oa 0.75, kd 0.25 and red 125 / 0.75, about 167.
    float kd = d.a * (1.0f - sa);
    d.r = (s.r * sa + d.r * kd) / oa;
    d.g = (s.g * sa + d.g * kd) / oa;
    d.b = (s.b * sa + d.b * kd) / oa;
    d.a = oa;
}

void Canvas::AddLight(int x, int y, Rgba s) {
    if (!Inside(x, y)) return;
    float sa = std::clamp(s.a, 0.0f, 1.0f);
    if (sa <= 0.0f) return;
    Rgba& d = px_[static_cast<std::size_t>(y) * w_ + x];
    // A clear pixel takes the light's full colour; scaling by sa too would count the alpha twice.
    if (d.a <= 0.0f) {
        d = Rgba{s.r, s.g, s.b, sa};
        return;
    }
    // Light adds to the colour already there and makes the pixel more opaque.
    d.r = Clamp255(d.r + s.r * sa);
    d.g = Clamp255(d.g + s.g * sa);
    d.b = Clamp255(d.b + s.b * sa);
    d.a = std::min(1.0f, d.a + sa * (1.0f - d.a));
}

void Canvas::Clear(Rgba c) {
    std::fill(px_.begin(), px_.end(), c);
}

void Canvas::Draw(const Canvas& src, int dx, int dy) {
    for (int y = 0; y < src.H(); ++y)
        for (int x = 0; x < src.W(); ++x) Blend(dx + x, dy + y, src.Get(x, y));
}

// Unlike Draw, clear source pixels erase what lies beneath.
void Canvas::Paste(const Canvas& src, int dx, int dy) {
    for (int y = 0; y < src.H(); ++y)
        for (int x = 0; x < src.W(); ++x) Set(dx + x, dy + y, src.Get(x, y));
}

void Canvas::WriteTo(plat::Pixmap& pm, int dx, int dy) const {
    for (int y = 0; y < h_; ++y) {
        for (int x = 0; x < w_; ++x) {
            Rgba c = px_[static_cast<std::size_t>(y) * w_ + x];
            auto a = static_cast<std::uint32_t>(std::lround(std::clamp(c.a, 0.0f, 1.0f) * 255.0f));
            std::uint32_t argb = 0;
            // Alpha that rounds to 0, such as 0.001, writes a zero pixel and drops its colour.
            if (a > 0) {
                auto r = static_cast<std::uint32_t>(std::lround(Clamp255(c.r)));
                auto g = static_cast<std::uint32_t>(std::lround(Clamp255(c.g)));
                auto b = static_cast<std::uint32_t>(std::lround(Clamp255(c.b)));
                argb = (a << 24) | (r << 16) | (g << 8) | b;
            }
            plat::WritePixel(pm, dx + x, dy + y, argb);
        }
    }
}

} // namespace qv::art
