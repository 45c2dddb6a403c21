/*
 * Rasterises flat or per-pixel coloured shapes, lines and glows onto a Canvas, and reworks pixels
 * already drawn. Curved shapes, wide lines and glows clip a bounding box to the canvas, then test
 * each pixel centre, at +0.5, against the shape. The flat-colour overloads wrap their colour in a
 * callback and share the PixelFn versions; diamonds go through the polygon filler. The passes at
 * the end look at finished alpha, so they belong after the shapes they are meant to treat.
 */
#include "tools/artgen/draw.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace qv::art {

void FillRect(Canvas& c, int x, int y, int w, int h, Rgba col) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) c.Blend(i, j, col);
}

// Even-odd scanline fill: each row collects its crossings with the outline, sorts them and fills
// between pairs. The outline closes itself, and where it overlaps itself twice a hole remains.
void FillPolygon(Canvas& c, const std::vector<Vec2>& pts, const PixelFn& fn) {
    if (pts.size() < 3) return;
    float miny = pts[0].y, maxy = pts[0].y;
    for (const Vec2& p : pts) {
        miny = std::min(miny, p.y);
        maxy = std::max(maxy, p.y);
    }
    int y0 = std::max(0, static_cast<int>(std::floor(miny)));
    int y1 = std::min(c.H() - 1, static_cast<int>(std::ceil(maxy)));
    std::vector<float> xs;
    for (int y = y0; y <= y1; ++y) {
        float sy = static_cast<float>(y) + 0.5f;
        xs.clear();
        for (std::size_t i = 0; i < pts.size(); ++i) {
            const Vec2& a = pts[i];
            const Vec2& b = pts[(i + 1) % pts.size()];
            // Half-open in y, so a vertex lying exactly on the scanline counts once where the
            // outline passes through it: with edges 2 to 4.5 and 4.5 to 7, only the second matches
            // at 4.5. Horizontal edges never match, which keeps the division below from being by
            // zero.
            if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy)) {
                float t = (sy - a.y) / (b.y - a.y);
                xs.push_back(a.x + t * (b.x - a.x));
            }
        }
        std::sort(xs.begin(), xs.end());
        for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
            // Takes the centres from the left crossing up to but excluding the right one.
            // Crossings 2.3 and 5.5 give pixels 2 to 4; a neighbour starting at 5.5 takes pixel 5,
            // so a shared edge is not blended twice.
            int xa = static_cast<int>(std::ceil(xs[k] - 0.5f));
            int xb = static_cast<int>(std::ceil(xs[k + 1] - 0.5f)) - 1;
            xa = std::max(xa, 0);
            xb = std::min(xb, c.W() - 1);
            for (int x = xa; x <= xb; ++x) c.Blend(x, y, fn(x, y));
        }
    }
}

void FillPolygon(Canvas& c, const std::vector<Vec2>& pts, Rgba col) {
    FillPolygon(c, pts, [col](int, int) { return col; });
}

void FillEllipse(Canvas& c, float cx, float cy, float rx, float ry, const PixelFn& fn) {
    if (rx <= 0 || ry <= 0) return;
    int x0 = std::max(0, static_cast<int>(std::floor(cx - rx)));
    int x1 = std::min(c.W() - 1, static_cast<int>(std::ceil(cx + rx)));
    int y0 = std::max(0, static_cast<int>(std::floor(cy - ry)));
    int y1 = std::min(c.H() - 1, static_cast<int>(std::ceil(cy + ry)));
    for (int y = y0; y <= y1; ++y) {
        float dy = (static_cast<float>(y) + 0.5f - cy) / ry;
        for (int x = x0; x <= x1; ++x) {
            float dx = (static_cast<float>(x) + 0.5f - cx) / rx;
            if (dx * dx + dy * dy <= 1.0f) c.Blend(x, y, fn(x, y));
        }
    }
}

void FillEllipse(Canvas& c, float cx, float cy, float rx, float ry, Rgba col) {
    FillEllipse(c, cx, cy, rx, ry, [col](int, int) { return col; });
}

void FillDiamond(Canvas& c, float cx, float cy, float rx, float ry, const PixelFn& fn) {
    FillPolygon(c, {{cx, cy - ry}, {cx + rx, cy}, {cx, cy + ry}, {cx - rx, cy}}, fn);
}

void FillDiamond(Canvas& c, float cx, float cy, float rx, float ry, Rgba col) {
    FillDiamond(c, cx, cy, rx, ry, [col](int, int) { return col; });
}

void DrawLine(Canvas& c, float x0, float y0, float x1, float y1, float width, const PixelFn& fn) {
    float r = width * 0.5f;
    int bx0 = std::max(0, static_cast<int>(std::floor(std::min(x0, x1) - r)));
    int bx1 = std::min(c.W() - 1, static_cast<int>(std::ceil(std::max(x0, x1) + r)));
    int by0 = std::max(0, static_cast<int>(std::floor(std::min(y0, y1) - r)));
    int by1 = std::min(c.H() - 1, static_cast<int>(std::ceil(std::max(y0, y1) + r)));
    float dx = x1 - x0, dy = y1 - y0;
    float len2 = dx * dx + dy * dy;
    float r2 = r * r;
    for (int y = by0; y <= by1; ++y) {
        for (int x = bx0; x <= bx1; ++x) {
            float px = static_cast<float>(x) + 0.5f - x0, py = static_cast<float>(y) + 0.5f - y0;
            // Position of the nearest point along the segment, 0 to 1. Clamping it makes the ends
            // round, and a zero-length line becomes a dot.
            float t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f) : 0.0f;
            float ex = px - t * dx, ey = py - t * dy;
            if (ex * ex + ey * ey <= r2) c.Blend(x, y, fn(x, y));
        }
    }
}

void DrawLine(Canvas& c, float x0, float y0, float x1, float y1, float width, Rgba col) {
    DrawLine(c, x0, y0, x1, y1, width, [col](int, int) { return col; });
}

// Segments are drawn separately, their round ends filling the joints, so a translucent colour is
// blended twice where they overlap. Closing needs three points, since with two it would only
// redraw the same segment.
void DrawPolyline(Canvas& c, const std::vector<Vec2>& pts, float width, Rgba col, bool closed) {
    for (std::size_t i = 0; i + 1 < pts.size(); ++i)
        DrawLine(c, pts[i].x, pts[i].y, pts[i + 1].x, pts[i + 1].y, width, col);
    if (closed && pts.size() > 2) DrawLine(c, pts.back().x, pts.back().y, pts[0].x, pts[0].y, width, col);
}

void RingEllipse(Canvas& c, float cx, float cy, float rx, float ry, float thickness, Rgba col) {
    if (rx <= 0 || ry <= 0) return;
    // A thickness reaching the radius would make the inner radius zero or negative; the floor
    // avoids dividing by zero and leaves an almost full ellipse.
    float irx = std::max(rx - thickness, 0.01f), iry = std::max(ry - thickness, 0.01f);
    int x0 = std::max(0, static_cast<int>(std::floor(cx - rx)));
    int x1 = std::min(c.W() - 1, static_cast<int>(std::ceil(cx + rx)));
    int y0 = std::max(0, static_cast<int>(std::floor(cy - ry)));
    int y1 = std::min(c.H() - 1, static_cast<int>(std::ceil(cy + ry)));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            float px = static_cast<float>(x) + 0.5f - cx, py = static_cast<float>(y) + 0.5f - cy;
            float o = (px / rx) * (px / rx) + (py / ry) * (py / ry);
            float i = (px / irx) * (px / irx) + (py / iry) * (py / iry);
            if (o <= 1.0f && i > 1.0f) c.Blend(x, y, col);
        }
    }
}

void PixelLine(Canvas& c, int x0, int y0, int x1, int y1, Rgba col) {
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    // dy is held negative, so one error term serves both axes and every direction. From (0, 0) to
    // (3, 1) err starts at 2 and the pixels are (0, 0), (1, 0), (2, 1), (3, 1).
    int err = dx + dy;
    for (;;) {
        c.Blend(x0, y0, col);
        if (x0 == x1 && y0 == y1) break;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void VerticalGradient(Canvas& c, int x, int y, int w, int h, Rgba top, Rgba bottom) {
    for (int j = 0; j < h; ++j) {
        // Dividing by h - 1 lets the last row reach `bottom` exactly; a single row takes `top`.
        float t = h > 1 ? static_cast<float>(j) / static_cast<float>(h - 1) : 0.0f;
        Rgba col = Mix(top, bottom, t);
        for (int i = 0; i < w; ++i) c.Blend(x + i, y + j, col);
    }
}

namespace {

// Shared by both glows, which differ only in how `put` lays the colour down.
template <typename Put> void RadialFill(Canvas& c, float cx, float cy, float r, Rgba col, float falloff, Put put) {
    int x0 = std::max(0, static_cast<int>(std::floor(cx - r)));
    int x1 = std::min(c.W() - 1, static_cast<int>(std::ceil(cx + r)));
    int y0 = std::max(0, static_cast<int>(std::floor(cy - r)));
    int y1 = std::min(c.H() - 1, static_cast<int>(std::ceil(cy + r)));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
            float d = std::sqrt(dx * dx + dy * dy) / r;
            if (d >= 1.0f) continue;
            // At half the radius a falloff of 2 leaves a quarter of the alpha; higher values draw
            // the glow in towards its centre.
            float k = std::pow(1.0f - d, falloff);
            put(x, y, WithAlpha(col, col.a * k));
        }
    }
}

} // namespace

void Glow(Canvas& c, float cx, float cy, float r, Rgba col, float falloff) {
    RadialFill(c, cx, cy, r, col, falloff, [&c](int x, int y, Rgba v) { c.Blend(x, y, v); });
}

void GlowLight(Canvas& c, float cx, float cy, float r, Rgba col, float falloff) {
    RadialFill(c, cx, cy, r, col, falloff, [&c](int x, int y, Rgba v) { c.AddLight(x, y, v); });
}

void Modulate(Canvas& c, const std::function<Rgba(int, int, Rgba)>& fn) {
    for (int y = 0; y < c.H(); ++y)
        for (int x = 0; x < c.W(); ++x) {
            Rgba p = c.Get(x, y);
            // The answer replaces the pixel instead of blending, so a callback must return p to
            // leave it unchanged.
            if (p.a > 0.0f) c.Set(x, y, fn(x, y, p));
        }
}

void Outline(Canvas& c, Rgba col, float threshold) {
    // Neighbours are read from a copy; otherwise fresh outline pixels would count as figure and
    // the line would spread right and down.
    Canvas src = c;
    for (int y = 0; y < c.H(); ++y) {
        for (int x = 0; x < c.W(); ++x) {
            if (src.Alpha(x, y) > threshold) continue;
            bool edge = src.Alpha(x - 1, y) > threshold || src.Alpha(x + 1, y) > threshold ||
                        src.Alpha(x, y - 1) > threshold || src.Alpha(x, y + 1) > threshold;
            if (edge) c.Set(x, y, col);
        }
    }
}

void LightEdges(Canvas& c, float up, float down) {
    Canvas src = c;
    for (int y = 0; y < c.H(); ++y) {
        for (int x = 0; x < c.W(); ++x) {
            Rgba p = src.Get(x, y);
            if (p.a <= 0.5f) continue;
            // A pixel open on both sides, as in a one-pixel-wide stroke, is both lit and dark and
            // keeps its colour. Run this before Outline, as the ending pictures do, or the outline
            // itself becomes the edge that gets shaded.
            bool lit = src.Alpha(x - 1, y) <= 0.5f || src.Alpha(x, y - 1) <= 0.5f;
            bool dark = src.Alpha(x + 1, y) <= 0.5f || src.Alpha(x, y + 1) <= 0.5f;
            if (lit && !dark)
                c.Set(x, y, Shade(p, up));
            else if (dark && !lit)
                c.Set(x, y, Shade(p, down));
        }
    }
}

// The convex hull of a point set, counter-clockwise (monotone chain).
std::vector<Vec2> ConvexHull(std::vector<Vec2> p) {
    std::sort(p.begin(), p.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (p.size() < 3) return p;
    // Positive for a left turn with y pointing up. On the canvas, where y grows downwards, the
    // resulting order looks clockwise.
    auto cross = [](Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    std::vector<Vec2> h(2 * p.size());
    std::size_t k = 0;
    // First chain, from the leftmost point to the rightmost. Popping on zero as well drops
    // duplicates and points along a straight side.
    for (std::size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    // Second chain, back to the start; t stops it from popping the rightmost point, where the
    // first chain ended.
    for (std::size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(h[k - 2], h[k - 1], p[i - 1]) <= 0) --k;
        h[k++] = p[i - 1];
    }
    // The second chain ends on the starting point again, so that repeat is cut off.
    h.resize(k - 1);
    return h;
}

} // namespace qv::art
