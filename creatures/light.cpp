// The player's own light: its colour and fall-off from the light sources he carries, and
// the torch.
#include "animation/effects.h"
#include "animation/screen_fx.h"
#include "creatures/entity.h"
#include "render/game_screen.h"
#include "shell/framework/tw_framework.h"
#include "shell/sound_effects.h"
#include "shell/system.h"

#include <algorithm>
#include <array>

namespace qv {

namespace {

struct LightSource {
    int bit;
    int r, g, b;
    float falloff;
};

// In bit order: the channels take the brightest source, the fall-off the last one.
constexpr std::array<LightSource, 4> SOURCES = {{
    {ENT_LIGHT_TORCH, 160, 150, 125, 0.80f},
    {ENT_LIGHT_FLAME, 240, 120, 60, 0.92f},
    {ENT_LIGHT_CATS_EYES, 15, 95, 90, 0.62f},
    {ENT_LIGHT_LANTERN, 230, 220, 210, 0.76f},
}};

void Show_Frame() {
    Draw_Game_Screen();
    if (Sys) Sys->Xflip();
}

} // namespace

int TEntity::Adjust_Light() {
    LightR = 8;
    LightG = 10;
    LightB = 20;
    Light_Falloff = 0.75f;
    for (const LightSource& s : SOURCES) {
        if (!CheckBit(Light, s.bit)) continue;
        LightR = std::max(LightR, s.r);
        LightG = std::max(LightG, s.g);
        LightB = std::max(LightB, s.b);
        Light_Falloff = s.falloff;
    }
    return 0;
}

int TEntity::TorchOn() {
    SFX("SFX_TorchOn");
    SetBit(Light, ENT_LIGHT_TORCH);
    Adjust_Light();
    TScreenFX::Create(SCREENFX_TORCH, 0, 0, 0);
    Overlay_Update();
    Show_Frame();
    Check_HideInShadow();
    return 0;
}

int TEntity::TorchOff() {
    SFX("SFX_TorchOff");
    ClearBit(Light, ENT_LIGHT_TORCH);
    Adjust_Light();
    Overlay_Update();
    Show_Frame();
    Check_HideInShadow();
    return 0;
}

} // namespace qv
