// Drawing primitives on a Canvas. Shapes are sampled at pixel centres and drawn without
// anti-aliasing, so that figures keep hard edges for the one-pixel outline pass.
#pragma once

#include <functional>
#include <vector>

#include "tools/artgen/canvas.h"

namespace qv::art {

struct Vec2 {
    float x = 0, y = 0;
};

// The colour of one pixel of a filled shape; return alpha 0 to leave the pixel alone.
using PixelFn = std::function<Rgba(int x, int y)>;

void FillRect(Canvas& c, int x, int y, int w, int h, Rgba col);
void FillPolygon(Canvas& c, const std::vector<Vec2>& pts, Rgba col);
void FillPolygon(Canvas& c, const std::vector<Vec2>& pts, const PixelFn& fn);
void FillEllipse(Canvas& c, float cx, float cy, float rx, float ry, Rgba col);
void FillEllipse(Canvas& c, float cx, float cy, float rx, float ry, const PixelFn& fn);
// A diamond with its centre and half extents.
void FillDiamond(Canvas& c, float cx, float cy, float rx, float ry, Rgba col);
void FillDiamond(Canvas& c, float cx, float cy, float rx, float ry, const PixelFn& fn);

// A line of the given width with round ends (every pixel within width / 2 of the segment).
void DrawLine(Canvas& c, float x0, float y0, float x1, float y1, float width, Rgba col);
void DrawLine(Canvas& c, float x0, float y0, float x1, float y1, float width, const PixelFn& fn);
void DrawPolyline(Canvas& c, const std::vector<Vec2>& pts, float width, Rgba col, bool closed = false);
// An elliptic ring: pixels between the ellipse of radii (rx, ry) and the one `thickness` inside.
void RingEllipse(Canvas& c, float cx, float cy, float rx, float ry, float thickness, Rgba col);
// A one-pixel line with both end pixels (Bresenham).
void PixelLine(Canvas& c, int x0, int y0, int x1, int y1, Rgba col);

// Gradient fill of a rectangle from `top` to `bottom`.
void VerticalGradient(Canvas& c, int x, int y, int w, int h, Rgba top, Rgba bottom);
// A soft round glow: alpha falls from `col.a` at the centre to 0 at radius r.
void Glow(Canvas& c, float cx, float cy, float r, Rgba col, float falloff = 2.0f);
void GlowLight(Canvas& c, float cx, float cy, float r, Rgba col, float falloff = 2.0f);

// Calls fn on every pixel whose alpha is above 0 and stores its answer.
void Modulate(Canvas& c, const std::function<Rgba(int x, int y, Rgba)>& fn);
// Gives every transparent pixel that touches (4-neighbour) a pixel of alpha above `threshold`
// the outline colour: the one-pixel dark outline of figures and objects.
void Outline(Canvas& c, Rgba col, float threshold = 0.5f);
// Light from the upper left: pixels whose upper or left neighbour is transparent brighten,
// pixels whose lower or right neighbour is transparent darken.
void LightEdges(Canvas& c, float up = 1.18f, float down = 0.78f);

// The convex hull of a point set.
std::vector<Vec2> ConvexHull(std::vector<Vec2> p);

} // namespace qv::art
