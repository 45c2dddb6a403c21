// The pictures of saving and loading against the places the game draws them: the slot
// panel's ten rows lie on a dark well where the light texts read, the caret is a light
// bar under a clear head, the plaque fits the screen from both places it is drawn, and the fog tiles without
// a seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/fs.h"
#include "platform/pixmap.h"

namespace {

const std::string kArtDir = QV_BINARY_DIR "/content/art/";

bool Built(const std::string& file) {
    return plat::fs::FileType(kArtDir + file) == plat::fs::FILETYPE_FILE;
}

int Channel(std::uint32_t argb, int shift) {
    return static_cast<int>((argb >> shift) & 0xFF);
}

int Brightness(std::uint32_t argb) {
    return Channel(argb, 16) + Channel(argb, 8) + Channel(argb, 0);
}

TEST(SaveLoadPictures, SlotPanelCaretAndPlaque) {
    if (!Built("saveload.png")) GTEST_SKIP() << "pictures not built in " << kArtDir;
    const auto panel = plat::LoadPixmap(kArtDir + "saveload.png");
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->width, 2 * 500);
    ASSERT_EQ(panel->height, 220);
    for (int cell = 0; cell < 2; ++cell) {
        const int x0 = cell * 500;
        for (int y = 0; y < 220; ++y)
            for (int x = 0; x < 500; ++x)
                ASSERT_EQ(Channel(plat::ReadPixel(*panel, x0 + x, y), 24), 0xFF) << cell << ": " << x << ", " << y;
        // Every row, from the name at x 160 to the end of the date at 470 and through the
        // hover band x 155..477, lies on the dark well: the light texts read there.
        for (int n = 1; n <= 10; ++n) {
            const int top = 20 + 18 * (n - 1);
            for (int y = top; y < top + 14; ++y)
                for (int x = 156; x <= 477; ++x)
                    ASSERT_LT(Brightness(plat::ReadPixel(*panel, x0 + x, y)), 3 * 80)
                        << "cell " << cell << ", row " << n << " at " << x << ", " << y;
        }
    }
    // The two cells are told apart by their titles.
    int differ = 0;
    for (int y = 0; y < 220; ++y)
        for (int x = 0; x < 140; ++x) differ += plat::ReadPixel(*panel, x, y) != plat::ReadPixel(*panel, 500 + x, y);
    EXPECT_GT(differ, 50);

    const auto caret = plat::LoadPixmap(kArtDir + "cursor.png");
    ASSERT_TRUE(caret);
    // Drawn from its corner 38 pixels above the row it follows: a clear head, and the light
    // bar in rows 38 to 51, inside a row 14 pixels high.
    EXPECT_LE(caret->width, 3);
    ASSERT_EQ(caret->height, 52);
    for (int y = 0; y < caret->height; ++y) {
        const std::uint32_t px = plat::ReadPixel(*caret, 0, y);
        if (y < 38)
            EXPECT_EQ(Channel(px, 24), 0) << y;
        else
            EXPECT_GT(Brightness(px), 3 * 180) << y;
    }

    // Drawn with its left edge at 285 - w / 2 (a map change) and 400 - w / 2 (loading a
    // game), at y 80: on the screen both times.
    const auto plaque = plat::LoadPixmap(kArtDir + "loading_plaque.png");
    ASSERT_TRUE(plaque);
    EXPECT_LE(plaque->width, 2 * 285);
    EXPECT_LE(80 + plaque->height, 600);
    EXPECT_GE(plaque->width, 100);
}

TEST(SaveLoadPictures, FogTilesWithoutASeam) {
    if (!Built("ATMOS_Fog.png")) GTEST_SKIP() << "pictures not built in " << kArtDir;
    const auto fog = plat::LoadPixmap(kArtDir + "ATMOS_Fog.png");
    ASSERT_TRUE(fog);
    ASSERT_EQ(fog->width, 300);
    ASSERT_EQ(fog->height, 300);
    // The step between two neighbouring pixels in each channel.
    const auto step = [&](int ax, int ay, int bx, int by) {
        const std::uint32_t a = plat::ReadPixel(*fog, ax, ay), b = plat::ReadPixel(*fog, bx, by);
        int s = 0;
        for (int shift : {24, 16, 8, 0}) s = std::max(s, std::abs(Channel(a, shift) - Channel(b, shift)));
        return s;
    };
    // The largest step anywhere inside, and the mean step inside and across each seam.
    int inside_max = 0;
    long long inside_sum = 0, inside_count = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x + 1 < 300; ++x) {
            for (int s : {step(x, y, x + 1, y), step(y, x, y, x + 1)}) {
                inside_max = std::max(inside_max, s);
                inside_sum += s;
                ++inside_count;
            }
        }
    long long across_lr = 0, across_tb = 0;
    for (int i = 0; i < 300; ++i) {
        const int lr = step(299, i, 0, i), tb = step(i, 299, i, 0);
        EXPECT_LE(lr, inside_max) << "left/right seam at row " << i;
        EXPECT_LE(tb, inside_max) << "top/bottom seam at column " << i;
        across_lr += lr;
        across_tb += tb;
    }
    const double mean_inside = static_cast<double>(inside_sum) / static_cast<double>(inside_count);
    EXPECT_LE(static_cast<double>(across_lr) / 300.0, 2.0 * mean_inside + 1.0);
    EXPECT_LE(static_cast<double>(across_tb) / 300.0, 2.0 * mean_inside + 1.0);

    // Soft light grey wisps: some clear air, some fog, never a solid sheet.
    int clear = 0, misty = 0, darkest = 255 * 3, densest = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x) {
            const std::uint32_t p = plat::ReadPixel(*fog, x, y);
            const int a = Channel(p, 24);
            if (a < 10) ++clear;
            if (a > 60) {
                ++misty;
                darkest = std::min(darkest, Brightness(p));
            }
            densest = std::max(densest, a);
        }
    EXPECT_LT(densest, 200);
    EXPECT_GT(clear, 300 * 300 / 10);
    EXPECT_GT(misty, 300 * 300 / 10);
    EXPECT_GT(darkest, 3 * 170);
}

} // namespace
