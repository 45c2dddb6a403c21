// The wrap of the conversation screen in the real GameFont: lines, the empty first line
// that ends a conversation, the 330-pixel edge, the places of the response area and its
// boxes, and the portraits' slide.
#include "dialogue/conversation.h"
#include "dialogue/tree/branch.h"
#include "dialogue/tree/layout.h"
#include "platform/fs.h"
#include "platform/gfx.h"
#include "platform/stream.h"
#include "shell/startup_assets.h"
#include "tests/support/game_test.h"
#include "tests/support/modal_display.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;
namespace gfx = plat::gfx;

class LayoutTest : public qvtest::GameTest {
protected:
    LayoutTest() {
        EXPECT_TRUE(GameFont) << "the text font is copied by the build";
        gfx::SetImageFont(GameFont);
    }
    static TStepLayout Lay(std::vector<std::string> texts) {
        return Layout_Step(texts, [](const std::string& s) { return gfx::TextWidth(s); });
    }
    // A word of the letters that makes `before` + word exactly `width` pixels wide.
    static std::string WordFor(const std::string& before, int width) {
        for (int ms = 0; ms < 60; ++ms)
            for (int is = 0; is < 60; ++is) {
                const std::string w =
                    std::string(static_cast<std::size_t>(ms), 'm') + std::string(static_cast<std::size_t>(is), 'i');
                if (gfx::TextWidth(before + w) == width) return w;
            }
        ADD_FAILURE() << "no word of width " << width;
        return "";
    }
    qvtest::ModalDisplay display_{"Big_Text_Window.png"};
};

TEST_F(LayoutTest, LinesOfTheStatement) {
    const TStepLayout t = Lay({"word\n\nword"});
    EXPECT_EQ(t.Line(1), "word");
    EXPECT_EQ(t.Line(2), "");
    EXPECT_EQ(t.Line(3), "word");
    EXPECT_EQ(t.S, 5) << "three lines and the empty line after the statement";
    EXPECT_FALSE(t.Ends_At_Once());
    // Lines keep their trailing spaces; runs of spaces stay.
    EXPECT_EQ(Lay({"a  b"}).Line(1), "a  b");
    const std::string wide(80, 'm');
    const struct {
        const char* what;
        std::string statement;
        bool ends;
    } rows[] = {
        {"a leading line feed", "\nHello", true},
        {"an empty statement", "", true},
        {"a first word over 330 pixels", wide + " and more", true},
        {"a long word second", "Hi " + wide, false},
        {"one line feed at the end", "Hi\n", false},
    };
    for (const auto& r : rows) EXPECT_EQ(Lay({r.statement}).Ends_At_Once(), r.ends) << r.what;
    // A word without spaces wider than the line stands alone and whole.
    const TStepLayout alone = Lay({"Hi " + wide});
    EXPECT_EQ(alone.Line(1), "Hi ");
    EXPECT_EQ(alone.Line(2), wide);
}

TEST_F(LayoutTest, ThreeHundredThirtyPixelsFitAndOneMoreMoves) {
    const std::string first = "The ";
    for (int width : {330, 331}) {
        const std::string word = WordFor(first, width);
        const TStepLayout t = Lay({first + word});
        if (width == 330) {
            EXPECT_EQ(t.Line(1), first + word);
            EXPECT_EQ(t.S, 3);
        } else {
            EXPECT_EQ(t.Line(1), first);
            EXPECT_EQ(t.Line(2), word);
            EXPECT_EQ(t.S, 4);
        }
    }
}

TEST_F(LayoutTest, ANameOfTwoWordsMayBreakBetweenThem) {
    // "Ansel " fits after the filler, "Ansel Tor" does not.
    std::string filler;
    for (int k = 1; k < 80; ++k) {
        const std::string f = std::string(static_cast<std::size_t>(k), 'n') + " ";
        if (gfx::TextWidth(f + "Ansel ") <= LINE_WIDTH && gfx::TextWidth(f + "Ansel Tor") > LINE_WIDTH) filler = f;
    }
    ASSERT_FALSE(filler.empty());
    const TStepLayout t = Lay({Replace_Name(filler + "$", "Ansel Tor")});
    EXPECT_EQ(t.Line(1), filler + "Ansel ");
    EXPECT_EQ(t.Line(2), "Tor");
}

TEST_F(LayoutTest, TheResponseAreaAndItsBoxes) {
    const struct { int lines, b1; } rows[] = {{1, 300}, {14, 300}, {15, 308}, {19, 368}};
    for (const auto& r : rows) {
        std::string s = "a";
        for (int i = 1; i < r.lines; ++i) s += "\na";
        const TStepLayout t = Lay({s, "one line", "one\ntwo\nthree", "last"});
        EXPECT_EQ(t.B1(), r.b1) << r.lines;
        EXPECT_EQ(t.Box_Edges(), (std::vector<int>{r.b1, r.b1 + 30, r.b1 + 90, r.b1 + 120})) << r.lines;
        EXPECT_EQ(t.Line(t.S), "one line");
        EXPECT_EQ(t.Line(t.S + 2), "one");
        EXPECT_EQ(t.Line(t.S + 6), "last");
        EXPECT_EQ(t.E, t.S + 8);
    }
}

// A line break in a statement is a paragraph's end or a break the wrap would make anyway:
// one that leaves room for the next word on its line shows the player a ragged paragraph
// (as one written over two source lines does).
TEST_F(LayoutTest, TheShippedStatementsBreakNoLineTheWrapWouldHaveFilled) {
    const std::string dir = QV_BINARY_DIR "/content/dialogue/";
    const auto names = plat::fs::ReadDir(dir);
    ASSERT_TRUE(names) << "the trees are built";
    for (const std::string& name : *names) {
        if (name.size() < 5 || name.substr(name.size() - 4) != ".tre") continue;
        const auto bytes = plat::LoadBytes(dir + name);
        ASSERT_TRUE(bytes) << name;
        const auto tree = Read_Tree(*bytes);
        ASSERT_TRUE(tree) << name;
        for (const TBranch& b : *tree) {
            std::vector<std::string> lines{""};
            for (char c : b.Statement) {
                if (c == '\n')
                    lines.emplace_back();
                else
                    lines.back() += c;
            }
            for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
                if (lines[i].empty() || lines[i + 1].empty()) continue;
                // The last line the wrap makes of this one.
                const TStepLayout laid = Lay({lines[i]});
                const std::string& last = laid.Line(laid.S - 2);
                const std::string next_word = lines[i + 1].substr(0, lines[i + 1].find(' '));
                EXPECT_GT(gfx::TextWidth(last + " " + next_word), 330)
                    << name << " branch " << b.BRANCH_ID << ": \"" << last << "\" breaks before \"" << next_word
                    << "\"";
            }
        }
    }
}

TEST(Slide, ThePortraitsSlideInBySinglePrecisionTenths) {
    const std::vector<int> want = {70, 62, 55, 49, 44, 39, 35, 31, 27, 24, 21, 18, 16,
                                   14, 12, 10, 8,  7,  6,  5,  4,  3,  2,  1,  0,  0};
    std::vector<int> got;
    int o = SLIDE_START;
    for (std::size_t i = 0; i < want.size(); ++i) {
        got.push_back(o);
        o = Next_Slide(o);
    }
    EXPECT_EQ(got, want);
}

} // namespace
