// Four-legged beasts (wolf, rat, salamander) and the bat: a spine from hips to shoulders,
// legs in a diagonal gait, a head that lunges to bite.
#include <cmath>
#include <vector>

#include "tools/artgen/creature.h"
#include "tools/artgen/palette.h"

namespace qv::art {

namespace {

// Turns one Motion into limbs, balls, sheets and spots in a Rig, in a space where a runs sideways
// (negative is left), b forward and c up. Each four-legged body fills a Quad with measures and
// colours and hands it to BuildQuad, which takes the pose from GaitFor and hangs everything on two
// points, chest and hip. Bat uses no Quad and works out pose and shapes together. Both paths leave
// the lying or flying attitude in view.lie for the caller to measure and render with.
// DrawCreatureSheet builds a picture more than once, so equal arguments must give equal shapes.
struct Quad {
    float len = 7;    // half the distance from hips to shoulders
    float bodyZ = 11; // height of the spine
    float chestR = 5, hipR = 4.4f;
    float thigh = 5.5f, shin = 5.5f, legW = 2.6f, footW = 2.2f;
    float sprawl = 0;            // legs thrown out sideways (lizards)
    float neck = 5, neckUp = 40; // neck length and its rise in degrees
    float headR = 3.4f, snout = 4.5f, snoutW = 2.4f;
    float ear = 2.5f; // 0: no ears; negative: round ears
    float tail = 10, tailW = 2.4f, tailDroop = 20;
    int tailSegs = 3;
    bool crest = false; // a row of spines on the back
    float sail = 0;     // height of a webbed fin along the back (0: none)
    float frill = 0;    // radius of a collar frill round the neck (0: none)
    bool fangs = false;
    Rgba hide, belly, eye, ears;
};

// A pose as offsets from the resting beast: a field left at zero changes nothing, so GaitFor sets
// just what an act moves. Angles are in degrees, shifts in the same units as Quad.
struct Gait {
    float swing[4] = {0, 0, 0, 0}; // front left, front right, back left, back right
    float lift[4] = {0, 0, 0, 0};
    float bodyB = 0, bodyC = 0; // the body's shift
    float headUp = 0, headFwd = 0;
    float jaw = 0; // open, degrees
    float tailSway = 0;
    Lie lie;
};

Gait GaitFor(const Motion& m, const Quad& q) {
    Gait g;
    switch (m.act) {
    case Act::Stand:
        g.bodyC = 0.3f * m.breath;
        g.tailSway = m.breath ? 8.0f : -4.0f;
        g.headUp = m.breath * 3;
        break;
    case Act::Walk: {
        // Offsets in strides: front left and back right move together, the other two legs half a
        // stride later. At phase 0 the first pair is lifted 2.2 and the second stands on the
        // ground. The cosine lifts a foot just while its swing angle is growing, and max() keeps
        // it from going below the floor.
        const float off[4] = {0, 0.5f, 0.5f, 0};
        for (int i = 0; i < 4; ++i) {
            float ph = 2 * kPi * (m.phase + off[i]);
            g.swing[i] = 26 * std::sin(ph);
            g.lift[i] = std::max(0.0f, std::cos(ph)) * 2.2f;
        }
        // The absolute value makes the body bob twice in a stride, once for each diagonal pair,
        // while the tail sways once.
        g.bodyC = 0.5f * std::fabs(std::sin(2 * kPi * m.phase));
        g.tailSway = 14 * std::sin(2 * kPi * m.phase);
        break;
    }
    case Act::Windup:
        g.bodyB = -2.0f, g.bodyC = 0.5f, g.headUp = 4, g.headFwd = -1.5f, g.jaw = 20;
        g.swing[0] = g.swing[1] = 14, g.swing[2] = g.swing[3] = -16;
        break;
    case Act::Strike:
        // bodyB carries the chest and the head with it, and headFwd is added on top, so the head
        // lands 3.5 + 3.5 = 7 ahead of rest. From the wind-up, at -2 - 1.5 = -3.5, the bite
        // travels 10.5.
        g.bodyB = 3.5f, g.bodyC = -0.5f, g.headUp = -3, g.headFwd = 3.5f, g.jaw = 40;
        g.swing[0] = g.swing[1] = 30, g.swing[2] = g.swing[3] = -30;
        break;
    case Act::Follow:
        g.bodyB = 1.5f, g.headUp = -1, g.headFwd = 1.5f, g.jaw = 5;
        g.swing[0] = g.swing[1] = 12, g.swing[2] = g.swing[3] = -10;
        break;
    case Act::Recoil:
        g.bodyB = -2.5f, g.bodyC = -1.0f, g.headUp = 6, g.headFwd = -2, g.jaw = 25;
        g.swing[0] = g.swing[1] = 22, g.swing[2] = g.swing[3] = 10;
        g.lie.tilt = 10;
        break;
    case Act::Falling:
        // The sideways shift goes with the height of the spine, so that one pose serves tall and
        // low bodies: a wolf (12) shifts by -3.6 here and by -9 when dead, a rat (5.5) by -1.65
        // here.
        g.lie.roll = 50, g.lie.across = -q.bodyZ * 0.3f, g.jaw = 30, g.headUp = 3;
        g.swing[0] = g.swing[1] = 20, g.swing[2] = g.swing[3] = -20;
        g.lift[0] = g.lift[2] = 2;
        break;
    case Act::Dead:
        g.lie.roll = 90, g.lie.across = -q.bodyZ * 0.75f, g.jaw = 15, g.headUp = -2;
        g.swing[0] = g.swing[1] = 35, g.swing[2] = g.swing[3] = -30;
        g.tailSway = -10;
        break;
    }
    return g;
}

void BuildQuad(Rig& rig, RigView& view, const Motion& m, const Quad& q) {
    Gait g = GaitFor(m, q);
    // The view belongs to the caller, which uses it after the build for Bounds and Render, so the
    // pose has to be stored in it and not just applied here.
    view.lie = g.lie;
    bool lying = m.act == Act::Dead || m.act == Act::Falling;
    float z = q.bodyZ + g.bodyC;
    V3 chest{0, q.len + g.bodyB, z}, hip{0, -q.len + g.bodyB, z - 0.3f};
    rig.centre = {0, g.bodyB, z};
    // Legs: front left, front right, back left, back right.
    for (int i = 0; i < 4; ++i) {
        float sa = (i % 2) ? 1.0f : -1.0f;
        bool front = i < 2;
        V3 root = (front ? chest : hip) + V3{sa * (front ? q.chestR : q.hipR) * 0.55f, 0, -1.0f};
        float side = sa * (q.sprawl > 0 ? q.sprawl : 6.0f);
        // The hind thigh is turned 10 degrees one way and the hind shin 10 the other, which keeps
        // the hind legs bent at rest. The shin follows just half the swing.
        V3 knee = root + Swing(g.swing[i] + (front ? 0.0f : 10.0f), side) * q.thigh;
        float bend = front ? -10.0f : 28.0f;
        V3 foot = knee + Swing(g.swing[i] * 0.5f - (front ? 0.0f : 10.0f), sa * 3) * q.shin;
        // With the thigh thrown far out, the shin drops from the knee instead of following Swing.
        // The swing then moves the foot by at most 2 along b.
        if (q.sprawl > 0) foot = knee + V3{sa * 1.0f, std::sin(g.swing[i] * kPi / 180) * 2.0f, -q.shin};
        // Feet stand on the ground whatever the legs' angles.
        if (!lying) foot.c = 0.3f + g.lift[i];
        // Just the hind knees move, by 28 * 0.03 = 0.84 backward. This comes after the foot is
        // placed, so the bend deepens without shifting the foot.
        knee.b += front ? 0.0f : -bend * 0.03f;
        rig.Limb(root, knee, q.legW * 1.3f, q.legW, q.hide);
        rig.Limb(knee, foot, q.legW, q.footW, Shade(q.hide, 0.92f));
        rig.Limb(foot, foot + V3{0, 1.6f, 0.1f}, q.footW, q.footW * 0.8f, Shade(q.hide, 0.85f));
    }
    // Body and belly.
    rig.Limb(hip, chest, q.hipR * 2, q.chestR * 2, q.hide);
    rig.Ball(chest + V3{0, 0.8f, -q.chestR * 0.45f}, q.chestR * 0.75f, q.chestR * 0.55f, q.belly, 0.05f);
    if (q.crest)
        for (int k = 0; k < 5; ++k) {
            // Dividing by 4 puts the first of the five spines over the hip and the last over the
            // chest.
            V3 p = Lerp(hip, chest, static_cast<float>(k) / 4.0f) + V3{0, 0, q.chestR * 0.85f};
            rig.Limb(p, p + V3{0, -0.8f, 2.0f}, 1.6f, 0.5f, q.belly, 0.02f);
        }
    if (q.sail > 0) {
        // A scalloped fin of skin standing up along the spine, on spines of its own.
        std::vector<V3> fin;
        const int n = 5;
        for (int k = 0; k <= n; ++k) {
            float t = static_cast<float>(k) / n;
            // The sine arch is zero at both ends and odd points are cut to three quarters, which
            // makes the scallops. For the newt's sail of 8 the heights are about 0, 3.5, 7.6, 5.7,
            // 4.7 and 0.
            float hgt = q.sail * std::sin(t * kPi) * (k % 2 ? 0.75f : 1.0f);
            fin.push_back(Lerp(hip, chest, t) + V3{0, 0, q.chestR * 0.7f + hgt});
        }
        // The top edge ran from hip to chest, so the outline is closed by going back from chest to
        // hip, lower down. Swapping these two points would cross the outline.
        fin.push_back(chest + V3{0, 0, q.chestR * 0.6f});
        fin.push_back(hip + V3{0, 0, q.hipR * 0.6f});
        rig.Sheet(fin, q.belly, 0.01f);
        // Spines stand at the odd points, where the fin dips, but take the full arch without the
        // cut to 0.75. Their tips therefore poke out above the skin: for the newt at k = 3, 2.4 +
        // 7.6 = 10.0 against 2.8 + 5.7 = 8.5.
        for (int k = 1; k < n; k += 2) {
            V3 p = Lerp(hip, chest, static_cast<float>(k) / n) + V3{0, 0, q.chestR * 0.6f};
            rig.Limb(p, p + V3{0, 0, q.sail * std::sin(static_cast<float>(k) / n * kPi)}, 0.9f, 0.5f,
                     Shade(q.hide, 0.7f), 0.015f);
        }
    }
    // Tail.
    V3 t0 = hip + V3{0, -q.hipR * 0.7f, 0.5f};
    float w = q.tailW;
    for (int k = 0; k < q.tailSegs; ++k) {
        // Droop and sway grow toward the tip: three pieces of a wolf's tail droop by 10, 20 and 30
        // degrees.
        float f = static_cast<float>(k + 1) / static_cast<float>(q.tailSegs);
        float sway = g.tailSway * f;
        V3 d = Swing(180 + 90 + q.tailDroop * f, sway);
        // Forcing b negative keeps each piece pointing away from the body, whatever the droop and
        // sway.
        d = {d.a, -std::fabs(d.b), d.c};
        V3 t1 = t0 + d * (q.tail / static_cast<float>(q.tailSegs));
        t1.c = std::max(t1.c, 0.8f); // a long tail trails along the ground
        rig.Limb(t0, t1, w, w * 0.7f, q.hide);
        t0 = t1;
        // The next piece starts at the width where this one ended, so the joints show no step.
        w *= 0.7f;
    }
    // Neck and head.
    const float up = q.neckUp * kPi / 180;
    // The head's shifts are added to the neck's end, not to its angle, so a lunge stretches the
    // neck.
    V3 neckEnd = chest + V3{0, q.neck * std::cos(up) + g.headFwd, q.neck * std::sin(up) + g.headUp};
    rig.Limb(chest, neckEnd, q.chestR * 1.3f, q.headR * 1.4f, q.hide);
    V3 head = neckEnd + V3{0, 0.8f, 0.5f};
    if (q.frill > 0) // a fan of skin behind the head, ringed in the hide's colour
        for (float sa : {-1.0f, 1.0f}) {
            V3 root = head + V3{sa * q.headR * 0.4f, -1.2f, 0};
            rig.Sheet({root, root + V3{sa * q.frill, -1.0f, q.frill * 0.9f}, root + V3{sa * q.frill * 1.2f, -1.5f, 0},
                       root + V3{sa * q.frill, -1.0f, -q.frill * 0.7f}},
                      q.belly, 0.01f);
        }
    rig.Ball(head, q.headR, q.headR * 0.95f, q.hide, 0.02f);
    V3 nose = head + V3{0, q.snout + q.headR * 0.6f, -q.headR * 0.35f};
    rig.Limb(head + V3{0, q.headR * 0.4f, 0.2f}, nose, q.snoutW * 1.4f, q.snoutW, q.hide, 0.03f);
    // Standing and walking leave the jaw at zero and show a closed mouth. Otherwise the lower jaw
    // turns about a hinge under the head: a wolf's strike, at 40 degrees with a reach of 6.0, puts
    // its tip 4.6 ahead of the hinge and 3.9 below it.
    if (g.jaw > 0) {
        const float open = g.jaw * kPi / 180, reach = q.snout + q.headR * 0.4f;
        V3 hinge = head + V3{0, q.headR * 0.4f, -q.headR * 0.5f};
        V3 jaw = hinge + V3{0, reach * std::cos(open), -reach * std::sin(open)};
        rig.Limb(hinge, jaw, q.snoutW, q.snoutW * 0.7f, Shade(q.belly, 0.9f), 0.025f);
        rig.Spot(Lerp(nose, jaw, 0.5f) + V3{0, -0.5f, 0}, head, 0.6f, Col(120, 20, 20));
    }
    rig.Spot(nose + V3{0, 0.6f, 0.3f}, nose, 0.5f, Col(24, 18, 16));
    if (q.fangs)
        for (float sa : {-1.0f, 1.0f})
            rig.Spot(nose + V3{sa * q.snoutW * 0.4f, -0.6f, -q.snoutW * 0.5f}, nose, 0.5f, pal::kBone);
    for (float sa : {-1.0f, 1.0f}) {
        rig.Spot(head + V3{sa * q.headR * 0.55f, q.headR * 0.7f, q.headR * 0.3f}, head, 0.5f, q.eye);
        if (q.ear > 0)
            rig.Limb(head + V3{sa * q.headR * 0.5f, -0.6f, q.headR * 0.6f},
                     head + V3{sa * q.headR * 0.8f, -1.2f, q.headR * 0.6f + q.ear}, 1.8f, 0.5f, q.ears, -0.01f);
        else if (q.ear < 0)
            rig.Ball(head + V3{sa * q.headR * 0.8f, -0.6f, q.headR * 0.8f}, -q.ear, -q.ear, q.ears, -0.01f);
    }
}

// Serves both "wolf" and "beast", which differ in their default colours alone. Quad gives its
// colours no values, so every body has to set all four.
void Wolf(Rig& rig, RigView& view, const Look& look, const Motion& m) {
    Quad q;
    q.len = 8, q.bodyZ = 12, q.chestR = 5.4f, q.hipR = 4.4f, q.thigh = 6, q.shin = 6;
    q.neck = 5, q.neckUp = 35, q.headR = 3.8f, q.snout = 4.5f, q.snoutW = 2.6f, q.ear = 3.2f;
    q.tail = 12, q.tailW = 4.2f, q.tailDroop = 30, q.fangs = true;
    q.hide = look.col, q.belly = look.col2, q.eye = look.eyes, q.ears = Shade(look.col, 0.9f);
    BuildQuad(rig, view, m, q);
}

void Rat(Rig& rig, RigView& view, const Look& look, const Motion& m) {
    Quad q;
    // The hip's radius of 4.4 under a hip at 5.2 leaves 0.8 above the floor; a lower bodyZ or a
    // larger hipR would sink the belly.
    q.len = 4.5f, q.bodyZ = 5.5f, q.chestR = 3.6f, q.hipR = 4.4f, q.thigh = 2.6f, q.shin = 2.6f, q.legW = 1.6f;
    q.footW = 1.4f, q.neck = 2, q.neckUp = 10, q.headR = 2.8f, q.snout = 3.2f, q.snoutW = 1.8f, q.ear = -1.4f;
    q.tail = 14, q.tailW = 1.3f, q.tailDroop = 60, q.tailSegs = 4;
    q.hide = look.col, q.belly = look.col2, q.eye = look.eyes, q.ears = Col(210, 150, 150);
    BuildQuad(rig, view, m, q);
}

void Salamander(Rig& rig, RigView& view, const Look& look, const Motion& m) {
    Quad q;
    q.len = 5.5f, q.bodyZ = 5, q.chestR = 4.2f, q.hipR = 4.0f, q.thigh = 3.4f, q.shin = 3.6f, q.legW = 2.0f;
    q.footW = 1.9f, q.sprawl = 72, q.neck = 2.5f, q.neckUp = 15, q.headR = 3.2f, q.snout = 3.2f, q.snoutW = 3.0f;
    q.ear = 0, q.tail = 13, q.tailW = 3.6f, q.tailDroop = 75, q.tailSegs = 4, q.crest = true, q.fangs = true;
    q.hide = look.col, q.belly = look.col2, q.eye = look.eyes, q.ears = look.col;
    BuildQuad(rig, view, m, q);
}

// The poisonous cousin of the salamander stands higher on its legs, with a webbed sail along
// its back, a fan of a frill round its neck and a short thick tail.
void Newt(Rig& rig, RigView& view, const Look& look, const Motion& m) {
    Quad q;
    // Feet are set to the floor whatever the leg lengths, so raising bodyZ without longer thighs
    // and shins stretches the shins.
    q.len = 5.0f, q.bodyZ = 6.5f, q.chestR = 4.0f, q.hipR = 3.8f, q.thigh = 4.2f, q.shin = 4.2f, q.legW = 2.0f;
    q.footW = 1.9f, q.sprawl = 50, q.neck = 3.0f, q.neckUp = 30, q.headR = 3.4f, q.snout = 2.4f, q.snoutW = 3.2f;
    q.ear = 0, q.tail = 8, q.tailW = 4.0f, q.tailDroop = 55, q.tailSegs = 3, q.sail = 8.0f, q.frill = 6.0f;
    q.hide = look.col, q.belly = look.col2, q.eye = look.eyes, q.ears = look.col;
    BuildQuad(rig, view, m, q);
}

// The bat: a small furred body between two membrane wings, flapping as it flies.
void Bat(Rig& rig, RigView& view, const Look& look, const Motion& m) {
    // flap runs from -1 (wings down) to 1 (wings up), lift is the height of flight and lunge the
    // shift forward.
    float flap = 0, lift = 14, lunge = 0;
    bool down = m.act == Act::Dead;
    switch (m.act) {
    case Act::Stand:
        flap = m.breath ? -0.3f : 0.5f;
        break;
    case Act::Walk:
        flap = std::sin(2 * kPi * m.phase);
        // A quarter stride apart from the flap: the body is lowest, at 13, when the wings are
        // halfway down.
        lift += std::cos(2 * kPi * m.phase);
        break;
    case Act::Windup:
        flap = 1, lift += 3, lunge = -2;
        break;
    case Act::Strike:
        flap = -0.6f, lift -= 5, lunge = 5;
        break;
    case Act::Follow:
        flap = 0.2f, lift -= 2, lunge = 2;
        break;
    case Act::Recoil:
        flap = 0.9f, lift += 2, lunge = -3;
        break;
    case Act::Falling:
        flap = 0.8f, lift = 6;
        break;
    case Act::Dead:
        flap = 0, lift = 0;
        break;
    }
    // The shapes below are built near the ground in every pose, and this alone raises them, so the
    // wings need not know the height of flight.
    view.lie.lift = lift;
    if (down) view.lie.roll = 0;
    Rgba fur = look.col, wing = look.col2;
    V3 body{0, lunge, 4};
    rig.centre = body;
    rig.Ball(body, 3.6f, 4.2f, fur);
    V3 head = body + V3{0, 2.6f, 4.2f};
    rig.Ball(head, 2.8f, 2.6f, fur, 0.05f);
    for (float sa : {-1.0f, 1.0f}) {
        rig.Limb(head + V3{sa * 1.2f, -0.3f, 1.6f}, head + V3{sa * 2.4f, -0.6f, 4.6f}, 1.8f, 0.5f, fur, -0.01f);
        rig.Spot(head + V3{sa * 1.0f, 2.4f, 0.4f}, head, 0.5f, look.eyes);
        rig.Light(head + V3{sa * 1.0f, 2.4f, 0.4f}, 1.6f, WithAlpha(look.eyes, 0.6f));
        // The wing: shoulder, wrist high, finger tips, and the trailing edge back to the body.
        float up = down ? -3.5f : flap * 9.0f;
        V3 sh = body + V3{sa * 2.2f, 0.5f, 2.0f};
        V3 wrist = sh + V3{sa * 8.0f, 1.5f, 3.0f + up};
        V3 tip = sh + V3{sa * 17.0f, -2.0f, up * 1.3f - 1.0f};
        V3 mid = sh + V3{sa * 12.0f, -7.0f, up * 0.9f - 4.0f};
        V3 tail = body + V3{sa * 1.0f, -3.5f, -3.0f};
        // The points go round the wing's edge in order, out along the front and back along the
        // rear. Each takes its own share of `up`, so a flap bends the wing: at flap 1 the wrist is
        // 12 above the shoulder, the tip 10.7 and the rear point 4.1.
        rig.Sheet({sh, wrist, tip, mid, sh + V3{sa * 6.0f, -6.5f, up * 0.5f - 4.5f}, tail}, wing, -0.05f);
        rig.Limb(sh, wrist, 1.2f, 1.0f, fur, -0.04f);
        rig.Limb(wrist, tip, 0.9f, 0.5f, Shade(wing, 0.7f), -0.04f);
    }
    if (m.act == Act::Strike) rig.Spot(head + V3{0, 2.8f, -1.0f}, head, 0.8f, Col(240, 240, 230));
}

} // namespace

// The name is what a manifest line gives as body; the lookup keeps the last match, so a repeated
// name hides the earlier body. The default colours matter: without col or col2 a beast would get
// cloth colours drawn from the seed.
void AddBeastBodies(std::vector<BodyDef>& out) {
    out.push_back({"wolf", Wolf, 13.4f, 1.45f, AttackKind::Bite, "col=#8a8478 col2=#c4beb0 eyes=#e0c040"});
    out.push_back({"beast", Wolf, 13.4f, 1.45f, AttackKind::Bite, "col=#8a6440 col2=#c0a080 eyes=#e0a030"});
    out.push_back({"rat", Rat, 9.5f, 1.2f, AttackKind::Bite, "col=#6a5a4e col2=#9a8a7a eyes=#d02020"});
    out.push_back({"salamander", Salamander, 11.8f, 1.1f, AttackKind::Bite, "col=#c0502a col2=#e8b040 eyes=#f0e060"});
    out.push_back({"newt", Newt, 11.8f, 1.1f, AttackKind::Bite, "col=#4a8a36 col2=#d8c830 eyes=#ff4020"});
    out.push_back({"bat", Bat, 11.2f, 1.0f, AttackKind::Bite, "col=#4a3a36 col2=#6a4a48 eyes=#ff3030"});
}

} // namespace qv::art
