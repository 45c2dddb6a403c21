// What the options menu and its game options screen share for one opening of the menu:
// the panel and caption pictures, the panel's corner, the glows and the frame-time ring.
#pragma once

#include "platform/gfx.h"

#include <array>

namespace qv {

inline constexpr int OPTIONS_BUTTONS = 5;
inline constexpr int PERF_SAMPLES = 20;
// The caption strip's cells: caption k - 1 and glow k + 4 of button k.
inline constexpr int OPTIONS_CAPTION_W = 178;
inline constexpr int OPTIONS_CAPTION_H = 44;
inline constexpr int OPTIONS_CAPTION_CELLS = 10;
inline constexpr int OPTIONS_RETURN_BUTTON = 5;

struct OptionsOpening {
    plat::gfx::ImagePtr Options_Panel;
    plat::gfx::ImagePtr Options_Buttons;
    int W = 0; // the panel's size in pixels
    int H = 0;
    int PX = 0; // its top-left corner, centred on the screen
    int PY = 0;
    std::array<double, OPTIONS_BUTTONS + 1> Button_Glow{};
    std::array<int, PERF_SAMPLES> Perf_Samples{};
    int Perf_Slot = 0;

    // Loads the two pictures and places the panel.
    void Open();
    // The panel with its shadow, white at alpha 1.
    void Draw_Panel() const;
};

// The game options screen, run from the menu's first button; returns after the frame in
// which its Return button was clicked.
void Game_Options_Screen(OptionsOpening& menu);

// The performance rating's colour for a mean frame time in milliseconds.
struct RatingColour {
    int r, g, b;
};
RatingColour Rating_Colour(int mean_ms);

} // namespace qv
