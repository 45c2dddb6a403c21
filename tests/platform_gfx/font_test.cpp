// Image fonts from a TrueType file: metrics and drawing.
#include "gfx_fixture.h"

using namespace gfxtest;
namespace gfx = plat::gfx;

namespace {
const char* const kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

TEST(Fonts, TextWidthIsTheSumOfGlyphAdvances) {
    auto font = gfx::LoadImageFont(kFont, 14);
    ASSERT_NE(font, nullptr);
    gfx::SetImageFont(font);
    const std::string texts[] = {"Hello, World", "iiii", "WWWW", "caf\xe9 \xc6gir", ""};
    for (const std::string& t : texts) {
        int sum = 0;
        for (unsigned char c : t) sum += gfx::GlyphAdvance(font, c);
        EXPECT_EQ(gfx::TextWidth(t), sum) << t;
    }
    EXPECT_GT(gfx::TextWidth("WWWW"), gfx::TextWidth("iiii"));
    EXPECT_GT(gfx::GlyphAdvance(font, ' '), 0);
    EXPECT_GT(gfx::GlyphAdvance(font, 0xE9), 0); // Latin-1 letters have glyphs
    EXPECT_EQ(gfx::GlyphAdvance(font, '\n'), 0);
    EXPECT_EQ(gfx::GlyphAdvance(font, 0x85), 0); // a control code has none
    EXPECT_EQ(gfx::TextHeight("x"), gfx::FontHeight(font));
    EXPECT_GE(gfx::FontHeight(font), 14);
    EXPECT_LE(gfx::FontHeight(font), 20);
    // A bigger size is wider.
    auto big = gfx::LoadImageFont(kFont, 28);
    ASSERT_NE(big, nullptr);
    EXPECT_GT(gfx::GlyphAdvance(big, 'W'), gfx::GlyphAdvance(font, 'W'));
    auto bold = gfx::LoadImageFont(kFont, 14, gfx::SMOOTHFONT | gfx::BOLDFONT);
    ASSERT_NE(bold, nullptr);
    EXPECT_GE(gfx::GlyphAdvance(bold, 'W'), gfx::GlyphAdvance(font, 'W'));
    EXPECT_EQ(gfx::LoadImageFont(kFont, 0), nullptr);
    gfx::SetImageFont(nullptr);
    EXPECT_EQ(gfx::TextWidth("Hello"), 0);
    EXPECT_EQ(gfx::TextHeight("Hello"), 0);
}

// A bitmap font with one strike of 10 pixels: FreeType accepts it at that size only.
constexpr const char* kBitmapFont = R"(STARTFONT 2.1
FONT -qv-test-medium-r-normal--10-100-75-75-c-60-iso10646-1
SIZE 10 75 75
FONTBOUNDINGBOX 6 10 0 -2
STARTPROPERTIES 5
PIXEL_SIZE 10
FONT_ASCENT 8
FONT_DESCENT 2
CHARSET_REGISTRY "ISO10646"
CHARSET_ENCODING "1"
ENDPROPERTIES
CHARS 1
STARTCHAR A
ENCODING 65
SWIDTH 600 0
DWIDTH 6 0
BBX 6 10 0 -2
BITMAP
00
30
48
84
84
FC
84
84
00
00
ENDCHAR
ENDFONT
)";

TEST(Fonts, FaceWithFixedSizesTakesTheLargestAcceptedSizeBelow) {
    qvtest::TempDir dir;
    qvtest::WriteFile(dir / "strike10.bdf", kBitmapFont);
    const auto exact = gfx::LoadImageFont(dir / "strike10.bdf", 10, 0);
    ASSERT_NE(exact, nullptr);
    EXPECT_EQ(gfx::GlyphAdvance(exact, 'A'), 6);
    for (int asked : {11, 16, 40}) {
        const auto font = gfx::LoadImageFont(dir / "strike10.bdf", asked, 0);
        ASSERT_NE(font, nullptr) << asked;
        EXPECT_EQ(gfx::FontHeight(font), gfx::FontHeight(exact)) << asked;
        EXPECT_EQ(gfx::GlyphAdvance(font, 'A'), 6) << asked;
    }
    EXPECT_EQ(gfx::LoadImageFont(dir / "strike10.bdf", 9, 0), nullptr) << "no accepted size from 9 down";
}

TEST_F(Screen, TextDrawsInsideItsBoxInTheDrawingColour) {
    gfx::DrawText("Hello", 2, 3); // no font: nothing
    EXPECT_TRUE(Lit(*Frame()).empty());
    for (int style : {static_cast<int>(gfx::SMOOTHFONT), 0}) {
        SCOPED_TRACE(style);
        auto font = gfx::LoadImageFont(kFont, 16, style);
        ASSERT_NE(font, nullptr);
        gfx::SetImageFont(font);
        gfx::Cls();
        gfx::SetColor(255, 0, 0);
        gfx::DrawText("Hello", 2, 3);
        const int w = gfx::TextWidth("Hello"), h = gfx::TextHeight("Hello");
        auto frame = Frame();
        const auto lit = Lit(*frame);
        EXPECT_GT(lit.size(), 40u);
        int max_red = 0;
        for (auto [x, y] : lit) {
            EXPECT_TRUE(x >= 2 && x < 2 + w && y >= 3 && y < 3 + h) << x << "," << y;
            EXPECT_EQ(frame->At(x, y) & 0x00FFFF, 0u); // only red
            max_red = std::max(max_red, Red(frame->At(x, y)));
        }
        EXPECT_EQ(max_red, 255);
        // Half alpha halves the brightest pixel.
        gfx::Cls();
        gfx::SetAlpha(0.5f);
        gfx::DrawText("Hello", 2, 3);
        max_red = 0;
        for (auto [x, y] : Lit(*Frame())) max_red = std::max(max_red, Red(Frame()->At(x, y)));
        EXPECT_NEAR(max_red, 128, 2);
        gfx::SetAlpha(1);
        // Light blending adds the text to what is there instead of covering it.
        gfx::SetColor(100, 100, 100);
        gfx::DrawRect(0, 0, W, H);
        gfx::SetBlend(gfx::LIGHTBLEND);
        gfx::SetColor(0, 0, 255);
        gfx::DrawText("Hello", 2, 3);
        int max_blue = 0;
        const auto added = Frame();
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const std::uint32_t px = added->At(x, y);
                EXPECT_EQ(Red(px), 100) << x << "," << y;
                max_blue = std::max(max_blue, Blue(px));
            }
        EXPECT_EQ(max_blue, 255);
        gfx::SetBlend(gfx::ALPHABLEND);
    }
    gfx::SetImageFont(nullptr);
}
