// A small posable body for the creature sheets: parts placed in the creature's own space
// (a to its right, b forward, c up, in pixels at scale 1), seen from one of the eight
// facings, sorted by depth, shaded with light from the upper left and outlined.
#pragma once

#include <algorithm>
#include <vector>

#include "tools/artgen/canvas.h"
#include "tools/artgen/draw.h"

namespace qv::art {

struct V3 {
    float a = 0, b = 0, c = 0;
};
inline V3 operator+(V3 p, V3 q) {
    return {p.a + q.a, p.b + q.b, p.c + q.c};
}
inline V3 operator-(V3 p, V3 q) {
    return {p.a - q.a, p.b - q.b, p.c - q.c};
}
inline V3 operator*(V3 p, float k) {
    return {p.a * k, p.b * k, p.c * k};
}
inline V3 Lerp(V3 p, V3 q, float t) {
    return p + (q - p) * t;
}
// A unit direction swung `deg` degrees from straight down toward the front (90 is straight
// ahead, 180 straight up), leaning `side` degrees toward the creature's right.
V3 Swing(float deg, float side = 0);

// How the whole body lies: tilt falls it over backward about the feet (90 lies flat on its
// back), roll turns it onto its right side (90 lies on the side); lift raises it above the
// ground (flyers); slide and across move it along its own forward and right axes; turn
// then swings the fallen body about the upright axis (degrees, toward its right).
struct Lie {
    float tilt = 0, roll = 0, lift = 0, slide = 0, across = 0, turn = 0;
};

// The facing (1 north .. 8 north-west, clockwise), scale and the screen point of the feet.
struct RigView {
    float rx = 1, ry = 0, fx = 0, fy = -1;
    float cx = 26, cy = 39, scale = 1;
    Lie lie;
    RigView(int facing, float cx, float cy, float scale);
    V3 Place(V3 p) const; // body space after the lie, before projection
    Vec2 P(V3 p) const;
    float Depth(V3 p) const;
    // How much of a point on the body's front faces the viewer: 1 toward, -1 away.
    float Toward() const { return -fy; }
    float Side() const { return fx; }
};

class Rig {
public:
    // A limb: a capsule from p to q whose width runs from w0 to w1, shaded round.
    void Limb(V3 p, V3 q, float w0, float w1, Rgba col, float bias = 0);
    void Limb(V3 p, V3 q, float w, Rgba col, float bias = 0) { Limb(p, q, w, w, col, bias); }
    // A round lump with horizontal radius r and vertical radius rv (screen pixels at scale 1).
    void Ball(V3 p, float r, float rv, Rgba col, float bias = 0);
    // A flat-shaded solid: the convex hull of the points.
    void Hull(std::vector<V3> pts, Rgba col, float bias = 0);
    // A filled polygon through the points in order (wings, capes): need not be convex.
    void Sheet(std::vector<V3> pts, Rgba col, float bias = 0);
    // A small detail on the surface of a part centred at `anchor` (eyes, buttons): shown
    // only while it lies on the side of the anchor that faces the viewer.
    void Spot(V3 p, V3 anchor, float r, Rgba col, float bias = 0);
    // Light that the outline does not touch: glowing eyes, a halo, a spell in the hands.
    void Light(V3 p, float r, Rgba col);
    // The same, shown only on the viewer's side of `anchor` (glowing eyes).
    void Glint(V3 p, V3 anchor, float r, Rgba col);

    // The screen box that the solid parts cover, without the outline (glows and the shadow
    // are soft and left out): x0, y0, x1, y1.
    struct Box {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        void Add(float x, float y, float r) {
            x0 = std::min(x0, x - r);
            y0 = std::min(y0, y - r);
            x1 = std::max(x1, x + r);
            y1 = std::max(y1, y + r);
        }
    };
    Box Bounds(const RigView& v) const;

    // Draws the body into the cell: the ground shadow first, then the parts, lit and outlined.
    void Render(Canvas& cell, const RigView& v, float shadowR = 8) const;

    // The body's middle, used to put the far limbs in shade.
    V3 centre{};

private:
    enum class Kind { Limb, Ball, Hull, Sheet, Spot };
    struct Part {
        Kind kind;
        std::vector<V3> pts;
        float w0 = 0, w1 = 0;
        Rgba col;
        float bias = 0;
    };
    struct Glow {
        V3 p;
        float r;
        Rgba col;
        bool gated = false;
        V3 anchor{};
    };
    std::vector<Part> parts_;
    std::vector<Glow> glows_;
};

} // namespace qv::art
