// The title screen's hills drawn one to one from their doubled picture against the same
// hills drawn at scale 2, rasterised headless, at the offsets the scrolling takes.
#include "frontend/doubled_picture.h"
#include "platform/gfx.h"
#include "platform/pixmap.h"
#include "shell/startup_assets.h"
#include "tests/support/content_skip.h"
#include "tests/support/front_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

using namespace qv;
namespace gfx = plat::gfx;

TEST(DoubledPicture, EachPixelWeighsItsTwoNearestSourcePixelsThreeToOne) {
    // One row of 2 pixels, one column: alpha 255 and 0, red 200 and 40.
    auto src = plat::CreatePixmap(2, 1);
    src->At(0, 0) = 0xFFC80000u;
    src->At(1, 0) = 0x00280000u;
    const auto out = Doubled_Picture(src.get());
    ASSERT_EQ(out->width, 4);
    ASSERT_EQ(out->height, 2);
    // Pixel 0 repeats the edge; pixel 1 is 3/4 of the first and 1/4 of the second:
    // alpha (3 * 255 + 0) / 4 = 191.25 -> 191, red (600 + 40) / 4 = 160.
    EXPECT_EQ(out->At(0, 0), 0xFFC80000u);
    EXPECT_EQ(out->At(1, 0), 0xBFA00000u);
    // Pixel 2 the other way round: alpha 63.75 -> 64, red (120 + 200) / 4 = 80.
    EXPECT_EQ(out->At(2, 0), 0x40500000u);
    EXPECT_EQ(out->At(3, 0), 0x00280000u);
    EXPECT_EQ(out->At(1, 1), out->At(1, 0)); // one source row: both rows alike
    EXPECT_EQ(Doubled_Picture(nullptr), nullptr);
}

class MenuHills : public qvtest::FrontTest {};

TEST_F(MenuHills, DrawnOneToOneTheyMatchTheHillsDrawnAtScaleTwo) {
    QV_SKIP_WITHOUT_CONTENT(Built()) << "the game is not built";
    gfx::StopDrawLog();
    gfx::SetRasterEnabled(true);
    const auto hills = gfx::LoadImage(GFXpath + "menu_foreground.png");
    ASSERT_TRUE(hills);
    const auto doubled = gfx::ImageFromPixmap(Doubled_Picture(hills->cells[0].get()), 0, "doubled");
    ASSERT_TRUE(doubled);
    const auto frame = [&](const gfx::ImagePtr& img, float scale, float x) {
        gfx::ResetDrawState();
        gfx::SetClsColor(20, 30, 60);
        gfx::Cls();
        gfx::SetScale(scale, scale);
        gfx::DrawImage(img, x, 0);
        gfx::DrawImage(img, x + 1600, 0);
        gfx::SetScale(1, 1);
        return gfx::GrabPixmap(0, 0, 800, 600);
    };
    for (float x : {0.0f, -0.5f, -1.0f, -37.5f, -799.5f, -800.0f, -1599.5f}) {
        SCOPED_TRACE(x);
        const auto want = frame(hills, 2, x);
        const auto got = frame(doubled, 1, x);
        ASSERT_TRUE(want && got);
        int worst = 0;
        long long sum = 0;
        for (std::size_t i = 0; i < want->pixels.size(); ++i)
            for (int s = 0; s < 24; s += 8) {
                const int d = std::abs(static_cast<int>((want->pixels[i] >> s) & 0xFF) -
                                       static_cast<int>((got->pixels[i] >> s) & 0xFF));
                worst = std::max(worst, d);
                sum += d;
            }
        EXPECT_LE(worst, 2);
        EXPECT_LT(static_cast<double>(sum) / static_cast<double>(want->pixels.size() * 3), 0.1);
    }
}

} // namespace
