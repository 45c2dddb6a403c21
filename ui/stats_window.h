// The statistics window, the character sheet: portrait, name and titles, attributes,
// resistances, combat values and the known skills eight rows at a time. It reads the
// player in every frame and changes nothing but its own scroll position.
#pragma once

#include "platform/gfx.h"

#include <array>
#include <memory>

namespace qv {

class TStats {
public:
    plat::gfx::ImagePtr Stats_Window; // the background with every caption
    plat::gfx::ImagePtr Stats_Scroll; // the skill list's scroll bar with its buttons
    int Skills_Scroll = 0;            // the known skill shown in the first row, from 0
    int Total_Known_Skills = 0;       // counted again in every drawn frame
    int x = 0;                        // top-left corner
    int y = 0;
    float WIDTH = 0;                      // the picture's width less 1
    float HEIGHT = 0;                     // its height less 1
    float X1 = 0, X2 = 0, Y1 = 0, Y2 = 0; // the opening outline's edges
    float XStep = 0, YStep = 0;
    int PopUpLoop = 0;
    plat::gfx::ImagePtr Player_Port; // null when the portrait number names none

    static void Create();
    static void Close();
    // Draws the window for one frame, easing toward its place, and serves the scroll
    // buttons after the drawing.
    static void Draw_Window();
};

extern std::shared_ptr<TStats> GUI_Stats;

// The skills 1 to 24 the player knows (a NET_SKILL above 0) in ascending order from
// position 0, the rest 0; and how many there are.
struct TKnownSkills {
    std::array<int, 25> skill{};
    int count = 0;
};
TKnownSkills Known_Skills(const std::array<int, 25>& net_skill);

// One easing step of the window's corner coordinate c toward t.
int Stats_Ease(int c, int t);

} // namespace qv
