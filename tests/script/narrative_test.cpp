// Story and book texts: finding a block, the player's name, the embedded script, the line
// breaking of the reading window, the choice between the log and the window, and the
// window's pages, button and keys.
#include "platform/fs.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "script/narrative.h"
#include "script/script.h"
#include "shell/system.h"
#include "tests/script/script_fixture.h"
#include "tests/script/window_log.h"
#include "tests/support/content_skip.h"
#include "tests/support/contrast.h"
#include "tests/support/golden_picture.h"
#include "ui/message_log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

namespace {

using namespace qv;
using Strings = std::vector<std::string>;
using Lines = std::vector<std::pair<std::string, int>>;

TEST(NarrativeText, TheLastPairOfANumberWins) {
    qvtest::Use_Test_Texts();
    EXPECT_EQ(Narrative_Text(NARRATIVE_FILE, 3), "second"); // its number line ends in blanks
    EXPECT_EQ(Narrative_Text(NARRATIVE_FILE, 2), "unused");
    EXPECT_EQ(Narrative_Text(NARRATIVE_FILE, 1), "The wind howls, $.");
    EXPECT_EQ(Narrative_Text(NARRATIVE_FILE, 99), "");
    EXPECT_EQ(Narrative_Text("incbin::incbin/no_such_file.txt", 1), "");
}

TEST(NarrativeText, ScriptsAreSplitOffAtTheBars) {
    const struct {
        const char* text;
        const char* shown;
        const char* script;
    } rows[] = {
        {"Two |quest 8 1 ; |scripts|quest 9 1|", "Two scripts", "quest 8 1 ; quest 9 1"},
        {"Open|quest 10 1", "Open", "quest 10 1"},
        {"||plain", "plain", ""},
        {"no script", "no script", ""},
    };
    for (const auto& r : rows) {
        const NarrativeParts parts = Split_Narrative(r.text);
        EXPECT_EQ(parts.shown, r.shown) << r.text;
        EXPECT_EQ(parts.script, r.script) << r.text;
    }
}

// Five pixels a character: a line stays under 335 pixels (66 characters), the text's
// last word may reach 335 (67).
int Five(const std::string& s) {
    return 5 * static_cast<int>(s.size());
}

TEST(NarrativeLines, WordsWrapBelow335AndTheLastMayReachIt) {
    std::string thirteen;
    for (int i = 0; i < 13; ++i) thirteen += "aaaa "; // 65 characters, 325 pixels
    const struct {
        std::string text;
        Strings lines;
    } rows[] = {
        // The last word reaching exactly 335 stays on its line...
        {thirteen + "bb", {"", thirteen + "bb"}},
        // ...a word followed by a space does not.
        {thirteen + "b c", {"", thirteen, "b c"}},
        {thirteen + "bbb", {"", thirteen, "bbb"}},
        // A word too wide for any line leaves its empty line behind and stands alone.
        {std::string(70, 'W') + " x", {"", "", std::string(70, 'W') + " ", "x"}},
        // "*" places the pending word, then moves two lines down.
        {"one two*three", {"", "one two", "", "three"}},
        {"*a", {"", "", "", "a"}},
        {"a**b", {"", "a", "", "", "", "b"}},
        {"", {"", ""}},
    };
    for (const auto& r : rows) EXPECT_EQ(Narrative_Lines(r.text, Five), r.lines) << r.text;
}

class StoryInTheLog : public qvtest::ScriptTest {};

TEST_F(StoryInTheLog, IsToldOnceWithTheNameAndItsSound) {
    Run("narrative 1");
    EXPECT_EQ(Log(), (Lines{{"The wind howls, Hero.", MSG_STORY}}));
    EXPECT_EQ(Sounds(), (Strings{"SFX_Narration"}));
    EXPECT_EQ(Sys->Narrative_Exp[1], 1);
    Run("narrative 1");
    EXPECT_EQ(Log().size(), 1u);
    // Marked as told by "kill_narrative", a text is never shown.
    Run("kill_narrative 3 ; narrative 3 ; narrative 7");
    EXPECT_EQ(Texts(), (Strings{"The wind howls, Hero.", "One*two"}));
}

TEST_F(StoryInTheLog, IsMarkedToldBeforeItsScriptRuns) {
    // Block 4's script asks for block 4 again, then gives quest 7.
    Run("narrative 4");
    EXPECT_EQ(Texts(), (Strings{"Told.", "A quest has been added to your journal!"}));
    EXPECT_EQ(Sys->Quest[7], QUEST_ACTIVE);
}

TEST_F(StoryInTheLog, UpTo600CharactersGoToTheLog) {
    Run("narrative 5");
    EXPECT_EQ(Texts(), (Strings{qvtest::Story_600()}));
    // A block the file lacks is an empty story line, and is told.
    Run("narrative 50");
    EXPECT_EQ(Texts(), (Strings{qvtest::Story_600(), ""}));
    EXPECT_EQ(Sys->Narrative_Exp[50], 1);
}

class ReadingWindow : public qvtest::ModalScriptTest {
protected:
    // The button's middle and the point just outside it.
    static constexpr int BX = 400, BY = 430;
};

TEST_F(ReadingWindow, A601CharacterStoryOpensTheBigWindow) {
    qvtest::ScheduledInput in;
    qvtest::WindowLog log(in);
    in.At(1).Type(plat::input::KEY_RETURN);
    Run("narrative 6");
    EXPECT_EQ(log.Count(), 2);
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(Sys->Narrative_Exp[6], 1);
    if (ArtBuilt()) {
        EXPECT_EQ(log.Images(0, "Big_Text_Window.png").size(), 1u);
        EXPECT_EQ(log.Images(0, "Note_Sheet.png").size(), 0u);
    }
}

TEST_F(ReadingWindow, TwentyTwoLinesMakeTwoPages) {
    qvtest::ScheduledInput in;
    qvtest::WindowLog log(in);
    // Each click reads as pressed, then held: its release is seen on the frame after next.
    in.Click(1, BX, BY);
    in.Click(4, BX, BY);
    Run("book 2"); // a wide word alone on line 2, then "x" on lines 4 to 22
    // Page 1 on frames 0 to 3 (the click's release seen on 3), page 2 on 4 to 6.
    ASSERT_EQ(log.Count(), 7);
    for (int f : {0, 1, 2, 3}) {
        EXPECT_TRUE(log.Drew(f, "MORE")) << f;
        EXPECT_TRUE(log.Drew(f, "1 of 2")) << f;
        EXPECT_TRUE(log.Drew(f, qvtest::Wide_Word())) << f;
    }
    // Page 2: line 22 alone, in the first row (y 65 + 15).
    const auto texts = log.Texts(4);
    EXPECT_TRUE(log.Drew(4, "OK"));
    EXPECT_TRUE(log.Drew(4, "2 of 2"));
    EXPECT_FALSE(log.Drew(4, qvtest::Wide_Word()));
    int xs = 0;
    for (const auto& t : texts)
        if (t.text == "x") {
            ++xs;
            EXPECT_EQ(t.x, 235);
            EXPECT_EQ(t.y, 80);
        }
    EXPECT_EQ(xs, 1);
}

TEST_F(ReadingWindow, TwentyOneLinesAreOnePageWithoutALabel) {
    qvtest::ScheduledInput in;
    qvtest::WindowLog log(in);
    in.Click(1, BX, BY);
    Run("book 1");
    ASSERT_EQ(log.Count(), 4) << "the click's release is seen on frame 3";
    EXPECT_TRUE(log.Drew(0, "OK"));
    for (const auto& t : log.Texts(0)) EXPECT_EQ(t.text.find(" of "), std::string::npos) << t.text;
    // Lines 1, 3, ..., 21 at y 80, 110, ..., 380.
    std::vector<float> ys;
    for (const auto& t : log.Texts(0))
        if (t.text == "x") ys.push_back(t.y);
    std::vector<float> want;
    for (int i = 1; i <= 21; i += 2) want.push_back(65.0f + 15.0f * static_cast<float>(i));
    EXPECT_EQ(ys, want);
}

TEST_F(ReadingWindow, KeysActAsTheButtonAndCapitalsDoNot) {
    qvtest::ScheduledInput in;
    qvtest::WindowLog log(in);
    in.At(1).Type('M');
    in.At(2).Type('O');
    in.At(3).Type(27);
    in.At(4).Type('o'); // turns to page 2
    in.At(5).Type('m'); // the last page: closes
    Run("book 2");
    ASSERT_EQ(log.Count(), 6);
    EXPECT_TRUE(log.Drew(4, "1 of 2"));
    EXPECT_TRUE(log.Drew(5, "2 of 2"));
}

TEST_F(ReadingWindow, APressCountsWhenReleasedOverTheButton) {
    // One page: a click closes the window on the frame of its release.
    const struct {
        const char* what;
        int closes_at;
        void (*input)(qvtest::ScheduledInput&);
    } rows[] = {
        {"released away", 5,
         [](qvtest::ScheduledInput& in) {
             in.At(1).Move(BX, BY).Press();
             in.At(2).Move(BX, 460);
             in.At(3).Release();
             in.At(5).Type('o');
         }},
        {"away and back", 4,
         [](qvtest::ScheduledInput& in) {
             in.At(1).Move(BX, BY).Press();
             in.At(2).Move(BX, 460);
             in.At(3).Move(BX, BY);
             in.At(4).Release();
         }},
        {"pressed before it opened", 2,
         [](qvtest::ScheduledInput& in) {
             in.At(0).Move(BX, BY).Press();
             in.At(2).Release();
         }},
        // Held onto the button, a press arms it there.
        {"pressed away, released over", 3,
         [](qvtest::ScheduledInput& in) {
             in.At(1).Move(BX, 460).Press();
             in.At(2).Move(BX, BY);
             in.At(3).Release();
         }},
    };
    for (const auto& r : rows) {
        qvtest::ScheduledInput in;
        qvtest::WindowLog log(in);
        r.input(in);
        Run("book 1");
        EXPECT_EQ(log.Count(), r.closes_at + 1) << r.what;
    }
}

TEST_F(ReadingWindow, TheBigWindowFadesItsPictureOnlyAndTheNoteSheetEverything) {
    for (const auto& [script, text_alpha] : {std::pair<const char*, float>{"notebox 1", 1.0f}, {"book 1", 0.05f}}) {
        qvtest::ScheduledInput in;
        qvtest::WindowLog log(in);
        in.At(1).Type('o');
        Run(script);
        ASSERT_EQ(log.Count(), 2) << script;
        for (const auto& t : log.Texts(0)) {
            if (t.text == "x") {
                EXPECT_FLOAT_EQ(t.alpha, text_alpha) << script;
            }
        }
    }
}

// The button as drawn, faded in, at rest and held down: its dark caption stands out on
// either face, the darkest ink of "OK" against the face left of it (inside the trim) by
// 4.5 to 1.
TEST_F(ReadingWindow, TheCaptionReadsOnTheButtonAtRestAndPressed) {
    QV_SKIP_WITHOUT_CONTENT(ArtBuilt()) << "the pictures are not built";
    plat::gfx::SetRasterEnabled(true);
    qvtest::ScheduledInput in;
    plat::PixmapPtr rest, pressed;
    in.OnFrame([&](int f) {
        if (f == 23) rest = qvtest::GrabFrame();
        if (f == 26) pressed = qvtest::GrabFrame();
    });
    in.At(22).Move(BX, 460);
    in.At(24).Move(BX, BY).Press();
    in.At(27).Release();
    Run("notebox 1");
    plat::gfx::SetRasterEnabled(false);
    ASSERT_TRUE(rest && pressed);
    plat::fs::CreateDir(QV_BINARY_DIR "/golden");
    plat::SavePixmapPNG(*pressed, QV_BINARY_DIR "/golden/reading_window_pressed.png", 6);
    for (const auto& [shot, what] : {std::pair{rest, "at rest"}, std::pair{pressed, "pressed"}}) {
        std::uint32_t ink = 0xFFFFFFFFu;
        for (int y = 427; y < 442; ++y)
            for (int x = 385; x < 415; ++x) {
                const std::uint32_t p = plat::ReadPixel(*shot, x, y);
                if (qvtest::Luminance(p) < qvtest::Luminance(ink)) ink = p;
            }
        EXPECT_LT(qvtest::Luminance(ink), 0.01) << what;
        for (const int x : {350, 360, 370})
            for (const int y : {428, 436})
                EXPECT_GE(qvtest::Contrast(plat::ReadPixel(*shot, x, y), ink), 4.5) << what << " at " << x << ", " << y;
    }
}

TEST_F(ReadingWindow, ScriptsRunAfterTheWindowHasClosed) {
    qvtest::ScheduledInput in;
    in.At(1).Type('o');
    in.At(3).Type('o');
    in.At(5).Type('o');
    int quest_at_open = -1;
    in.OnFrame([&](int frame) {
        if (frame == 1) quest_at_open = Sys->Quest[8];
    });
    Run("book 3 ; book 5 ; book 4");
    EXPECT_EQ(quest_at_open, 0);
    EXPECT_EQ(Sys->Quest[8], QUEST_ACTIVE);
    EXPECT_EQ(Sys->Quest[9], QUEST_ACTIVE);
    EXPECT_EQ(Sys->Quest[10], QUEST_ACTIVE);
    // "$" inside a script is the name too.
    EXPECT_EQ(Texts().back(), "Hero");
}

TEST_F(ReadingWindow, ALongStoryIsToldBeforeItsScriptRuns) {
    qvtest::ScheduledInput in;
    in.At(1).Type('o');
    Run("narrative 8");
    EXPECT_EQ(Sys->Narrative_Exp[8], 1);
    EXPECT_EQ(Sys->Quest[11], QUEST_ACTIVE);
}

} // namespace
