// The golden-picture comparison of the renderer tests, on small pictures in a scratch
// folder: a missing stored picture, the switch that stores one, an exact match, a one-step
// difference in one channel and a change of size; the grabbed frame is always written.
#include "tests/support/golden_picture.h"
#include "tests/support/temp_home.h"

#include "platform/fs.h"
#include "platform/pixmap.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace fs = plat::fs;

plat::PixmapPtr Picture(int w, int h) {
    auto pm = plat::CreatePixmap(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pm->At(x, y) = 0xFF000000u | static_cast<std::uint32_t>(x * 20) << 16 | y * 30;
    return pm;
}

bool Says(const ::testing::AssertionResult& r, const std::string& text) {
    return std::string(r.message()).find(text) != std::string::npos;
}

TEST(GoldenPicture, ComparesExactlyAndStoresOnlyWhenTheSwitchIsSet) {
    qvtest::TempDir dir;
    const qvtest::GoldenPlace place{dir / "stored", dir / "grabbed", false};
    qvtest::GoldenPlace rewrite = place;
    rewrite.rewrite = true;
    const auto frame = Picture(8, 6);
    const std::string stored = dir / "stored/scene.png", grabbed = dir / "grabbed/scene.png";
    const std::string diff = dir / "grabbed/scene.diff.png";

    // Nothing stored yet: a failure that tells how to make the picture, and the frame kept.
    auto r = qvtest::MatchesGolden("scene", *frame, place);
    EXPECT_FALSE(r);
    EXPECT_TRUE(Says(r, "QV_REWRITE_GOLDEN=1")) << r.message();
    EXPECT_EQ(fs::FileType(grabbed), fs::FILETYPE_FILE);
    EXPECT_EQ(fs::FileType(stored), fs::FILETYPE_NONE);

    // The switch stores the frame; then the same pixels match, whatever their alpha.
    EXPECT_TRUE(qvtest::MatchesGolden("scene", *frame, rewrite));
    ASSERT_EQ(fs::FileType(stored), fs::FILETYPE_FILE);
    auto same = Picture(8, 6);
    same->At(3, 3) &= 0x00FFFFFFu;
    EXPECT_TRUE(qvtest::MatchesGolden("scene", *same, place));

    // One step of blue at (5, 4) is a difference: counted, placed, and drawn in red.
    auto changed = Picture(8, 6);
    changed->At(5, 4) += 1;
    r = qvtest::MatchesGolden("scene", *changed, place);
    EXPECT_FALSE(r);
    EXPECT_TRUE(Says(r, "1 pixels differ")) << r.message();
    EXPECT_TRUE(Says(r, "the first at (5, 4): stored #640078, drawn #640079")) << r.message();
    const auto marks = plat::LoadPixmap(diff);
    ASSERT_TRUE(marks);
    EXPECT_EQ(marks->At(5, 4) & 0xFFFFFFu, 0xFF0000u);
    EXPECT_NE(marks->At(4, 4) & 0xFFFFFFu, 0xFF0000u);
    // The stored picture is left as it was; a match clears the old picture of differences.
    EXPECT_TRUE(qvtest::MatchesGolden("scene", *frame, place));
    EXPECT_EQ(fs::FileType(diff), fs::FILETYPE_NONE);

    // Another size never matches.
    r = qvtest::MatchesGolden("scene", *Picture(8, 5), place);
    EXPECT_FALSE(r);
    EXPECT_TRUE(Says(r, "8 x 6, the frame 8 x 5")) << r.message();
}

} // namespace
