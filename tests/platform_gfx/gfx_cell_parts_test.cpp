// A picture cell with transparent margins, a transparent band and a gap inside a row,
// drawn one to one in every blend mode, plain and coloured, over a grey screen: the layer
// copies only the parts of a cell that show where a transparent pixel changes nothing
// (alpha and light blending), and the whole cell where it does (solid and shade). Every
// pixel of the cell's place and of a frame around it is checked against the blend's rule
// worked out here.
#include "gfx_fixture.h"

#include <algorithm>
#include <string>

using namespace gfxtest;
namespace gfx = plat::gfx;

namespace {

constexpr int CW = 12, CH = 10;
constexpr int AT_X = 20, AT_Y = 15;
constexpr int GREY = 100;

struct Rgb {
    int r, g, b;
};

// Rows 0 to 3: columns 2 to 9 red. Rows 4 and 5: nothing. Rows 6 to 9: columns 0 to 3
// green and column 11 blue, with a gap between.
bool Shows(int x, int y, Rgb& c) {
    if (y <= 3 && x >= 2 && x <= 9) return c = {200, 40, 40}, true;
    if (y >= 6 && x <= 3) return c = {40, 200, 40}, true;
    if (y >= 6 && x == 11) return c = {40, 40, 200}, true;
    return false;
}

gfx::ImagePtr Cell() {
    auto pm = plat::CreatePixmap(CW, CH);
    pm->has_alpha = true;
    for (int y = 0; y < CH; ++y)
        for (int x = 0; x < CW; ++x) {
            Rgb c{};
            pm->At(x, y) = Shows(x, y, c) ? 0xFF000000u | static_cast<std::uint32_t>(c.r) << 16 |
                                                static_cast<std::uint32_t>(c.g) << 8 | static_cast<std::uint32_t>(c.b)
                                          : 0u;
        }
    return gfx::ImageFromPixmap(pm, gfx::DEFAULT_IMAGE_FLAGS, "cell");
}

// The screen is cleared grey here; the tests after find it black again.
class CellParts : public Screen {
protected:
    void TearDown() override {
        plat::gfx::SetClsColor(0, 0, 0);
        Screen::TearDown();
    }
};

TEST_F(CellParts, EveryBlendModeGivesItsOwnRuleForEveryPixel) {
    const auto cell = Cell();
    const struct {
        gfx::Blend blend;
        const char* name;
    } blends[] = {
        {gfx::ALPHABLEND, "alpha"}, {gfx::LIGHTBLEND, "light"}, {gfx::SOLIDBLEND, "solid"}, {gfx::SHADEBLEND, "shade"}};
    const Rgb tints[] = {{255, 255, 255}, {128, 255, 64}};
    for (const auto& b : blends)
        for (const Rgb& tint : tints) {
            SCOPED_TRACE(std::string(b.name) + " tint " + std::to_string(tint.r) + "," + std::to_string(tint.g) + "," +
                         std::to_string(tint.b));
            gfx::ResetDrawState();
            gfx::SetClsColor(GREY, GREY, GREY);
            gfx::Cls();
            gfx::SetBlend(b.blend);
            gfx::SetColor(tint.r, tint.g, tint.b);
            gfx::DrawImage(cell, AT_X, AT_Y);
            const auto frame = Frame();
            ASSERT_TRUE(frame);
            for (int y = AT_Y - 2; y < AT_Y + CH + 2; ++y)
                for (int x = AT_X - 2; x < AT_X + CW + 2; ++x) {
                    const int cx = x - AT_X, cy = y - AT_Y;
                    Rgb want{GREY, GREY, GREY};
                    const bool inside = cx >= 0 && cx < CW && cy >= 0 && cy < CH;
                    Rgb c{};
                    const bool shows = inside && Shows(cx, cy, c);
                    // The cell's colour under the tint; a transparent pixel is black.
                    const Rgb t =
                        shows ? Rgb{c.r * tint.r / 255, c.g * tint.g / 255, c.b * tint.b / 255} : Rgb{0, 0, 0};
                    if (inside) {
                        if (b.blend == gfx::SOLIDBLEND) want = t;
                        if (b.blend == gfx::SHADEBLEND) want = {t.r * GREY / 255, t.g * GREY / 255, t.b * GREY / 255};
                        if (shows && b.blend == gfx::ALPHABLEND) want = t;
                        if (shows && b.blend == gfx::LIGHTBLEND)
                            want = {std::min(255, GREY + t.r), std::min(255, GREY + t.g), std::min(255, GREY + t.b)};
                    }
                    ASSERT_TRUE(Near(frame->At(x, y), want.r, want.g, want.b)) << "at " << cx << ", " << cy;
                }
        }
}

} // namespace
