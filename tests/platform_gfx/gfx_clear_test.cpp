// Clearing part of the screen, and telling a cell that hides what lies under it: the game
// screen clears only what its opaque panels leave showing.
#include "gfx_fixture.h"

using namespace gfxtest;
namespace gfx = plat::gfx;

namespace {

class Clear : public Screen {
protected:
    void TearDown() override {
        gfx::SetClsColor(0, 0, 0);
        Screen::TearDown();
    }
    // A screen of white with the rectangle cleared to (10, 20, 30), in a drawing state
    // that would change a draw: a viewport, alpha, light blending, a colour.
    static plat::PixmapPtr Cleared(int x, int y, int w, int h) {
        gfx::SetClsColor(255, 255, 255);
        gfx::Cls();
        gfx::SetClsColor(10, 20, 30);
        gfx::SetViewport(1, 1, 4, 4);
        gfx::SetAlpha(0.5f);
        gfx::SetBlend(gfx::LIGHTBLEND);
        gfx::SetColor(200, 0, 0);
        gfx::Cls(x, y, w, h);
        gfx::ResetDrawState();
        return Frame();
    }
};

TEST_F(Clear, ARectangleIsClearedWhollyAndNothingBesideIt) {
    const struct {
        int x, y, w, h;
        int left, top, right, bottom; // what is cleared, on the screen
    } cases[] = {
        {10, 5, 20, 12, 10, 5, 30, 17}, // inside
        {-5, -3, 12, 8, 0, 0, 7, 5},    // over the top left corner
        {50, 40, 30, 30, 50, 40, W, H}, // over the bottom right corner
        {0, 0, W, H, 0, 0, W, H},       // the whole screen
        {70, 10, 5, 5, 0, 0, 0, 0},     // beside the screen: nothing
        {10, 10, 0, 5, 0, 0, 0, 0},     // empty
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << ", " << c.w << " x " << c.h);
        const auto pm = Cleared(c.x, c.y, c.w, c.h);
        ASSERT_TRUE(pm);
        int wrong = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const bool in = x >= c.left && x < c.right && y >= c.top && y < c.bottom;
                const std::uint32_t want = in ? 0xFF0A141Eu : 0xFFFFFFFFu;
                if ((pm->At(x, y) | 0xFF000000u) != want && wrong++ < 3)
                    ADD_FAILURE() << "pixel " << x << ", " << y << " is " << std::hex << pm->At(x, y);
            }
        EXPECT_EQ(wrong, 0);
    }
    // The draw after it draws as its own state says.
    gfx::SetClsColor(0, 0, 0);
    gfx::Cls(0, 0, W, H);
    gfx::SetColor(0, 0, 255);
    gfx::DrawRect(2, 2, 3, 3);
    EXPECT_TRUE(Near(Pixel(3, 3), 0, 0, 255));
    EXPECT_TRUE(Near(Pixel(6, 6), 0, 0, 0));
}

TEST_F(Clear, OnlyACellOpaqueInEveryPixelHidesWhatLiesUnderIt) {
    const auto opaque = Solid(6, 4, 0xFF336699u);
    auto one_short = Solid(6, 4, 0xFF336699u);
    one_short->At(5, 3) = 0xFE336699u;
    // Black is the mask colour of a picture without alpha: those pixels show nothing.
    auto masked = Solid(6, 4, 0xFF336699u, false);
    masked->At(0, 0) = 0xFF000000u;
    auto strip = plat::CreatePixmap(12, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 12; ++x) strip->At(x, y) = x < 6 ? 0xFF112233u : 0x80112233u;
    strip->has_alpha = true;

    EXPECT_TRUE(gfx::ImageOpaque(gfx::ImageFromPixmap(opaque)));
    EXPECT_FALSE(gfx::ImageOpaque(gfx::ImageFromPixmap(one_short)));
    EXPECT_FALSE(gfx::ImageOpaque(gfx::ImageFromPixmap(masked)));
    const auto cells = gfx::AnimImageFromPixmap(strip, 6, 4, 0, 2);
    EXPECT_TRUE(gfx::ImageOpaque(cells, 0));
    EXPECT_FALSE(gfx::ImageOpaque(cells, 1));
    EXPECT_FALSE(gfx::ImageOpaque(cells, 2));
    EXPECT_FALSE(gfx::ImageOpaque(nullptr));
    // Without a display nothing is known to cover anything.
    const auto kept = gfx::ImageFromPixmap(opaque);
    gfx::CloseDisplay();
    EXPECT_FALSE(gfx::ImageOpaque(kept));
    ASSERT_TRUE(gfx::OpenDisplay(W, H, 0, 0));
}

} // namespace
