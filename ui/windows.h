// The game windows that other subsystems open, test and close. Each exists only while
// it is open; its global is null otherwise.
#pragma once

#include <array>
#include <memory>

namespace qv {

// The pack window.
class TInventory {
public:
    int WIDE = 0; // the picture's width less 1
    int HIGH = 0; // its height less 1
    int x = 0;    // top-left corner of the slot grid; the picture lies 10 pixels further out
    int y = 0;

    // Draws the open window (GUI_Inventory).
    static void Draw_Window();
    static void Close();
};

// The equipment window; its place glides, so it is kept in fractions.
class TPaperdoll {
public:
    float WIDE = 0; // the figure picture's width less 1
    float HIGH = 0; // its height less 1
    float x = 0;    // top-left corner
    float y = 0;

    // Draws the open window (GUI_Paperdoll), easing it toward its place.
    static void Draw_Window();
};

// The statistics window.
class TStats {
public:
    int x = 0; // top-left corner
    int y = 0;
    float WIDTH = 0;  // the picture's width less 1
    float HEIGHT = 0; // its height less 1

    // Draws the open window (GUI_Stats).
    static void Draw_Window();
};

// The container window over Selected_Ext_Tile.
class TContainer {
public:
    int Kind = 0; // 1 the chest picture, 2 the rock picture
    int x = 0;    // top-left corner
    int y = 0;
    int WIDE = 0; // the picture's width less 1
    int HIGH = 0; // its height less 1

    // Opens the window over Selected_Ext_Tile, replacing any open one.
    static void Create(int kind);
    // Draws the open window (GUI_Container) with the tooltip of its hovered slot.
    static void Draw_Container();
    // Closes the window; a record meant to vanish when empty goes with its object.
    static void Close();
};

extern std::shared_ptr<TInventory> GUI_Inventory;
extern std::shared_ptr<TPaperdoll> GUI_Paperdoll;
extern std::shared_ptr<TStats> GUI_Stats;
extern std::shared_ptr<TContainer> GUI_Container;

// Flash strength of each button of the menu bar.
inline constexpr int MENU_BAR_FLARES = 13;
extern std::array<float, MENU_BAR_FLARES> LowAlphaFlare;

// Drops the open windows without their closing sounds, empties the message log and puts
// out every menu bar flash.
void Reset_UI_State();

} // namespace qv
