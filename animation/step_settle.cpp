// The end of the player's step: he stands on the new cell, and what lies there takes effect.
#include "animation/controller_blocks.h"
#include "animation/effects.h"
#include "animation/map_slide.h"
#include "content/catalogue.h"
#include "creatures/entity.h"
#include "platform/sys.h"
#include "render/game_screen.h"
#include "shell/sound_effects.h"
#include "shell/system.h"
#include "turns/turn_stages.h"
#include "ui/message_log.h"
#include "ui/pointer.h"
#include "world/automap.h"
#include "world/map_model.h"

#include <string>

namespace qv {

namespace {

constexpr int FRAME_STAND = 11;
// The player's cell within the view.
constexpr int VIEW_PLAYER_COLUMN = 8;
constexpr int VIEW_PLAYER_ROW = 18;

int Grey(int colour) {
    return (((colour >> 16) & 255) + ((colour >> 8) & 255) + (colour & 255)) / 3;
}

void Needle_Brush(TEntity& player, int least, int most) {
    Add_Message("You walked into some Needle Brush!", MSG_HARM);
    player.Trauma(plat::sys::Rand(least, most), DMG_PHYSICAL, 0);
}

// What the new cell sets off, read afresh from the player's cell after the traps and
// scripts have run. False when the game has another player by then.
bool New_Cell(const std::shared_ptr<TEntity>& player) {
    TEntity& p = *player;
    p.AreaCheck();
    if (Player != player) return false;
    if (p.SKILL[SK_HIDE_IN_SHADOWS] > 0) p.Check_HideInShadow();
    if (!ValidTile(p.Tile)) return true;
    const TTile& cell = Map_Tile[p.Tile];
    // Cat's Eyes alone is no light of his own.
    p.Lum = Grey(p.Light == (1 << ENT_LIGHT_CATS_EYES) ? cell.BaseShader : cell.Shader);
    if (cell.Base_Decal == DECAL_TRAP_REMOVED) SFX("SFX_Disarm_Fail");
    if (cell.Base > FLOOR_LAST_DRY && Pointer.M1 == MOUSE_UP) Add_Effect("Footsplash", p.Tile, -1);
    // Still walking while the brush pricks him, so it starts no recoil.
    const int obj = cell.Obj;
    if (obj == OBJ_NEEDLE_BRUSH) Needle_Brush(p, 1, 2);
    if (obj == OBJ_NEEDLE_BRUSH_THICK) Needle_Brush(p, 2, 3);
    return Player == player;
}

} // namespace

void Settle_Step(const std::shared_ptr<TEntity>& player) {
    TEntity& p = *player;
    const int left = TileAt(p.X, p.Y);
    if (ValidTile(left)) Map_Tile[left].Barrier = BARRIER_FREE;
    p.X = Global_Map_HandleX + VIEW_PLAYER_COLUMN;
    p.Y = Global_Map_HandleY + VIEW_PLAYER_ROW;
    p.Tile = TileAt(p.X, p.Y);
    p.UpdateZones();
    if (ValidTile(p.Tile)) Map_Tile[p.Tile].Barrier = BARRIER_PLAYER;
    MapSlideX = 0.0f;
    MapSlideY = 0.0f;
    p.Travel_Dir = 0;
    if (!New_Cell(player)) return;

    p.Action = ACTION_READY;
    Advance_Stage();
    if (Pointer.M1 == MOUSE_UP && Sys->ConstWalk == 0) p.Frame = FRAME_STAND;
    if (!Map_Edges(player)) return;
    if (p.NET_SKILL[SK_CARTOGRAPHY] > 0) AutoMapUpdate();
}

} // namespace qv
