// The single particles: a rising damage number, the flash of a blast, a bubble, a ring of
// sound, a beam of light and the flares. Nothing of them is left to chance.
#include "animation/effect_makers.h"

#include <limits>
#include <string>

namespace qv {

namespace {

// A single particle's recipe; what it leaves out is as a new particle has it (Tfx::NewFX).
struct Single {
    int bitmap = 0;
    int glow = 0;
    float alpha = 1;
    float alpha_tick = 0;
    float scale = 1;
    float scale_tick = 0;
    float rotation_tick = 0;
    float yspeed = 0;
    float origin_y = 0;
    int death = 0;
};

constexpr Single FLOATIE{.alpha_tick = -0.01f, .yspeed = -0.5f, .origin_y = -5, .death = 90};
constexpr Single BLAST{.bitmap = 4, .glow = 1, .alpha_tick = -0.06f, .scale = 0.1f, .scale_tick = 0.17f, .death = 20};
constexpr Single FIREBALL{
    .bitmap = 4, .glow = 1, .scale = 1.2f, .scale_tick = -0.015f, .rotation_tick = 0.5f, .yspeed = -0.2f, .death = 60};
constexpr Single BUBBLE{.bitmap = 10, .glow = 1, .alpha = 0.8f, .alpha_tick = -0.05f, .death = 30};
constexpr Single COMPRESS{
    .bitmap = 10, .glow = 1, .alpha = 0.8f, .alpha_tick = -0.05f, .scale_tick = -0.05f, .death = 30};
constexpr Single SONIC{.bitmap = 10, .scale = 0.6f, .scale_tick = 0.15f};
constexpr Single DIVINE_LIGHT{.bitmap = 5, .glow = 1, .alpha_tick = -0.03f, .death = 40};
constexpr Single FLARE{.glow = 1, .scale = 1.3f, .scale_tick = -0.03f, .rotation_tick = 1, .death = 30};
constexpr Single FLARE_BURST{
    .glow = 1, .alpha_tick = -0.03f, .scale = 0.2f, .scale_tick = 0.1f, .rotation_tick = 5, .death = 50};

Tfx& Particle(const Single& s, int tile) {
    Tfx& p = *Add_Particle(tile);
    p.Bitmap = s.bitmap;
    p.Glow = s.glow;
    p.alpha = s.alpha;
    p.Alpha_Tick = s.alpha_tick;
    p.Scale = s.scale;
    p.Scale_Tick = s.scale_tick;
    p.Rotation_Tick = s.rotation_tick;
    p.Yspeed = s.yspeed;
    p.FX_OriginY = s.origin_y;
    p.Death = s.death;
    return p;
}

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
    Particle(FLOATIE, tile).text = std::to_string(param);
}

void Make_Blast(int tile, int) {
    Particle(BLAST, tile);
}

void Make_Fireball(int tile, int) {
    Particle(FIREBALL, tile);
}

void Make_Bubble(int tile, int) {
    Particle(BUBBLE, tile);
}

void Make_Compress(int tile, int) {
    Particle(COMPRESS, tile);
}

void Make_Sonic(int tile, int param) {
    // The ring lives longer the stronger the spell: 15 frames at 1 up to 30 at 6. Any other
    // strength lives 0 frames and fades at once (1 / 0 as a float is infinite).
    const int life = param >= 1 && param <= 6 ? 12 + 3 * param : 0;
    Tfx& p = Particle(SONIC, tile);
    p.Alpha_Tick = life > 0 ? -1.0f / static_cast<float>(life) : -std::numeric_limits<float>::infinity();
    p.Death = life;
}

void Make_Divine_Light(int tile, int) {
    Particle(DIVINE_LIGHT, tile);
}

void Make_Flare(int tile, int param) {
    Particle(FLARE, tile).Bitmap = Flare_Bitmap(param);
}

void Make_Flare_Burst(int tile, int param) {
    Particle(FLARE_BURST, tile).Bitmap = Flare_Bitmap(param);
}

} // namespace qv
