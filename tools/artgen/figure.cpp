// Renders the posed figure: limbs as capsules, torso and cloak as solid hulls, sorted by
// depth for the facing, then lit from the upper left and outlined.
#include "tools/artgen/figure.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/artgen/draw.h"
#include "tools/artgen/facing.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/styles.h"

namespace qv::art {

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kDeg = kPi / 180.0f;

// A point of the body: a to the figure's right, b forward, c up (pixels).
struct V3 {
    float a = 0, b = 0, c = 0;
};
V3 operator+(V3 p, V3 q) {
    return {p.a + q.a, p.b + q.b, p.c + q.c};
}
V3 operator*(V3 p, float k) {
    return {p.a * k, p.b * k, p.c * k};
}

struct View {
    float rx, ry, fx, fy; // the figure's right and forward on the ground
    float cx = 26, cy = 40;
    Vec2 P(V3 p) const {
        float x = p.a * rx + p.b * fx, y = p.a * ry + p.b * fy;
        return {cx + x, cy + 0.5f * y - p.c};
    }
    float Depth(V3 p) const { return p.a * ry + p.b * fy; }
};

enum class Shape { Capsule, Hull, Disc };

struct Part {
    Shape shape;
    std::vector<V3> pts;
    float width; // capsule width or disc radius
    Rgba col;
    int id;
    float depthBias = 0;
};

// Palette of the figure: plain clothes under whatever the equipment layers add.
const Rgba kSkin = pal::kSkin;
const Rgba kHair = Col(96, 62, 36);
const Rgba kTunic = Col(168, 150, 112);
const Rgba kTrousers = Col(104, 78, 52);
const Rgba kBoots = Col(62, 44, 30);
const Rgba kBelt = Col(76, 52, 32);
const Rgba kCloak = Col(44, 84, 52);

constexpr int kIdBody = 1, kIdCloak = 2;

// A box-like hull: the corners (+-w, b +- d, c) for each given (w, b, c) ring.
void AddSlab(std::vector<Part>& parts, const std::vector<V3>& rings, float d, Rgba col, int id, float bias = 0) {
    Part p{Shape::Hull, {}, 0, col, id, bias};
    for (V3 r : rings)
        for (float sa : {-1.0f, 1.0f})
            for (float sb : {-1.0f, 1.0f}) p.pts.push_back({sa * r.a, r.b + sb * d, r.c});
    parts.push_back(p);
}

struct Body {
    std::vector<Part> parts;
    V3 head;
    V3 hands[2];
};

Body Build(const Pose& pz, bool withCloak) {
    Body body;
    auto& parts = body.parts;
    float hipZ = 15.0f - pz.crouch + pz.bob;
    float lean = pz.lean;
    for (int i = 0; i < 2; ++i) {
        float s = i == 0 ? -1.0f : 1.0f;
        V3 hip{s * 2.6f, 0, hipZ};
        float th = pz.legSwing[i] * kDeg, sh = (pz.legSwing[i] - pz.knee[i]) * kDeg;
        V3 knee = hip + V3{0, std::sin(th), -std::cos(th)} * 7.8f;
        V3 foot = knee + V3{0, std::sin(sh), -std::cos(sh)} * 7.8f;
        if (foot.c < 0.3f && pz.crouch > 0) foot.c = 0.3f;
        parts.push_back({Shape::Capsule, {hip, knee}, 3.6f, kTrousers, kIdBody});
        V3 ankleTop = knee + (foot + knee * -1.0f) * 0.5f;
        parts.push_back({Shape::Capsule, {knee, ankleTop}, 3.3f, kTrousers, kIdBody});
        parts.push_back({Shape::Capsule, {ankleTop, foot}, 3.5f, kBoots, kIdBody});
        parts.push_back({Shape::Capsule, {foot, foot + V3{0, 2.6f, 0.2f}}, 2.8f, kBoots, kIdBody});
    }
    // Torso: shoulders, chest, waist; the belt round the hips. Deep enough front to back that
    // the body keeps its bulk when seen from the side.
    AddSlab(parts, {{5.0f, lean, hipZ + 10.5f}, {4.2f, lean * 0.6f, hipZ + 6.0f}, {3.6f, lean * 0.2f, hipZ + 0.5f}},
            2.7f, kTunic, kIdBody);
    AddSlab(parts, {{3.9f, lean * 0.2f, hipZ + 1.8f}, {3.9f, lean * 0.2f, hipZ + 0.2f}}, 2.8f, kBelt, kIdBody, 0.05f);
    parts.push_back({Shape::Capsule, {{0, lean, hipZ + 10.5f}, {0, lean * 1.05f, hipZ + 12.5f}}, 2.6f, kSkin, kIdBody});
    body.head = {0, lean * 1.1f, hipZ + 16.0f};
    for (int i = 0; i < 2; ++i) {
        float s = i == 0 ? -1.0f : 1.0f;
        V3 shoulder{s * 5.2f, lean, hipZ + 10.0f};
        float ph = pz.armSwing[i] * kDeg, ps = pz.armSpread[i] * kDeg, pe = (pz.armSwing[i] + pz.elbow[i]) * kDeg;
        V3 elbow = shoulder + V3{s * std::sin(ps), std::sin(ph) * std::cos(ps), -std::cos(ph) * std::cos(ps)} * 6.0f;
        V3 hand = elbow + V3{s * std::sin(ps) * 0.5f, std::sin(pe) * std::cos(ps), -std::cos(pe) * std::cos(ps)} * 5.6f;
        parts.push_back({Shape::Capsule, {shoulder, elbow}, 3.2f, kTunic, kIdBody});
        parts.push_back({Shape::Capsule, {elbow, hand}, 2.7f, kSkin, kIdBody});
        parts.push_back({Shape::Disc, {hand}, 1.5f, kSkin, kIdBody, 0.02f});
        body.hands[i] = hand;
    }
    if (withCloak) {
        float sway = pz.cloakSway;
        Part cloak{Shape::Hull, {}, 0, kCloak, kIdCloak, 0};
        for (float sa : {-1.0f, 1.0f}) {
            cloak.pts.push_back({sa * 5.6f, lean - 2.5f, hipZ + 11.0f});
            cloak.pts.push_back({sa * 5.6f, lean - 3.1f, hipZ + 11.0f});
            cloak.pts.push_back({sa * 7.0f, lean * 0.3f - 2.6f + sway, 4.0f});
            cloak.pts.push_back({sa * 7.0f, lean * 0.3f - 3.2f + sway, 4.0f});
        }
        parts.push_back(cloak);
        // The collar and its clasp across the front of the shoulders.
        parts.push_back({Shape::Capsule,
                         {{-4.8f, lean + 1.6f, hipZ + 11.2f}, {4.8f, lean + 1.6f, hipZ + 11.2f}},
                         2.0f,
                         kCloak,
                         kIdCloak,
                         0.3f});
        parts.push_back({Shape::Capsule,
                         {{-5.4f, lean, hipZ + 11.4f}, {-5.4f, lean - 2.6f, hipZ + 11.4f}},
                         2.4f,
                         kCloak,
                         kIdCloak,
                         0.3f});
        parts.push_back({Shape::Capsule,
                         {{5.4f, lean, hipZ + 11.4f}, {5.4f, lean - 2.6f, hipZ + 11.4f}},
                         2.4f,
                         kCloak,
                         kIdCloak,
                         0.3f});
        parts.push_back({Shape::Disc, {{0, lean + 2.4f, hipZ + 10.8f}}, 1.0f, pal::kGold, kIdCloak, 0.35f});
    }
    return body;
}

struct Target {
    Canvas& c;
    std::vector<int> ids;
    void Put(int x, int y, Rgba col, int id) {
        if (!c.Inside(x, y)) return;
        c.Blend(x, y, col);
        ids[static_cast<std::size_t>(y) * static_cast<std::size_t>(c.W()) + static_cast<std::size_t>(x)] = id;
    }
};

void DrawPart(Target& t, const View& v, const Part& p, float shade) {
    Rgba col = Shade(p.col, shade);
    auto put = [&](int x, int y) {
        t.Put(x, y, col, p.id);
        return Rgba{};
    };
    if (p.shape == Shape::Capsule) {
        Vec2 a = v.P(p.pts[0]), b = v.P(p.pts[1]);
        DrawLine(t.c, a.x, a.y, b.x, b.y, p.width, [&](int x, int y) { return put(x, y); });
    } else if (p.shape == Shape::Disc) {
        Vec2 a = v.P(p.pts[0]);
        FillEllipse(t.c, a.x, a.y, p.width, p.width, [&](int x, int y) { return put(x, y); });
    } else {
        std::vector<Vec2> pts;
        for (V3 q : p.pts) pts.push_back(v.P(q));
        FillPolygon(t.c, ConvexHull(pts), [&](int x, int y) { return put(x, y); });
    }
}

float PartDepth(const View& v, const Part& p) {
    float d = 0;
    for (V3 q : p.pts) d += v.Depth(q);
    return d / static_cast<float>(p.pts.size()) + p.depthBias;
}

// The head: skin, hair over the top and back, eyes on the side toward the viewer.
void DrawHead(Target& t, const View& v, V3 h, int id) {
    Vec2 hc = v.P(h);
    FillEllipse(t.c, hc.x, hc.y, 4.0f, 4.2f, [&](int x, int y) {
        t.Put(x, y, kSkin, id);
        return Rgba{};
    });
    float toward = v.fy; // 1 when the face looks at the viewer, -1 when it looks away
    Vec2 back = v.P(h + V3{0, -1.0f, 0.4f});
    FillEllipse(t.c, back.x, back.y, 4.3f, 4.4f, [&](int x, int y) {
        float py = static_cast<float>(y) + 0.5f - hc.y;
        float side = (static_cast<float>(x) + 0.5f - hc.x) * -v.fx; // positive on the back of the head in side views
        bool hair = py < -1.2f + (1.0f - toward) * 2.6f || (std::fabs(v.fx) > 0.3f && side > 0.5f && py < 2.0f);
        if (hair) t.Put(x, y, kHair, id);
        return Rgba{};
    });
    if (toward > -0.3f)
        for (float s : {-1.0f, 1.0f}) {
            V3 e = h + V3{s * 1.6f, 3.4f, 0.2f};
            if (v.Depth(e) < v.Depth(h) - 0.2f) continue;
            Vec2 p = v.P(e);
            t.Put(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)), Col(40, 28, 24), id);
        }
}

} // namespace

void DrawFigure(Canvas& cell, int facing, int frame, FigureLayer layer) {
    float th = FacingAngle(facing);
    View v{std::cos(th), std::sin(th), std::sin(th), -std::cos(th)};
    v.cx = static_cast<float>(cell.W()) * 0.5f;
    v.cy = static_cast<float>(cell.H()) - 12.0f;
    Pose pz = PoseForFrame(frame);
    Body body = Build(pz, layer == FigureLayer::Cloak);

    Canvas paint(cell.W(), cell.H());
    Target t{paint, std::vector<int>(static_cast<std::size_t>(cell.W() * cell.H()), 0)};
    std::vector<const Part*> order;
    for (const Part& p : body.parts) order.push_back(&p);
    std::stable_sort(order.begin(), order.end(),
                     [&](const Part* a, const Part* b) { return PartDepth(v, *a) < PartDepth(v, *b); });
    float torso = v.Depth({0, pz.lean, 0});
    float headDepth = v.Depth(body.head) + 0.8f;
    bool headDrawn = false;
    for (const Part* p : order) {
        float d = PartDepth(v, *p);
        if (!headDrawn && d > headDepth) {
            DrawHead(t, v, body.head, kIdBody);
            headDrawn = true;
        }
        // Limbs on the far side of the body lie in its shade.
        float shade = d < torso - 1.0f ? 0.78f : 1.0f;
        DrawPart(t, v, *p, shade);
    }
    if (!headDrawn) DrawHead(t, v, body.head, kIdBody);

    if (layer == FigureLayer::Cloak) {
        // Keep only what of the cloak is seen in front of the body.
        for (int y = 0; y < paint.H(); ++y)
            for (int x = 0; x < paint.W(); ++x)
                if (t.ids[static_cast<std::size_t>(y * paint.W() + x)] != kIdCloak) paint.Set(x, y, Rgba{});
    }
    LightEdges(paint, 1.15f, 0.8f);
    Outline(paint, pal::kOutline);
    if (layer == FigureLayer::Body && pz.glow)
        for (const V3& hnd : body.hands) {
            Vec2 p = v.P(hnd);
            GlowLight(paint, p.x, p.y, 4.0f, Col(150, 200, 255, 0.9f));
        }
    cell.Draw(paint, 0, 0);
}

namespace {

void DrawFigureSheet(Job& job, FigureLayer layer) {
    const Entry& e = job.entry;
    if (e.count % kFramesPerFacing != 0) e.Fail("a figure sheet holds 27 cells for each facing");
    for (int i = 0; i < job.Count(); ++i)
        DrawFigure(job.Cell(i), i / kFramesPerFacing + 1, i % kFramesPerFacing, layer);
}

void DrawBodySheet(Job& job) {
    DrawFigureSheet(job, FigureLayer::Body);
}
void DrawCloakSheet(Job& job) {
    DrawFigureSheet(job, FigureLayer::Cloak);
}

} // namespace

void AddFigureStyles(std::vector<Style>& out) {
    out.push_back({"figure", {}, DrawBodySheet});
    out.push_back({"figure_cloak", {}, DrawCloakSheet});
}

} // namespace qv::art
