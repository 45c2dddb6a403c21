// The pack window: the 69 pack slots as a grid of 7 x 10 cells of 42 pixels whose
// seventieth cell shows the gold. It only draws; the pack rules of the frame serve clicks.
#pragma once

#include "platform/gfx.h"

#include <memory>

namespace qv {

class TInventory {
public:
    plat::gfx::ImagePtr GFX;              // "Inventory_Window.png"
    int WIDE = 0;                         // the picture's width less 1
    int HIGH = 0;                         // its height less 1
    int x = 0;                            // top-left corner of the slot grid, always (15, 30); the
    int y = 0;                            // picture lies 10 pixels further left and up
    float X1 = 0, X2 = 0, Y1 = 0, Y2 = 0; // the opening outline's edges
    float XStep = 0, YStep = 0;
    int PopUpLoop = 0;

    // Opens the window (an open one is replaced and its outline runs again).
    static void Create();
    static void Close();
    // The window for one frame; the renderer calls it first of the game windows.
    static void Draw_Window();
};

extern std::shared_ptr<TInventory> GUI_Inventory;

// The pack slot under a screen point of the open window's grid, or 0 for none (the gold
// cell and beyond count as none).
int Pack_Slot_At(const TInventory& window, int X, int Y);

} // namespace qv
