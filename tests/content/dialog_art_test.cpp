// The message box's and the slider's pictures against the places the game draws and hits
// them: the panel fills the gap between the character editor's kept strips, the button
// cells fill their hit areas and look pressed in cell 1, and the knob lies inside its hit
// area around its centre.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/fs.h"
#include "platform/pixmap.h"
#include "tests/support/content_skip.h"
#include "tests/support/contrast.h"

namespace {

const std::string kArtDir = QV_BINARY_DIR "/content/art/";

bool Built(const std::string& file) {
    return plat::fs::FileType(kArtDir + file) == plat::fs::FILETYPE_FILE;
}

bool Opaque(const plat::Pixmap& pm, int x, int y) {
    return (plat::ReadPixel(pm, x, y) >> 24) == 0xFF;
}

int Brightness(std::uint32_t argb) {
    return static_cast<int>(((argb >> 16) & 0xFF) + ((argb >> 8) & 0xFF) + (argb & 0xFF));
}

TEST(DialogPictures, PanelButtonsAndKnobFitWhereTheyAreUsed) {
    QV_SKIP_WITHOUT_CONTENT(Built("msg_window.png")) << "pictures not built in " << kArtDir;
    const auto panel = plat::LoadPixmap(kArtDir + "msg_window.png");
    ASSERT_TRUE(panel);
    EXPECT_GE(panel->width, 320);
    EXPECT_GE(panel->height, 218);
    for (int y = 0; y < 218; ++y)
        for (int x = 0; x < 320; ++x) ASSERT_TRUE(Opaque(*panel, x, y)) << "panel hole at " << x << ", " << y;
    // Under the texts (from 25, 22) the panel is dark, so light text reads.
    EXPECT_LT(Brightness(plat::ReadPixel(*panel, 40, 40)), 3 * 80);

    const auto buttons = plat::LoadPixmap(kArtDir + "Buttons.png");
    ASSERT_TRUE(buttons);
    ASSERT_EQ(buttons->width, 2 * 118);
    ASSERT_EQ(buttons->height, 30);
    long long rest = 0, pressed = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 118; ++x) {
            ASSERT_TRUE(Opaque(*buttons, x, y) && Opaque(*buttons, 118 + x, y)) << x << ", " << y;
            rest += Brightness(plat::ReadPixel(*buttons, x, y));
            pressed += Brightness(plat::ReadPixel(*buttons, 118 + x, y));
        }
    EXPECT_LT(pressed, rest) << "a pressed button sinks into shadow";
    // Two inks stand on either face where the captions go (x 20 to 97, y 7 to 21): white
    // (the box's and the slider's captions) and (5, 5, 5) (the conversation's END, the
    // reading window's button, pressed too). Each pixel there keeps the dark ink at 4.5 to
    // 1 at least and white at 3 to 1.
    constexpr std::uint32_t white = 0xFFFFFFFFu, dark = 0xFF050505u;
    for (int cell = 0; cell < 2; ++cell)
        for (int y = 7; y <= 21; ++y)
            for (int x = 20; x <= 97; ++x) {
                const std::uint32_t face = plat::ReadPixel(*buttons, 118 * cell + x, y);
                ASSERT_GE(qvtest::Contrast(face, dark), 4.5)
                    << "the dark ink, cell " << cell << " at " << x << ", " << y;
                ASSERT_GE(qvtest::Contrast(face, white), 3.0) << "white, cell " << cell << " at " << x << ", " << y;
            }

    // The knob is placed by its centre; it answers within 15 pixels of it across and
    // from 14 above to 14 below it (y 284 to 312 around 298).
    const auto knob = plat::LoadPixmap(kArtDir + "slider_knob.png");
    ASSERT_TRUE(knob);
    EXPECT_LE(knob->width, 29);
    EXPECT_LE(knob->height, 29);
    EXPECT_TRUE(Opaque(*knob, knob->width / 2, knob->height / 2));
}

} // namespace
