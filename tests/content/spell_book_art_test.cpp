// The spell book draws its six level icons from the very left of its panel (46 pixels each
// from dx 0, at dy 218): the panel's picture runs no frame behind them, so the first icon
// does not sit on the book's gold border.
#include "platform/pixmap.h"
#include "tests/support/content_skip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

bool Gold(std::uint32_t argb) {
    const int r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
    return r > 150 && g > 100 && b < 110 && r > b + 60;
}

TEST(SpellBookArt, NoFrameRunsBehindTheLevelIcons) {
    const std::string file = std::string(QV_BINARY_DIR) + "/content/art/Spell_Tablet.png";
    QV_SKIP_WITHOUT_CONTENT(std::filesystem::is_regular_file(file)) << "art not built";
    const plat::PixmapPtr book = plat::LoadPixmap(file);
    ASSERT_NE(book, nullptr);
    ASSERT_GE(book->width, 276);
    // The icons' cells: 46 x 46 from (46 i, 218).
    int gold = 0, fx = -1, fy = -1;
    for (int y = 218; y < 218 + 46; ++y)
        for (int x = 0; x < 6 * 46; ++x)
            if (Gold(book->At(x, y)) && gold++ == 0) fx = x, fy = y;
    EXPECT_EQ(gold, 0) << "gold first at " << fx << ", " << fy;
    // Above and below the band the frame runs on: the test can see it.
    int frame = 0;
    for (int y = 100; y < 200; ++y)
        for (int x = 0; x < 4; ++x) frame += Gold(book->At(x, y));
    EXPECT_GE(frame, 100);
}

} // namespace
