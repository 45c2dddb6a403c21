// The spell book and alchemy windows as the rest of the game sees them: each exists only
// while open, its global null otherwise. Their rules live with the windows themselves
// (magic/windows/); this header is all the pointer, walking and the renderer need.
#pragma once

#include <array>
#include <memory>

namespace plat::gfx {
struct Image;
}

namespace qv {

struct TItem;

// The spell book window: the known spells in a scrolling list of nine rows, six casting
// level icons, and the OK strip that readies the chosen pair into a quick-spell slot.
class TSpell_Selector {
public:
    std::shared_ptr<plat::gfx::Image> Spell_Tablet; // the panel
    std::shared_ptr<plat::gfx::Image> Spell_Levels; // six 46 x 46 level icons
    int Selected_Spell = 0;                         // spell number chosen, 0 none
    int Selected_Level = 0;                         // casting level chosen, 0 none
    int Highlighted_Spell = 0;                      // spell of the row under the pointer this frame
    int Highlighted_Level = 0;                      // level of the icon under the pointer this frame
    int Spell_List_Handle = 0;                      // list entries scrolled past
    std::array<int, 40> Known_Spell{};              // entries 1 to Total_Known_Spells: known spell numbers
    int Total_Known_Spells = 0;
    int x = 0; // top-left corner
    int y = 0;
    int WIDE = 0;                         // the picture's width less 1
    int HIGH = 0;                         // its height less 1
    int Bite = 0;                         // 1 while the window is dragged with the left button
    int Selector_HL = 0;                  // the list row under the pointer, 0 to 8
    float X1 = 0, X2 = 0, Y1 = 0, Y2 = 0; // the opening outline
    float XStep = 0, YStep = 0;
    int PopUpLoop = 0;
    int LastScrollTime = 0; // clock of the last step made with the arrows

    // Opens the spell book as GUI_Spell, centred on (400, 300). Without its pictures it
    // does not open.
    static void Create();
    // Closes it: GUI_Spell becomes null and the mouse is cleared.
    static void Close();
    // Serves the pointer for one frame; may close the book.
    int Do_Functions();
    // Draws the open spell book (GUI_Spell).
    static void Draw_Window();
};

// The alchemy window: a vessel, a reagent and a reactant slot and the Mix button.
class TMixer {
public:
    std::shared_ptr<plat::gfx::Image> Mixer_Window;
    int x = 320; // top-left corner
    int y = 160;
    int width = 0;  // the picture's width less 1
    int height = 0; // its height less 1
    int Bite = 0;   // 1 while dragged by its handle
    // 1 the vessel, 2 the reagent, 3 the reactant; null when empty; 0 unused.
    std::array<std::shared_ptr<TItem>, 4> Mixer_Slot{};
    int HL_Mixer_Item = 0; // the slot under the pointer this frame

    // Opens the alchemy window as GUI_Mixer at (320, 160) with its slots empty; nothing
    // while it is open.
    static void Create();
    // Closes the mixer: its ingredients go back to the pack; GUI_Mixer becomes null.
    static void Close();
    // Serves the pointer for one frame; may close the window.
    int Do_Functions();
    // Draws the open mixer (GUI_Mixer).
    static void Draw_Window();
};

extern std::shared_ptr<TSpell_Selector> GUI_Spell;
extern std::shared_ptr<TMixer> GUI_Mixer;

// No spell being cast and neither window open.
void Reset_Magic_State();

} // namespace qv
