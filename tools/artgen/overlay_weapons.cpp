// The weapons in the player's right hand, and the bow in his left. A weapon leaves the fist at
// an angle to the forearm that the frame sets (the wrist), so it follows the arm through the
// walk, the standing breath, the swing and the recoil.
#include <cmath>

#include "tools/artgen/overlay_dress.h"
#include "tools/artgen/palette.h"

namespace qv::art {

namespace {

constexpr int kLeft = 0, kRight = 1;

const Rgba kBlade = pal::kSteel;
const Rgba kIron = Col(100, 104, 112);
const Rgba kGrip = Col(70, 46, 30);
const Rgba kGuard = pal::kBronze;
const Rgba kHaft = pal::kWood;
const Rgba kClub = Col(112, 78, 46);
const Rgba kPole = Col(150, 112, 70);
const Rgba kBowWood = Col(150, 100, 52);
const Rgba kString = Col(226, 220, 196);

// The axes of a weapon in a hand: `dir` from the fist to the tip, `edge` across it in the
// plane of the arm's swing, `side` across the body.
struct Grip {
    V3 at, dir, edge, side;
    V3 Along(float t, float e = 0) const { return at + dir * t + edge * e; }
};

Grip GripOf(const Dressing& d, int hand, float wristDeg) {
    const FigureJoints& j = d.J();
    const Pose& p = d.PoseOf();
    V3 u = Unit(j.hand[hand] - j.elbow[hand]);
    float pe = (p.armSwing[hand] + p.elbow[hand]) * kDeg;
    V3 n0{0, std::cos(pe), std::sin(pe)};
    V3 n = Unit(n0 - u * Dot(n0, u));
    float w = wristDeg * kDeg;
    return {j.hand[hand], Unit(u * std::cos(w) + n * std::sin(w)), Unit(u * -std::sin(w) + n * std::cos(w)),
            V3{1, 0, 0}};
}

// The wrist for each body frame 0 to 19: walking, standing (both standing cells, which
// differ by a breath), the five pictures of the swing and the two of the recoil.
struct WristTable {
    float walk, stand;
    float swing[5];
    float hurt[2];
    float At(int frame) const {
        if (frame < 10) return walk;
        if (frame < 13) return stand;
        if (frame < 18) return swing[frame - 13];
        return hurt[frame < 19 ? 0 : 1];
    }
};

// Blades and clubs: carried point forward and down, raised behind the head, brought down.
const WristTable kHandWeapon{45, 45, {90, 95, 20, 0, 30}, {60, 50}};
// The long axe is carried head up beside the shoulder.
const WristTable kAxeWrist{120, 120, {90, 95, 20, 0, 30}, {60, 50}};
// The staff stands up beside the body, then sweeps down on the blow.
const WristTable kStaffWrist{140, 150, {100, 80, 30, 10, 40}, {130, 120}};
// The spear is carried upright and thrust level from above the shoulder.
const WristTable kSpearWrist{130, 140, {40, -100, -15, -5, 10}, {110, 100}};

Grip HandGrip(const Dressing& d, const WristTable& t) {
    return GripOf(d, kRight, t.At(d.Frame()));
}

} // namespace

void DressDagger(Dressing& d) {
    Grip g = HandGrip(d, kHandWeapon);
    d.Capsule(g.Along(-1.2f), g.Along(1.0f), 1.3f, kGrip);
    d.Capsule(g.Along(1.1f) + g.side * -1.5f, g.Along(1.1f) + g.side * 1.5f, 1.1f, kGuard);
    d.Rod(g.Along(1.3f), g.Along(7.0f), 1.5f, kBlade, 3.0f);
}

void DressSword(Dressing& d) {
    Grip g = HandGrip(d, kHandWeapon);
    d.Disc(g.Along(-2.5f), 0.9f, kGuard);
    d.Capsule(g.Along(-2.0f), g.Along(1.2f), 1.4f, kGrip);
    d.Capsule(g.Along(1.4f) + g.side * -2.5f, g.Along(1.4f) + g.side * 2.5f, 1.3f, kGuard);
    d.Rod(g.Along(1.7f), g.Along(14.0f), 1.9f, kBlade);
    d.Capsule(g.Along(14.0f), g.Along(17.0f), 1.3f, kBlade);
}

void DressBludgeon(Dressing& d) {
    Grip g = HandGrip(d, kHandWeapon);
    d.Rod(g.Along(-1.6f), g.Along(6.0f), 1.7f, kClub);
    d.Capsule(g.Along(6.0f), g.Along(9.5f), 2.8f, kClub);
    d.Capsule(g.Along(9.5f), g.Along(13.0f), 3.6f, kClub);
}

void DressMace(Dressing& d) {
    Grip g = HandGrip(d, kHandWeapon);
    d.Rod(g.Along(-1.6f), g.Along(10.0f), 1.4f, kIron);
    V3 head = g.Along(11.3f);
    d.Disc(head, 2.4f, kIron);
    for (V3 f : {g.side, g.side * -1.0f, g.edge, g.edge * -1.0f})
        d.Capsule(head, head + f * 3.3f, 1.3f, kBlade, Finish::Plain, 0.02f);
    d.Capsule(head, g.Along(14.2f), 1.2f, kBlade, Finish::Plain, 0.02f);
}

void DressStaff(Dressing& d) {
    Grip g = HandGrip(d, kStaffWrist);
    d.Rod(g.Along(-11.0f), g.Along(19.0f), 1.7f, kPole);
    d.Disc(g.Along(19.5f), 1.5f, kClub);
}

void DressSpear(Dressing& d) {
    Grip g = HandGrip(d, kSpearWrist);
    d.Rod(g.Along(-10.0f), g.Along(21.0f), 1.4f, kPole);
    d.Hull({g.Along(20.5f, 1.3f), g.Along(20.5f, -1.3f), g.Along(23.5f, 1.7f), g.Along(23.5f, -1.7f), g.Along(27.5f)},
           kBlade);
}

// A long-hafted axe; its head's edge faces the way the swing goes.
void DressCleaver(Dressing& d) {
    Grip g = HandGrip(d, kAxeWrist);
    d.Rod(g.Along(-2.8f), g.Along(13.2f), 1.7f, kHaft);
    d.Hull(
        {g.Along(9.6f, 0.8f), g.Along(13.0f, 0.8f), g.Along(8.6f, 5.0f), g.Along(14.0f, 5.0f), g.Along(11.3f, -1.6f)},
        kBlade);
}

namespace {

// The frames of the bow sheet: walking and standing as the body (0 to 12), the recoil (13 and
// 14 for body frames 18 and 19) and the shot (15 to 17 for body frames 24 to 26). The body has
// the drawn bow in its left hand then, and the right hand at the string.
bool Drawing(int frame) {
    return frame == 24 || frame == 25;
}
bool Shooting(int frame) {
    return frame >= 24;
}

} // namespace

void DressBow(Dressing& d) {
    const FigureJoints& j = d.J();
    int frame = d.Frame();
    Grip g = GripOf(d, kLeft, 90);
    // Held up by the arm at the shot; carried upright, leaning a little forward, otherwise.
    V3 axis = Shooting(frame) ? g.dir : Unit(g.dir * 0.25f + V3{0, 0, 0.75f});
    V3 back = Unit(V3{0, 1, 0} - axis * Dot(V3{0, 1, 0}, axis));
    V3 at = j.hand[kLeft];
    V3 top = at + axis * 7.5f - back * 2.2f, bottom = at - axis * 7.5f - back * 2.2f;
    V3 upper = at + axis * 4.2f - back * 0.5f, lower = at - axis * 4.2f - back * 0.5f;
    d.Capsule(top, upper, 1.4f, kBowWood);
    d.Capsule(upper, at, 1.6f, kBowWood);
    d.Capsule(at, lower, 1.6f, kBowWood);
    d.Capsule(lower, bottom, 1.4f, kBowWood);
    d.Disc(at, 1.1f, kGrip, Finish::Plain, 0.0f);
    if (Drawing(frame)) {
        V3 nock = j.hand[kRight];
        d.Capsule(top, nock, 1.0f, kString);
        d.Capsule(nock, bottom, 1.0f, kString);
        d.Capsule(nock, at + back * 3.0f, 1.0f, kHaft, Finish::Plain, 0.03f);
        d.Disc(at + back * 3.4f, 0.9f, kIron, Finish::Plain, 0.03f);
    } else {
        d.Rod(top, bottom, 1.0f, kString, 5.0f);
    }
}

} // namespace qv::art
