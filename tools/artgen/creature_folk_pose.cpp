// The stances of the two-legged bodies for each picture of the sheet.
#include <cmath>

#include "tools/artgen/creature_folk.h"
#include "tools/artgen/palette.h"

namespace qv::art {

namespace {

// One phase from 0 to 1 is a full cycle. The legs take opposite signs of the same sine, and each
// arm runs against the leg of its own index: with shuffle 1 and phase 0.25, leg[0] is 28, leg[1]
// is -28 and arm[0] is -24. Shuffle shortens the stride and the knee bend but leaves the arm swing
// at full size.
void Walk(Stance& s, const Frame& f, float phase) {
    float sn = std::sin(2 * kPi * phase), cs = std::cos(2 * kPi * phase);
    float stride = 28 * f.shuffle;
    s.leg[0] = stride * sn;
    s.leg[1] = -stride * sn;
    // The leg swinging forward bends its knee on the way.
    s.knee[0] = std::max(cs > 0 ? 0.0f : 36 * -cs * (sn > 0 ? 1.0f : 0.4f), 6.0f) * f.shuffle;
    // Mirrors knee[0] with the signs turned. At phase 0.875 the cosine is 0.71 and the sine
    // negative, so knee[1] bends 36 * 0.71, about 25; at phase 0.125 the factor 0.4 leaves about
    // 10. The floor of 6 keeps a straightened leg slightly bent and is scaled by shuffle too.
    s.knee[1] = std::max(cs < 0 ? 0.0f : 36 * cs * (sn < 0 ? 1.0f : 0.4f), 6.0f) * f.shuffle;
    s.arm[0] = -24 * sn;
    s.arm[1] = 24 * sn;
    s.elbow[0] = s.elbow[1] = 22;
    s.bob = std::fabs(sn) * 0.9f;
    // Overwrites the hunch that StanceFor put into lean; the caller adds a share of it back
    // afterwards.
    s.lean = 0.8f;
    s.weapon = 55 + 24 * sn;
}

void Melee(Stance& s, Act act, bool twoHanded) {
    s.leg[0] = 18;
    s.leg[1] = -12;
    s.knee[0] = s.knee[1] = 14;
    s.crouch = 1;
    s.arm[0] = 30;
    s.elbow[0] = 60;
    if (act == Act::Windup) {
        s.arm[1] = 150, s.elbow[1] = 40, s.spread[1] = 22, s.lean = -1.5f, s.weapon = 200, s.pole = 200;
    } else if (act == Act::Strike) {
        // The blow comes down across the body, so that it reads from the front too.
        s.arm[1] = 80, s.elbow[1] = 4, s.spread[1] = -14, s.lean = 2.8f, s.weapon = 100, s.pole = 95;
        s.weaponSide = -35;
        s.leg[0] = 26, s.knee[0] = 22;
    } else {
        s.arm[1] = 34, s.elbow[1] = 16, s.spread[1] = 14, s.lean = 2.0f, s.weapon = 48, s.pole = 120;
        s.weaponSide = -20;
    }
    // Must come after the branches above, because arm[0] is derived from the arm[1] they set: the
    // 150 and 40 of Windup give 142 and 50.
    if (twoHanded) {
        // Both hands on the haft.
        s.arm[0] = s.arm[1] - 8;
        s.elbow[0] = s.elbow[1] + 10;
        s.spread[0] = 2;
        s.spread[1] = 2;
    }
}

void Bow(Stance& s, Act act) {
    s.leg[0] = 16;
    s.leg[1] = -10;
    s.knee[0] = s.knee[1] = 10;
    s.arm[0] = 88, s.elbow[0] = 0, s.spread[0] = 6;
    if (act == Act::Windup) {
        s.arm[1] = 86, s.elbow[1] = 150, s.spread[1] = 10, s.drawn = true;
    } else if (act == Act::Strike) {
        s.arm[1] = 70, s.elbow[1] = 60, s.spread[1] = 40, s.lean = 0.5f;
    } else {
        s.arm[0] = 50, s.elbow[0] = 20;
        s.arm[1] = 30, s.elbow[1] = 40, s.spread[1] = 24;
    }
}

void Cast(Stance& s, Act act) {
    s.leg[0] = 12;
    s.leg[1] = -8;
    s.knee[0] = s.knee[1] = 8;
    // Both arms share every angle, and the glow runs from 0.5 through 1 at the strike down to 0.3.
    if (act == Act::Windup) {
        s.arm[0] = s.arm[1] = 140, s.elbow[0] = s.elbow[1] = 30, s.spread[0] = s.spread[1] = 26;
        s.lean = -1, s.glow = 0.5f, s.weapon = 170;
    } else if (act == Act::Strike) {
        s.arm[0] = s.arm[1] = 92, s.elbow[0] = s.elbow[1] = 0, s.spread[0] = s.spread[1] = 12;
        s.lean = 1.8f, s.glow = 1, s.weapon = 120;
    } else {
        s.arm[0] = s.arm[1] = 60, s.elbow[0] = s.elbow[1] = 20, s.spread[0] = s.spread[1] = 16;
        s.lean = 0.8f, s.glow = 0.3f, s.weapon = 80;
    }
}

} // namespace

// Lean starts as the hunch, the act then sets or adjusts it, and the forward arms come last so
// that they win over the arms of Stand and Walk.
Stance StanceFor(const Motion& m, const Frame& f, AttackKind attack, bool twoHanded) {
    Stance s;
    s.lean = f.hunch;
    switch (m.act) {
    case Act::Stand:
        s.leg[0] = 4, s.leg[1] = -4;
        s.arm[0] = s.arm[1] = 6 + 3 * m.breath;
        s.spread[0] = s.spread[1] = 10 + 2 * m.breath;
        s.bob = 0.5f * m.breath;
        s.crouch = 0.5f * m.breath;
        break;
    case Act::Walk:
        Walk(s, f, m.phase);
        s.lean += f.hunch * 0.3f;
        break;
    case Act::Windup:
    case Act::Strike:
    case Act::Follow:
        if (attack == AttackKind::Bow)
            Bow(s, m.act);
        else if (attack == AttackKind::Cast)
            Cast(s, m.act);
        else
            Melee(s, m.act, twoHanded);
        s.lean += f.hunch;
        break;
    case Act::Recoil:
        // An assignment, so the hunch counts by half here: a hunch of 2 gives a lean of -2.
        s.lean = -3.0f + f.hunch * 0.5f;
        s.arm[0] = s.arm[1] = 55, s.elbow[0] = s.elbow[1] = 70, s.spread[0] = s.spread[1] = 32;
        s.knee[0] = s.knee[1] = 22, s.crouch = 1.5f;
        s.leg[0] = 12, s.leg[1] = -6;
        s.weapon = 150;
        s.pole = 160;
        break;
    case Act::Falling:
        s.lie.tilt = 48;
        s.lie.slide = 0.18f; // of the height
        s.lie.turn = 18;
        s.arm[0] = s.arm[1] = 140, s.elbow[0] = s.elbow[1] = 30, s.spread[0] = s.spread[1] = 40;
        s.knee[0] = s.knee[1] = 45, s.leg[0] = 30, s.leg[1] = 20;
        s.weapon = 200;
        s.pole = 215;
        break;
    case Act::Dead:
        s.lie.tilt = 90;
        // Tilting by 90 lays the head behind the feet, and the slide brings the body back over its
        // spot. At height 30 the head lands 30 behind and 0.47 * 30 = 14.1 moves it to about 16
        // behind, with the feet 14 in front.
        s.lie.slide = 0.47f;
        s.lie.turn = 35; // fallen a little askew, so that it reads as lying from every side
        s.arm[0] = 40, s.arm[1] = 120, s.elbow[0] = s.elbow[1] = 20, s.spread[0] = s.spread[1] = 45;
        s.leg[0] = 6, s.leg[1] = -2, s.knee[0] = s.knee[1] = 8;
        s.weapon = 175;
        break;
    }
    if (f.armsFwd > 0 && (m.act == Act::Stand || m.act == Act::Walk)) {
        for (int i = 0; i < 2; ++i) {
            // The arms keep a small opposed sway while walking: with armsFwd 80 and phase 0.25
            // they stand at 74 and 86. Standing gives no sway.
            s.arm[i] = f.armsFwd + (i ? 6.0f : -6.0f) * (m.act == Act::Walk ? std::sin(2 * kPi * m.phase) : 0.0f);
            s.elbow[i] = 8;
            s.spread[i] = 4;
        }
        s.weapon = 100;
    }
    return s;
}

} // namespace qv::art
