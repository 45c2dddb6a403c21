// The text ink: which texts' ink shows in a presented frame, and where two show on one
// pixel, found from the glyphs' pixels as they are drawn and from what later draws hide.
#include "gfx_fixture.h"

#include <algorithm>
#include <string>

using namespace gfxtest;
namespace gfx = plat::gfx;

namespace {

const char* const kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class TextInk : public Screen {
protected:
    void SetUp() override {
        Screen::SetUp();
        gfx::SetImageFont(nullptr);
        gfx::StartTextInk();
    }
    void TearDown() override {
        gfx::StopTextInk();
        gfx::SetImageFont(nullptr);
        Screen::TearDown();
    }
    static const gfx::FrameInk& Present() {
        gfx::Flip(0);
        return gfx::LastFrameInk();
    }
};

} // namespace

// The built-in font's "4" inks 20 pixels, in columns 1 to 6 and rows 4 to 13 of its cell
// (its picture is drawn out in the font's own test).
TEST_F(TextInk, ABuiltinGlyphMarksItsOwnPixels) {
    gfx::SetOrigin(2, 1);
    gfx::DrawText("4", 3, 5);
    const gfx::FrameInk& ink = Present();
    ASSERT_EQ(ink.texts.size(), 1u);
    const gfx::InkedText& t = ink.texts[0];
    EXPECT_EQ(t.text, "4");
    EXPECT_EQ(t.pixels, 20);
    EXPECT_EQ(t.x, 5);
    EXPECT_EQ(t.y, 6);
    EXPECT_EQ(t.left, 6);
    EXPECT_EQ(t.right, 12);
    EXPECT_EQ(t.top, 10);
    EXPECT_EQ(t.bottom, 20);
    EXPECT_TRUE(ink.clashes.empty());
}

// A smooth face at a fractional place: the marks are the frame's own pixels of half
// strength or more, white on black, and the text is found the same with the frame left
// undrawn. A sharp face scaled up: the display's stretch may put a glyph a pixel off the
// edge rule the marks follow, no more.
TEST_F(TextInk, TheMarksAreThePixelsTheFrameShows) {
    auto smooth = gfx::LoadImageFont(kFont, 15);
    auto sharp = gfx::LoadImageFont(kFont, 11, 0);
    ASSERT_TRUE(smooth && sharp);
    for (const float scale : {1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        gfx::SetImageFont(scale == 1.0f ? smooth : sharp);
        gfx::Cls();
        gfx::SetScale(scale, scale);
        gfx::DrawText("Agy", 4.4f, 3.6f);
        auto frame = Frame();
        ASSERT_TRUE(frame);
        int pixels = 0, left = W, right = 0, top = H, bottom = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (Red(frame->At(x, y)) >= 127) { // the blend rounds half of white down a step
                    ++pixels;
                    left = std::min(left, x), right = std::max(right, x + 1);
                    top = std::min(top, y), bottom = std::max(bottom, y + 1);
                }
        ASSERT_GT(pixels, 20);
        const gfx::FrameInk ink = Present();
        ASSERT_EQ(ink.texts.size(), 1u);
        const int off = scale == 1.0f ? 0 : 1;
        EXPECT_NEAR(ink.texts[0].pixels, pixels, off * pixels / 20);
        EXPECT_NEAR(ink.texts[0].left, left, off);
        EXPECT_NEAR(ink.texts[0].right, right, off);
        EXPECT_NEAR(ink.texts[0].top, top, off);
        EXPECT_NEAR(ink.texts[0].bottom, bottom, off);

        gfx::SetRasterEnabled(false);
        gfx::Cls();
        gfx::DrawText("Agy", 4.4f, 3.6f);
        const gfx::FrameInk unrastered = Present();
        gfx::SetRasterEnabled(true);
        ASSERT_EQ(unrastered.texts.size(), 1u);
        EXPECT_EQ(unrastered.texts[0].pixels, pixels);
    }
}

// "44" is one text; "4" drawn over its second cell clashes with it on all 20 pixels of the
// glyph; the same string a pixel or two off is its shadow, three pixels off another text.
TEST_F(TextInk, TextsOverTextsClashUnlessTheyAreTheirOwnShadow) {
    gfx::DrawText("44", 0, 0);
    gfx::DrawText("4", 8, 0);
    {
        const gfx::FrameInk& ink = Present();
        ASSERT_EQ(ink.texts.size(), 2u);
        ASSERT_EQ(ink.clashes.size(), 1u);
        EXPECT_EQ(ink.clashes[0].first, 0u);
        EXPECT_EQ(ink.clashes[0].second, 1u);
        EXPECT_EQ(ink.clashes[0].pixels, 20);
        EXPECT_EQ(ink.clashes[0].x, 8 + 5); // row 4 of the glyph has its one pixel in column 5
        EXPECT_EQ(ink.clashes[0].y, 4);
    }
    struct Case {
        int dx, dy;
        bool clash;
    };
    for (const Case c : {Case{1, 1, false}, Case{2, -2, false}, Case{0, 2, false}, Case{3, 0, true}, Case{0, -3, true},
                         Case{2, 3, true}}) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        gfx::Cls();
        gfx::SetColor(0, 0, 0);
        gfx::DrawText("44", 20.0f + c.dx, 20.0f + c.dy);
        gfx::SetColor(255, 255, 255);
        gfx::DrawText("44", 20, 20);
        const gfx::FrameInk& ink = Present();
        EXPECT_EQ(ink.texts.size(), c.clash ? 2u : 1u);
        EXPECT_EQ(ink.clashes.size(), c.clash ? 1u : 0u);
    }
}

// A text under a box: what the box hides no longer shows, and the box's own text over it is
// no clash. What leaves the text to be read (a veil under half, added light, a picture's
// clear pixels) hides nothing.
TEST_F(TextInk, WhatALaterDrawHidesNoLongerShows) {
    auto opaque = gfx::ImageFromPixmap(Solid(16, 16, 0xFF204060u));
    auto clear = gfx::ImageFromPixmap(Solid(16, 16, 0x00FFFFFFu));
    ASSERT_TRUE(opaque && clear);
    struct Case {
        const char* what;
        bool hides;
        void (*draw)(const gfx::ImagePtr& opaque, const gfx::ImagePtr& clear);
    };
    const Case cases[] = {
        {"a solid box", true, [](const gfx::ImagePtr&, const gfx::ImagePtr&) { gfx::DrawRect(0, 0, 16, 16); }},
        {"a box at alpha 0.6", true,
         [](const gfx::ImagePtr&, const gfx::ImagePtr&) {
             gfx::SetAlpha(0.6f);
             gfx::DrawRect(0, 0, 16, 16);
         }},
        {"a veil at alpha 0.4", false,
         [](const gfx::ImagePtr&, const gfx::ImagePtr&) {
             gfx::SetAlpha(0.4f);
             gfx::DrawRect(0, 0, 16, 16);
         }},
        {"added light", false,
         [](const gfx::ImagePtr&, const gfx::ImagePtr&) {
             gfx::SetBlend(gfx::LIGHTBLEND);
             gfx::DrawRect(0, 0, 16, 16);
         }},
        {"an opaque picture", true, [](const gfx::ImagePtr& o, const gfx::ImagePtr&) { gfx::DrawImage(o, 0, 0); }},
        {"an opaque picture, drawn before", true,
         [](const gfx::ImagePtr& o, const gfx::ImagePtr&) {
             // Its pixels have gone to the display: the display's copy is read.
             gfx::DrawImage(o, 40, 30);
             gfx::DrawImage(o, 0, 0);
         }},
        {"a clear picture", false, [](const gfx::ImagePtr&, const gfx::ImagePtr& c) { gfx::DrawImage(c, 0, 0); }},
        {"a picture beside it", false, [](const gfx::ImagePtr& o, const gfx::ImagePtr&) { gfx::DrawImage(o, 17, 0); }},
        {"the screen cleared", true, [](const gfx::ImagePtr&, const gfx::ImagePtr&) { gfx::Cls(0, 0, 8, 16); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gfx::Cls();
        gfx::DrawText("4", 0, 0);
        c.draw(opaque, clear);
        gfx::ResetDrawState();
        gfx::DrawText("4", 4, 0);
        const gfx::FrameInk& ink = Present();
        EXPECT_EQ(ink.clashes.size(), c.hides ? 0u : 1u);
        EXPECT_EQ(ink.texts.size(), c.hides ? 1u : 2u);
    }
}

// A frame that draws nothing new still shows what the one before left; a clear takes it all.
TEST_F(TextInk, InkStaysFromFrameToFrameUntilCovered) {
    gfx::DrawText("4", 0, 0);
    EXPECT_EQ(Present().texts.size(), 1u);
    gfx::DrawText("4", 3, 0);
    EXPECT_EQ(Present().clashes.size(), 1u);
    EXPECT_EQ(Present().clashes.size(), 1u);
    gfx::Cls();
    EXPECT_TRUE(Present().texts.empty());
}
