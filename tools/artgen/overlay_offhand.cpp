// What the player holds in his left hand: a torch, a lantern lit or dark, a round shield or a
// large one. Lights are painted in their own colours: the game draws them untinted.
#include <algorithm>
#include <cmath>

#include "tools/artgen/overlay_dress.h"
#include "tools/artgen/palette.h"

namespace qv::art {

namespace {

constexpr int kLeft = 0;

const Rgba kStick = pal::kWoodDark;
const Rgba kWrap = Col(70, 52, 36);
const Rgba kIron = Col(84, 86, 92);
const Rgba kGlassLit = Col(255, 212, 112);
const Rgba kGlassDark = Col(64, 70, 72);
const Rgba kShieldWood = Col(138, 94, 52);
const Rgba kShieldBack = Col(100, 70, 42);
const Rgba kRim = Col(120, 124, 132);
const Rgba kBoss = pal::kSteel;
const Rgba kField = Col(150, 42, 38);
const Rgba kTrim = pal::kGold;

// Upright in the hand, leaning a little forward as the arm swings.
V3 CarriedUp(const Dressing& d) {
    const Pose& p = d.PoseOf();
    float lean = std::clamp((p.armSwing[kLeft] + p.elbow[kLeft]) * 0.35f, -10.0f, 35.0f) * kDeg;
    return {0, std::sin(lean), std::cos(lean)};
}

} // namespace

void DressTorch(Dressing& d) {
    V3 at = d.J().hand[kLeft], up = CarriedUp(d);
    V3 head = at + up * 6.5f;
    d.Rod(at - up * 2.0f, head, 1.6f, kStick);
    d.Disc(head, 1.5f, kWrap);
    // The flame flickers from frame to frame.
    float tall = 4.5f + static_cast<float>((d.Frame() * 7) % 3) * 0.6f;
    V3 lift{0, 0, 1};
    d.Hull({head + V3{-1.7f, 0, 0.6f}, head + V3{1.7f, 0, 0.6f}, head + V3{0, -1.7f, 0.6f}, head + V3{0, 1.7f, 0.6f},
            head + lift * 2.4f + V3{-1.2f, 0, 0}, head + lift * 2.4f + V3{1.2f, 0, 0}, head + lift * tall},
           pal::kFlame, Finish::Plain, 0.02f);
    d.Disc(head + lift * 1.6f, 0.9f, pal::kFlameCore, Finish::Plain, 0.03f);
}

namespace {

// A lantern hangs straight down from the fist by its ring: a cap, the glass, a base.
void Lantern(Dressing& d, Rgba glass) {
    V3 at = d.J().hand[kLeft];
    d.Disc(at + V3{0, 0, 0.4f}, 1.0f, kIron, Finish::Plain, 0.0f);
    V3 top = at - V3{0, 0, 1.2f};
    d.Hull({top + V3{-1.0f, -1.0f, 0}, top + V3{1.0f, -1.0f, 0}, top + V3{-1.0f, 1.0f, 0}, top + V3{1.0f, 1.0f, 0},
            top + V3{-1.9f, -1.9f, -1.2f}, top + V3{1.9f, -1.9f, -1.2f}, top + V3{-1.9f, 1.9f, -1.2f},
            top + V3{1.9f, 1.9f, -1.2f}},
           kIron);
    V3 g = top - V3{0, 0, 1.2f};
    std::vector<V3> pane;
    for (float c : {0.0f, -3.4f})
        for (float a : {-1.6f, 1.6f})
            for (float b : {-1.6f, 1.6f}) pane.push_back(g + V3{a, b, c});
    d.Hull(pane, glass, Finish::Plain, 0.015f);
    V3 base = g - V3{0, 0, 3.4f};
    std::vector<V3> foot;
    for (float c : {0.0f, -1.0f})
        for (float a : {-2.0f, 2.0f})
            for (float b : {-2.0f, 2.0f}) foot.push_back(base + V3{a, b, c});
    d.Hull(foot, kIron, Finish::Plain, 0.02f);
}

} // namespace

void DressLantern(Dressing& d) {
    Lantern(d, kGlassLit);
}

void DressLanternOff(Dressing& d) {
    Lantern(d, kGlassDark);
}

namespace {

// A shield on the left forearm. Its face turns from the side toward the front as the arm comes
// up, and stays upright; seen from behind it shows its plain back.
struct ShieldPlane {
    V3 centre, normal, across, up;
    bool faceSeen;
    V3 At(float x, float y, float out = 0) const { return centre + across * x + up * y + normal * out; }
};

ShieldPlane ShieldOn(const Dressing& d, float drop) {
    const FigureJoints& j = d.J();
    const Pose& p = d.PoseOf();
    float k = std::clamp(15.0f + 0.7f * (p.armSwing[kLeft] + p.elbow[kLeft]), 15.0f, 80.0f) * kDeg;
    ShieldPlane s;
    s.normal = {-std::cos(k), std::sin(k), 0};
    s.across = {std::sin(k), std::cos(k), 0};
    s.up = {0, 0, 1};
    s.centre = Lerp(j.elbow[kLeft], j.hand[kLeft], 0.5f) + s.normal * 1.6f - s.up * drop;
    s.faceSeen = d.View().Depth(s.normal) >= 0;
    return s;
}

std::vector<V3> ShieldShape(const ShieldPlane& s, const std::vector<Vec2>& shape, float scale, float out) {
    std::vector<V3> pts;
    for (Vec2 p : shape) pts.push_back(s.At(p.x * scale, p.y * scale, out));
    return pts;
}

std::vector<Vec2> Round(float r) {
    std::vector<Vec2> pts;
    for (int i = 0; i < 16; ++i) {
        float a = static_cast<float>(i) * 22.5f * kDeg;
        pts.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return pts;
}

} // namespace

void DressShield(Dressing& d) {
    ShieldPlane s = ShieldOn(d, 0.5f);
    if (!s.faceSeen) {
        d.Hull(ShieldShape(s, Round(4.9f), 1.0f, 0), kShieldBack);
        return;
    }
    d.Hull(ShieldShape(s, Round(4.9f), 1.0f, 0), kRim);
    d.Hull(ShieldShape(s, Round(4.9f), 0.78f, 0.05f), kShieldWood, Finish::Plain, 0.015f);
    d.Disc(s.At(0, 0, 0.5f), 1.2f, kBoss, Finish::Plain, 0.02f);
}

void DressLargeShield(Dressing& d) {
    ShieldPlane s = ShieldOn(d, 2.0f);
    const std::vector<Vec2> heater{{-4.6f, 5.0f}, {4.6f, 5.0f},   {4.6f, -0.5f}, {2.6f, -6.0f},
                                   {0, -8.6f},    {-2.6f, -6.0f}, {-4.6f, -0.5f}};
    if (!s.faceSeen) {
        d.Hull(ShieldShape(s, heater, 1.0f, 0), kShieldBack);
        return;
    }
    d.Hull(ShieldShape(s, heater, 1.0f, 0), kRim);
    d.Hull(ShieldShape(s, heater, 0.8f, 0.05f), kField, Finish::Plain, 0.015f);
    d.Capsule(s.At(0, 3.6f, 0.1f), s.At(0, -6.0f, 0.1f), 1.2f, kTrim, Finish::Plain, 0.02f);
    d.Capsule(s.At(-3.2f, 2.0f, 0.1f), s.At(3.2f, 2.0f, 0.1f), 1.2f, kTrim, Finish::Plain, 0.02f);
}

} // namespace qv::art
