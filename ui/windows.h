// The game windows that other subsystems open, test and close. Each exists only while
// it is open; its global is null otherwise.
#pragma once

#include <array>
#include <memory>

namespace qv {

// The pack window.
class TInventory {
public:
    static void Close();
};

// The container window over Selected_Ext_Tile.
class TContainer {
public:
    int Kind = 0; // 1 the chest picture, 2 the rock picture

    // Opens the window over Selected_Ext_Tile, replacing any open one.
    static void Create(int kind);
    // Closes the window; a record meant to vanish when empty goes with its object.
    static void Close();
};

extern std::shared_ptr<TInventory> GUI_Inventory;
extern std::shared_ptr<TContainer> GUI_Container;

// Flash strength of each button of the menu bar.
inline constexpr int MENU_BAR_FLARES = 13;
extern std::array<float, MENU_BAR_FLARES> LowAlphaFlare;

// Drops the open windows without their closing sounds, empties the message log and puts
// out every menu bar flash.
void Reset_UI_State();

} // namespace qv
