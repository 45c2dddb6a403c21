/*
 * Moves the player to one of eight fixed places, or refuses with a message. QuickTravel tests its
 * refusal rules in order, and the first that holds ends the call through Refuse before a window
 * closes or the player moves. A journey that passes them all plays a sound, draws some frames,
 * then either shifts the player within the current map or loads the other one.
 */
#include "world/quick_travel.h"

#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "persistence/map_load.h"
#include "platform/audio.h"
#include "platform/gfx.h"
#include "render/game_screen.h"
#include "shell/framework/tw_framework.h"
#include "shell/sound_effects.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "turns/turn_stages.h"
#include "ui/message_log.h"
#include "ui/windows.h"
#include "world/map_model.h"
#include "world/map_stem.h"
#include "world/walking.h"

#include <algorithm>
#include <array>
#include <string>

namespace qv {

namespace {

struct Destination {
    const char* name;
    const char* map;
    int cell;
};

// Indexed directly by dest, so the row order must match the bits of Sys->QuickTravel; the blank
// row 0 lets the numbering start at 1. Two places share map 35, so a journey between them needs no
// load.
constexpr std::array<Destination, 9> DESTINATIONS = {{
    {"", "", 0},
    {"Aridell", "35", 4071},
    {"Bordertown", "14", 12242},
    {"Grimmhold East", "35", 2706},
    {"Grimmhold West", "34", 2096},
    {"Blackwater", "32", 14779},
    {"Vela", "22", 13484},
    {"Loneloft", "43", 2014},
    {"Tangletree Ossuary", "44", 13722},
}};

// The city where travelling by the menu is too dangerous.
constexpr std::array<const char*, 5> CITY_MAPS = {"41", "42", "51", "52", "53"};
constexpr const char* FORBIDDING_ITEM = "Ceramic Crucible";
constexpr int TRAVEL_FRAMES = 15;

void Notice() {
    if (SFX_Notice) plat::audio::PlaySound(SFX_Notice);
}

// Ends the call with the list closed.
int Refuse(const std::string& text, int style, bool notice) {
    if (!text.empty()) {
        Add_Message(text, style);
        if (notice) Notice();
    }
    Sys->QTMenu = 0;
    return 0;
}

bool Carries_Forbidding_Item() {
    // Slots are read from 1 up to 92 or the last one present; an empty inventory gives -1 here and
    // the loop does not run.
    const int last = std::min<int>(92, static_cast<int>(Player_Inventory.size()) - 1);
    for (int i = 1; i <= last; ++i)
        if (Player_Inventory[i] && Player_Inventory[i]->Description == FORBIDDING_ITEM) return true;
    return false;
}

bool Enemies_Near(const TEntity& player) {
    for (const auto& e : Entity_List) {
        if (!e || e->Alignment == ALIGN_FRIENDLY) continue;
        // Both bounds are strict, so the area reaches 8 columns and 24 rows each way: with the
        // player at X 50 and the rows in range, an entity at 58 blocks travel and one at 59 does
        // not.
        if (player.X - 9 < e->X && e->X < player.X + 9 && player.Y - 25 < e->Y && e->Y < player.Y + 25) return true;
    }
    return false;
}

} // namespace

int QuickTravel(int dest) {
    if (!Sys || !Player) return 0;
    // Only rows 1 to 8 exist; any other number is a destination never unlocked.
    if (dest < 1 || dest > 8 || CheckBit(Sys->QuickTravel, dest) == 0) return Refuse("", 0, false);
    for (const char* city : CITY_MAPS)
        if (Map_Filename == city) {
            // The notice is switched off here because this refusal plays its own sound on the next
            // line.
            Refuse("It is too dangerous to Quick Travel within Crakamir. You must make your way to the Southern Gate "
                   "or use a Goblin teleporter.",
                   MSG_HARM, false);
            SFX("SFX_Negative");
            return 0;
        }
    if (Carries_Forbidding_Item())
        return Refuse("You cannot Quick Travel while carrying the Ceramic Crucible.", MSG_WARN, true);
    if (Sys->Map_Outdoors == 0)
        return Refuse("You cannot Quick Travel while inside a dungeon. Find the exit and then you may Quick Travel.",
                      MSG_WARN, true);
    if (Enemies_Near(*Player)) return Refuse("You cannot Quick Travel when enemies are near!", MSG_WARN, true);
    if (Player->FLAG_OVERBURD) return Refuse("You cannot Quick Travel when you are overburdened!", MSG_WARN, true);
    if (Player->Effect[EFF_POISONED] > 0)
        return Refuse("You cannot Quick Travel while poisoned! Seek aid before traveling.", MSG_WARN, true);

    if (GUI_Container) TContainer::Close();
    if (GUI_Inventory) TInventory::Close();

    const Destination& to = DESTINATIONS[dest];
    SFX("sfx_qt");
    Add_Message(std::string("Quick Traveling to ") + to.name + "...", MSG_STORY);
    for (int i = 0; i < TRAVEL_FRAMES; ++i) {
        plat::gfx::Cls();
        Draw_Game_Screen();
        Sys->Xflip();
    }
    if (!Player) return 0;
    TEntity& player = *Player;
    if (Map_Filename == to.map) {
        // The old cell must be freed first: player.Tile is overwritten below, and the barrier
        // would then stay behind on a cell nobody stands on.
        if (ValidTile(player.Tile)) Map_Tile[player.Tile].Barrier = BARRIER_FREE;
        Global_Map_HandleX = TileColumn(to.cell) - 8;
        Global_Map_HandleY = TileRow(to.cell) - 18;
        player.X = TileColumn(to.cell);
        player.Y = TileRow(to.cell);
        player.Tile = to.cell;
        player.UpdateZones();
        Map_Tile[to.cell].Barrier = BARRIER_PLAYER;
        return 0;
    }
    // Set before the load, which consumes it as the arrival cell.
    Player_Port_To = to.cell;
    Load_Map_By_Name(to.map, 1);
    Sys->QTMenu = 0;
    EndOfTurn(1);
    // Goes through Player again, not the reference above, because the load may have made a new
    // player.
    if (Player) Player->AreaCheck();
    return 0;
}

} // namespace qv
