// Bodies of their own kind: the hooded spirits that float without legs, the floating eye
// and the slime.
#include <cmath>
#include <vector>

#include "tools/artgen/creature.h"
#include "tools/artgen/palette.h"

namespace qv::art {

namespace {

// The act picks a handful of pose numbers, and everything below is built from them once. Fade
// multiplies the caller's alpha, so the 0.9 of Wraith drops to about 0.4 when dead.
void Spirit(Rig& rig, RigView& view, const Look& look, const Motion& m, float alpha) {
    float bob = 0, lean = 0, arm = 70, spread = 18, fade = 1, sink = 0, sway = 0;
    switch (m.act) {
    case Act::Stand:
        bob = m.breath;
        break;
    case Act::Walk:
        bob = std::sin(2 * kPi * m.phase), lean = 2, sway = 3 * std::sin(2 * kPi * m.phase);
        break;
    case Act::Windup:
        arm = 160, spread = 30, lean = -2, bob = 2;
        break;
    case Act::Strike:
        arm = 75, spread = 10, lean = 4;
        break;
    case Act::Follow:
        arm = 40, spread = 16, lean = 2.5f;
        break;
    case Act::Recoil:
        arm = 110, spread = 45, lean = -3, fade = 0.8f;
        break;
    case Act::Falling:
        arm = 20, spread = 30, sink = 10, fade = 0.65f;
        break;
    case Act::Dead:
        arm = 0, spread = 60, sink = 21, fade = 0.45f;
        break;
    }
    // Sink can exceed the hover height, so the lift stops at the ground: Dead gives 5 - 21 = -16,
    // which becomes 0.
    view.lie.lift = std::max(0.0f, 5 + bob - sink);
    float a = alpha * fade;
    Rgba robe = WithAlpha(look.col, a), dark = WithAlpha(Shade(look.col, 0.7f), a);
    // Collapsing lowers the heights and leaves the widths alone, so the robe spreads as a flat
    // heap: top is 30 upright, 21 falling and 10.5 dead.
    float squash = m.act == Act::Dead ? 0.35f : (m.act == Act::Falling ? 0.7f : 1.0f);
    float top = 30 * squash;
    rig.centre = {0, 0, top * 0.5f};
    // The robe narrows from the shoulders into a trailing wisp.
    rig.Hull({{-5.5f, lean, top},
              {5.5f, lean, top},
              {-5.5f, lean - 3, top},
              {5.5f, lean - 3, top},
              {-6.5f, lean * 0.4f + 1, top * 0.45f},
              {6.5f, lean * 0.4f + 1, top * 0.45f},
              {-6.5f, lean * 0.4f - 3.5f, top * 0.45f},
              {6.5f, lean * 0.4f - 3.5f, top * 0.45f}},
             robe);
    // The negative bias sorts the wisp slightly behind the robe, and sway moves its lower end
    // alone, so the tail swings while the shoulders hold still.
    rig.Limb({0, lean * 0.3f - 1, top * 0.45f}, {sway, -5, 0.5f}, 11, 2, robe, -0.1f);
    V3 head{0, lean * 1.2f + 0.5f, top + 4.5f * squash};
    rig.Ball(head + V3{0, -0.6f, 0}, 5.2f, 5.4f * squash, dark, -0.05f);
    V3 face = head + V3{0, 3.0f, -0.5f};
    // Anchored to the head, so from behind the dark face is dropped and the plain hood remains. It
    // must be added before the eyes: they share its anchor and depth, and parts of equal depth are
    // painted in the order they were added.
    rig.Spot(face, head, 3.0f * squash, Col(12, 10, 16));
    for (float sa : {-1.0f, 1.0f}) {
        // In a pure side view the sideways offset of 1.3 decides: one eye lies 1.3 behind the
        // anchor and is hidden, the other 1.3 in front and is shown.
        V3 e = face + V3{sa * 1.3f, 0.6f, 0.4f};
        rig.Spot(e, head, 0.6f, look.eyes);
        rig.Glint(e, head, 3.0f, WithAlpha(look.eyes, 0.8f * fade));
        V3 sh{sa * 5.5f, lean, top - 1};
        // Multiplying the spread by sa mirrors the arm, so one set of angles serves both sides.
        V3 el = sh + Swing(arm, sa * spread) * 7.0f;
        V3 hand = el + Swing(arm + 15, sa * spread * 0.5f) * 6.0f;
        rig.Limb(sh, el, 3.6f, 3.0f, robe);
        rig.Limb(el, hand, 3.0f, 1.6f, WithAlpha(look.col2, a));
        // Three fingers fan out 25 degrees apart around the line of the hand: a spread of 18 on
        // the right side gives leans of -16, 9 and 34.
        for (float f : {-1.0f, 0.0f, 1.0f})
            rig.Limb(hand, hand + Swing(arm + 25, sa * spread * 0.5f + f * 25) * 2.6f, 0.8f, 0.4f,
                     WithAlpha(look.col2, a), 0.02f);
    }
}

void Wraith(Rig& rig, RigView& view, const Look& look, const Motion& m) {
    Spirit(rig, view, look, m, 0.9f);
}

// The restless ghost is no hooded robe: a pale sheet over a round head, wide dark eyes and
// a howling mouth, a ragged hem, stubby arms thrown up, and the crockery and stones it
// hurls circling round it.
void Ghost(Rig& rig, RigView& view, const Look& look, const Motion& m) {
    // Spin counts whole turns of the thrown things, and howl scales the mouth. Setting spin to the
    // phase in Walk brings the ring back to its start when the cycle closes.
    float bob = 0, spin = 0, arm = 150, spread = 40, fade = 1, sink = 0, lean = 0, howl = 1;
    switch (m.act) {
    case Act::Stand:
        bob = m.breath, spin = m.breath * 0.15f;
        break;
    case Act::Walk:
        bob = std::sin(2 * kPi * m.phase), spin = m.phase, lean = 1.5f;
        break;
    case Act::Windup:
        arm = 175, spread = 25, bob = 2, spin = 0.3f, howl = 1.5f, lean = -2;
        break;
    case Act::Strike:
        arm = 95, spread = 20, lean = 4, spin = 0.55f, howl = 1.8f;
        break;
    case Act::Follow:
        arm = 120, spread = 35, lean = 2, spin = 0.7f;
        break;
    case Act::Recoil:
        arm = 130, spread = 60, lean = -3, fade = 0.8f, howl = 1.3f;
        break;
    case Act::Falling:
        arm = 60, spread = 50, sink = 8, fade = 0.65f, howl = 0.6f;
        break;
    case Act::Dead:
        arm = 10, spread = 70, sink = 14, fade = 0.45f, howl = 0.3f;
        break;
    }
    // Falling and Dead sink by 8 and 14, more than the hover of 6, so both come to rest at 0.
    view.lie.lift = std::max(0.0f, 6 + bob - sink);
    float a = 0.78f * fade;
    Rgba sheet = WithAlpha(look.col, a), hem = WithAlpha(Shade(look.col, 0.85f), a);
    float squash = m.act == Act::Dead ? 0.4f : (m.act == Act::Falling ? 0.7f : 1.0f);
    float top = 20 * squash;
    rig.centre = {0, 0, top * 0.5f};
    // A bell of cloth, wider at the hem, and a row of tatters hanging from it.
    std::vector<V3> bell;
    // Eight steps of 45 degrees add one point to the upper ring and one to the hem. Lean shifts
    // the upper ring alone, so the cloth tilts while its hem stays. The order of the points is
    // free, as the hull is taken after projection.
    for (int k = 0; k < 8; ++k) {
        float t = static_cast<float>(k) * kPi / 4;
        bell.push_back({std::cos(t) * 5.0f, std::sin(t) * 3.5f + lean * 0.8f, top});
        bell.push_back({std::cos(t) * 8.0f, std::sin(t) * 5.0f, 2.0f * squash});
    }
    rig.Hull(bell, sheet);
    for (int k = 0; k < 6; ++k) {
        float t = static_cast<float>(k) * kPi / 3 + 0.3f;
        V3 root{std::cos(t) * 7.0f, std::sin(t) * 4.5f, 2.5f * squash};
        // Long and short tatters alternate to make the hem ragged. Upright, the long ones end at
        // 2.5 - 5.5 = -3, below the body's own zero, and hang clear because of the lift of 6.
        float len = (k % 2 ? 3.5f : 5.5f) * squash;
        rig.Limb(root, root + V3{std::cos(t) * 1.5f, std::sin(t) * 1.0f, -len}, 3.0f, 0.8f, hem, -0.02f);
    }
    V3 head{0, lean + 0.5f, top + 4.0f * squash};
    rig.Ball(head, 6.0f, 5.6f * squash, sheet, 0.02f);
    // Two wide black eyes and the open mouth, on the side that faces the viewer.
    for (float sa : {-1.0f, 1.0f}) {
        V3 e = head + V3{sa * 2.2f, 5.0f, 1.2f};
        rig.Spot(e, head, 1.5f * squash, Col(14, 12, 20), 0.01f);
        rig.Glint(e, head, 2.2f, WithAlpha(look.eyes, 0.7f * fade));
        V3 sh{sa * 5.0f, lean, top - 2};
        V3 hand = sh + Swing(arm, sa * spread) * 6.5f;
        rig.Limb(sh, hand, 3.4f, 2.0f, sheet, 0.01f);
    }
    // The radius is 1.2 * 1.8 = 2.16 at the strike. When dead it falls to about 0.14, which Render
    // still paints as a single pixel at scale 1.
    rig.Spot(head + V3{0, 5.4f, -2.4f}, head, 1.2f * howl * squash, Col(14, 12, 20), 0.01f);
    // What it throws about: a stone, a cup and a plate wheeling round its head.
    if (m.act != Act::Dead) {
        const Rgba stuff[3] = {Col(120, 116, 108), Col(150, 96, 52), Col(214, 208, 190)};
        for (int k = 0; k < 3; ++k) {
            // The three things keep a third of a turn between them. Windup, Strike and Follow step
            // spin through 0.3, 0.55 and 0.7, so the ring keeps wheeling the same way through the
            // blow.
            float t = 2 * kPi * (spin + static_cast<float>(k) / 3.0f);
            // Adding k to the angle gives each its own rise and fall. As separate parts they are
            // sorted by depth, and so pass behind the head and in front of it.
            V3 p{std::cos(t) * 11.0f, std::sin(t) * 8.0f, top + 2.0f + 3.0f * std::sin(t + static_cast<float>(k))};
            if (k == 2)
                rig.Ball(p, 2.6f, 1.2f, stuff[k]);
            else
                rig.Ball(p, 1.7f, 1.6f, stuff[k]);
        }
    }
}

void Eye(Rig& rig, RigView& view, const Look& look, const Motion& m) {
    // Standing, walking, winding up and recoiling add to the lift of 12, while Falling and Dead
    // replace it to bring the eye down.
    float lift = 12, squash = 1, pupil = 1.6f, glow = 0, lid = 0, wave = 0, lunge = 0;
    switch (m.act) {
    case Act::Stand:
        lift += m.breath, wave = m.breath * 0.5f;
        break;
    case Act::Walk:
        lift += std::sin(2 * kPi * m.phase) * 1.2f, wave = m.phase;
        break;
    case Act::Windup:
        pupil = 0.9f, glow = 0.4f, lift += 2, lunge = -2, wave = 0.25f;
        break;
    case Act::Strike:
        pupil = 2.4f, glow = 1.0f, lunge = 2.5f, squash = 0.92f, wave = 0.5f;
        break;
    case Act::Follow:
        pupil = 1.8f, glow = 0.4f, lunge = 1, wave = 0.75f;
        break;
    case Act::Recoil:
        squash = 0.85f, lid = 0.6f, lift += 3;
        break;
    case Act::Falling:
        lift = 5, squash = 0.9f, lid = 0.5f;
        break;
    case Act::Dead:
        lift = 0, squash = 0.7f, lid = 1;
        break;
    }
    view.lie.lift = lift;
    // The centre sits at 9 * squash and the vertical radius is 8.5 * squash, so the ball's
    // underside stays just above the lift height at any squash.
    V3 orb{0, lunge, 9 * squash};
    rig.centre = orb;
    // Feelers hang under it and sway.
    for (int k = 0; k < 4; ++k) {
        float ang = static_cast<float>(k) * kPi * 0.5f + 0.8f;
        V3 root = orb + V3{std::cos(ang) * 4.0f, std::sin(ang) * 4.0f - lunge * 0.5f, -6.5f * squash};
        // Each feeler runs a quarter of a cycle behind its neighbour, so they ripple and do not
        // swing as one.
        float w = std::sin(2 * kPi * (wave + static_cast<float>(k) * 0.25f)) * 2.0f;
        V3 mid = root + V3{std::cos(ang) * 1.5f + w * 0.5f, std::sin(ang) * 1.5f, -4.0f * squash};
        V3 tip = mid + V3{w, std::sin(ang) * 1.0f, -4.0f * squash};
        // Near the ground the feelers would hang through it, so they splay outward. Lift is added
        // later by Place, which is why it is subtracted here: at lift 5 the tip gets -4.5 and ends
        // at height 0.5.
        if (lift < 8) {
            mid.c = std::max(mid.c, 0.5f - lift);
            tip = root + V3{std::cos(ang) * 6.0f, std::sin(ang) * 6.0f, -root.c - lift + 0.5f};
        }
        rig.Limb(root, mid, 2.2f, 1.5f, look.col2, -0.2f);
        rig.Limb(mid, tip, 1.5f, 0.6f, look.col2, -0.2f);
    }
    rig.Ball(orb, 8.5f, 8.5f * squash, look.col);
    V3 iris = orb + V3{0, 7.4f, 0.4f};
    if (lid < 1) {
        // A half-closed lid shrinks iris and pupil together: 0.6 at the recoil leaves 70 percent,
        // an iris of 2.66. Iris, pupil and highlight share a depth, so this order of adding them
        // keeps the highlight on top.
        rig.Spot(iris, orb, 3.8f * (1 - lid * 0.5f), look.eyes);
        rig.Spot(iris + V3{0, 0.5f, 0}, orb, pupil * (1 - lid * 0.5f), Col(10, 8, 10));
        rig.Spot(iris + V3{-1.3f, 0.6f, 1.3f}, orb, 0.6f, Col(255, 255, 255));
    } else {
        rig.Spot(iris, orb, 0.6f, Shade(look.col, 0.6f));
    }
    // The radius grows with the charge, from 9.2 at the windup to 14 at the strike, and the anchor
    // hides the glow from behind.
    if (glow > 0) rig.Glint(iris + V3{0, 1.0f, 0}, orb, 6 + 8 * glow, WithAlpha(look.eyes, 0.8f * glow));
}

// The ball's centre stands at its own vertical radius, so its underside rests on the ground
// however flat it gets. Keep rv and the centre's height equal when adding a pose.
void Slime(Rig& rig, RigView& view, const Look& look, const Motion& m) {
    float r = 10, rv = 7, fwd = 0, glob = 0;
    Rgba col = look.col;
    switch (m.act) {
    case Act::Stand:
        rv += m.breath * 0.6f, r -= m.breath * 0.4f;
        break;
    case Act::Walk: {
        float s = std::sin(2 * kPi * m.phase);
        // Width and height move against each other, as a soft body would: at the top of the sine r
        // is 11.2 and rv 5.95.
        r *= 1 + 0.12f * s, rv *= 1 - 0.15f * s, fwd = 1.5f * s;
        break;
    }
    case Act::Windup:
        r = 8, rv = 10.5f, fwd = -1;
        break;
    case Act::Strike:
        r = 11.5f, rv = 5.5f, fwd = 2.5f, glob = 1;
        break;
    case Act::Follow:
        r = 10.5f, rv = 6.5f, fwd = 1, glob = 0.3f;
        break;
    case Act::Recoil:
        r = 12, rv = 5, fwd = -1.5f;
        break;
    case Act::Falling:
        r = 12.5f, rv = 4, col = Shade(col, 0.85f);
        break;
    case Act::Dead:
        r = 14, rv = 2.2f, col = Shade(col, 0.7f);
        break;
    }
    (void)view;
    V3 blob{0, fwd, rv};
    rig.centre = blob;
    rig.Ball(blob, r, rv, col);
    // Fungal caps on its back, and eyes at the front.
    if (m.act != Act::Dead) {
        // The caps' heights follow rv, so they stay on the back as the body flattens. They sit
        // behind its middle, so from the front the body covers their lower parts.
        rig.Ball(blob + V3{-3.5f, -2, rv * 0.8f}, 2.8f, 1.8f, look.col2, 0.05f);
        rig.Ball(blob + V3{3.0f, -3.5f, rv * 0.7f}, 2.2f, 1.5f, look.col2, 0.05f);
        rig.Ball(blob + V3{0.5f, -0.5f, rv * 0.95f}, 2.0f, 1.3f, Shade(look.col2, 1.1f), 0.06f);
        for (float sa : {-1.0f, 1.0f}) {
            V3 e = blob + V3{sa * 2.6f, r * 0.75f, rv * 0.25f};
            rig.Spot(e, blob, 1.1f, Col(240, 236, 210));
            rig.Spot(e + V3{0, 0.6f, -0.2f}, blob, 0.5f, look.eyes);
        }
    }
    // The spat lump starts beyond the front edge: at the strike 11.5 + 4 = 15.5 ahead with radius
    // 3.2, then small and close at the follow-through. Its light has no anchor, so it shows from
    // behind as well.
    if (glob > 0) {
        V3 g = blob + V3{0, r + 4 * glob, 0};
        rig.Ball(g, 2.4f * glob + 0.8f, 2.0f * glob + 0.8f, look.col2, 0.3f);
        rig.Light(g, 5 * glob + 1, WithAlpha(look.col2, 0.5f));
    }
}

} // namespace

// Appends to the list and leaves earlier entries alone. The colour keys carry the names of the
// Look fields that the builders read.
void AddOddBodies(std::vector<BodyDef>& out) {
    out.push_back({"wraith", Wraith, 9.5f, 1.1f, AttackKind::Melee, "col=#3a3e52 col2=#8a90a8 eyes=#80c0ff"});
    out.push_back({"ghost", Ghost, 9.5f, 1.1f, AttackKind::Melee, "col=#c8ccd4 col2=#e8ecf0 eyes=#a0f0ff"});
    out.push_back({"eye", Eye, 8.4f, 1.0f, AttackKind::Cast, "col=#c8a0a0 col2=#8a5a6a eyes=#e04030"});
    out.push_back({"slime", Slime, 9.5f, 1.1f, AttackKind::Spit, "col=#7a9a4a col2=#c0a070 eyes=#101010"});
}

} // namespace qv::art
