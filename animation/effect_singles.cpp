// The single particles: a rising damage number, the flash of a blast, a bubble, a ring of
// sound, a beam of light and the flares. Nothing of them is left to chance.
#include "animation/effect_makers.h"

#include <limits>
#include <string>

namespace qv {

namespace {

// The star of a flare by its colour: red, green, blue, white; anything else the bare point.
int Flare_Bitmap(int param) {
    switch (param) {
    case 1:
        return 6;
    case 2:
        return 7;
    case 3:
        return 8;
    case 4:
        return 14;
    default:
        return 0;
    }
}

} // namespace

void Make_Floatie(int tile, int param) {
    Tfx& p = *Add_Particle(tile);
    p.text = std::to_string(param);
    p.Alpha_Tick = -0.01f;
    p.Yspeed = -0.5f;
    p.FX_OriginY = -5.0f;
    p.Death = 90;
}

void Make_Blast(int tile, int) {
    Tfx& p = *Add_Particle(tile);
    p.Bitmap = 4;
    p.Glow = 1;
    p.Alpha_Tick = -0.06f;
    p.Scale = 0.1f;
    p.Scale_Tick = 0.17f;
    p.Death = 20;
}

void Make_Fireball(int tile, int) {
    Tfx& p = *Add_Particle(tile);
    p.Bitmap = 4;
    p.Glow = 1;
    p.Scale = 1.2f;
    p.Scale_Tick = -0.015f;
    p.Rotation_Tick = 0.5f;
    p.Yspeed = -0.2f;
    p.Death = 60;
}

void Make_Bubble(int tile, int) {
    Tfx& p = *Add_Particle(tile);
    p.Bitmap = 10;
    p.Glow = 1;
    p.alpha = 0.8f;
    p.Alpha_Tick = -0.05f;
    p.Death = 30;
}

void Make_Compress(int tile, int) {
    Tfx& p = *Add_Particle(tile);
    p.Bitmap = 10;
    p.Glow = 1;
    p.alpha = 0.8f;
    p.Alpha_Tick = -0.05f;
    p.Scale_Tick = -0.05f;
    p.Death = 30;
}

void Make_Sonic(int tile, int param) {
    // The ring lives longer the stronger the spell: 15 frames at 1 up to 30 at 6. Any other
    // strength lives 0 frames and fades at once (1 / 0 as a float is infinite).
    const int life = param >= 1 && param <= 6 ? 12 + 3 * param : 0;
    Tfx& p = *Add_Particle(tile);
    p.Bitmap = 10;
    p.Alpha_Tick = life > 0 ? -1.0f / static_cast<float>(life) : -std::numeric_limits<float>::infinity();
    p.Scale = 0.6f;
    p.Scale_Tick = 0.15f;
    p.Death = life;
}

void Make_Divine_Light(int tile, int) {
    Tfx& p = *Add_Particle(tile);
    p.Bitmap = 5;
    p.Glow = 1;
    p.Alpha_Tick = -0.03f;
    p.Death = 40;
}

void Make_Flare(int tile, int param) {
    Tfx& p = *Add_Particle(tile);
    p.Bitmap = Flare_Bitmap(param);
    p.Glow = 1;
    p.Scale = 1.3f;
    p.Scale_Tick = -0.03f;
    p.Rotation_Tick = 1.0f;
    p.Death = 30;
}

void Make_Flare_Burst(int tile, int param) {
    Tfx& p = *Add_Particle(tile);
    p.Bitmap = Flare_Bitmap(param);
    p.Glow = 1;
    p.Alpha_Tick = -0.03f;
    p.Scale = 0.2f;
    p.Scale_Tick = 0.1f;
    p.Rotation_Tick = 5.0f;
    p.Death = 50;
}

} // namespace qv
