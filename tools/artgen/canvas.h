// A drawing surface of straight (not premultiplied) colour: red, green and blue 0..255,
// alpha 0..1. Pictures are drawn here and turned into a pixmap only at the end.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/pixmap.h"

namespace qv::art {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

constexpr Rgba Col(float r, float g, float b, float a = 1.0f) {
    return Rgba{r, g, b, a};
}
// The colour scaled in brightness (alpha kept); k above 1 lightens.
Rgba Shade(Rgba c, float k);
// Mix of two colours, t = 0 gives a, 1 gives b (alpha mixed too).
Rgba Mix(Rgba a, Rgba b, float t);
Rgba WithAlpha(Rgba c, float a);

class Canvas {
public:
    Canvas() = default;
    Canvas(int w, int h);

    int W() const { return w_; }
    int H() const { return h_; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }

    // Pixels outside read as transparent and are not written.
    Rgba Get(int x, int y) const;
    void Set(int x, int y, Rgba c);
    // Source-over compositing of one pixel.
    void Blend(int x, int y, Rgba c);
    // Adds light (additive), used for glows drawn into pictures.
    void AddLight(int x, int y, Rgba c);
    float Alpha(int x, int y) const { return Get(x, y).a; }

    void Clear(Rgba c = Rgba{});
    // Composites another canvas with its top-left corner at (dx, dy).
    void Draw(const Canvas& src, int dx, int dy);
    // Copies another canvas (overwriting) with its top-left corner at (dx, dy).
    void Paste(const Canvas& src, int dx, int dy);

    // Writes the canvas into a pixmap at (dx, dy), rounding to 8 bits per channel.
    void WriteTo(plat::Pixmap& pm, int dx, int dy) const;

private:
    int w_ = 0;
    int h_ = 0;
    std::vector<Rgba> px_;
};

} // namespace qv::art
