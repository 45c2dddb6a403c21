// What the message box and the quantity slider share: the panel in the middle of the
// screen and the button form, a cell of "Buttons.png" (0 at rest, 1 pressed) with a white
// caption centred on it, its first letter underlined, the pressed caption one pixel
// further right and down.
#pragma once

#include "platform/gfx.h"

#include <string>

namespace qv {

// The panel's top-left corner; the picture is at least 320 x 218, up to (559, 407).
inline constexpr int DIALOG_PANEL_X = 240;
inline constexpr int DIALOG_PANEL_Y = 190;

// The panel picture "msg_window.png"; null when it is missing.
plat::gfx::ImagePtr Load_Dialog_Panel();
// The panel and its shadow; leaves the colour white and fully opaque.
void Draw_Dialog_Panel(const plat::gfx::ImagePtr& panel);

inline constexpr int DIALOG_BUTTON_W = 118;
inline constexpr int DIALOG_BUTTON_H = 30;

// Where a button's picture stands (its top-left corner).
struct DialogButton {
    int x;
    int y;
    // Over the button: the picture without its leftmost column and its top row.
    bool Over(int px, int py) const { return x < px && px < x + DIALOG_BUTTON_W && y < py && py < y + DIALOG_BUTTON_H; }
};

// The button row: the message box's single button, and the first and second of two
// (the slider's OK and Cancel).
inline constexpr DialogButton SINGLE_BUTTON{341, 355};
inline constexpr DialogButton FIRST_BUTTON{277, 355};
inline constexpr DialogButton SECOND_BUTTON{405, 355};

// The two cells of "Buttons.png"; null when the picture is missing.
plat::gfx::ImagePtr Load_Dialog_Buttons();

// Draws the button's cell and its underlined caption in GameFont, in white.
void Draw_Dialog_Button(const plat::gfx::ImagePtr& buttons, const DialogButton& b, const std::string& caption,
                        bool pressed);

} // namespace qv
