/*
 * Turns ground coordinates into shaded pixels for boxes, cylinders and rounded lumps. Each solid
 * is projected with Iso::P to a screen outline; then, for each pixel centre inside, the projection
 * is inverted to find the point on the surface, and a callback picks the colour there. The
 * single-colour overloads only wrap fixed light factors in such callbacks. No depth is kept
 * between calls, so overlapping solids have to be drawn from back to front.
 */
#include "tools/artgen/iso.h"

#include <algorithm>
#include <cmath>

namespace qv::art {

bool InFloorDiamond(int x, int y) {
    return FloorDiamondInset(x, y) >= 0.0f;
}

// The edge is the line dx + 2dy = 26, whose normal (1, 2) has length about 2.24, hence the factor
// 0.45 to get pixels. At pixel centres dx + 2dy always ends in .5, so no pixel lies exactly on the
// edge: in row 12, x = 0 gives 26.5 (outside) and x = 1 gives 25.5 (inside).
float FloorDiamondInset(int x, int y) {
    float dx = std::fabs(static_cast<float>(x) + 0.5f - 26.0f);
    float dy = std::fabs(static_cast<float>(y) + 0.5f - 13.0f);
    return (26.0f - (dx + 2.0f * dy)) * 0.45f;
}

Rgba TopLight(Rgba c) {
    return Shade(c, 1.12f);
}
Rgba LeftLight(Rgba c) {
    return Shade(c, 0.92f);
}
Rgba RightLight(Rgba c) {
    return Shade(c, 0.66f);
}

// An empty face function leaves its face undrawn, and a box without height gets only its top,
// which also keeps hz from dividing by zero.
void DrawBox(Canvas& c, const Iso& iso, const Box& b, const FaceFn& top, const FaceFn& left, const FaceFn& right) {
    const float gw = b.gx1 - b.gx0, gd = b.gy1 - b.gy0, hz = b.z1 - b.z0;
    // Left face: the plane gy = gy1.
    if (left && hz > 0) {
        std::vector<Vec2> poly = {iso.P(b.gx0, b.gy1, b.z1), iso.P(b.gx1, b.gy1, b.z1), iso.P(b.gx1, b.gy1, b.z0),
                                  iso.P(b.gx0, b.gy1, b.z0)};
        FillPolygon(c, poly, [&](int x, int y) {
            // With gy fixed at gy1, the screen x alone gives gx; z then follows from the screen y.
            float gx = static_cast<float>(x) + 0.5f - iso.cx + b.gy1;
            float z = iso.cy + (gx + b.gy1) * 0.5f - (static_cast<float>(y) + 0.5f);
            FaceUV f{(gx - b.gx0) / gw, (z - b.z0) / hz, gx - b.gx0, z - b.z0};
            // Pixel centres at the rim can land slightly off the face, so u and v are clamped; su
            // and sv are not.
            f.u = std::clamp(f.u, 0.0f, 1.0f);
            f.v = std::clamp(f.v, 0.0f, 1.0f);
            return left(f);
        });
    }
    // Right face: the plane gx = gx1.
    if (right && hz > 0) {
        std::vector<Vec2> poly = {iso.P(b.gx1, b.gy1, b.z1), iso.P(b.gx1, b.gy0, b.z1), iso.P(b.gx1, b.gy0, b.z0),
                                  iso.P(b.gx1, b.gy1, b.z0)};
        FillPolygon(c, poly, [&](int x, int y) {
            // Here gx is fixed and gy falls toward the right of the screen, so u is measured back
            // from gy1.
            float gy = iso.cx + b.gx1 - (static_cast<float>(x) + 0.5f);
            float z = iso.cy + (b.gx1 + gy) * 0.5f - (static_cast<float>(y) + 0.5f);
            FaceUV f{(b.gy1 - gy) / gd, (z - b.z0) / hz, b.gy1 - gy, z - b.z0};
            f.u = std::clamp(f.u, 0.0f, 1.0f);
            f.v = std::clamp(f.v, 0.0f, 1.0f);
            return right(f);
        });
    }
    if (top) {
        std::vector<Vec2> poly = {iso.P(b.gx0, b.gy0, b.z1), iso.P(b.gx1, b.gy0, b.z1), iso.P(b.gx1, b.gy1, b.z1),
                                  iso.P(b.gx0, b.gy1, b.z1)};
        FillPolygon(c, poly, [&](int x, int y) {
            // On the top, a is gx - gy and bb is gx + gy, so half their sum and half their
            // difference give the two axes back. For a = 4 and bb = 10, gx is 7 and gy is 3.
            float a = static_cast<float>(x) + 0.5f - iso.cx;
            float bb = 2.0f * (static_cast<float>(y) + 0.5f - iso.cy + b.z1);
            float gx = (a + bb) * 0.5f, gy = (bb - a) * 0.5f;
            FaceUV f{(gx - b.gx0) / gw, (gy - b.gy0) / gd, gx - b.gx0, gy - b.gy0};
            f.u = std::clamp(f.u, 0.0f, 1.0f);
            f.v = std::clamp(f.v, 0.0f, 1.0f);
            return top(f);
        });
    }
}

void DrawBox(Canvas& c, const Iso& iso, const Box& b, Rgba col) {
    Rgba t = TopLight(col), l = LeftLight(col), r = RightLight(col);
    DrawBox(
        c, iso, b, [t](const FaceUV&) { return t; }, [l](const FaceUV&) { return l; },
        [r](const FaceUV&) { return r; });
}

void DrawCylinder(Canvas& c, const Iso& iso, float gx, float gy, float r, float z0, float z1,
                  const std::function<Rgba(float, float)>& side, const std::function<Rgba(float, float)>& top) {
    Vec2 base = iso.P(gx, gy, 0);
    // A ground circle appears half as high as it is wide, matching the 2:1 floor.
    float ry = r * 0.5f;
    int x0 = static_cast<int>(std::floor(base.x - r)), x1 = static_cast<int>(std::ceil(base.x + r));
    for (int x = x0; x <= x1; ++x) {
        float s = (static_cast<float>(x) + 0.5f - base.x) / r;
        if (s < -1.0f || s > 1.0f) continue;
        float arc = ry * std::sqrt(std::max(0.0f, 1.0f - s * s));
        // The side starts at the centre line of the top ellipse, not at its front arc; the top,
        // painted afterwards, covers that strip. With r = 10, z0 = 0 and z1 = 20, the middle
        // column runs from 20 above the base point to 5 below it, and h is held at 20 over the
        // upper 5 pixels.
        float ytop = base.y - z1, ybot = base.y - z0 + arc;
        for (int y = static_cast<int>(std::floor(ytop)); y <= static_cast<int>(std::ceil(ybot)); ++y) {
            float py = static_cast<float>(y) + 0.5f;
            if (py < ytop || py > ybot) continue;
            // Height on the surface at this pixel: the front arc lowers it.
            float h = (base.y + arc) - py - z0;
            c.Blend(x, y, side(s, std::clamp(h, 0.0f, z1 - z0)));
        }
    }
    if (top) {
        float cy = base.y - z1;
        FillEllipse(c, base.x, cy, r, ry, [&](int x, int y) {
            return top((static_cast<float>(x) + 0.5f - base.x) / r, (static_cast<float>(y) + 0.5f - cy) / ry);
        });
    }
}

void DrawCylinder(Canvas& c, const Iso& iso, float gx, float gy, float r, float z0, float z1, Rgba col) {
    Rgba t = TopLight(col);
    DrawCylinder(
        c, iso, gx, gy, r, z0, z1,
        [col](float s, float) { return Shade(col, 1.02f - 0.36f * (s + 1.0f) * 0.5f - 0.1f * s * s); },
        [t](float, float) { return t; });
}

float LightFactor(float nx, float ny) {
    // A normal longer than 1 would give a negative square, so nz falls back to 0.
    float nz2 = 1.0f - nx * nx - ny * ny;
    float nz = nz2 > 0 ? std::sqrt(nz2) : 0.0f;
    // Light from the upper left, a little toward the viewer.
    const float lx = -0.55f, ly = -0.6f, lz = 0.58f;
    // The light vector is about one unit long, so a unit normal yields 0.45 when turned away and
    // at most about 1.15; one facing the viewer gets 0.45 + 0.7 * 0.58, about 0.86.
    float d = nx * lx + ny * ly + nz * lz;
    return 0.45f + 0.7f * std::max(d, 0.0f);
}

void FillLitEllipse(Canvas& c, float cx, float cy, float rx, float ry, Rgba col, float contrast) {
    FillEllipse(c, cx, cy, rx, ry, [&](int x, int y) {
        float nx = (static_cast<float>(x) + 0.5f - cx) / rx, ny = (static_cast<float>(y) + 0.5f - cy) / ry;
        // Scaling by 0.95 keeps the normal at the rim tilted a little toward the viewer, with nz
        // about 0.31 instead of 0.
        float k = LightFactor(nx * 0.95f, ny * 0.95f);
        // Contrast scales the distance from 1: 0 gives the flat colour, and 0.5 turns a factor of
        // 0.86 into 0.93.
        return Shade(col, 1.0f + (k - 1.0f) * contrast);
    });
}

void GroundShadow(Canvas& c, float cx, float cy, float rx, float ry, float alpha) {
    FillEllipse(c, cx, cy, rx, ry, Col(0, 0, 0, alpha));
}

} // namespace qv::art
