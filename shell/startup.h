// The game program's top level: the start-up sequence, which prepares everything in one
// fixed order, and the frame loop that follows it. Also the globals the start-up creates
// that belong to no other part of the game.
#pragma once

#include "items/item.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace qv {

struct TTextLine;
struct Tfx;
struct TLinePlot;
struct TFire_Tile;

// Prefix of every picture name; "pak::" once the archives are open, before any picture loads.
extern std::string GFXpath;
// Developer switch: a quick start with the premade fighter in place of the intro and the
// main menu. 0 in the shipped game.
extern int FastLaunch;

// The message log, the map particles, the projectiles in flight and the burning cells.
extern std::vector<std::shared_ptr<TTextLine>> Message_List;
extern std::vector<std::shared_ptr<Tfx>> FX_List;
extern std::vector<std::shared_ptr<TLinePlot>> Projectile_List;
extern std::vector<std::shared_ptr<TFire_Tile>> Fire_List;

// The pack, equipment and quick slots (index 0 is no slot). Every entry holds an item; an
// empty slot holds a blank one, never null.
inline constexpr int PLAYER_INVENTORY_ENTRIES = 93;
extern std::vector<TItemPtr> Player_Inventory;
// The tile of the object that shakes after a bash, and the frame count when it began.
extern std::array<int, 2> Tile_Shake;
// Flash strength of each button of the menu bar.
inline constexpr int MENU_BAR_FLARES = 13;
extern std::array<float, MENU_BAR_FLARES> LowAlphaFlare;

// The application title of the game's display.
inline constexpr const char* GAME_TITLE = "Quarneth: Vorn I";

// The whole start-up, then the frame loop, which never returns; the program ends by
// ending itself. A second call returns 0 at once.
int Main();
// Main's start-up under its run-once flag: false, doing nothing, when it has run before.
// Play tests run it and then the frame loop a pass at a time.
bool Main_Startup();

// The start-up steps from the embedded files to the way into the game, in their fixed
// order. Ends the program (plat::ProgramEnd) on a fatal failure.
void Startup_Sequence();
// The graphics archive step: "gfx.pak" must be a file in the working folder; then every
// archive and loose file of the working folder is served under "pak::", and GFXpath
// becomes "pak::".
void Open_Graphics_Archive();
// One pass of the frame loop. Until the intro and the main menu exist it presents the
// cleared display, and closing the window ends the program with status 0.
void Main_Loop_Pass();

} // namespace qv
