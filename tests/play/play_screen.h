// Where things lie on the game screen, for play tests that click them as a player does:
// the pack's cells, the equipment and quick slots, the heads-up buttons, the options
// panel's buttons, the rows of the save and load dialogs, and the map's cells.
#pragma once

#include "creatures/entity.h"
#include "ui/equipment_window.h"
#include "ui/pointer.h"
#include "ui/windows.h"
#include "world/map_model.h"

#include <cstddef>
#include <utility>

namespace qvtest {

// The centre of a pack cell (slots 1 to 70) of the pack window at (15, 30).
constexpr int Pack_X(int slot) {
    return 15 + 21 + 42 * ((slot - 1) % 7);
}
constexpr int Pack_Y(int slot) {
    return 30 + 21 + 42 * ((slot - 1) / 7);
}

// The centre of an equipment slot of the open equipment window, or of a quick slot.
inline std::pair<int, int> Slot_Centre(int slot) {
    const qv::TSlotLayout& s = qv::Slot_Layout[static_cast<std::size_t>(slot - 71)];
    if (slot >= qv::FIRST_QUICK_SLOT) return {s.x + 21, s.y + 21};
    return {static_cast<int>(qv::GUI_Paperdoll->x) + s.x + 21, static_cast<int>(qv::GUI_Paperdoll->y) + s.y + 21};
}

// The heads-up buttons: columns of 40 from x 588, the upper row above y 36.
constexpr int Button_X(int column) {
    return 588 + 40 * column + 12;
}
constexpr int UPPER_ROW = 17;
constexpr int LOWER_ROW = 52;

// The options panel's buttons, 40 apart from y 146 + 75, across the panel.
constexpr int OPTIONS_X = 400;
constexpr int Options_Button_Y(int k) {
    return 146 + 75 + 40 * (k - 1) + 15;
}
constexpr int OPTIONS_LOAD = 3;
constexpr int OPTIONS_RETURN = 5;

// The quick-travel list on the panel: its button above the rows, each row's height.
constexpr int QT_X = 688, QT_BUTTON_Y = 89, QT_FIRST_ROW_Y = 102, QT_ROW_H = 22;
// The heads-up level-up icon; in the character editor, Endurance's Up button and the first
// row of the skills the player knows.
constexpr int LEVEL_UP_X = 706, LEVEL_UP_Y = 69;
constexpr int ENDURANCE_UP_X = 535, ENDURANCE_UP_Y = 198;
constexpr int FIRST_SKILL_X = 150, FIRST_SKILL_Y = 270;

// The save and load dialogs' rows: entry n's text starts at y = 199 + 18 (n - 1), between
// x = 306 and 627; a click a few pixels into the text hits the row.
constexpr int ROW_X = 400;
constexpr int Row_Y(int n) {
    return 199 + 18 * (n - 1) + 5;
}

// The screen point at the middle of a tile while the player stands settled: he is drawn
// at (286, 247), a column is 52 pixels, a row 13, odd rows shifted by half a column.
inline int Screen_X(int tile) {
    return qv::PLAYER_SCREEN_X + (qv::TileColumn(tile) - qv::Player->X) * 52 +
           26 * (qv::TileRow(tile) % 2 - qv::Player->Y % 2);
}
inline int Screen_Y(int tile) {
    return qv::PLAYER_SCREEN_Y + (qv::TileRow(tile) - qv::Player->Y) * 13;
}

} // namespace qvtest
