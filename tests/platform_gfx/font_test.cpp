// Image fonts from a TrueType file, and the built-in font: metrics and drawing.
#include "gfx_fixture.h"

#include <algorithm>
#include <cctype>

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
    // With no image font the built-in font measures: 8 pixels a byte, 16 high.
    gfx::SetImageFont(nullptr);
    EXPECT_EQ(gfx::TextWidth("Hello"), 40);
    EXPECT_EQ(gfx::TextWidth("caf\xe9\x01"), 40); // a Latin-1 letter and a control code are a cell each
    EXPECT_EQ(gfx::TextWidth(""), 0);
    EXPECT_EQ(gfx::TextHeight("Hello"), 16);
    EXPECT_EQ(gfx::TextHeight(""), 16);
}

// The built-in font: the console font's "4" and "g" (its descender reaches the cell's last
// row), drawn cell after cell from the text's top-left corner in the drawing colour.
TEST_F(Screen, BuiltinFontDrawsFixedCellsWhenNoImageFontIsSelected) {
    constexpr const char* kFour[16] = {"........", "........", "........", "........", ".....#..", "....##..",
                                       "...#.#..", "..#..#..", ".#...#..", ".#...#..", ".######.", ".....#..",
                                       ".....#..", ".....#..", "........", "........"};
    constexpr const char* kG[16] = {"........", "........", "........", "........", "........", "......#.",
                                    "..###.#.", ".#...#..", ".#...#..", ".#...#..", "..###...", "..#.....",
                                    "..####..", ".#....#.", ".#....#.", "..####.."};
    gfx::SetImageFont(nullptr);
    gfx::SetColor(200, 100, 50);
    gfx::DrawText("4 g", 3, 5); // the space is a blank cell between them
    const auto frame = Frame();
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            bool ink = false;
            if (y >= 5 && y < 21 && x >= 3 && x < 11) ink = kFour[y - 5][x - 3] == '#';
            if (y >= 5 && y < 21 && x >= 19 && x < 27) ink = kG[y - 5][x - 19] == '#';
            if (ink)
                EXPECT_TRUE(Near(frame->At(x, y), 200, 100, 50, 0)) << x << "," << y;
            else
                EXPECT_EQ(frame->At(x, y) & 0xFFFFFF, 0u) << x << "," << y;
        }
}

// Every printable Latin-1 character has a glyph of its own: only the two spaces are blank,
// and no two letters or digits of ASCII look alike.
TEST_F(Screen, BuiltinFontHasAGlyphForEveryPrintableLatin1Character) {
    gfx::SetImageFont(nullptr);
    std::vector<std::string> looks;
    for (int c = 0x20; c < 0x100; ++c) {
        if (c >= 0x7F && c < 0xA0) continue;
        gfx::Cls();
        gfx::DrawText(std::string(1, static_cast<char>(c)), 0, 0);
        const auto cell = gfx::GrabPixmap(0, 0, 8, 16);
        ASSERT_NE(cell, nullptr);
        std::string look;
        for (std::uint32_t px : cell->pixels) look += (px & 0xFFFFFF) ? '#' : '.';
        const bool blank = look.find('#') == std::string::npos;
        EXPECT_EQ(blank, c == 0x20 || c == 0xA0) << c;
        EXPECT_TRUE(Lit(*Frame()).size() == static_cast<std::size_t>(std::count(look.begin(), look.end(), '#')))
            << "character " << c << " draws outside its cell";
        if (std::isalnum(c) && c < 0x80) looks.push_back(look);
    }
    std::sort(looks.begin(), looks.end());
    EXPECT_EQ(std::adjacent_find(looks.begin(), looks.end()), looks.end());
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
