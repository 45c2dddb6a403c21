// The container window: the eight slots of the map object in Selected_Ext_Tile, served
// while the window is open. Items move by reference between its slots, the pack and the
// hand; a slot an item leaves gets a new empty item.
#pragma once

#include "platform/gfx.h"

#include <array>
#include <memory>

namespace qv {

class TContainer {
public:
    plat::gfx::ImagePtr Container_Window; // the chest or rock picture
    int Kind = 0;                         // which of them: 1 the chest, 2 the rock
    int x = 0;                            // the picture's top-left corner: always (342, 61)
    int y = 0;
    int SLOTx = 0; // top-left corner of the slot grid (x + 23, y + 14)
    int SLOTy = 0;
    int WIDE = 0;            // the picture's width less 1
    int HIGH = 0;            // its height less 1
    std::array<int, 9> Sx{}; // the slot centres, where an item's icon starts its flight
    std::array<int, 9> Sy{};
    int Item_Pointer = 99; // the slot under the pointer, 0 to 7, or 99 for none

    // Opens the window over Selected_Ext_Tile (1 the chest picture, 2 the rock picture),
    // replacing any open one; a container still holding the map file's names gets its
    // contents made now, once.
    static int Create(int kind);
    // Closes the window; a record meant to vanish when empty goes with its object.
    static int Close();

    // Takes the item of a slot: mode 1 into the pack, any other into the hand.
    int Xfer_Item(int mode, int slot);
    int Draw_Container();
    // Serves the pointer for one frame.
    int Do_Functions();
};

extern std::shared_ptr<TContainer> GUI_Container;

// The screen centre of container slot s (0 to 7) of a window whose slot grid starts at
// (slot_x, slot_y).
inline int Container_Slot_X(int slot_x, int s) {
    return slot_x + 21 + 42 * (s % 4);
}
inline int Container_Slot_Y(int slot_y, int s) {
    return slot_y + 21 + 42 * (s / 4);
}

} // namespace qv
