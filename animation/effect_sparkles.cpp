// The delayed sparkles: twenty small stars that appear one after another at chance places
// around the tile, each living a fixed time from its own birth.
#include "animation/effect_makers.h"
#include "animation/effect_random.h"

namespace qv {

namespace {

constexpr int SPARKLES = 20;

// A sparkle waiting up to `latest` frames before it shows, then living `life` frames.
Tfx& Sparkle(int tile, int latest, int life) {
    Tfx& p = *Add_Particle(tile);
    p.Glow = 1;
    p.Rotation_Tick = Random_Real(-0.5f, 0.5f);
    p.Birth = Random_Int(1, latest);
    p.Death = p.Birth + life;
    return p;
}

// Near the tile's point, drifting a little sideways at a chance speed.
void Drift(Tfx& p) {
    p.FX_OriginX = static_cast<float>(Random_Int(-7, 8));
    const float angle = Random_Real(0.0f, 360.0f);
    const float s = Random_Real(0.0f, 0.14f);
    p.Xspeed = s * Cos_Degrees(angle);
    p.Scale = 0.15f;
    p.Scale_Tick = -0.001f;
}

// Rising sparkles of one colour.
void Rising(int tile, int bitmap) {
    for (int i = 0; i < SPARKLES; ++i) {
        Tfx& p = Sparkle(tile, 50, 25);
        p.Bitmap = bitmap;
        Drift(p);
        p.FX_OriginY = static_cast<float>(Random_Int(-14, 15));
        p.Yspeed = Random_Real(-1.0f, -0.5f);
    }
}

} // namespace

void Make_Port(int tile, int) {
    for (int i = 0; i < SPARKLES; ++i) {
        Tfx& p = Sparkle(tile, 50, 25);
        p.Bitmap = Random_Int(6, 8);
        p.FX_OriginX = static_cast<float>(Random_Int(-7, 8));
        p.FX_OriginY = static_cast<float>(Random_Int(-14, 15));
        p.Scale = 0.5f;
        p.Scale_Tick = -0.02f;
    }
}

void Make_Stunned(int tile, int) {
    for (int i = 0; i < SPARKLES; ++i) {
        Tfx& p = Sparkle(tile, 100, 25);
        p.Bitmap = 14;
        p.FX_OriginX = static_cast<float>(Random_Int(-19, 20));
        p.FX_OriginY = static_cast<float>(Random_Int(-9, 30));
        p.Yspeed = -0.5f;
        p.Scale = 0.25f;
        p.Alpha_Tick = -0.04f;
    }
}

void Make_Blue_Sparkles(int tile, int) {
    Rising(tile, 8);
}

void Make_Green_Sparkles(int tile, int) {
    Rising(tile, 7);
}

void Make_Shower(int tile, int param) {
    for (int i = 0; i < SPARKLES; ++i) {
        Tfx& p = Sparkle(tile, 50, 45);
        // Falls from 25 pixels above the tile's point.
        Drift(p);
        p.FX_OriginY = -25.0f;
        p.Yspeed = Random_Real(0.1f, 0.75f);
        if (param == 1) { // a red shower: the curse
            p.Bitmap = 6;
            p.cR = 255;
            p.cG = 100;
            p.cB = 80;
        } else if (param == 2) {
            p.Bitmap = Random_Int(7, 8);
        } else {
            p.Bitmap = 0;
        }
    }
}

} // namespace qv
