// Pictures drawn under a colour on the software renderer, which go through tinted copies of
// their cells: each channel is the picture's times the colour over 255, rounded down, as
// SDL's own tinting gives it; a copy serves only its own colour and picture; and every draw
// keeps its colour when more copies are made in a frame than their texture holds.
#include "gfx_fixture.h"

using namespace gfxtest;
namespace gfx = plat::gfx;

namespace {

std::uint32_t Rgb(int r, int g, int b) {
    return 0xFF000000u | static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(g) << 8 |
           static_cast<std::uint32_t>(b);
}

// Draws an opaque 4 x 4 cell of one colour in a drawing colour over black, both ways, and
// gives the pixel drawn with the copies and the one SDL tinted.
std::pair<std::uint32_t, std::uint32_t> BothWays(std::uint32_t cell, int r, int g, int b) {
    const auto img = gfx::ImageFromPixmap(Solid(4, 4, cell));
    std::pair<std::uint32_t, std::uint32_t> got;
    for (const bool copies : {true, false}) {
        gfx::SetTintedCopies(copies);
        gfx::Cls();
        gfx::SetColor(r, g, b);
        gfx::DrawImage(img, 8, 8);
        const auto px = gfx::GrabPixmap(9, 9, 1, 1);
        (copies ? got.first : got.second) = px ? px->At(0, 0) & 0xFFFFFFu : 0xFFFFFFFFu;
    }
    gfx::SetTintedCopies(true);
    return got;
}

} // namespace

TEST_F(Screen, TintedCopiesGiveEachChannelTimesTheColourOver255RoundedDown) {
    struct Case {
        int c[3];    // the cell's red, green, blue
        int m[3];    // the drawing colour
        int want[3]; // worked out by hand: c * m / 255, rounded down
    } cases[] = {
        {{200, 128, 1}, {100, 128, 254}, {78, 64, 0}},    // 78.4, 64.25, 0.996
        {{255, 255, 255}, {1, 254, 0}, {1, 254, 0}},      // the colour itself over white
        {{255, 17, 0}, {255, 15, 255}, {255, 1, 0}},      // 17 * 15 = 255: exactly one
        {{16, 17, 51}, {15, 15, 5}, {0, 1, 1}},           // 240 / 255 and 255 / 255
        {{0, 25, 50}, {155, 140, 130}, {0, 13, 25}},      // night over a warm light
        {{106, 90, 120}, {254, 254, 254}, {105, 89, 119}} // just under white
    };
    for (const Case& c : cases) {
        const auto [own, sdl] = BothWays(Rgb(c.c[0], c.c[1], c.c[2]), c.m[0], c.m[1], c.m[2]);
        const std::uint32_t want = Rgb(c.want[0], c.want[1], c.want[2]) & 0xFFFFFFu;
        EXPECT_EQ(own, want) << c.c[0] << " " << c.c[1] << " " << c.c[2];
        EXPECT_EQ(sdl, want) << "SDL's own tint";
    }
}

TEST_F(Screen, TintedCopiesLeaveTransparentPixelsAndBlendTheRestAsSdlDoes) {
    // A cell of every alpha from 0 to 255 in steps, over a grey background.
    auto pm = plat::CreatePixmap(32, 1);
    for (int x = 0; x < 32; ++x) pm->At(x, 0) = static_cast<std::uint32_t>(x * 255 / 31) << 24 | 0xC86432u;
    const auto img = gfx::ImageFromPixmap(pm);
    plat::PixmapPtr drawn[2];
    for (const bool copies : {true, false}) {
        gfx::SetTintedCopies(copies);
        gfx::SetColor(90, 90, 90);
        gfx::SetBlend(gfx::ALPHABLEND);
        gfx::DrawRect(0, 0, W, H);
        gfx::SetColor(100, 200, 50);
        gfx::DrawImage(img, 0, 4);
        drawn[copies ? 0 : 1] = gfx::GrabPixmap(0, 4, 32, 1);
    }
    gfx::SetTintedCopies(true);
    ASSERT_TRUE(drawn[0] && drawn[1]);
    EXPECT_EQ(drawn[0]->At(0, 0) & 0xFFFFFFu, 0x5A5A5Au); // alpha 0: the background
    // Opaque: (200, 100, 50) times (100, 200, 50) over 255 is (78, 78, 9).
    EXPECT_EQ(drawn[0]->At(31, 0) & 0xFFFFFFu, Rgb(78, 78, 9) & 0xFFFFFFu);
    for (int x = 0; x < 32; ++x)
        EXPECT_TRUE(
            Near(drawn[0]->At(x, 0), Red(drawn[1]->At(x, 0)), Green(drawn[1]->At(x, 0)), Blue(drawn[1]->At(x, 0)), 2))
            << x;
}

TEST_F(Screen, ACopyServesOnlyItsOwnColourAndPicture) {
    auto img = gfx::ImageFromPixmap(Solid(4, 4, Rgb(200, 200, 200)));
    gfx::SetColor(255, 0, 0);
    gfx::DrawImage(img, 0, 0);
    gfx::SetColor(0, 0, 255);
    gfx::DrawImage(img, 10, 0);
    gfx::SetColor(255, 0, 0);
    gfx::DrawImage(img, 20, 0); // the first copy again
    EXPECT_EQ(Pixel(1, 1) & 0xFFFFFFu, Rgb(200, 0, 0) & 0xFFFFFFu);
    EXPECT_EQ(Pixel(11, 1) & 0xFFFFFFu, Rgb(0, 0, 200) & 0xFFFFFFu);
    EXPECT_EQ(Pixel(21, 1) & 0xFFFFFFu, Rgb(200, 0, 0) & 0xFFFFFFu);
    // New pixels for the same picture: its texture is made again, and no copy of the old
    // pixels is drawn, whatever place the new texture takes.
    for (int round = 0; round < 3; ++round) {
        const int v = 100 + 50 * round;
        img->cells[0] = Solid(4, 4, Rgb(v, v, v));
        img->Invalidate();
        gfx::DrawImage(img, 30, 0);
        EXPECT_EQ(Pixel(31, 1) & 0xFFFFFFu, Rgb(v, 0, 0) & 0xFFFFFFu) << v;
    }
    // White and a faded draw are SDL's own to draw.
    gfx::SetColor(255, 255, 255);
    gfx::DrawImage(img, 40, 0);
    EXPECT_EQ(Pixel(41, 1) & 0xFFFFFFu, Rgb(200, 200, 200) & 0xFFFFFFu);
}

TEST(TintedCopies, EveryDrawKeepsItsColourWhenAFrameMakesMoreCopiesThanTheirTextureHolds) {
    ASSERT_TRUE(gfx::OpenDisplay(800, 600, 0, 0));
    gfx::SetRasterEnabled(true);
    gfx::ResetDrawState();
    gfx::Cls();
    // Five copies of 512 x 512 in five colours: the fifth fills the copies' texture past
    // its end. Each draw lies further right and lower, and leaves a strip of its own.
    const auto img = gfx::ImageFromPixmap(Solid(512, 512, Rgb(255, 255, 255)));
    const int colours[5][3] = {{250, 0, 0}, {0, 250, 0}, {0, 0, 250}, {250, 250, 0}, {0, 250, 250}};
    for (int i = 0; i < 5; ++i) {
        gfx::SetColor(colours[i][0], colours[i][1], colours[i][2]);
        gfx::DrawImage(img, static_cast<float>(i * 60), static_cast<float>(i * 10));
    }
    // And two more with the first colours again, to the right of them all.
    for (int i = 0; i < 2; ++i) {
        gfx::SetColor(colours[i][0], colours[i][1], colours[i][2]);
        gfx::DrawImage(img, static_cast<float>(700 + i * 50), 0);
    }
    const auto frame = gfx::GrabPixmap(0, 0, 800, 600);
    ASSERT_TRUE(frame);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(frame->At(i * 60 + 30, i * 10 + 300) & 0xFFFFFFu,
                  Rgb(colours[i][0], colours[i][1], colours[i][2]) & 0xFFFFFFu)
            << i;
    EXPECT_EQ(frame->At(710, 5) & 0xFFFFFFu, Rgb(250, 0, 0) & 0xFFFFFFu);
    EXPECT_EQ(frame->At(760, 5) & 0xFFFFFFu, Rgb(0, 250, 0) & 0xFFFFFFu);
    gfx::CloseDisplay();
}
