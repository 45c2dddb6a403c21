// The drawing layer's shortcuts to the same pixels, on the software renderer the tests draw
// with: an opaque picture copied without blending and a picture at no alpha left out give
// the frame the layer gives without them; a drawing limit keeps the pixels of the draws
// inside it, records the calls as asked, and ends at the present.
#include "gfx_fixture.h"

using namespace gfxtest;
namespace gfx = plat::gfx;

namespace {

// A 6 x 6 picture: opaque, or with a soft and a clear column at its right.
plat::PixmapPtr Picture(bool opaque) {
    auto pm = Solid(6, 6, 0xFFC86432u);
    if (!opaque)
        for (int y = 0; y < 6; ++y) {
            pm->At(4, y) = 0x80C86432u;
            pm->At(5, y) = 0x00C86432u;
        }
    return pm;
}

} // namespace

// The frame `draw` gives without the shortcuts and with them, each on the same cleared
// screen in the given colour, alpha and blend.
class Lean : public Screen {
protected:
    template <class Draw>
    std::vector<plat::PixelVector> BothWays(int r, int g, int b, float alpha, gfx::Blend blend, const Draw& draw) {
        std::vector<plat::PixelVector> frames;
        for (const bool lean : {false, true}) {
            gfx::SetLeanDrawing(lean);
            gfx::ResetDrawState();
            gfx::SetClsColor(40, 90, 160);
            gfx::Cls();
            gfx::SetColor(r, g, b);
            gfx::SetAlpha(alpha);
            gfx::SetBlend(blend);
            draw();
            frames.push_back(Frame()->pixels);
        }
        gfx::SetLeanDrawing(true);
        gfx::SetClsColor(0, 0, 0);
        return frames;
    }
};

TEST_F(Lean, ShortcutsGiveTheFrameTheLayerGivesWithoutThem) {
    struct Case {
        bool opaque;
        int r, g, b;
        float alpha;
        gfx::Blend blend;
    } cases[] = {
        {true, 255, 255, 255, 1.0f, gfx::ALPHABLEND},   // copied without blending
        {true, 200, 100, 50, 1.0f, gfx::ALPHABLEND},    // tinted: blended as before
        {true, 255, 255, 255, 0.5f, gfx::ALPHABLEND},   // half alpha: blended
        {false, 255, 255, 255, 1.0f, gfx::ALPHABLEND},  // soft and clear pixels: blended
        {true, 255, 255, 255, 0.0f, gfx::ALPHABLEND},   // no alpha: left out
        {true, 255, 255, 255, 0.001f, gfx::LIGHTBLEND}, // no alpha once a byte: left out
        {true, 255, 255, 255, 1.0f, gfx::LIGHTBLEND},   // added
    };
    for (const Case& c : cases) {
        const auto img = gfx::ImageFromPixmap(Picture(c.opaque));
        const auto frames = BothWays(c.r, c.g, c.b, c.alpha, c.blend, [&] { gfx::DrawImage(img, 10, 10); });
        EXPECT_TRUE(frames[0] == frames[1]) << "opaque " << c.opaque << ", colour " << c.r << ", alpha " << c.alpha;
    }
}

// Rows and columns filled as rectangles, each way round, with and without the last pixel,
// blended and added at half alpha, one of them cut by the viewport: the pixels the point
// lists put down.
TEST_F(Lean, LinesAlongARowOrAColumnGiveThePixelsOfTheirPoints) {
    struct Line {
        float x1, y1, x2, y2;
        bool last;
    } lines[] = {{2, 3, 40, 3, true},  {40, 5, 2, 5, false},     {6, 1, 6, 30, true},   {8, 30, 8, 1, false},
                 {3, 40, 3, 40, true}, {-10, 44, 100, 44, true}, {10, 20, 30, 26, true}};
    for (const gfx::Blend blend : {gfx::ALPHABLEND, gfx::LIGHTBLEND}) {
        const auto frames = BothWays(200, 120, 30, 0.5f, blend, [&] {
            for (const Line& l : lines) gfx::DrawLine(l.x1, l.y1, l.x2, l.y2, l.last);
            gfx::SetViewport(0, 0, 20, 48);
            gfx::DrawLine(0, 46, 63, 46);
            gfx::SetViewport(0, 0, W, H);
        });
        EXPECT_TRUE(frames[0] == frames[1]) << "blend " << static_cast<int>(blend);
        // The lines are there: a pixel of the first row, none past its end.
        EXPECT_NE(frames[1][3 * W + 40], frames[1][3 * W + 41]);
    }
}

TEST_F(Screen, ADrawingLimitKeepsPixelsInsideAndTheCallsAsAsked) {
    const auto img = gfx::ImageFromPixmap(Solid(20, 20, 0xFFFFFFFFu));
    gfx::StartDrawLog();
    gfx::ClearDrawLog();
    gfx::LimitDrawingTo(0, 0, 15, 12);
    gfx::DrawImage(img, 5, 5);
    gfx::DrawRect(30, 30, 4, 4);
    // Both edges of the limit: column 14 and row 11 inside, 15 and 12 outside.
    EXPECT_EQ(Pixel(14, 11) & 0xFFFFFFu, 0xFFFFFFu);
    EXPECT_EQ(Pixel(15, 11) & 0xFFFFFFu, 0u);
    EXPECT_EQ(Pixel(14, 12) & 0xFFFFFFu, 0u);
    EXPECT_EQ(Pixel(31, 31) & 0xFFFFFFu, 0u);
    // The log has the calls with the viewport in force, the whole screen.
    ASSERT_EQ(gfx::DrawLog().size(), 2u);
    EXPECT_EQ(gfx::DrawLog()[0].vp_w, W);
    EXPECT_EQ(gfx::DrawLog()[0].vp_h, H);
    // A clear ignores it.
    gfx::SetClsColor(0, 0, 255);
    gfx::Cls();
    EXPECT_EQ(Pixel(40, 40) & 0xFFFFFFu, 0x0000FFu);
    // Off with the shortcuts, and gone after the present.
    gfx::SetLeanDrawing(false);
    gfx::DrawImage(img, 20, 20);
    EXPECT_EQ(Pixel(30, 30) & 0xFFFFFFu, 0xFFFFFFu);
    gfx::SetLeanDrawing(true);
    gfx::Flip(0);
    gfx::Cls();
    gfx::DrawImage(img, 20, 20);
    EXPECT_EQ(Pixel(30, 30) & 0xFFFFFFu, 0xFFFFFFu);
    gfx::StopDrawLog();
    gfx::SetClsColor(0, 0, 0);
}

TEST_F(Screen, DrawingLimitEndsWhenAsked) {
    const auto img = gfx::ImageFromPixmap(Solid(8, 8, 0xFFFFFFFFu));
    gfx::LimitDrawingTo(0, 0, 4, 4);
    gfx::EndDrawingLimit();
    gfx::DrawImage(img, 10, 10);
    EXPECT_EQ(Pixel(12, 12) & 0xFFFFFFu, 0xFFFFFFu);
}
