/*
 * Turns a list of body parts into a shaded, outlined picture. Callers add parts in body space;
 * RigView lays the body down if needed, turns it to its facing and projects it, and gives a depth
 * by which Render sorts the parts from far to near. Painting goes to a scratch canvas first, so
 * that the outline follows the whole figure and not each part, and the result is then drawn over
 * the ground shadow. Glows are kept in a list of their own, because they go on after the outline.
 * The scratch canvas and the outline mask are shared between calls, so renders must not overlap.
 */
#include "tools/artgen/creature_rig.h"

#include <algorithm>
#include <cmath>

#include "tools/artgen/facing.h"
#include "tools/artgen/iso.h"
#include "tools/artgen/palette.h"

namespace qv::art {

namespace {

// Flat shading across a polygon's box: brighter toward the upper left.
void ShadedPolygon(Canvas& c, const std::vector<Vec2>& pts, Rgba col) {
    // Fewer than three points enclose no area, and the next line reads the first one.
    if (pts.size() < 3) return;
    float x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
    for (Vec2 p : pts) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // A box of at least one pixel keeps the divisions below finite for a polygon seen edge on.
    float w = std::max(x1 - x0, 1.0f), h = std::max(y1 - y0, 1.0f);
    FillPolygon(c, pts, [&](int x, int y) {
        float u = (static_cast<float>(x) + 0.5f - x0) / w, v = (static_cast<float>(y) + 0.5f - y0) / h;
        // Runs from 1.12 at the upper left corner to 0.82 at the lower right, with 0.97 in the
        // middle.
        return Shade(col, 1.12f - 0.3f * (0.6f * u + 0.4f * v));
    });
}

// Light from the upper left on the silhouette's edges and the one-pixel dark outline round
// it, in one pass over a mask of the opaque pixels.
void LightAndOutline(Canvas& c) {
    static std::vector<unsigned char> mask;
    const int w = c.W(), h = c.H();
    // The mask has an empty border one pixel wide, so neighbours of edge pixels can be read
    // without bounds checks: a 10 by 10 canvas uses 144 entries, and at(-1, -1) is entry 0.
    mask.assign(static_cast<std::size_t>((w + 2) * (h + 2)), 0);
    auto at = [&](int x, int y) -> unsigned char& {
        return mask[static_cast<std::size_t>((y + 1) * (w + 2) + (x + 1))];
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) at(x, y) = c.Alpha(x, y) > 0.5f ? 1 : 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Neighbours are read from the mask and not from the canvas, which this loop changes;
            // otherwise a fresh outline pixel would count as body and the outline would grow.
            bool l = at(x - 1, y), r = at(x + 1, y), u = at(x, y - 1), d = at(x, y + 1);
            if (at(x, y)) {
                // A pixel open on both a lit and a dark side, as in a line one pixel wide, keeps
                // its colour.
                bool lit = !l || !u, dark = !r || !d;
                if (lit && !dark)
                    c.Set(x, y, Shade(c.Get(x, y), 1.12f));
                else if (dark && !lit)
                    c.Set(x, y, Shade(c.Get(x, y), 0.82f));
            } else if (l || r || u || d) {
                c.Set(x, y, pal::kOutline);
            }
        }
}

} // namespace

// Side tips the swung direction out of the front plane, and the length stays 1: (0) gives straight
// down, (90) straight ahead, and a side of 90 points right whatever deg is.
V3 Swing(float deg, float side) {
    float s = std::sin(deg * kDeg), c = std::cos(deg * kDeg);
    float ss = std::sin(side * kDeg), cs = std::cos(side * kDeg);
    return {ss, s * cs, -c * cs};
}

// Stores where the body's right and forward axes point on the ground; the two are perpendicular
// unit vectors, so turning does not change lengths.
RigView::RigView(int facing, float x, float y, float s) : cx(x), cy(y), scale(s) {
    float th = FacingAngle(facing);
    rx = std::cos(th);
    ry = std::sin(th);
    fx = std::sin(th);
    fy = -std::cos(th);
}

// The order matters: roll and tilt turn about the feet, the slide then moves the body, and turn
// comes last so that it swings the slide round too.
V3 RigView::Place(V3 p) const {
    bool lying = lie.tilt != 0 || lie.roll != 0;
    if (lie.roll != 0) {
        float r = lie.roll * kDeg, cr = std::cos(r), sr = std::sin(r);
        p = {p.a * cr + p.c * sr, p.b, -p.a * sr + p.c * cr};
    }
    if (lie.tilt != 0) {
        float t = lie.tilt * kDeg, ct = std::cos(t), st = std::sin(t);
        p = {p.a, p.b * ct - p.c * st, p.b * st + p.c * ct};
    }
    p.b += lie.slide;
    p.a += lie.across;
    if (lie.turn != 0) {
        float t = lie.turn * kDeg, ct = std::cos(t), st = std::sin(t);
        p = {p.a * ct + p.b * st, -p.a * st + p.b * ct, p.c};
    }
    // Only a lying body is kept off the ground. A floating one may have parts below its own zero,
    // which the lift added next raises.
    if (lying) p.c = std::max(p.c, 0.4f);
    p.c += lie.lift;
    return p;
}

Vec2 RigView::P(V3 q) const {
    V3 p = Place(q);
    float x = p.a * rx + p.b * fx, y = p.a * ry + p.b * fy;
    // Ground distance is halved vertically while height counts in full. With forward at (0, -1)
    // and scale 1, a point 10 ahead moves 5 pixels up and a point 10 high moves 10.
    return {cx + scale * x, cy + scale * (0.5f * y - p.c)};
}

// Larger means nearer the viewer. Height plays no part and the scale is left out, so biases are in
// body units.
float RigView::Depth(V3 q) const {
    V3 p = Place(q);
    return p.a * ry + p.b * fy;
}

void Rig::Limb(V3 p, V3 q, float w0, float w1, Rgba col, float bias) {
    parts_.push_back({Kind::Limb, {p, q}, w0, w1, col, bias});
}

void Rig::Ball(V3 p, float r, float rv, Rgba col, float bias) {
    parts_.push_back({Kind::Ball, {p}, r, rv, col, bias});
}

void Rig::Hull(std::vector<V3> pts, Rgba col, float bias) {
    parts_.push_back({Kind::Hull, std::move(pts), 0, 0, col, bias});
}

void Rig::Sheet(std::vector<V3> pts, Rgba col, float bias) {
    parts_.push_back({Kind::Sheet, std::move(pts), 0, 0, col, bias});
}

void Rig::Spot(V3 p, V3 anchor, float r, Rgba col, float bias) {
    parts_.push_back({Kind::Spot, {p, anchor}, r, r, col, bias});
}

void Rig::Light(V3 p, float r, Rgba col) {
    glows_.push_back({p, r, col});
}

void Rig::Glint(V3 p, V3 anchor, float r, Rgba col) {
    glows_.push_back({p, r, col, true, anchor});
}

Rig::Box Rig::Bounds(const RigView& v) const {
    Box b;
    const float s = v.scale;
    for (const Part& p : parts_) {
        switch (p.kind) {
        case Kind::Limb:
            for (int k = 0; k < 2; ++k) {
                Vec2 q = v.P(p.pts[static_cast<std::size_t>(k)]);
                // Limb widths are halved with the same floor of 0.5 that Render uses, while a
                // ball's values are already radii. A rig without solid parts returns the inverted
                // starting box.
                b.Add(q.x, q.y, std::max((k ? p.w1 : p.w0) * s * 0.5f, 0.5f));
            }
            break;
        case Kind::Ball: {
            Vec2 q = v.P(p.pts[0]);
            b.Add(q.x - p.w0 * s, q.y - p.w1 * s, 0);
            b.Add(q.x + p.w0 * s, q.y + p.w1 * s, 0);
            break;
        }
        case Kind::Hull:
        case Kind::Sheet:
            for (V3 q3 : p.pts) {
                Vec2 q = v.P(q3);
                b.Add(q.x, q.y, 0);
            }
            break;
        case Kind::Spot:
            break; // always on a part
        }
    }
    return b;
}

void Rig::Render(Canvas& cell, const RigView& v, float shadowR) const {
    const float s = v.scale;
    // The shadow lies on the ground under the body's middle, also under a flyer.
    {
        V3 g = v.Place(centre);
        float x = g.a * v.rx + g.b * v.fx, y = g.a * v.ry + g.b * v.fy;
        // Tests the height of the body's middle, lift included: above 4 the shadow shrinks, so a
        // shadowR of 8 becomes 6.4 at scale 1.
        float r = shadowR * s * (g.c > 4 ? 0.8f : 1.0f);
        GroundShadow(cell, v.cx + s * x, v.cy + s * 0.5f * y, r, r * 0.45f, 0.3f);
    }
    struct Item {
        const Part* p;
        float depth;
    };
    std::vector<Item> order;
    for (const Part& p : parts_) {
        float d = 0;
        if (p.kind == Kind::Spot) {
            // Hidden on the far side of its anchor; otherwise just in front of it.
            if (v.Depth(p.pts[0]) < v.Depth(p.pts[1]) - 0.2f) continue;
            // Uses the anchor's depth and not its own, so a detail stays right on top of the part
            // centred there.
            d = v.Depth(p.pts[1]) + 0.01f;
        } else {
            // The mean over all points, so a Hull or Sheet needs at least one.
            for (V3 q : p.pts) d += v.Depth(q);
            d /= static_cast<float>(p.pts.size());
        }
        order.push_back({&p, d + p.bias});
    }
    // Stable, so parts of equal depth keep the order in which they were added, which the layered
    // eye spots rely on.
    std::stable_sort(order.begin(), order.end(), [](const Item& a, const Item& b) { return a.depth < b.depth; });
    const float mid = v.Depth(centre);

    // One scratch surface for every cell of a size: sheets hold hundreds of cells.
    static Canvas paint;
    if (paint.W() != cell.W() || paint.H() != cell.H())
        paint = Canvas(cell.W(), cell.H());
    else
        paint.Clear();
    for (const Item& it : order) {
        const Part& p = *it.p;
        switch (p.kind) {
        case Kind::Limb: {
            Vec2 a = v.P(p.pts[0]), b = v.P(p.pts[1]);
            float r0 = std::max(p.w0 * s * 0.5f, 0.5f), r1 = std::max(p.w1 * s * 0.5f, 0.5f);
            // A limb more than one unit behind the body's middle is darkened, which sets the far
            // arm or leg apart from the near one.
            Rgba col = it.depth < mid - 1.0f ? Shade(p.col, 0.8f) : p.col;
            float dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
            float rm = std::max(r0, r1);
            int bx0 = static_cast<int>(std::floor(std::min(a.x, b.x) - rm));
            int bx1 = static_cast<int>(std::ceil(std::max(a.x, b.x) + rm));
            int by0 = static_cast<int>(std::floor(std::min(a.y, b.y) - rm));
            int by1 = static_cast<int>(std::ceil(std::max(a.y, b.y) + rm));
            for (int y = std::max(by0, 0); y <= std::min(by1, paint.H() - 1); ++y)
                for (int x = std::max(bx0, 0); x <= std::min(bx1, paint.W() - 1); ++x) {
                    float px = static_cast<float>(x) + 0.5f - a.x, py = static_cast<float>(y) + 0.5f - a.y;
                    // Finds the nearest place along the limb, clamped to its ends to make round
                    // caps. When both ends project to one point t is 0, which avoids a division by
                    // zero and leaves a disc.
                    float t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f) : 0.0f;
                    float ex = px - t * dx, ey = py - t * dy, r = r0 + (r1 - r0) * t;
                    float d2 = ex * ex + ey * ey;
                    if (d2 > r * r) continue;
                    // The offset from the axis, divided by the local radius, stands in for the
                    // surface direction. Just over half of the light's effect is kept: a factor of
                    // 1.2 becomes 1.11.
                    float k = LightFactor(ex / r * 0.9f, ey / r * 0.9f);
                    paint.Blend(x, y, Shade(col, 1.0f + (k - 1.0f) * 0.55f));
                }
            break;
        }
        case Kind::Ball: {
            Vec2 c = v.P(p.pts[0]);
            FillLitEllipse(paint, c.x, c.y, std::max(p.w0 * s, 0.6f), std::max(p.w1 * s, 0.6f), p.col, 0.7f);
            break;
        }
        case Kind::Hull: {
            std::vector<Vec2> pts;
            for (V3 q : p.pts) pts.push_back(v.P(q));
            ShadedPolygon(paint, ConvexHull(pts), p.col);
            break;
        }
        case Kind::Sheet: {
            std::vector<Vec2> pts;
            for (V3 q : p.pts) pts.push_back(v.P(q));
            // The points stay in the caller's order, so hollows in a wing or cape survive.
            ShadedPolygon(paint, pts, p.col);
            break;
        }
        case Kind::Spot: {
            Vec2 c = v.P(p.pts[0]);
            float r = p.w0 * s;
            // A tiny circle could fall between pixel centres and vanish, so one pixel is set
            // instead.
            if (r < 0.75f)
                paint.Blend(static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(c.y)), p.col);
            else
                FillEllipse(paint, c.x, c.y, r, r, p.col);
            break;
        }
        }
    }
    // After all parts and before the glows, so that soft light gets no dark rim.
    LightAndOutline(paint);
    for (const Glow& g : glows_) {
        if (g.gated && v.Depth(g.p) < v.Depth(g.anchor) - 0.2f) continue;
        Vec2 c = v.P(g.p);
        GlowLight(paint, c.x, c.y, g.r * s, g.col);
    }
    cell.Draw(paint, 0, 0);
}

} // namespace qv::art
