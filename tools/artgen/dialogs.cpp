// The pictures of the message box and the quantity slider: the panel in the middle of the
// screen (its text well, the slider's place and the button row), the two button cells and
// the slider's knob. The game draws the texts, the track and the captions over them.
#include "tools/artgen/draw.h"
#include "tools/artgen/noise.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/styles.h"
#include "tools/artgen/ui.h"

#include <algorithm>
#include <cstdint>

namespace qv::art {

namespace {

// The panel must fill the gap between the strips the character editor keeps around it.
constexpr int kPanelMinW = 320, kPanelMinH = 218;
// The button row of the panel: its top at 165 (y 355 on the screen), 30 pixels high.
constexpr int kButtonRowY = 165;
constexpr int kButtonW = 118, kButtonH = 30;

void DrawMessagePanel(Job& job) {
    Canvas& c = job.Cell(0);
    const int w = c.W(), h = c.H();
    if (w < kPanelMinW || h < kPanelMinH) job.entry.Fail("the dialog panel needs at least 320 x 218 pixels");
    UiStone(c, 0, 0, w, h, job.Seed(0));
    // A wooden band behind the buttons.
    UiWood(c, 8, kButtonRowY - 6, w - 16, kButtonH + 12, job.Seed(1));
    UiGoldFrame(c, 1, 1, w - 2, h - 2, 2);
    // The text well: the box's lines start at 25, 22 and the slider's track lies at 45, 105,
    // so one well holds both: dark for the light text, yet lighter than the near-black track
    // the slider draws, which reads as a groove in it.
    UiInset(c, 14, 14, w - 28, kButtonRowY - 24, Col(38, 34, 32));
    UiGoldFrame(c, 13, 13, w - 26, kButtonRowY - 22, 1);
    for (int x : {6, w - 8})
        for (int y : {6, h - 8}) UiRivet(c, x, y);
}

// The face of the buttons: a pale warm stone. Two inks are drawn on either cell, white
// (the captions of the message box and the slider) and near-black (the conversation's END
// and the reading window's button), so the face's brightness sits where both stand out,
// about 3.5 to 1 against white and 5 to 1 against the dark ink; the pressed face is a
// little darker and keeps both readable. The grain stays faint so it never breaks a letter.
constexpr Rgba kButtonFace = Col(144, 134, 110);

// A stone plate: a faint grain over a gentle fall from top to bottom.
void ButtonFace(Canvas& c, int x, int y, int w, int h, Rgba face, std::uint32_t seed) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            const float fall = 1.04f - 0.08f * static_cast<float>(j) / static_cast<float>(std::max(1, h - 1));
            const float n = Fbm(static_cast<float>(x + i), static_cast<float>(y + j), 5.0f, 3, seed);
            c.Set(x + i, y + j, Shade(face, fall + 0.05f * (n - 0.5f)));
        }
}

// Cell 0 at rest, cell 1 pressed: a raised plate of pale stone with gold trim, which sinks
// and darkens a little when pressed, its light edge turned to shadow.
void DrawDialogButtons(Job& job) {
    if (job.Count() != 2) job.entry.Fail("dialog buttons come as two cells, at rest and pressed");
    for (int i = 0; i < 2; ++i) {
        Canvas& c = job.Cell(i);
        if (c.W() != kButtonW || c.H() != kButtonH) job.entry.Fail("a dialog button cell is 118 x 30 pixels");
        const bool pressed = i == 1;
        FillRect(c, 0, 0, kButtonW, kButtonH, pal::kOutline);
        const Rgba face = pressed ? Shade(kButtonFace, 0.92f) : kButtonFace;
        ButtonFace(c, 1, 1, kButtonW - 2, kButtonH - 2, face, job.Seed(0));
        // Lit from the upper left at rest; shadowed there when sunk.
        const Rgba upper = pressed ? Shade(face, 0.55f) : Shade(face, 1.45f);
        const Rgba lower = pressed ? Shade(face, 1.25f) : Shade(face, 0.5f);
        for (int x = 1; x < kButtonW - 1; ++x) {
            c.Set(x, 1, upper);
            c.Set(x, kButtonH - 2, lower);
        }
        for (int y = 1; y < kButtonH - 1; ++y) {
            c.Set(1, y, upper);
            c.Set(kButtonW - 2, y, lower);
        }
        UiGoldFrame(c, 3, 3, kButtonW - 6, kButtonH - 6, 1);
    }
}

// A gold knob with a dark groove down its middle, lit from the upper left; the game places
// it by its centre.
void DrawSliderKnob(Job& job) {
    Canvas& c = job.Cell(0);
    const int w = c.W(), h = c.H();
    if (w < 8 || h < 12) job.entry.Fail("the slider knob needs at least 8 x 12 pixels");
    FillRect(c, 1, 1, w - 2, h - 2, pal::kGold);
    for (int x = 1; x < w - 1; ++x) {
        c.Set(x, 1, pal::kGoldLight);
        c.Set(x, h - 2, pal::kGoldDark);
    }
    for (int y = 1; y < h - 1; ++y) {
        c.Set(1, y, pal::kGoldLight);
        c.Set(w - 2, y, pal::kGoldDark);
    }
    FillRect(c, w / 2 - 1, 4, 2, h - 8, pal::kGoldDark);
    Outline(c, pal::kOutline);
}

} // namespace

void AddDialogStyles(std::vector<Style>& out) {
    out.push_back({"message_panel", {}, DrawMessagePanel});
    out.push_back({"dialog_buttons", {}, DrawDialogButtons});
    out.push_back({"slider_knob", {}, DrawSliderKnob});
}

} // namespace qv::art
