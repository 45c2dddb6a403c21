// The pointer: the mouse and a few held keys as the game reads them once a frame, with
// the screen region under the mouse, the direction from the player toward it and the map
// tile under it; and the game's own cursor pictures.
#pragma once

#include "platform/gfx.h"

#include <array>

namespace qv {

// Button states.
enum : int {
    MOUSE_UP = 0,   // up
    MOUSE_HIT = 1,  // first seen down at this update
    MOUSE_HELD = 2, // down at this update and the one before
};

// Focus codes: the screen region, window or item slot under the pointer. Codes 71 to 92
// are the slots of Player_Inventory under the pointer; 22, 23 and 33 to 70 never occur.
enum : int {
    FOCUS_NONE = 0,
    FOCUS_MAP = 1,
    FOCUS_LOG_UP = 2,   // the message log's arrow toward older lines
    FOCUS_LOG_DOWN = 3, // its arrow toward the newest line
    FOCUS_SPELL_WINDOW = 4,
    FOCUS_CONTAINER_WINDOW = 5,
    FOCUS_MIXER_WINDOW = 6,
    FOCUS_PACK = 7,
    FOCUS_PAPERDOLL_WINDOW = 8,
    FOCUS_SKILLS_UP = 9,
    FOCUS_SKILLS_DOWN = 10,
    FOCUS_STATS_WINDOW = 11,
    // The heads-up buttons, upper row then lower row.
    FOCUS_TORCH = 12,
    FOCUS_INVENTORY = 13,
    FOCUS_PAPERDOLL = 14,
    FOCUS_STATS = 15,
    FOCUS_JOURNAL = 16,
    FOCUS_SPELLS = 17,
    FOCUS_SWAP_WEAPON = 18,
    FOCUS_LEVEL_UP = 19,
    FOCUS_CAMP = 20,
    FOCUS_OPTIONS = 21,
    // The quick-travel list: its header, then its eight destinations.
    FOCUS_QT_MENU = 24,
    FOCUS_QT_1 = 25,
    FOCUS_QT_8 = 32,
};

// Cursor pictures, entries 1 to 14 (0 stays empty): the walking arrows of directions 1 to
// 8, then the plain pointer, the talk, choose, attack and bow cursors and the tile reticle.
inline constexpr int POINTER_IMAGES = 15;
inline constexpr int CURSOR_ARROW = 9; // the plain pointer every dialog draws

// The player's fixed place on the screen, the middle of his cell in the map view.
inline constexpr int PLAYER_SCREEN_X = 286;
inline constexpr int PLAYER_SCREEN_Y = 247;

class TPointer {
public:
    int Tile = 0; // the map tile under the pointer; never clamped to the map
    int X = 0;    // screen pixels
    int Y = 0;
    int M1 = MOUSE_UP; // left button; with left Control held it counts for M2
    int M2 = MOUSE_UP; // right button
    int M3 = MOUSE_UP; // middle button
    int Wheel = 0;     // this update's wheel step: +1, 0 or -1
    int Z = 0;         // the wheel position at this update
    int LastWheel = 0; // the wheel position at the end of the previous update
    int Focus = FOCUS_NONE;
    int Angle = 0; // direction 1 to 8 from the player toward the pointer
    int PixX = 0;  // top-left corner of the 52 x 26 box of the tile under the pointer
    int PixY = 0;
    std::array<plat::gfx::ImagePtr, POINTER_IMAGES> GFX{};

    // Makes Pointer anew and loads its cursor pictures through GFXpath, each with its hot
    // spot as the handle.
    static void Create();

    // Forgets the buttons: the mouse is flushed, so a button still down reads up until it
    // is pressed again, and M1, M2 and M3 become 0. The other fields keep their values.
    void ClearMouse();

    // Reads the mouse and the held keys into every field but GFX, writes Sys.CntlKey and
    // Sys.ForceAttack, and clears HL_Tile while the container or alchemy window is open.
    // Once a frame: a second call in the same frame loses the pressed-this-frame states.
    void UpdatePointer();

private:
    int flushes_seen_ = 0; // the input layer's mouse flushes at the last update
};

extern TPointer Pointer;

// The squares of the fourteen equipment slots, relative to the equipment window, and of
// the eight quick slots on the screen: the pointer is over one when x < X < x + 42 and
// y < Y < y + 42.
struct TSlotLayout {
    int x;
    int y;
    int slot;
};
inline constexpr int SLOT_SQUARE = 42;
inline constexpr std::array<TSlotLayout, 22> Slot_Layout = {{
    {35, 31, 71},   {90, 31, 72},   {147, 52, 73},  {35, 85, 74},   {90, 109, 75},  {28, 168, 76},
    {90, 158, 77},  {158, 168, 78}, {90, 202, 79},  {18, 232, 80},  {160, 232, 81}, {160, 276, 82},
    {88, 318, 83},  {18, 276, 84},  {587, 482, 85}, {639, 482, 86}, {692, 482, 87}, {744, 482, 88},
    {587, 537, 89}, {639, 537, 90}, {692, 537, 91}, {744, 537, 92},
}};
// The first Slot_Layout slot given in screen positions; the rows before it follow the
// equipment window.
inline constexpr int FIRST_QUICK_SLOT = 85;

} // namespace qv
