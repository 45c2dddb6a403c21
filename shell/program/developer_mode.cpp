// The developer mode: a chord of three keys switches it, and while it is on the frame
// offers the cheat keys, a shift of the view, the reset of the current map, a one-line
// script console, and the overlay of values drawn at the end of every frame.
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "magic/spell.h"
#include "persistence/map_load.h"
#include "persistence/save_folder.h"
#include "persistence/save_world.h"
#include "platform/fs.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/sys.h"
#include "render/game_screen.h"
#include "shell/program/developer_console.h"
#include "shell/program/main_loop.h"
#include "shell/system.h"
#include "turns/turn_stages.h"
#include "ui/message_box.h"
#include "ui/message_log.h"
#include "ui/pointer.h"
#include "world/map_geometry.h"
#include "world/map_model.h"
#include "world/walking.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace qv {

namespace {

namespace input = plat::input;

// The chord: left Control, D and F12 held together.
constexpr int CHORD_MODIFIER = input::KEY_LCONTROL;
constexpr int CHORD_LETTER = 'D';
constexpr int CHORD_FUNCTION = input::KEY_F12;

constexpr int KEY_F4 = 115;
constexpr int KEY_F5 = 116;
constexpr int KEY_F6 = 117;
constexpr int KEY_F10 = 121;
constexpr int KEY_F11 = 122;
constexpr int KEY_R = 'R';
constexpr int KEY_O = 'O';

constexpr int CHEAT_EXPERIENCE = 50;
constexpr int CHEAT_GOLD = 20;
constexpr int MASTER_SKILL = 20;
constexpr int SKILLS = 24;
constexpr int VIEW_STEP_MS = 10;
constexpr int SLOW_FRAME_MS = 75;

// The player is drawn at this cell of the view, counted from the view handle; his record
// takes its column and row from there when his next step settles.
constexpr int VIEW_PLAYER_COLUMN = 8;
constexpr int VIEW_PLAYER_ROW = 18;

bool Chord_Down() {
    return input::KeyDown(CHORD_MODIFIER) && input::KeyDown(CHORD_LETTER) && input::KeyDown(CHORD_FUNCTION);
}

void Learn_Everything(TEntity& p) {
    const int spells = std::min<int>(SPELL_TOTAL, static_cast<int>(p.Spell.size()) - 1);
    for (int s = 1; s <= spells; ++s) p.Spell[static_cast<std::size_t>(s)] = 1;
    for (int k = 1; k <= SKILLS; ++k) p.SKILL[static_cast<std::size_t>(k)] = MASTER_SKILL;
    Add_Message("You've just learned every spell and became a Master of all Skills!", MSG_STORY);
    p.Update_Stats();
    input::FlushKeys();
}

// One step of the view: the player's cell is left free, and the view moves by (dx, dy)
// unless that would put the cell he is drawn on off the map: his next settled step takes
// his place from there.
void View_Step(int dx, int dy) {
    if (TTile* cell = Player ? Cell(Player->Tile) : nullptr) cell->Barrier = BARRIER_FREE;
    const int x = Global_Map_HandleX + dx;
    const int y = Global_Map_HandleY + dy;
    if (x + VIEW_PLAYER_COLUMN >= 0 && x + VIEW_PLAYER_COLUMN < MAP_WIDTH && y + VIEW_PLAYER_ROW >= 0 &&
        y + VIEW_PLAYER_ROW < MAP_HEIGHT) {
        Global_Map_HandleX = x;
        Global_Map_HandleY = y;
    }
    plat::sys::Delay(VIEW_STEP_MS);
}

// The current map back as it was shipped, with the story of the whole game forgotten.
void Reset_Map() {
    if (MSGBox("Reset this map?", "Yes", "No") != 1) return;
    // A copy: the load below replaces the global while it reads the new header.
    const std::string name = Map_Filename;
    const std::string cache = MapStateCache() + "/" + name;
    for (const char* ending : {".map", ".ent", ".opq"}) plat::fs::DeleteFile(cache + ending);
    Forget_Unwritten_Map(name);
    if (Player) Player_Port_To = Player->Tile;
    Load_Dungeon_Level(name, 0);
    if (Sys) Reset_Story_Tables(*Sys);
    EndOfTurn(1);
}

// The float as nine significant digits, the point and the trailing zeros always shown.
std::string Nine_Digits(float f) {
    char text[64];
    std::snprintf(text, sizeof text, "%#.9g", static_cast<double>(f));
    return text;
}

} // namespace

void Developer_Step() {
    if (!Sys) return;
    if (Chord_Down()) {
        input::FlushKeys();
        Sys->DEVHELP = Sys->DEVHELP == 0 ? 1 : 0;
    }
    if (Sys->DEVHELP != 1 || !Player) return;
    TEntity& p = *Player;
    if (input::KeyDown(KEY_F4)) p.Trauma(1, DMG_PHYSICAL, 0);
    if (input::KeyDown(KEY_F5)) p.Gain_Experience(CHEAT_EXPERIENCE);
    if (input::KeyDown(KEY_F6)) p.Gold += CHEAT_GOLD;
    if (input::KeyDown(KEY_F10)) Learn_Everything(p);
    if (input::KeyDown(KEY_F11)) {
        p.Current_HP = p.MAX_HP;
        p.Current_MP = p.MAX_MP;
    }
    if (input::KeyDown(input::KEY_LEFT)) View_Step(-1, 0);
    if (input::KeyDown(input::KEY_UP)) View_Step(0, -2);
    if (input::KeyDown(input::KEY_RIGHT)) View_Step(1, 0);
    if (input::KeyDown(input::KEY_DOWN)) View_Step(0, 2);
    // The reset and the console run screens of their own, which may replace the game.
    if (input::KeyDown(KEY_R)) Reset_Map();
    if (Sys && input::KeyDown(input::KEY_TILDE)) Developer_Console();
}

void Developer_Overlay() {
    if (!Sys || Sys->DEVHELP != 1 || !Player) return;
    namespace gfx = plat::gfx;
    const TEntity& p = *Player;
    const TSystem& s = *Sys;
    const int mouse = Pointer.Tile;
    gfx::DrawText("DIST: " + std::to_string(Distance(p.Tile, mouse)), 0, 20);
    gfx::DrawText("Total Turns: " + std::to_string(s.TGTurns) + " - Day Cycle (Mod 1440): " + std::to_string(s.Cycle),
                  20, 35);
    gfx::DrawText("GMH_X,Y: " + std::to_string(Global_Map_HandleX) + "," + std::to_string(Global_Map_HandleY), 20, 50);
    gfx::DrawText("Player X,Y: " + std::to_string(p.X) + "," + std::to_string(p.Y), 20, 65);
    gfx::DrawText("Map_Mouse_X,Y: " + std::to_string(mouse % MAP_WIDTH) + "," + std::to_string(mouse / MAP_WIDTH), 20,
                  80);
    gfx::DrawText("Alloc_Mem: " + std::to_string(plat::sys::MemoryInUse() / 1024) + "kb", 20, 95);
    gfx::DrawText("Map Filename: " + Map_Filename + " - Map Name: " + Map_Name, 20, 110);
    gfx::DrawText("RGBF: " + std::to_string(p.LightR) + "|" + std::to_string(p.LightG) + "|" +
                      std::to_string(p.LightB) + "|" + Nine_Digits(p.Light_Falloff),
                  20, 125);
    gfx::DrawText("BitDepth: " + std::to_string(s.BitDepth) + ", RefeshRate: " + std::to_string(s.RefreshHz), 20, 140);
    // Held, the letter slows every frame down.
    if (input::KeyDown(KEY_O)) plat::sys::Delay(SLOW_FRAME_MS);
}

} // namespace qv
