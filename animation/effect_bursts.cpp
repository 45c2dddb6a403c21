// The bursts: particles thrown out from the tile in every direction, each with a chance angle
// and speed, some lifted upward at the start and pulled down by their gravity after.
#include "animation/effect_makers.h"
#include "animation/effect_random.h"
#include "animation/effects.h"

#include "shell/sound_effects.h"

namespace qv {

namespace {

// Each particle draws an angle from 0 up to 360 degrees and a speed, and flies off at that
// bearing; a negative lift starts it upward.
void Radial_Motion(Tfx& p, float speed_lo, float speed_hi, float lift) {
    const float angle = Random_Real(0.0f, 360.0f);
    const float s = Random_Real(speed_lo, speed_hi);
    p.Xspeed = s * Cos_Degrees(angle);
    p.Yspeed = s * Sin_Degrees(angle) + lift;
}

void Grey(Tfx& p, int lo, int hi) {
    const int v = Random_Int(lo, hi);
    p.cR = p.cG = p.cB = v;
}

void Smoke_Tint(Tfx& p, int param) {
    switch (param) {
    case SMOKE_PLAGUE:
        p.cR = 0;
        p.cG = Random_Int(101, 200);
        p.cB = Random_Int(1, 100);
        break;
    case SMOKE_ACID:
        p.cR = Random_Int(101, 200);
        p.cG = Random_Int(51, 150);
        p.cB = 0;
        break;
    case SMOKE_BLUE:
        p.cR = 80;
        p.cG = Random_Int(101, 200);
        p.cB = Random_Int(151, 250);
        break;
    case SMOKE_GREY:
        Grey(p, 161, 220);
        break;
    case SMOKE_FIRE:
        Grey(p, 1, 50);
        break;
    case SMOKE_FROST:
        p.cR = 255;
        p.cG = 255;
        p.cB = Random_Int(181, 250);
        break;
    default:
        break;
    }
}

} // namespace

void Make_FireFly(int tile, int) {
    Tfx& p = *Add_Particle(tile);
    Radial_Motion(p, 0.0f, 0.135f, 0.0f);
    p.FX_OriginX = static_cast<float>(Random_Int(-9, 10));
    p.FX_OriginY = static_cast<float>(Random_Int(-9, 10));
    p.Death = 90;
    p.Bitmap = 9;
    p.Glow = 1;
    p.Scale = 0.75f;
}

void Make_Colored_Smoke(int tile, int param) {
    // The longest-lived effect: left out at low detail.
    if (Low_Graphics_Detail()) return;
    for (int i = 0; i < 8; ++i) {
        Tfx& p = *Add_Particle(tile);
        Radial_Motion(p, 0.0f, 0.135f, 0.0f);
        p.FX_OriginX = static_cast<float>(Random_Int(-11, 12));
        p.FX_OriginY = static_cast<float>(Random_Int(-11, 12));
        p.Rotation_Tick = Random_Real(-1.0f, 1.0f);
        p.Death = 530;
        p.Bitmap = 2;
        p.Alpha_Tick = -0.0018f;
        Smoke_Tint(p, param);
    }
}

void Make_Blood(int tile, int param) {
    for (int i = 0; i < 30; ++i) {
        Tfx& p = *Add_Particle(tile);
        Radial_Motion(p, 0.0f, 0.35f, -0.4f);
        p.Gravity = 0.03f;
        p.Rotation_Tick = Random_Real(-2.0f, 2.0f);
        p.Death = Random_Int(20, 55);
        p.Bitmap = 1;
        p.Scale = Random_Real(0.9f, 1.5f);
        if (param == BLOOD_GREEN) {
            p.cR = 0;
            p.cG = Random_Int(150, 235);
            p.cB = 0;
        } else if (param == BLOOD_GREY) {
            Grey(p, 70, 150);
        } else {
            p.cR = Random_Int(70, 150);
            p.cG = p.cB = 0;
        }
    }
}

void Make_Gibs(int tile, int param) {
    for (int i = 0; i < 8; ++i) {
        Tfx& p = *Add_Particle(tile);
        Radial_Motion(p, 0.1f, 0.5f, -0.5f);
        p.Gravity = 0.02f;
        p.Rotation_Tick = Random_Real(-3.0f, 3.0f);
        p.Death = Random_Int(46, 65);
        p.Bitmap = 3;
        p.alpha = 0.8f;
        p.Scale = Random_Real(0.2f, 0.7f);
        if (param == GIBS_GREEN) {
            p.cR = 0;
            p.cG = Random_Int(150, 235);
            p.cB = 0;
        } else {
            p.cR = Random_Int(150, 235);
            p.cG = p.cB = 0;
        }
    }
}

void Make_MagSparks(int tile, int) {
    for (int i = 0; i < 40; ++i) {
        Tfx& p = *Add_Particle(tile);
        Radial_Motion(p, 0.7f, 1.2f, 0.0f);
        p.Death = Random_Int(36, 50);
        p.Bitmap = Random_Int(7, 8);
        p.Glow = 1;
        p.Scale = Random_Real(0.1f, 0.3f);
        p.Scale_Tick = -0.004f;
    }
}

void Make_Power(int tile, int) {
    for (int i = 0; i < 30; ++i) {
        Tfx& p = *Add_Particle(tile);
        // A ring: every particle at the same speed.
        const float angle = Random_Real(0.0f, 360.0f);
        p.Xspeed = Cos_Degrees(angle);
        p.Yspeed = Sin_Degrees(angle);
        p.Death = Random_Int(21, 40);
        p.Bitmap = 4;
        p.Glow = 1;
        p.Alpha_Tick = -0.03f;
        p.Scale = 0.1f;
    }
}

void Make_Sparks(int tile, int) {
    for (int i = 0; i < 20; ++i) {
        Tfx& p = *Add_Particle(tile);
        Radial_Motion(p, 0.2f, 0.6f, -0.5f);
        p.Gravity = 0.02f;
        p.Death = Random_Int(46, 65);
        p.Bitmap = 4;
        p.Glow = 1;
        p.Scale = Random_Real(0.05f, 0.15f);
    }
}

void Make_Frost(int tile, int) {
    for (int i = 0; i < 15; ++i) {
        Tfx& p = *Add_Particle(tile);
        Radial_Motion(p, 0.1f, 0.5f, -0.2f);
        p.Gravity = 0.01f;
        p.Rotation_Tick = Random_Real(-2.0f, 2.0f);
        p.Death = Random_Int(66, 85);
        p.Bitmap = 13;
        p.Scale = Random_Real(0.4f, 0.9f);
    }
}

void Make_Wood_Chips(int tile, int) {
    for (int i = 0; i < 5; ++i) {
        Tfx& p = *Add_Particle(tile);
        Radial_Motion(p, 0.1f, 0.5f, -0.5f);
        p.Gravity = 0.02f;
        p.Rotation_Tick = Random_Real(-3.0f, 3.0f);
        p.Death = Random_Int(46, 65);
        p.Bitmap = 12;
        p.Scale = Random_Real(0.5f, 1.0f);
        p.cR = 255;
        p.cG = 200;
        p.cB = 100;
    }
}

void Make_Dirt(int tile, int) {
    // One puff: the whole burst rises from one spot of the tile.
    const float x = static_cast<float>(Random_Int(-19, 20));
    const float y = static_cast<float>(Random_Int(-9, 10));
    for (int i = 0; i < 30; ++i) {
        Tfx& p = *Add_Particle(tile);
        Radial_Motion(p, 0.0f, 0.33f, -0.35f);
        p.FX_OriginX = x;
        p.FX_OriginY = y;
        p.Gravity = 0.025f;
        p.Rotation_Tick = Random_Real(-2.0f, 2.0f);
        p.Death = Random_Int(11, 30);
        p.Bitmap = 1;
        p.cR = 40;
        p.cG = 20;
        p.cB = 0;
    }
}

void Make_Footsplash(int tile, int) {
    for (int i = 0; i < 20; ++i) {
        Tfx& p = *Add_Particle(tile);
        // The splash spreads faster sideways than up and down.
        const float angle = Random_Real(0.0f, 360.0f);
        const float s = Random_Real(0.0f, 0.33f);
        p.Xspeed = (s + 0.1f) * Cos_Degrees(angle);
        p.Yspeed = s * Sin_Degrees(angle);
        p.FX_OriginY = 14.0f;
        p.Gravity = 0.015f;
        p.Rotation_Tick = Random_Real(-2.0f, 2.0f);
        p.Death = Random_Int(11, 25);
        p.Bitmap = 1;
        p.Alpha_Tick = -0.03f;
    }
    ADVANCED_SFX(Random_Int(1, 2) == 1 ? "Step_Water1" : "Step_Water2", tile);
}

} // namespace qv
