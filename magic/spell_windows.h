// The spell book and alchemy windows as the rest of the game sees them: each exists only
// while open, its global null otherwise.
#pragma once

#include <memory>

namespace qv {

// The spell book window.
class TSpell_Selector {
public:
    int Bite = 0; // 1 while the window is dragged with the left button
    int x = 0;    // top-left corner
    int y = 0;
    int WIDE = 0; // the picture's width less 1
    int HIGH = 0; // its height less 1

    // Opens the spell book as GUI_Spell, centred on (400, 300).
    static void Create();
    // Closes it: GUI_Spell becomes null.
    static void Close();
    // Draws the open spell book (GUI_Spell).
    static void Draw_Window();
};

// The alchemy window.
class TMixer {
public:
    int x = 0; // top-left corner
    int y = 0;
    int width = 0;  // the picture's width less 1
    int height = 0; // its height less 1

    // Opens the alchemy window as GUI_Mixer at (320, 160) with its slots empty; nothing
    // while it is open.
    static void Create();
    // Closes the mixer: its ingredients go back to the pack; GUI_Mixer becomes null.
    static void Close();
    // Draws the open mixer (GUI_Mixer).
    static void Draw_Window();
};

extern std::shared_ptr<TSpell_Selector> GUI_Spell;
extern std::shared_ptr<TMixer> GUI_Mixer;

// No spell being cast and neither window open.
void Reset_Magic_State();

} // namespace qv
