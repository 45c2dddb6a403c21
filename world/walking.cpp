#include "world/walking.h"

#include "animation/effects.h"
#include "content/catalogue.h"
#include "creatures/entity.h"
#include "magic/spell_windows.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "render/game_screen.h"
#include "script/script.h"
#include "shell/framework/tw_framework.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "turns/turn_stages.h"
#include "ui/message_log.h"
#include "ui/pointer.h"
#include "ui/windows.h"
#include "world/map_geometry.h"
#include "world/map_model.h"
#include "world/map_stem.h"

#include <array>

namespace qv {

int Player_Port_To = 0;

namespace {

constexpr int FRAME_OVERBURDENED = 2;
constexpr int FRAME_BUMP = 12;

// Objects that close a diagonal gap: the straight step beside them is squeezed shut.
bool Squeezes(int obj) {
    return OBJ_POST.Has(obj);
}

// The two directions beside d, in the order they are tried; the second wins when both
// are free.
constexpr std::array<std::array<int, 2>, 9> SLIDE = {{
    {0, 0},
    {DIR_NW, DIR_NE},
    {DIR_N, DIR_E},
    {DIR_NE, DIR_SE},
    {DIR_E, DIR_S},
    {DIR_SE, DIR_SW},
    {DIR_S, DIR_W},
    {DIR_SW, DIR_NW},
    {DIR_N, DIR_W},
}};

// A neighbour off the map is no cell: it counts as blocked and is never read.
bool Squeezer(int tile) {
    return ValidTile(tile) && Squeezes(Map_Tile[tile].Obj);
}

// Whether the neighbour in direction d lies within the map's columns and rows. The
// neighbour tiles are kept on the map by clamping, so a step past the first or last
// column would otherwise land on the far end of another row, and the animation would
// settle the player off the map.
bool Step_On_Map(const TEntity& player, int d) {
    const auto& [dc, dr] = Neighbour_Offsets[player.Y % 2 != 0 ? 1 : 0][d];
    const int column = player.X + dc;
    const int row = player.Y + dr;
    return column >= 0 && column < MAP_WIDTH && row >= 0 && row < MAP_HEIGHT;
}

// The arrival a portal names: decimal text by the game's number rule, a cell or one of
// the edge arrivals; empty text, or a number that is neither, means the target map's
// stored position.
int Portal_Arrival(const std::string& text) {
    if (text.empty()) return 0;
    const int tile = ToInt(text);
    const bool edge = tile >= PORT_EDGE_WEST && tile <= PORT_EDGE_NORTH;
    return ValidTile(tile) || edge ? tile : 0;
}

void Take_Portal(TEntity& player, const TTInfoPtr& portal) {
    plat::input::FlushMouse();
    Player_Port_To = Portal_Arrival(portal->Description2);
    if (!portal->Script.empty()) Parse_Script(portal->Script, player.Tile, 0, 0);
    Load_Map_By_Name(portal->Description, 1);
    EndOfTurn(1);
    // The load may have made a new player: act on the one there is now.
    if (Player) Player->AreaCheck();
}

} // namespace

int Walk_Function() {
    if (!Sys || !Player) return 0;
    TEntity& player = *Player;
    if (Sys->ForceAttack) return 0;
    // A click on a barrel walks nowhere. With nothing under the pointer this looks at cell 0,
    // as the rule has it.
    if (ValidTile(HL_Tile) && Map_Tile[HL_Tile].Obj == OBJ_BARREL) return 0;
    if (player.Action != ACTION_READY) return 0;
    if (GUI_Inventory || GUI_Mixer || (GUI_Spell && GUI_Spell->Bite == 1)) return 0;
    if (HL_Entity) return 0;
    if (player.FLAG_OVERBURD) {
        Add_Message("Your inventory is too heavy...you cannot move!", MSG_WARN);
        player.Frame = FRAME_OVERBURDENED;
        if (SFX_Notice) plat::audio::PlaySound(SFX_Notice);
        Pointer.ClearMouse();
        Sys->ConstWalk = 0;
        return 0;
    }
    if (GUI_Container) TContainer::Close();
    Sys->QTMenu = 0;

    int d = Pointer.Angle;
    if (d < DIR_N || d > DIR_NW) return 0;
    const int target = player.AreaTile[d];
    if (ValidTile(target) &&
        (CheckBit(Map_Tile[target].Flag, TILE_OCCUPIED) || CheckBit(Map_Tile[target].Flag, TILE_RESERVED)))
        return 0;

    std::array<bool, 9> blocked{};
    for (int i = DIR_N; i <= DIR_NW; ++i) {
        const int t = player.AreaTile[i];
        if (!ValidTile(t) || !Step_On_Map(player, i)) {
            blocked[i] = true;
            continue;
        }
        const TTile& cell = Map_Tile[t];
        blocked[i] = cell.Barrier > 0 || CheckBit(cell.Flag, TILE_OCCUPIED) || CheckBit(cell.Flag, TILE_RESERVED);
    }
    if (Squeezer(player.AreaTile[DIR_NE]) || Squeezer(player.AreaTile[DIR_NW])) blocked[DIR_N] = true;
    if (Squeezer(player.AreaTile[DIR_SE]) || Squeezer(player.AreaTile[DIR_SW])) blocked[DIR_S] = true;

    if (blocked[d]) {
        if (ValidTile(target) && Map_Tile[target].Tile_Code == TCODE_PORTAL) {
            // A portal cell without its record cannot be followed: it is a blocked cell.
            if (const TTInfoPtr portal = TTInfo::Get(target)) {
                Take_Portal(player, portal);
                return 0;
            }
        }
        const int first = SLIDE[d][0];
        const int second = SLIDE[d][1];
        if (!blocked[first]) d = first;
        if (!blocked[second]) d = second;
    }

    const int c = player.AreaTile[d];
    const int barrier = ValidTile(c) ? Map_Tile[c].Barrier : BARRIER_WALL;
    if (ValidTile(c) && Step_On_Map(player, d) && (barrier == BARRIER_FREE || barrier == BARRIER_PLAYER_PASS)) {
        player.Travel_Dir = d;
        player.Action = ACTION_WALK;
        if (ValidTile(player.Tile) && Map_Tile[player.Tile].Base > FLOOR_LAST_DRY)
            Add_Effect("Footsplash", player.Tile, -1);
    } else {
        player.Facing = d;
        player.Frame = FRAME_BUMP;
    }
    return 0;
}

} // namespace qv
