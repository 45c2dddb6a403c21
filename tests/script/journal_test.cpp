// The quest journal: which quests it lists and how their words wrap, and its pages of 22
// rows with their bullets and prompts, turned by clicks and keys.
#include "platform/input.h"
#include "script/quest_journal.h"
#include "script/script.h"
#include "shell/name_tables.h"
#include "shell/system.h"
#include "tests/script/script_fixture.h"
#include "tests/script/window_log.h"
#include "tests/support/content_skip.h"
#include "ui/pointer.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;
using Strings = std::vector<std::string>;

int Nothing(const std::string&) {
    return 0;
}

class JournalLines : public qvtest::ScriptTest {};

TEST_F(JournalLines, ListsActiveQuestsWithTextInAscendingOrder) {
    // Quest 10 has no text; 2 to 8, 9 and -1 are not listed.
    Sys->Quest[5] = 1;
    Sys->Quest[3] = 1;
    Sys->Quest[10] = 1;
    Sys->Quest[1] = 2;
    Sys->Quest[2] = 9;
    Sys->Quest[4] = -1;
    EXPECT_EQ(Journal_Lines(Nothing), (Strings{std::string(Quest_TX[3]), "", std::string(Quest_TX[5])}));
    for (int n = 1; n <= 100; ++n) Sys->Quest[n] = 0;
    EXPECT_EQ(Journal_Lines(Nothing), (Strings{""}));
}

TEST_F(JournalLines, WordsWrapBelow325AndTheLastWordMayReach330) {
    // Quest 1: "Find Maddock in the village of Aridell, north-east of the clearing where you
    // woke. He may know who you are and what happened to you."
    Sys->Quest[1] = 1;
    const std::string a = "Find Maddock in the village of Aridell, north-east of ";
    const auto five = [](const std::string& s) { return 5 * static_cast<int>(s.size()); };
    // Five pixels a character: "...of the " is 58 characters (290), "the clearing " 67 (335).
    EXPECT_EQ(Journal_Lines(five),
              (Strings{a + "the ", "clearing where you woke. He may know who you are and what ", "happened to you."}));
    // Scaled so that "...of the " is exactly 325: it goes to the next line; at 324 it stays.
    const auto at = [](int width_of_58) {
        return [width_of_58](const std::string& s) { return static_cast<int>(s.size()) * width_of_58 / 58; };
    };
    EXPECT_EQ(Journal_Lines(at(325))[0], a);
    EXPECT_EQ(Journal_Lines(at(324))[0], a + "the ");
    // The entry's last word: 330 fits, 331 goes to a line of its own.
    for (const int last : {330, 331}) {
        const auto measure = [last](const std::string& s) {
            return s.ends_with("you.") ? last : 5 * static_cast<int>(s.size());
        };
        const Strings lines = Journal_Lines(measure);
        EXPECT_EQ(lines.back(), last == 330 ? "happened to you." : "you.") << last;
    }
}

class Journal : public qvtest::ModalScriptTest {
protected:
    static Strings Numbered(int count) {
        Strings lines;
        for (int i = 0; i < count; ++i) lines.push_back("line " + std::to_string(i));
        return lines;
    }
    // The rows a frame showed: line texts drawn at x 243, by their y.
    static Strings Rows(const qvtest::WindowLog& log, int f) {
        Strings out;
        for (const auto& t : log.Texts(f))
            if (t.x == 243) out.push_back(t.text);
        return out;
    }
    static Strings Range(int first, int last) {
        Strings out;
        for (int i = first; i <= last; ++i) out.push_back("line " + std::to_string(i));
        return out;
    }
};

const std::string NEXT = "Press any key for next page...";
const std::string CLOSE = "Press any key to close your Quest Journal";

TEST_F(Journal, PagesHoldTwentyTwoRows) {
    const struct {
        int lines;
        std::vector<std::pair<int, int>> pages;
    } rows[] = {
        {22, {{0, 21}}},
        {23, {{0, 21}, {22, 22}}},
        {60, {{0, 21}, {22, 43}, {44, 59}}},
    };
    for (const auto& r : rows) {
        qvtest::ScheduledInput in;
        qvtest::WindowLog log(in);
        for (std::size_t p = 0; p < r.pages.size(); ++p) in.At(static_cast<int>(p) + 1).Type('x');
        Journal_Screen(Numbered(r.lines));
        ASSERT_EQ(log.Count(), static_cast<int>(r.pages.size())) << r.lines;
        for (std::size_t p = 0; p < r.pages.size(); ++p) {
            const int f = static_cast<int>(p);
            EXPECT_EQ(Rows(log, f), Range(r.pages[p].first, r.pages[p].second)) << r.lines << " page " << p;
            EXPECT_TRUE(log.Drew(f, p + 1 == r.pages.size() ? CLOSE : NEXT)) << r.lines << " page " << p;
        }
        EXPECT_EQ(GUI_Journal, 0);
    }
}

TEST_F(Journal, RowsStandFifteenApartAndBulletsMarkEachEntryAndPage) {
    QV_SKIP_WITHOUT_CONTENT(ArtBuilt()) << "pictures not built";
    // Entries of two lines each, an empty line between them: 0-1, 3-4, ..., 21-22, 24-25.
    Strings lines;
    for (int e = 0; e < 9; ++e) {
        lines.push_back("entry " + std::to_string(e) + " a");
        lines.push_back("entry " + std::to_string(e) + " b");
        lines.emplace_back();
    }
    lines.pop_back();
    qvtest::ScheduledInput in;
    qvtest::WindowLog log(in);
    in.At(1).Type('x');
    in.At(2).Type('x');
    Journal_Screen(lines);
    ASSERT_EQ(log.Count(), 2);
    std::vector<float> bullets;
    for (const auto& c : log.Images(0, "response_marker.png")) bullets.push_back(c.y);
    // Rows 0, 3, 6, ..., 21 start entries.
    std::vector<float> want;
    for (int r = 0; r <= 21; r += 3) want.push_back(111.0f + 15.0f * static_cast<float>(r));
    EXPECT_EQ(bullets, want);
    // Page 2 starts inside entry 7 (line 22, its second line): a bullet there too.
    bullets.clear();
    for (const auto& c : log.Images(1, "response_marker.png")) bullets.push_back(c.y);
    EXPECT_EQ(bullets, (std::vector<float>{111.0f, 111.0f + 30.0f}));
}

TEST_F(Journal, TheOpeningClickDoesNotTurnAndAClickTurnsBeforeAKey) {
    Sys->Quest[1] = 1;
    qvtest::ScheduledInput in;
    qvtest::WindowLog log(in);
    // The click and key that opened it are dropped. A new click closes the one page, and
    // a character typed meanwhile stays queued for the map view.
    in.At(0).Move(400, 300).Press().Type('j');
    in.At(1).Release();
    in.At(2).Press();
    in.At(3).Type('q');
    Quest_Journal();
    EXPECT_EQ(log.Count(), 3);
    EXPECT_EQ(plat::input::GetChar(), 'q');
    EXPECT_EQ(GUI_Journal, 0);
    const Strings sounds = Sounds();
    EXPECT_EQ(sounds, (Strings{"SFX_Stats_Open", "SFX_Stats_Close"}));
}

} // namespace
