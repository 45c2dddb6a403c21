// Isometric helpers: the 52 x 26 floor diamond, boxes, cylinders and lit blobs on the
// ground plane, all lit from the upper left.
#pragma once

#include <functional>

#include "tools/artgen/draw.h"

namespace qv::art {

inline constexpr int kTileW = 52;
inline constexpr int kTileH = 26;

// Whether pixel (x, y) of a 52 x 26 cell lies in the cell's own diamond. Pixel centres are
// tested, so the diamonds of neighbouring cells meet without gap or overlap.
bool InFloorDiamond(int x, int y);
// Distance in pixels (roughly) from a pixel to the diamond's edge; negative outside.
float FloorDiamondInset(int x, int y);

// Ground coordinates: gx runs toward the lower right of the screen, gy toward the lower
// left, z upward; one floor cell spans gx and gy from -13 to 13 around its centre.
struct Iso {
    float cx = 26, cy = 13; // screen point of the ground origin
    Vec2 P(float gx, float gy, float z = 0) const { return {cx + gx - gy, cy + (gx + gy) * 0.5f - z}; }
};

// A point on a face of a box: u, v from 0 to 1 across it (u from the screen-left edge to the
// screen-right edge, v from bottom to top on the side faces), su, sv the same in pixels.
struct FaceUV {
    float u = 0, v = 0, su = 0, sv = 0;
};
using FaceFn = std::function<Rgba(const FaceUV&)>;

struct Box {
    float gx0 = -13, gx1 = 13, gy0 = -13, gy1 = 13, z0 = 0, z1 = 26;
};

// Draws the three visible faces of a box: the top, the left face (facing the lower left)
// and the right face (facing the lower right).
void DrawBox(Canvas& c, const Iso& iso, const Box& b, const FaceFn& top, const FaceFn& left, const FaceFn& right);
// A box of one colour, lit from the upper left: top brightest, right face darkest.
void DrawBox(Canvas& c, const Iso& iso, const Box& b, Rgba col);
// Flat colour faces of the usual light.
Rgba TopLight(Rgba c);
Rgba LeftLight(Rgba c);
Rgba RightLight(Rgba c);

// An upright cylinder standing on (gx, gy); r is its screen half width. fn gets the side
// position s from -1 (left) to 1 (right) and the height above z0 in pixels; top gets
// the top ellipse's normalised (x, y) offset.
void DrawCylinder(Canvas& c, const Iso& iso, float gx, float gy, float r, float z0, float z1,
                  const std::function<Rgba(float s, float h)>& side, const std::function<Rgba(float x, float y)>& top);
void DrawCylinder(Canvas& c, const Iso& iso, float gx, float gy, float r, float z0, float z1, Rgba col);

// An ellipse shaded as a rounded lump lit from the upper left.
void FillLitEllipse(Canvas& c, float cx, float cy, float rx, float ry, Rgba col, float contrast = 1.0f);
// Lambert factor for a normal given by its screen-plane part (nx, ny), nz implied.
float LightFactor(float nx, float ny);

// A flat soft shadow ellipse on the ground.
void GroundShadow(Canvas& c, float cx, float cy, float rx, float ry, float alpha = 0.35f);

} // namespace qv::art
