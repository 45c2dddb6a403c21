// What the end of the frame works out before it draws: the game's own cursor for what lies
// under the pointer, and the Tab view's texts.
#pragma once

#include <string>

namespace qv {

// The cursor kinds. They live in a namespace of their own, since the pointer's picture
// numbers (ui/pointer.h) use one of the same names.
namespace cursor {
enum : int {
    CURSOR_DIRECTION = 0, // an arrow from the player toward the pointer
    CURSOR_ARROW = 1,     // the plain arrow
    CURSOR_TALK = 2,
    CURSOR_HELD_ITEM = 3, // the icon of the item in the hand
    CURSOR_ATTACK = 4,
    CURSOR_BOW = 5,
};
} // namespace cursor

// The cursor for what the frame found under the pointer (HL_Tile, HL_Entity), the pointer's
// region, the pack window and left Shift: the kind the hover health bar goes by.
int Hover_Cursor_Kind();
// The cursor of the frame: the hover kind, then the plain arrow while Tab is held, then the
// item in the hand above all.
int Frame_Cursor_Kind();

// The Tab view's three lines for the pointer's tile.
struct TTab_Texts {
    std::string Distance;   // "Distance: 7ft  2in"
    std::string Place;      // "You are in: " + the map's name
    std::string Coordinate; // "Area Coordinate: X=34  Y=12"
};
TTab_Texts Tab_Texts(int pointer_tile, int player_tile);
// A map distance in pixels as the Tab view gives it, 1.67 inches to the pixel.
std::string Distance_Text(int pixels);

} // namespace qv
