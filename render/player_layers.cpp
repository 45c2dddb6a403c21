// The player's body and equipment layers, stacked on the figure's place in the order of
// his facing, and the closing step of every figure: the alpha back to 1 and the red flame.
#include "animation/overlay_layers.h"
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "platform/gfx.h"
#include "render/game_screen.h"
#include "render/player_figure.h"
#include "shell/framework/tw_framework.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "world/map_geometry.h"

namespace qv {

namespace {

namespace gfx = plat::gfx;

// Frames a direction of the sheets: the body, the armour and the cloak; the weapons but the
// bow, and the off-hand items; the bow.
constexpr int BODY_RUN = 27;
constexpr int HAND_RUN = 20;
constexpr int BOW_RUN = 18;
constexpr int WEAPON_BOW = 1;
// Below this kind the off hand holds a burning light, shown at full brightness.
constexpr int SHIELD_FIRST_UNLIT = 3;
// The hands' sheets have no cells for the casting frames, and but for the bow none for the
// bow shot's: a player who dies while casting keeps such a frame with another action, and
// those layers are left out.
constexpr int HAND_FRAMES_END = 20;
// The hurt frames 18 and 19 show the bow's frames 13 and 14, and the shot's frames 24 to 26
// its frames 15 to 17: the bow stays in his hand while he draws and looses.
constexpr int BOW_HURT_SHIFT = 5;
constexpr int BOW_SHOT_FIRST = 24;
constexpr int BOW_SHOT_SHIFT = 9;

float Anchor_X() {
    return static_cast<float>(Sys->RendXOffset + PLAYER_FIGURE_X);
}

long long Run_Frame(const TEntity& p, int run) {
    return p.Frame + (static_cast<long long>(p.Facing) - 1) * run;
}

// A frame the sheet was not cut for (a facing from a damaged save) draws nothing.
void Draw_Layer(const ImagePtr& sheet, long long frame) {
    if (!sheet || frame < 0 || frame >= sheet->frames) return;
    gfx::DrawImage(sheet, Anchor_X(), static_cast<float>(PLAYER_FIGURE_Y), static_cast<int>(frame));
}

void Weapon_Layer(const TEntity& p) {
    if (p.Action == ACTION_CAST || COL_Weapon <= 0) return;
    if (COL_Weapon == WEAPON_BOW) {
        long long f = Run_Frame(p, BOW_RUN);
        if (p.Frame == 18 || p.Frame == 19)
            f -= BOW_HURT_SHIFT;
        else if (p.Frame >= BOW_SHOT_FIRST && p.Frame < BODY_RUN)
            f -= BOW_SHOT_SHIFT;
        else if (p.Frame >= HAND_FRAMES_END)
            return;
        Draw_Layer(OL_Weapon, f);
    } else if (p.Frame < HAND_FRAMES_END) {
        Draw_Layer(OL_Weapon, Run_Frame(p, HAND_RUN));
    }
}

void Cloak_Layer(const TEntity& p) {
    if (Slot_Filled(SLOT_CLOAK)) Draw_Layer(OL_CLOAK, Run_Frame(p, BODY_RUN));
}

void Off_Hand_Layer(const TEntity& p, const TFigure_Colour& colour) {
    if (COL_Shield <= 0 || p.Action == ACTION_BOW || p.Action == ACTION_CAST || p.Frame >= HAND_FRAMES_END) return;
    if (COL_Shield < SHIELD_FIRST_UNLIT) gfx::SetColor(255, 255, 255);
    Draw_Layer(OL_Shield, Run_Frame(p, HAND_RUN));
    gfx::SetColor(colour.R, colour.G, colour.B);
}

} // namespace

void Player_Body_And_Layers(const TFigure_Colour& colour) {
    const TEntity& p = *Player;
    const long long body = Run_Frame(p, BODY_RUN);
    // A player torn apart leaves no body, only what he wore.
    if (p.Current_HP > -5) Draw_Layer(Player_GFX, body);
    if (COL_Helm > 0) Draw_Layer(OL_Helm, body);
    if (COL_Torso > 0) Draw_Layer(OL_Torso, body);
    if (COL_Legs > 0) Draw_Layer(OL_Legs, body);
    if (COL_Boots > 0) Draw_Layer(OL_Boots, body);
    // Facing south to north-west the weapon lies under the cloak and the off hand over it;
    // facing north to south-east the other way round.
    if (p.Facing >= DIR_S) {
        Weapon_Layer(p);
        Cloak_Layer(p);
        Off_Hand_Layer(p, colour);
    } else {
        Off_Hand_Layer(p, colour);
        Cloak_Layer(p);
        Weapon_Layer(p);
    }
}

void Player_Figure_Close() {
    gfx::SetAlpha(1.0f);
    if (!CheckBit(Player->Light, ENT_LIGHT_FLAME)) return;
    // The flame shows at full strength over an invisible or camouflaged figure.
    gfx::SetBlend(gfx::LIGHTBLEND);
    gfx::SetColor(255, 0, 0);
    gfx::DrawImage(Torch_Flame, static_cast<float>(Sys->RendXOffset + PLAYER_FIGURE_X + 26), 207.0f, Flame_Cycle);
    gfx::SetBlend(gfx::ALPHABLEND);
}

} // namespace qv
