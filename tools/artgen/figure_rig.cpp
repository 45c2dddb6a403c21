// The posed body of the player's figure: limbs as capsules, torso as solid hulls, painted in
// depth order for the facing.
#include "tools/artgen/figure_rig.h"

#include <algorithm>
#include <cmath>

#include "tools/artgen/facing.h"
#include "tools/artgen/palette.h"

namespace qv::art {

namespace {

// Palette of the figure: plain clothes under whatever the equipment layers add.
const Rgba kSkin = pal::kSkin;
const Rgba kHair = Col(96, 62, 36);
const Rgba kTunic = Col(168, 150, 112);
const Rgba kTrousers = Col(104, 78, 52);
const Rgba kBoots = Col(62, 44, 30);
const Rgba kBelt = Col(76, 52, 32);

// The shape decides how pts is read: a capsule takes the first two points, a disc the first, a
// hull all of them. Colour goes through Put so that the part's id is recorded with it, and the
// callbacks return an empty colour.
void DrawPart(FigureTarget& t, const FigureView& v, const FigurePart& p, float shade) {
    Rgba col = Shade(p.col, shade);
    auto put = [&](int x, int y) {
        t.Put(x, y, col, p.id);
        return Rgba{};
    };
    if (p.shape == FigureShape::Capsule) {
        Vec2 a = v.P(p.pts[0]), b = v.P(p.pts[1]);
        DrawLine(t.c, a.x, a.y, b.x, b.y, p.width, [&](int x, int y) { return put(x, y); });
    } else if (p.shape == FigureShape::Disc) {
        Vec2 a = v.P(p.pts[0]);
        FillEllipse(t.c, a.x, a.y, p.width, p.width, [&](int x, int y) { return put(x, y); });
    } else {
        std::vector<Vec2> pts;
        for (V3 q : p.pts) pts.push_back(v.P(q));
        // The outline of a convex solid is the convex hull of its projected corners, so their
        // order does not matter.
        FillPolygon(t.c, ConvexHull(pts), [&](int x, int y) { return put(x, y); });
    }
}

// The mean depth of the points plus the bias: depths 1 and 3 with bias 0.05 give 2.05. A part
// needs at least one point, or this divides by zero.
float PartDepth(const FigureView& v, const FigurePart& p) {
    float d = 0;
    for (V3 q : p.pts) d += v.Depth(q);
    return d / static_cast<float>(p.pts.size()) + p.depthBias;
}

// The head: skin, hair over the top and back, eyes on the side toward the viewer.
void DrawHead(FigureTarget& t, const FigureView& v, V3 h, int id) {
    Vec2 hc = v.P(h);
    FillEllipse(t.c, hc.x, hc.y, 4.0f, 4.2f, [&](int x, int y) {
        t.Put(x, y, kSkin, id);
        return Rgba{};
    });
    float toward = v.fy; // 1 when the face looks at the viewer, -1 when it looks away
    // The hair ellipse sits slightly behind and above the skin and is painted over it, so the test
    // below decides where the face stays bare.
    Vec2 back = v.P(h + V3{0, -1.0f, 0.4f});
    FillEllipse(t.c, back.x, back.y, 4.3f, 4.4f, [&](int x, int y) {
        float py = static_cast<float>(y) + 0.5f - hc.y;
        float side = (static_cast<float>(x) + 0.5f - hc.x) * -v.fx; // positive on the back of the head in side views
        // The hairline drops as the face turns away: facing the viewer only rows above -1.2 are
        // hair, facing away the limit is -1.2 + 5.2 = 4, nearly the whole head. The second test
        // adds the back of the head in views with a sideways part.
        bool hair = py < -1.2f + (1.0f - toward) * 2.6f || (std::fabs(v.fx) > 0.3f && side > 0.5f && py < 2.0f);
        if (hair) t.Put(x, y, kHair, id);
        return Rgba{};
    });
    if (toward > -0.3f)
        for (float s : {-1.0f, 1.0f}) {
            V3 e = h + V3{s * 1.6f, 3.4f, 0.2f};
            // Drops an eye lying more than 0.2 behind the head's centre. In the side facings the
            // far eye comes to 3.4 * 0.423 - 1.6 * 0.906, about -0.01, and is still drawn.
            if (v.Depth(e) < v.Depth(h) - 0.2f) continue;
            Vec2 p = v.P(e);
            // floor, not a bare cast, since a cast would pull coordinates just below zero into the
            // cell.
            t.Put(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)), Col(40, 28, 24), id);
        }
}

} // namespace

FigureView FigureViewOf(int facing, const Canvas& cell) {
    float th = FacingAngle(facing);
    // Ground y grows toward the viewer. Facing 1 gives right (1, 0) and forward (0, -1), away from
    // the viewer; facing 5 turns both round, so the figure's right hand is on the left of the
    // picture.
    FigureView v{std::cos(th), std::sin(th), std::sin(th), -std::cos(th)};
    v.cx = static_cast<float>(cell.W()) * 0.5f;
    v.cy = static_cast<float>(cell.H()) - 12.0f;
    return v;
}

// All rings share the depth d. DrawPart fills the convex hull, so a ring narrower than its
// neighbours would not show as a waist.
void AddFigureSlab(std::vector<FigurePart>& parts, const std::vector<V3>& rings, float d, Rgba col, int id,
                   float bias) {
    FigurePart p{FigureShape::Hull, {}, 0, col, id, bias};
    for (V3 r : rings)
        for (float sa : {-1.0f, 1.0f})
            for (float sb : {-1.0f, 1.0f}) p.pts.push_back({sa * r.a, r.b + sb * d, r.c});
    parts.push_back(p);
}

// Works in pixels with a to the figure's right, b forward and c up. The head is only a joint here,
// not a part; PaintFigure draws it from there.
FigureBody BuildFigureBody(const Pose& pz) {
    FigureBody body;
    auto& parts = body.parts;
    FigureJoints& j = body.joints;
    // Everything hangs from this height, so bob lifts the feet as well, while crouch relies on the
    // clamp below to keep them up.
    float hipZ = 15.0f - pz.crouch + pz.bob;
    float lean = pz.lean;
    j.hipZ = hipZ;
    j.lean = lean;
    for (int i = 0; i < 2; ++i) {
        float s = i == 0 ? -1.0f : 1.0f;
        V3 hip{s * 2.6f, 0, hipZ};
        // The knee's bend is subtracted, folding the shin backward: swing 14 with knee 14 leaves
        // the shin upright.
        float th = pz.legSwing[i] * kDeg, sh = (pz.legSwing[i] - pz.knee[i]) * kDeg;
        V3 knee = hip + V3{0, std::sin(th), -std::cos(th)} * 7.8f;
        V3 foot = knee + V3{0, std::sin(sh), -std::cos(sh)} * 7.8f;
        // A lowered hip would push the feet through the floor: in the second standing pose the
        // left foot would reach 14 - 15.58 = -1.58. The shin is shortened instead, and the boot
        // built below follows the moved foot.
        if (foot.c < 0.3f && pz.crouch > 0) foot.c = 0.3f;
        parts.push_back({FigureShape::Capsule, {hip, knee}, 3.6f, kTrousers, kFigureBodyId});
        V3 ankleTop = knee + (foot + knee * -1.0f) * 0.5f;
        parts.push_back({FigureShape::Capsule, {knee, ankleTop}, 3.3f, kTrousers, kFigureBodyId});
        parts.push_back({FigureShape::Capsule, {ankleTop, foot}, 3.5f, kBoots, kFigureBodyId});
        parts.push_back({FigureShape::Capsule, {foot, foot + V3{0, 2.6f, 0.2f}}, 2.8f, kBoots, kFigureBodyId});
        j.hip[i] = hip;
        j.knee[i] = knee;
        j.ankle[i] = ankleTop;
        j.foot[i] = foot;
    }
    // Torso: shoulders, chest, waist; the belt round the hips. Deep enough front to back that
    // the body keeps its bulk when seen from the side.
    AddFigureSlab(parts,
                  {{5.0f, lean, hipZ + 10.5f}, {4.2f, lean * 0.6f, hipZ + 6.0f}, {3.6f, lean * 0.2f, hipZ + 0.5f}},
                  2.7f, kTunic, kFigureBodyId);
    // Without lean the tunic and belt both have depth 0, and the small bias puts the belt on top.
    AddFigureSlab(parts, {{3.9f, lean * 0.2f, hipZ + 1.8f}, {3.9f, lean * 0.2f, hipZ + 0.2f}}, 2.8f, kBelt,
                  kFigureBodyId, 0.05f);
    j.neck = {0, lean * 1.05f, hipZ + 12.5f};
    parts.push_back({FigureShape::Capsule, {{0, lean, hipZ + 10.5f}, j.neck}, 2.6f, kSkin, kFigureBodyId});
    j.head = {0, lean * 1.1f, hipZ + 16.0f};
    for (int i = 0; i < 2; ++i) {
        float s = i == 0 ? -1.0f : 1.0f;
        V3 shoulder{s * 5.2f, lean, hipZ + 10.0f};
        // The elbow's bend is added, so the forearm folds forward, the opposite way to the shin.
        float ph = pz.armSwing[i] * kDeg, ps = pz.armSpread[i] * kDeg, pe = (pz.armSwing[i] + pz.elbow[i]) * kDeg;
        // Scaling the swing by the cosine of the spread keeps the upper arm 6 long at any angle.
        V3 elbow = shoulder + V3{s * std::sin(ps), std::sin(ph) * std::cos(ps), -std::cos(ph) * std::cos(ps)} * 6.0f;
        // The forearm takes half the sideways part, so a wide spread shortens it a little: 30
        // degrees gives about 5.05 instead of 5.6.
        V3 hand = elbow + V3{s * std::sin(ps) * 0.5f, std::sin(pe) * std::cos(ps), -std::cos(pe) * std::cos(ps)} * 5.6f;
        parts.push_back({FigureShape::Capsule, {shoulder, elbow}, 3.2f, kTunic, kFigureBodyId});
        parts.push_back({FigureShape::Capsule, {elbow, hand}, 2.7f, kSkin, kFigureBodyId});
        parts.push_back({FigureShape::Disc, {hand}, 1.5f, kSkin, kFigureBodyId, 0.02f});
        j.shoulder[i] = shoulder;
        j.elbow[i] = elbow;
        j.hand[i] = hand;
    }
    return body;
}

// Holds a reference, so the canvas must outlive the target; id 0 marks pixels no part has painted.
FigureTarget::FigureTarget(Canvas& canvas)
    : c(canvas), ids(static_cast<std::size_t>(canvas.W()) * static_cast<std::size_t>(canvas.H()), 0) {}

void FigureTarget::Put(int x, int y, Rgba col, int id) {
    // Parts may reach past the cell; without this test the index below could leave ids or land in
    // another row.
    if (!c.Inside(x, y)) return;
    c.Blend(x, y, col);
    ids[static_cast<std::size_t>(y) * static_cast<std::size_t>(c.W()) + static_cast<std::size_t>(x)] = id;
}

int FigureTarget::Id(int x, int y) const {
    if (!c.Inside(x, y)) return 0;
    return ids[static_cast<std::size_t>(y) * static_cast<std::size_t>(c.W()) + static_cast<std::size_t>(x)];
}

void PaintFigure(FigureTarget& t, const FigureView& v, const FigureBody& body, const std::function<void()>& afterHead) {
    std::vector<const FigurePart*> order;
    for (const FigurePart& p : body.parts) order.push_back(&p);
    // Farthest first, so nearer parts cover the others. A stable sort keeps equal depths in the
    // order the body was built. The pointers reach into body.parts, which must not change while
    // painting.
    std::stable_sort(order.begin(), order.end(),
                     [&](const FigurePart* a, const FigurePart* b) { return PartDepth(v, *a) < PartDepth(v, *b); });
    float torso = v.Depth({0, body.joints.lean, 0});
    // The extra 0.8 brings the head over parts of about its own depth, such as the neck, while a
    // hand held well in front still covers it.
    float headDepth = v.Depth(body.joints.head) + 0.8f;
    bool headDrawn = false;
    auto head = [&] {
        DrawHead(t, v, body.joints.head, kFigureBodyId);
        if (afterHead) afterHead();
        headDrawn = true;
    };
    for (const FigurePart* p : order) {
        float d = PartDepth(v, *p);
        if (!headDrawn && d > headDepth) head();
        // Limbs on the far side of the body lie in its shade.
        float shade = d < torso - 1.0f ? 0.78f : 1.0f;
        DrawPart(t, v, *p, shade);
    }
    // When no part is nearer than the head it comes last; either way it is drawn, and afterHead
    // run, once.
    if (!headDrawn) head();
}

// A pixel belongs to its last painter, so a kept part loses what others covered. Unpainted pixels
// are tested too, as id 0.
void KeepFigureIds(FigureTarget& t, const std::function<bool(int)>& keep) {
    for (int y = 0; y < t.c.H(); ++y)
        for (int x = 0; x < t.c.W(); ++x)
            if (!keep(t.Id(x, y))) t.c.Set(x, y, Rgba{});
}

} // namespace qv::art
