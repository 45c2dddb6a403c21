// The tooltip writes an item's name in its own face at 18 pixels, and item names end in
// Roman numerals ("Healing Elixir II"): in that face "II" and "ll" must not come out as
// the same pixels.
#include "platform/gfx.h"
#include "platform/pixmap.h"
#include "tests/support/content_skip.h"
#include "tests/support/golden_picture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace gfx = plat::gfx;

TEST(ItemNameFace, CapitalIStandsApartFromSmallL) {
    const std::string face = std::string(QV_BINARY_DIR) + "/content/fonts/kelt.ttf";
    QV_SKIP_WITHOUT_CONTENT(std::filesystem::is_regular_file(face)) << "fonts not built";
    if (!gfx::DisplayOpen()) gfx::OpenDisplay(800, 600, 0, 0);
    gfx::SetRasterEnabled(true);
    const gfx::FontPtr font = gfx::LoadImageFont(face, 18, gfx::SMOOTHFONT);
    ASSERT_NE(font, nullptr);
    gfx::SetImageFont(font);
    gfx::SetClsColor(0, 0, 0);
    gfx::Cls();
    gfx::SetColor(255, 255, 255);
    gfx::DrawText("II", 10, 10);
    gfx::DrawText("ll", 110, 10);
    const plat::PixmapPtr frame = qvtest::GrabFrame();
    gfx::SetImageFont(nullptr);
    ASSERT_TRUE(frame);
    int differing = 0, ink = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 90; ++x) {
            differing += frame->At(10 + x, y) != frame->At(110 + x, y);
            ink += (frame->At(10 + x, y) & 0xFF) > 128;
        }
    EXPECT_GT(ink, 20);
    // A face whose I is a bare stroke like its l differs only at the edges of the strokes
    // (a third of the ink or so); serifs and bars make it differ by more than two thirds.
    EXPECT_GT(differing * 3, ink * 2) << "\"II\" and \"ll\" look alike in the item names' face: " << differing
                                      << " pixels differ, " << ink << " inked";
}

} // namespace
