// The display and the input layer together: where the pointer reads on a window and on a
// letterboxed full screen, and what a closing display leaves held.
#include "platform/gfx.h"
#include "platform/input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace gfx = plat::gfx;
namespace in = plat::input;

namespace {

class DisplayInput : public testing::Test {
protected:
    void SetUp() override { in::ResetInput(); }
    void TearDown() override {
        gfx::CloseDisplay();
        in::ResetInput();
    }
    // Where a move in window pixels reads.
    static std::pair<int, int> Reads(double wx, double wy) {
        gfx::InjectWindowMouseMove(static_cast<int>(std::lround(wx)), static_cast<int>(std::lround(wy)));
        return {in::MouseX(), in::MouseY()};
    }
};

TEST_F(DisplayInput, FullScreenPointerReadsInLogicalPixelsOnThePicture) {
    ASSERT_TRUE(gfx::OpenDisplay(800, 600, 32, 60));
    EXPECT_EQ(gfx::GraphicsWidth(), 800);
    EXPECT_EQ(gfx::GraphicsHeight(), 600);
    int ww = 0, wh = 0;
    gfx::WindowSize(ww, wh);
    ASSERT_GT(ww, 0);
    ASSERT_GT(wh, 0);
    // The picture is scaled to fit the desktop and centred between bars.
    const double scale = std::min(ww / 800.0, wh / 600.0);
    const double ox = (ww - 800 * scale) / 2, oy = (wh - 600 * scale) / 2;
    const auto [cx, cy] = Reads(ox + 400 * scale, oy + 300 * scale);
    EXPECT_NEAR(cx, 400, 1);
    EXPECT_NEAR(cy, 300, 1);
    const auto [qx, qy] = Reads(ox + 200 * scale, oy + 450 * scale);
    EXPECT_NEAR(qx, 200, 1);
    EXPECT_NEAR(qy, 450, 1);
    // Over the bars and past the window's edges it stays on the picture.
    EXPECT_EQ(Reads(-40, -40), std::make_pair(0, 0));
    EXPECT_EQ(Reads(ww + 300, wh + 300), std::make_pair(799, 599));
    EXPECT_EQ(Reads(ox + 100 * scale, wh * 4), std::make_pair(100, 599));
}

TEST_F(DisplayInput, WindowPointerStaysInsideTheWindow) {
    ASSERT_TRUE(gfx::OpenDisplay(64, 48, 0, 0));
    EXPECT_EQ(Reads(10, 20), std::make_pair(10, 20));
    // A held button lets the system report the pointer outside the window.
    EXPECT_EQ(Reads(-5, 70), std::make_pair(0, 47));
    EXPECT_EQ(Reads(900, -1), std::make_pair(63, 0));
}

TEST_F(DisplayInput, ClosingTheDisplayReleasesWhatIsHeld) {
    // The launch window closes under a held button; the game display that follows must not
    // see it held, since its release can no longer arrive.
    ASSERT_TRUE(gfx::OpenDisplay(32, 24, 0, 0));
    in::InjectMouseButton(1, true);
    in::InjectKey(in::KEY_RETURN, true);
    EXPECT_TRUE(in::MouseDown(1));
    EXPECT_TRUE(in::KeyDown(in::KEY_RETURN));
    gfx::CloseDisplay();
    ASSERT_TRUE(gfx::OpenDisplay(64, 48, 0, 0));
    EXPECT_FALSE(in::MouseDown(1));
    EXPECT_FALSE(in::KeyDown(in::KEY_RETURN));
    in::InjectMouseButton(1, true);
    EXPECT_TRUE(in::MouseDown(1)) << "a new press counts again";
}

} // namespace
