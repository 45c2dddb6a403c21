#include "platform/gfx.h"
#include "shell/startup_assets.h"
#include "tests/ui/ui_fixture.h"
#include "ui/message_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace qv;
using Lines = std::vector<std::string>;

// Fake metrics: a letter is 10 pixels, a space 5, "i" 1, so a width can be hit exactly.
int FakeWidth(const std::string& s) {
    int w = 0;
    for (char c : s) w += c == ' ' ? 5 : c == 'i' ? 1 : 10;
    return w;
}

Lines Wrap(const std::string& text) {
    return Wrap_Message(text, FakeWidth);
}

TEST(MessageWrap, FiveHundredFortyFiveFitsAndOneMoreBreaks) {
    // 53 letters and a space are 535 pixels; five i's and a space make 545.
    const std::string word(53, 'w');
    EXPECT_EQ(Wrap(word + " iiiii "), (Lines{word + " iiiii "}));
    EXPECT_EQ(Wrap(word + " iiiiii "), (Lines{word + " ", "iiiiii "}));
    // Without a trailing space the end of the text is measured the same way.
    EXPECT_EQ(Wrap(word + " iiiii"), (Lines{word + " iiiii"}));
    EXPECT_EQ(Wrap(word + " iiiiiiiiii"), (Lines{word + " iiiiiiiiii"}));
    EXPECT_EQ(Wrap(word + " iiiiiiiiiii"), (Lines{word + " ", "iiiiiiiiiii"}));
}

TEST(MessageWrap, BreaksOnlyAtSpacesAndKeepsThem) {
    // 27 letters and a space are 275 pixels, and two such words 550: the second begins
    // the next line, and what follows joins it there.
    const std::string a(27, 'a'), b(27, 'b'), c(10, 'c');
    EXPECT_EQ(Wrap(a + " " + b + " " + c), (Lines{a + " ", b + " " + c}));
    EXPECT_EQ(Wrap(""), (Lines{""}));
    EXPECT_EQ(Wrap("a  b"), (Lines{"a  b"})) << "two spaces make a word of one space";
    EXPECT_EQ(Wrap("x|y ^z"), (Lines{"x|y ^z"})) << "markup means nothing in the log";
}

TEST(MessageWrap, WordTooWideForALineIsBrokenInsideItself) {
    // 60 letters are 600 pixels: 54 letters (540) fit a line, the other 6 follow.
    const std::string giant(60, 'g');
    EXPECT_EQ(Wrap(giant), (Lines{std::string(54, 'g'), std::string(6, 'g')}));
    EXPECT_EQ(Wrap("ab " + giant + " cd"), (Lines{"ab ", std::string(54, 'g'), std::string(6, 'g') + " cd"}));
    // Every line stays within the width, and nothing is lost or empty.
    const std::string huge(200, 'h');
    const Lines lines = Wrap(huge + " tail");
    std::string joined;
    for (const auto& l : lines) {
        EXPECT_LE(FakeWidth(l), MESSAGE_LINE_WIDTH);
        EXPECT_FALSE(l.empty());
        joined += l;
    }
    EXPECT_EQ(joined, huge + " tail");
    // A word carried from a full line that is too wide with the next one breaks between them.
    const std::string w54(54, 'w'), w40(40, 'v');
    EXPECT_EQ(Wrap("a " + w54 + " " + w40 + " "), (Lines{"a ", w54 + " ", w40 + " "}));
}

class MessageLog : public qvtest::UiTest {
protected:
    // Liberation Mono draws every character 7 pixels wide at 12 pixels: 78 characters
    // are 546 pixels, 77 are 539.
    MessageLog() {
        GameFont = plat::gfx::LoadImageFont("/usr/share/fonts/truetype/liberation2/LiberationMono-Regular.ttf", 12,
                                            plat::gfx::SMOOTHFONT);
    }
    ~MessageLog() override { GameFont = nullptr; }
    // Three lines by the plain rule: each word that does not fit begins the next line.
    static std::string ThreeLines() {
        return std::string(76, 'A') + " " + std::string(30, 'B') + " " + std::string(30, 'C') + " " +
               std::string(40, 'D') + " E";
    }
    Lines Texts() const {
        Lines out;
        for (const auto& l : Message_List) out.push_back(l->TextLine);
        return out;
    }
};

TEST_F(MessageLog, NewestLineFirstAndTheScrollerRaisedPerLine) {
    ASSERT_TRUE(GameFont);
    ASSERT_EQ(plat::gfx::GlyphAdvance(GameFont, 'A'), 7);
    ASSERT_EQ(plat::gfx::GlyphAdvance(GameFont, ' '), 7);
    MSG_WINDOW_HANDLE = 300;
    Add_Message(ThreeLines(), MSG_HARM);
    EXPECT_EQ(Texts(), (Lines{std::string(40, 'D') + " E", std::string(30, 'B') + " " + std::string(30, 'C') + " ",
                              std::string(76, 'A') + " "}));
    for (const auto& l : Message_List) EXPECT_EQ(l->style, MSG_HARM);
    EXPECT_EQ(Message_Scroller, 42);
    EXPECT_EQ(MSG_WINDOW_HANDLE, 0);
    EXPECT_EQ(plat::gfx::GetImageFont(), GameFont);
    // 78 characters with the trailing space: 546 pixels, the last word moves down.
    Add_Message(std::string(74, 'D') + " EE ", MSG_INFO);
    EXPECT_EQ(Texts()[0], "EE ");
    EXPECT_EQ(Texts()[1], std::string(74, 'D') + " ");
    Add_Message(std::string(73, 'F') + " GG ", MSG_INFO); // 77 characters, 539 pixels
    EXPECT_EQ(Texts()[0], std::string(73, 'F') + " GG ");
    Add_Message("", MSG_STORY);
    EXPECT_EQ(Texts()[0], "");
    EXPECT_EQ(Message_List.front()->style, MSG_STORY);
    EXPECT_EQ(Message_Scroller, 42 + 28 + 14 + 14);
}

TEST_F(MessageLog, OneOldestLineDroppedPerMessage) {
    for (int i = 0; i < 30; ++i) Add_Message("line " + std::to_string(i), MSG_EVENT);
    ASSERT_EQ(Message_List.size(), 30u);
    Add_Message(ThreeLines(), MSG_EVENT);
    EXPECT_EQ(Message_List.size(), 32u);
    EXPECT_EQ(Message_List.back()->TextLine, "line 1");
    Add_Message("one", MSG_EVENT);
    EXPECT_EQ(Message_List.size(), 32u);
    EXPECT_EQ(Message_List.back()->TextLine, "line 2");
    Add_Message(ThreeLines(), MSG_EVENT);
    EXPECT_EQ(Message_List.size(), 34u) << "n lines added to a full log leave n - 1 more";
    Reset_Message_Log();
    EXPECT_TRUE(Message_List.empty());
}

TEST(MessageStyles, EachStyleHasItsColour) {
    const struct {
        int style, r, g, b;
    } rows[] = {{MSG_WARN, 250, 230, 150},
                {MSG_HARM, 250, 150, 150},
                {MSG_EVENT, 150, 150, 250},
                {MSG_INFO, 150, 250, 150},
                {MSG_STORY, 250, 250, 250}};
    for (const auto& r : rows) {
        const MessageColor c = MESSAGE_STYLE_COLOR[r.style];
        EXPECT_EQ(c.r, r.r) << r.style;
        EXPECT_EQ(c.g, r.g) << r.style;
        EXPECT_EQ(c.b, r.b) << r.style;
    }
}

} // namespace
