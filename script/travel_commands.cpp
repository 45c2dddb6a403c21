// Commands that take the player to another map, with or without storing the map he
// leaves, and that place or teleport him within the current map.
#include "animation/effects.h"
#include "creatures/entity.h"
#include "platform/gfx.h"
#include "render/game_screen.h"
#include "script/script_registry.h"
#include "shell/framework/tw_framework.h"
#include "shell/sound_effects.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "turns/turn_stages.h"
#include "ui/pointer.h"
#include "world/map_model.h"
#include "world/map_stem.h"

#include <string>

namespace qv {

namespace {

// The view shows the player on its column 8 and row 18.
constexpr int VIEW_PLAYER_COLUMN = 8;
constexpr int VIEW_PLAYER_ROW = 18;
// The plaque is centred on the map view, 570 pixels wide.
constexpr int PLAQUE_CENTRE_X = 285;
constexpr int PLAQUE_TOP = 80;
constexpr int MODE_START = 0;
constexpr int MODE_PLAY = 1;

// Moves the player as a completed step does: the old cell freed, the view, the place, the
// zones, and the new cell his.
void Place_Player(int tile) {
    if (ValidTile(Player->Tile)) Map_Tile[static_cast<std::size_t>(Player->Tile)].Barrier = BARRIER_FREE;
    Global_Map_HandleX = TileColumn(tile) - VIEW_PLAYER_COLUMN;
    Global_Map_HandleY = TileRow(tile) - VIEW_PLAYER_ROW;
    Player->X = TileColumn(tile);
    Player->Y = TileRow(tile);
    Player->Tile = tile;
    Player->UpdateZones();
    Map_Tile[static_cast<std::size_t>(tile)].Barrier = BARRIER_PLAYER;
}

// The map left is not stored; the plaque shows for the load, and the arrival checks follow.
// A trigger that runs "map" again from those checks ends at the interpreter's nesting cap.
ScriptStep Map_Command(ScriptRun& run) {
    if (const auto plaque = plat::gfx::LoadImage(GFXpath + "loading_plaque.png")) {
        plat::gfx::SetColor(255, 255, 255);
        plat::gfx::DrawImage(plaque, static_cast<float>(PLAQUE_CENTRE_X - plat::gfx::ImageWidth(plaque) / 2),
                             PLAQUE_TOP);
    }
    if (Sys) Sys->Xflip();
    Load_Map_By_Name(run.Word(1), MODE_START);
    if (Player) Player->AreaCheck();
    return ScriptStep::Next;
}

// As a change of map during play: the map left is stored, the tint is right at once.
ScriptStep Map_Port(ScriptRun& run) {
    Load_Map_By_Name(run.Word(1), MODE_PLAY);
    if (Sys) Sys->Update_Map_Color();
    return ScriptStep::Next;
}

// No action passes and no arrival check runs.
ScriptStep Move_Player(ScriptRun& run) {
    const int tile = run.Number(1);
    if (!Player || !Script_Index(run, tile, 0, MAP_TILES - 1)) return ScriptStep::Next;
    Place_Player(tile);
    return ScriptStep::Next;
}

// A teleport counts as the player's action.
ScriptStep Port_To(ScriptRun& run) {
    const int tile = run.Number(1);
    if (!Player || !Script_Index(run, tile, 0, MAP_TILES - 1)) return ScriptStep::Next;
    Place_Player(tile);
    Add_Effect("Port", tile, 0);
    SFX("SFX_Portal");
    Pointer.ClearMouse();
    Player->Action = ACTION_READY;
    Advance_Stage();
    return ScriptStep::Next;
}

} // namespace

void Bind_Travel_Commands(ScriptCommandTable& table) {
    table.Bind("map", Map_Command);
    table.Bind("map_port", Map_Port);
    table.Bind("move_player", Move_Player);
    table.Bind("port_to", Port_To);
}

} // namespace qv
