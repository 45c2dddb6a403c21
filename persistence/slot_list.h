// The list of the ten save slots that the save and load dialogs share: how the slots are
// read, and how the rows, the hover band and the panel are drawn.
#pragma once

#include "platform/gfx.h"

#include <array>
#include <string>

namespace qv {

inline constexpr const char* EMPTY_SLOT_NAME = "EMPTY";
inline constexpr const char* QUICK_SAVE_NAME = "QuickSave";

struct SlotRow {
    std::string Name, Date, Time;
    // False for a slot the scan did not reach: the row shows nothing and does nothing.
    bool Reached = false;
};
// Rows 1 to 10; entry 0 is not used.
using SlotRows = std::array<SlotRow, 11>;

// Reads the slots in order. A slot folder that cannot be listed is reported
// ("Failed to read save slot #n") and ends the scan. A slot without "savename" is
// "EMPTY", or "QuickSave" for slot 1 when quick_slot is set (the save dialog's rule).
SlotRows Scan_Save_Slots(bool quick_slot);

// The slot under the pointer, 0 outside the list.
int Hovered_Slot(int x, int y);

// The dialog picture cell at (150, 179) with its shadow, leaving white and opaque.
void Draw_Slot_Panel(const plat::gfx::ImagePtr& panel, int cell);
// The blue band under the pointer's row; white and opaque afterwards.
void Draw_Hover_Band(int pointer_y);
// The rows in GameFont, all but the one given (0 draws all).
void Draw_Slot_Rows(const SlotRows& rows, int skip);

// Ends a frame of either dialog.
void Present_Dialog_Frame();

// The top of the text of row n.
inline constexpr int Slot_Row_Y(int n) {
    return 199 + 18 * (n - 1);
}
inline constexpr int SLOT_TEXT_X = 310;

} // namespace qv
