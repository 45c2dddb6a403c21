/*
 * Pins down the edge cases of small free functions: bit access, one-decimal rounding, dice, text
 * to number, and the shaded frame drawn round a rectangle. Most tests are tables of input and
 * expected result, and none relies on another. The dice and shading tests work on global state,
 * the random source and the display, so they set it up themselves before calling.
 */
#include "shell/framework/tw_framework.h"

#include "platform/gfx.h"
#include "platform/sys.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using namespace qv;

// Bit 31 is the sign bit, yet CheckBit must answer 1 for it, not -1. Number 34 wraps to 2, which
// is the bit set in 0x4.
TEST(Bits, BitNumberTakenModulo32) {
    const int v = static_cast<int>(0x80000001u);
    EXPECT_EQ(CheckBit(v, 32), CheckBit(v, 0));
    EXPECT_EQ(CheckBit(v, -1), CheckBit(v, 31));
    EXPECT_EQ(CheckBit(v, 31), 1);
    EXPECT_EQ(CheckBit(v, 1), 0);
    EXPECT_EQ(CheckBit(0x4, 34), 1);
}

TEST(Bits, SettersChangeTheCallersVariable) {
    int v = 0;
    SetBit(v, 31);
    EXPECT_EQ(v, std::numeric_limits<int>::min());
    int w = 0x5a;
    ToggleBit(w, 7);
    ToggleBit(w, 7);
    EXPECT_EQ(w, 0x5a);
    ClearBit(w, 0);
    EXPECT_EQ(w, 0x5a);
    // 33 wraps to bit 1, so 0x5a loses 2 and becomes 0x58; below, -32 wraps to bit 0 and gives
    // 0x59.
    ClearBit(w, 33);
    EXPECT_EQ(w, 0x58);
    SetBit(w, -32);
    EXPECT_EQ(w, 0x59);
}

// Negative numbers and NaN give "0.0". Printing with "%.1f" is no substitute: 0.15 and 0.95 are
// stored slightly low and 1.25 is an exact tie, so it would print 0.1, 0.9 and 1.2. Yet 9.95 and
// 4.35, also stored low, do go down here.
TEST(Round, OneDecimalHalfUpOnHundredths) {
    const struct {
        double in;
        const char* out;
    } cases[] = {
        {0, "0.0"},     {0.049, "0.0"}, {-3.2, "0.0"},    {std::nan(""), "0.0"}, {0.05, "0.1"},
        {0.94, "0.9"},  {0.95, "1.0"},  {1.25, "1.3"},    {3.14, "3.1"},         {2.96, "3.0"},
        {9.96, "10.0"}, {12, "12.0"},   {99.95, "100.0"}, {123.45, "123.5"},     {9.95, "9.9"},
        {4.35, "4.3"},  {2.95, "3.0"},  {0.15, "0.2"},    {2.949, "2.9"},
    };
    // Qualified to keep the call apart from the round that cmath brings in.
    for (const auto& c : cases) EXPECT_EQ(qv::round(c.in), c.out) << c.in;
}

TEST(RollDice, DrawsOneNumberPerDie) {
    {
        // A count of zero or less must not draw at all, or later rolls would shift along the
        // random sequence.
        plat::sys::ScriptedRandom rng({4, 4, 4});
        EXPECT_EQ(RollDice(0, 1, 6), 0);
        EXPECT_EQ(RollDice(-2, 1, 6), 0);
        EXPECT_TRUE(rng.Asked().empty());
    }
    {
        plat::sys::ScriptedRandom rng;
        EXPECT_EQ(RollDice(4, 5, 5), 20);
        EXPECT_EQ(rng.Asked().size(), 4u);
    }
    plat::sys::SeedRnd(7);
    for (int i = 0; i < 200; ++i) {
        // The bounds are given high first; three dice must still total 3 to 18.
        const int v = RollDice(3, 6, 1);
        EXPECT_GE(v, 3);
        EXPECT_LE(v, 18);
    }
}

// Blanks, then a sign, then "$" for hex or "%" for binary; reading stops at the first character
// that is no digit of that base, so "%102" is binary 10, or 2. Overflow wraps: 4294967297 is 2^32
// + 1 and gives 1.
TEST(TextToNumber, IntegerRule) {
    const struct {
        const char* in;
        int out;
    } cases[] = {
        {"12", 12},       {"12abc", 12}, {"abc", 0},  {"-5", -5},        {"$1f", 31},       {"$1F", 31},
        {"%101", 5},      {"7.9", 7},    {"", 0},     {"+", 0},          {"  \t-42 ", -42}, {"2H m", 2},
        {"IC_RANDOM", 0}, {"-$10", -16}, {"%102", 2}, {"4294967297", 1}, {"+8", 8},
    };
    for (const auto& c : cases) EXPECT_EQ(ToInt(c.in), c.out) << c.in;
}

// Unlike strtod, this rule takes neither hex nor "inf"; both give 0.
TEST(TextToNumber, DecimalRule) {
    const struct {
        const char* in;
        double out;
    } cases[] = {
        {"2.5", 2.5}, {"LBS", 0.0},  {" -1.25e1x", -12.5}, {".5", 0.5},
        {"7", 7.0},   {"0x10", 0.0}, {"inf", 0.0},         {"", 0.0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(ToDouble(c.in), c.out) << c.in;
}

TEST(GuiShade, RingsBlendEachPixelOnceAndResetTheState) {
    using namespace plat::gfx;
    ASSERT_TRUE(OpenDisplay(200, 100, 0, 0));
    ResetDrawState();
    SetClsColor(255, 255, 255);
    Cls();
    // Colour and alpha start away from white and 1, so the checks after the call can tell that
    // GUI_SHADE reset them.
    SetColor(10, 200, 30);
    SetAlpha(0.3f);
    GUI_SHADE(100, 50, 9, 4);
    int r, g, b;
    GetColor(r, g, b);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 255);
    EXPECT_EQ(b, 255);
    EXPECT_FLOAT_EQ(GetAlpha(), 1.0f);
    auto pm = GrabPixmap(0, 0, 200, 100);
    ASSERT_TRUE(pm);
    // Count pixels by their shade: each ring darkens white by its own alpha exactly once.
    auto count_level = [&](float a) {
        const int expect = static_cast<int>(255 * (1 - a) + 0.5f);
        int n = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x) {
                const int red = (ReadPixel(*pm, x, y) >> 16) & 0xff;
                if (std::abs(red - expect) <= 2) ++n;
            }
        return n;
    };
    // A ring one pixel wide round a 10 by 5 block has 12 x 7 - 50 = 34 pixels; the fifth ring out
    // has 20 x 15 - 18 x 13 = 66. A corner blended twice would be darker and drop out of its
    // count.
    EXPECT_EQ(count_level(0.7f), 34);
    EXPECT_EQ(count_level(0.06f), 66);
    // Inside the rectangle nothing is drawn.
    EXPECT_EQ(ReadPixel(*pm, 104, 52) & 0xffffff, 0xffffffu);
    CloseDisplay();
}

} // namespace
