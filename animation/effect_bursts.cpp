// The bursts: particles thrown out from the tile in every direction, each with a chance angle
// and speed, some lifted upward at the start and pulled down by their gravity after. A value
// given as a range is drawn anew for every particle; a range whose ends meet is a fixed value
// and draws nothing.
#include "animation/effect_makers.h"
#include "animation/effect_random.h"
#include "animation/effects.h"

#include "shell/sound_effects.h"

namespace qv {

namespace {

struct Reals {
    float lo, hi;
};
struct Ints {
    int lo, hi;
};

float Draw(Reals r) {
    return r.lo == r.hi ? r.lo : Random_Real(r.lo, r.hi);
}
int Draw(Ints r) {
    return r.lo == r.hi ? r.lo : Random_Int(r.lo, r.hi);
}

// A burst's recipe; what it leaves out is as a new particle has it (Tfx::NewFX).
struct Burst {
    int count = 0;
    Reals speed{0, 0};
    float lift = 0; // added to the speed down the screen: negative starts the particle upward
    Ints origin_x{0, 0};
    Ints origin_y{0, 0};
    float gravity = 0;
    Reals rotation_tick{0, 0};
    Ints death{0, 0};
    Ints bitmap{0, 0};
    int glow = 0;
    float alpha = 1;
    float alpha_tick = 0;
    Reals scale{1, 1};
    float scale_tick = 0;
    int r = 255, g = 255, b = 255;
};

constexpr Burst FIREFLY{.count = 1,
                        .speed = {0, 0.135f},
                        .origin_x = {-9, 10},
                        .origin_y = {-9, 10},
                        .death = {90, 90},
                        .bitmap = {9, 9},
                        .glow = 1,
                        .scale = {0.75f, 0.75f}};
constexpr Burst SMOKE{.count = 8,
                      .speed = {0, 0.135f},
                      .origin_x = {-11, 12},
                      .origin_y = {-11, 12},
                      .rotation_tick = {-1, 1},
                      .death = {530, 530},
                      .bitmap = {2, 2},
                      .alpha_tick = -0.0018f};
constexpr Burst BLOOD{.count = 30,
                      .speed = {0, 0.35f},
                      .lift = -0.4f,
                      .gravity = 0.03f,
                      .rotation_tick = {-2, 2},
                      .death = {20, 55},
                      .bitmap = {1, 1},
                      .scale = {0.9f, 1.5f}};
constexpr Burst GIBS{.count = 8,
                     .speed = {0.1f, 0.5f},
                     .lift = -0.5f,
                     .gravity = 0.02f,
                     .rotation_tick = {-3, 3},
                     .death = {46, 65},
                     .bitmap = {3, 3},
                     .alpha = 0.8f,
                     .scale = {0.2f, 0.7f}};
constexpr Burst MAGSPARKS{.count = 40,
                          .speed = {0.7f, 1.2f},
                          .death = {36, 50},
                          .bitmap = {7, 8},
                          .glow = 1,
                          .scale = {0.1f, 0.3f},
                          .scale_tick = -0.004f};
// A ring: every particle at the same speed.
constexpr Burst POWER{.count = 30,
                      .speed = {1, 1},
                      .death = {21, 40},
                      .bitmap = {4, 4},
                      .glow = 1,
                      .alpha_tick = -0.03f,
                      .scale = {0.1f, 0.1f}};
constexpr Burst SPARKS{.count = 20,
                       .speed = {0.2f, 0.6f},
                       .lift = -0.5f,
                       .gravity = 0.02f,
                       .death = {46, 65},
                       .bitmap = {4, 4},
                       .glow = 1,
                       .scale = {0.05f, 0.15f}};
constexpr Burst FROST{.count = 15,
                      .speed = {0.1f, 0.5f},
                      .lift = -0.2f,
                      .gravity = 0.01f,
                      .rotation_tick = {-2, 2},
                      .death = {66, 85},
                      .bitmap = {13, 13},
                      .scale = {0.4f, 0.9f}};
constexpr Burst WOOD_CHIPS{.count = 5,
                           .speed = {0.1f, 0.5f},
                           .lift = -0.5f,
                           .gravity = 0.02f,
                           .rotation_tick = {-3, 3},
                           .death = {46, 65},
                           .bitmap = {12, 12},
                           .scale = {0.5f, 1.0f},
                           .r = 255,
                           .g = 200,
                           .b = 100};
// Its place on the tile is drawn once for the whole puff (Make_Dirt).
constexpr Burst DIRT{.count = 30,
                     .speed = {0, 0.33f},
                     .lift = -0.35f,
                     .gravity = 0.025f,
                     .rotation_tick = {-2, 2},
                     .death = {11, 30},
                     .bitmap = {1, 1},
                     .r = 40,
                     .g = 20,
                     .b = 0};
constexpr Burst FOOTSPLASH{.count = 20,
                           .speed = {0, 0.33f},
                           .origin_y = {14, 14},
                           .gravity = 0.015f,
                           .rotation_tick = {-2, 2},
                           .death = {11, 25},
                           .bitmap = {1, 1},
                           .alpha_tick = -0.03f};

// A splash spreads this much faster sideways than up and down.
constexpr float SPLASH_SIDEWAYS = 0.1f;

void Grey(Tfx& p, int lo, int hi) {
    const int v = Random_Int(lo, hi);
    p.cR = p.cG = p.cB = v;
}

// One particle of the burst; `sideways` is added to its speed across the screen only.
Tfx& Particle(const Burst& b, int tile, float sideways = 0) {
    Tfx& p = *Add_Particle(tile);
    const float angle = Random_Real(0.0f, 360.0f);
    const float s = Draw(b.speed);
    p.Xspeed = (s + sideways) * Cos_Degrees(angle);
    p.Yspeed = s * Sin_Degrees(angle) + b.lift;
    p.FX_OriginX = static_cast<float>(Draw(b.origin_x));
    p.FX_OriginY = static_cast<float>(Draw(b.origin_y));
    p.Gravity = b.gravity;
    p.Rotation_Tick = Draw(b.rotation_tick);
    p.Death = Draw(b.death);
    p.Bitmap = Draw(b.bitmap);
    p.Glow = b.glow;
    p.alpha = b.alpha;
    p.Alpha_Tick = b.alpha_tick;
    p.Scale = Draw(b.scale);
    p.Scale_Tick = b.scale_tick;
    p.cR = b.r;
    p.cG = b.g;
    p.cB = b.b;
    return p;
}

void Plain(const Burst& b, int tile) {
    for (int i = 0; i < b.count; ++i) Particle(b, tile);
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

// The green of the slimes, or the red of every other body.
void Green_Or_Red(Tfx& p, bool green, int lo, int hi) {
    const int v = Random_Int(lo, hi);
    p.cR = green ? 0 : v;
    p.cG = green ? v : 0;
    p.cB = 0;
}

} // namespace

void Make_FireFly(int tile, int) {
    Plain(FIREFLY, tile);
}

void Make_Colored_Smoke(int tile, int param) {
    // The longest-lived effect: left out at low detail.
    if (Low_Graphics_Detail()) return;
    for (int i = 0; i < SMOKE.count; ++i) Smoke_Tint(Particle(SMOKE, tile), param);
}

void Make_Blood(int tile, int param) {
    for (int i = 0; i < BLOOD.count; ++i) {
        Tfx& p = Particle(BLOOD, tile);
        if (param == BLOOD_GREY)
            Grey(p, 70, 150);
        else if (param == BLOOD_GREEN)
            Green_Or_Red(p, true, 150, 235);
        else
            Green_Or_Red(p, false, 70, 150);
    }
}

void Make_Gibs(int tile, int param) {
    for (int i = 0; i < GIBS.count; ++i) Green_Or_Red(Particle(GIBS, tile), param == GIBS_GREEN, 150, 235);
}

void Make_MagSparks(int tile, int) {
    Plain(MAGSPARKS, tile);
}

void Make_Power(int tile, int) {
    Plain(POWER, tile);
}

void Make_Sparks(int tile, int) {
    Plain(SPARKS, tile);
}

void Make_Frost(int tile, int) {
    Plain(FROST, tile);
}

void Make_Wood_Chips(int tile, int) {
    Plain(WOOD_CHIPS, tile);
}

void Make_Dirt(int tile, int) {
    // One puff: the whole burst rises from one spot of the tile.
    const float x = static_cast<float>(Random_Int(-19, 20));
    const float y = static_cast<float>(Random_Int(-9, 10));
    for (int i = 0; i < DIRT.count; ++i) {
        Tfx& p = Particle(DIRT, tile);
        p.FX_OriginX = x;
        p.FX_OriginY = y;
    }
}

void Make_Footsplash(int tile, int) {
    for (int i = 0; i < FOOTSPLASH.count; ++i) Particle(FOOTSPLASH, tile, SPLASH_SIDEWAYS);
    ADVANCED_SFX(Random_Int(1, 2) == 1 ? "Step_Water1" : "Step_Water2", tile);
}

} // namespace qv
