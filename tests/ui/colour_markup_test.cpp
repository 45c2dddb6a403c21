#include "ui/colour_markup.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace qv {
// Readable failures.
void PrintTo(const MarkupWord& w, std::ostream* os) {
    *os << "{\"" << w.text << "\" line " << w.line << " at (" << w.x << ", " << w.y << ") rgb(" << w.color.r << ", "
        << w.color.g << ", " << w.color.b << ")}";
}
} // namespace qv

namespace {

using namespace qv;
using Words = std::vector<MarkupWord>;

constexpr MarkupArea BOX{265, 212, 15, 265};
constexpr MarkupColor W = MARKUP_WHITE, GOLD = MARKUP_GOLD, GREEN = MARKUP_GREEN, BLUE = MARKUP_PALE_BLUE;

// Fake metrics: every character 10 pixels, a space 5.
int FakeWidth(const std::string& s) {
    int w = 0;
    for (char c : s) w += c == ' ' ? 5 : 10;
    return w;
}

Words Lay(const std::string& text) {
    return Layout_Markup(text, BOX, FakeWidth);
}

TEST(ColourMarkup, MarksColourTheWholeWordTheyStandIn) {
    // Line 0 holds 250 pixels after "in "; "the " (35) would pass 265.
    EXPECT_EQ(Lay("You must place a ^Reagent in the Reagent Slot before attempting to &Mix components."),
              (Words{
                  {"You ", 0, 265, 212, W},
                  {"must ", 0, 300, 212, W},
                  {"place ", 0, 345, 212, W},
                  {"a ", 0, 400, 212, W},
                  {"Reagent ", 0, 415, 212, GOLD},
                  {"in ", 0, 490, 212, W},
                  {"the ", 1, 265, 227, W},
                  {"Reagent ", 1, 300, 227, W},
                  {"Slot ", 1, 375, 227, W},
                  {"before ", 1, 420, 227, W},
                  {"attempting ", 2, 265, 242, W},
                  {"to ", 2, 370, 242, W},
                  {"Mix ", 2, 395, 242, GREEN},
                  {"components.", 3, 265, 257, W},
              }));
    // The later of two marks in a word wins, wherever they stand in it.
    EXPECT_EQ(Lay("a^b&c "), (Words{{"abc ", 0, 265, 212, GREEN}}));
    EXPECT_EQ(Lay("a&b^c "), (Words{{"abc ", 0, 265, 212, GOLD}}));
    EXPECT_EQ(Lay("end^"), (Words{{"end", 0, 265, 212, GOLD}}));
}

TEST(ColourMarkup, LineBreaksCarryTheWordAndTheColour) {
    // "||" leaves line 1 empty; the pale blue words begin line 2.
    EXPECT_EQ(Lay("^This ^object ^is ^trapped! ||*Trap *Name: "), (Words{
                                                                      {"This ", 0, 265, 212, GOLD},
                                                                      {"object ", 0, 310, 212, GOLD},
                                                                      {"is ", 0, 375, 212, GOLD},
                                                                      {"trapped! ", 0, 400, 212, GOLD},
                                                                      {"Trap ", 2, 265, 242, BLUE},
                                                                      {"Name: ", 2, 310, 242, BLUE},
                                                                  }));
    // Two words joined by "|": nothing on line 0, the second right after the first.
    EXPECT_EQ(Lay("AB|CD"), (Words{{"AB", 1, 265, 227, W}, {"CD", 1, 285, 227, W}}));
    // The colour set before "|" holds until a space has ended a word.
    EXPECT_EQ(Lay("^AB|CD EF"), (Words{{"AB", 1, 265, 227, GOLD}, {"CD ", 1, 285, 227, GOLD}, {"EF", 1, 310, 227, W}}));
}

TEST(ColourMarkup, SpacesAndWidths) {
    EXPECT_EQ(Lay("a  b"), (Words{{"a ", 0, 265, 212, W}, {" ", 0, 280, 212, W}, {"b", 0, 285, 212, W}}));
    EXPECT_TRUE(Lay("").empty());
    EXPECT_EQ(Lay("abc"), (Words{{"abc", 0, 265, 212, W}}));
    // 27 characters are 270 pixels: alone, and still on the next line.
    const std::string wide(27, 'w');
    EXPECT_EQ(Lay(wide), (Words{{wide, 1, 265, 227, W}}));
    // 225 pixels stand on the line; "cccc" fits after them (265) but "cccc " does not (270).
    const std::string first = std::string(22, 'a') + " ";
    EXPECT_EQ(Lay(first + "cccc "), (Words{{first, 0, 265, 212, W}, {"cccc ", 1, 265, 227, W}}));
    EXPECT_EQ(Lay(first + "cccc"), (Words{{first, 0, 265, 212, W}, {"cccc", 0, 490, 212, W}}));
    // A word wider than the line is not split and nothing is clipped.
    EXPECT_EQ(Lay("x " + wide + " y"),
              (Words{{"x ", 0, 265, 212, W}, {wide + " ", 1, 265, 227, W}, {"y", 2, 265, 242, W}}));
}

} // namespace
