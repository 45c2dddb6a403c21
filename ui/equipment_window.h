// The equipment window: the fourteen equipment slots (71 to 84) on the figure picture, the
// slots that accept the held item, warnings on gear the player lacks the skill for, the
// blocked shield hand and the load bar. It only draws; the slot rules of the frame serve
// clicks on the slot codes the pointer reports.
#pragma once

#include "platform/gfx.h"

#include <memory>

namespace qv {

class TPaperdoll {
public:
    plat::gfx::ImagePtr GFX;  // the figure picture "PD_Male.png"
    plat::gfx::ImagePtr Warn; // the warning frame "Warning_Frame.png"
    float WIDE = 0;           // the figure picture's width less 1
    float HIGH = 0;           // its height less 1
    float x = 0;              // top-left corner; it glides, so fractions are kept
    float y = 0;
    float X1 = 0, X2 = 0, Y1 = 0, Y2 = 0; // the opening outline's edges
    float XStep = 0, YStep = 0;
    int PopUpLoop = 0;

    // Opens the window at (x, y), or at (325, 50) while the pack window is open.
    static void Create(float x, float y);
    static void Close();
    // Moves the window one easing step toward its place and draws it.
    static void Draw_Window();
};

extern std::shared_ptr<TPaperdoll> GUI_Paperdoll;

// The bar frame of the load bar for a load ratio already capped at 1: 3 light, 1 heavy,
// 0 full. A ratio of exactly 0.89 counts as light and exactly 0.99 as heavy.
int Weight_Bar_Frame(float ratio);
// The load ratio as the bar draws it: carried over maximum, at most 1, and 1 when it is
// not a number.
float Weight_Ratio(float carried, int maximum);

} // namespace qv
