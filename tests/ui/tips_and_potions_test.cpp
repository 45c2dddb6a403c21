// The playing tips, shown in turn across requests, and the potion descriptions of the
// merchants' wares.
#include "shell/system.h"
#include "tests/support/scheduled_input.h"
#include "tests/ui/window_fixture.h"
#include "ui/message_log.h"
#include "ui/playing_tips.h"
#include "ui/potion_descriptions.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace qv;

// Opens the real tip dialog and reads back which tips it showed. The base fixture makes a new
// TSystem for each test, so a TipCount left by one test is not seen by the next. Within a test the
// count carries over from one Request to another, and the tests depend on that.
class Tips : public qvtest::DialogTest {
protected:
    // One request for tips answered box by box with the typed keys ('n' Next Tip, 'e' Exit,
    // 27 Esc); the tip number each box showed.
    std::vector<int> Request(const std::vector<int>& answers) {
        qvtest::ScheduledInput in;
        // Each answer is planned for a box of its own, the next one to open. {'n', 'e'} therefore
        // serves two boxes: the first gets Next Tip, the second Exit.
        for (int key : answers) in.NextModal().At(1).Type(key);
        std::vector<int> shown;
        in.OnFrame([&](int) {
            // The size check keeps one number per box, however many frames the box stays up. When
            // the second box opens, shown holds 1 number and ModalsOpened gives 2, so TipCount is
            // noted; on the next frame both are 2 and nothing is added.
            if (shown.size() < static_cast<std::size_t>(in.ModalsOpened())) shown.push_back(Sys->TipCount);
        });
        // The frame callback fills shown while this call runs, so the whole chain of boxes has
        // been answered by the time it returns.
        Display_Tip();
        // Fewer boxes than keys means the request ended before its last answer; more means a box
        // opened after it.
        EXPECT_EQ(in.ModalsOpened(), static_cast<int>(answers.size()));
        return shown;
    }
};

TEST_F(Tips, TipsFollowOneAnotherAcrossRequests) {
    EXPECT_EQ(Request({'n', 'e'}), (std::vector<int>{1, 2}));
    // The next request starts after the tip left with Exit; Esc goes on like Next Tip.
    EXPECT_EQ(Request({27, 'n', 'e'}), (std::vector<int>{3, 4, 5}));
    // The count holds the tip last shown and moves on before the next box is drawn. From 19 the
    // boxes show 20, then wrap to 1, never 0 or 21.
    Sys->TipCount = 19;
    EXPECT_EQ(Request({'n', 'n', 'e'}), (std::vector<int>{20, 1, 2}));
    // The request above left the count at 2, so it is set again. This time the wrap falls between
    // two requests: one is left on tip 20 and the next must open on tip 1.
    Sys->TipCount = 19;
    EXPECT_EQ(Request({'e'}), (std::vector<int>{20}));
    EXPECT_EQ(Request({'e'}), (std::vector<int>{1}));
}

TEST_F(Tips, ATipIsTheHelpfulHeadingAndItsText) {
    // Tips are indexed by their number from 1, so 20 tips take 21 entries and entry 0 is not
    // checked. ASSERT ends the test on a wrong size, before the indexing below can run past the
    // end.
    ASSERT_EQ(Playing_Tip.size(), 21u);
    // With start position 0, rfind can match only at the very beginning, so it works as a
    // starts-with test. A heading that is missing or further in gives npos, not 0.
    for (int t = 1; t <= TIP_TOTAL; ++t)
        EXPECT_EQ(Playing_Tip[static_cast<std::size_t>(t)].rfind("Helpful playing tip: ||", 0), 0u) << t;
    // These two endings tie texts to their numbers, so an entry put in or taken out before them is
    // noticed. They are compared character by character, ampersands and spelling included.
    EXPECT_TRUE(Playing_Tip[20].ends_with("hold down the &Left &Shift ket to target it."));
    EXPECT_TRUE(Playing_Tip[4].ends_with("by just pressing the corresponding number."));
}

class Potions : public qvtest::UiTest {
protected:
    // What the description of `name` logs, its messages' lines put back together (the log
    // wraps long texts itself), oldest first.
    static std::string Shown(const std::string& name) {
        // The list is global and still holds the lines of the previous case, which would otherwise
        // lead the joined text.
        Message_List.clear();
        Show_Potion_Description(name);
        std::string all;
        // The pieces are joined with nothing between them, so the comparisons below also require
        // that wrapping neither drops nor adds a character, such as the space where a line breaks.
        for (const auto& line : qvtest::Log()) all += line;
        return all;
    }
};

TEST_F(Potions, TheNameFramedThenTheDescriptionOrTheRareText) {
    const std::string rare = "This seems to be a very rare or unique potions. It's effects are unknown.";
    // Names must match exactly: another capital, a trailing space or an empty name gets the rare
    // text, just like a potion without a description. For the empty name the two spaces of the
    // frame meet, giving ".:  :." before the text.
    const struct {
        std::string name, text;
        int style;
    } cases[] = {
        {"Healing Elixir II", "Heals physical wounds when drank. Restores +40 Hit Points.", MSG_INFO},
        {"Potion of Cat's Eyes",
         "Grants the drinker cat-like eyesight to see in the darkest of conditions. Effect lasts 200 rounds.",
         MSG_INFO},
        {"Mana Potion III", "Restores +100 Mana points when drank.", MSG_INFO},
        {"Invisibility II", "Causes the drinker to become completely invisibile. The duration is 20 rounds.", MSG_INFO},
        {"Potion of Absolute Restoration", rare, MSG_HARM},
        {"Potion of Predator Sight", rare, MSG_HARM},
        {"Purest Water", rare, MSG_HARM},
        {"healing elixir II", rare, MSG_HARM},
        {"Healing Elixir II ", rare, MSG_HARM},
        {"", rare, MSG_HARM},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Shown leaves its lines in Message_List, and the style checks below read them there, so
        // they have to follow this call.
        EXPECT_EQ(Shown(c.name), ".: " + c.name + " :." + c.text);
        ASSERT_FALSE(Message_List.empty());
        EXPECT_EQ(Message_List.back()->style, MSG_STORY); // the oldest line: the framed name
        // The newest line is the end of the description. Its style tells a known potion from an
        // unknown one, while the framed name has the same style for both.
        EXPECT_EQ(Message_List.front()->style, c.style);
    }
}

// The whole table, every one of the 25 descriptions word for word, each found by its name.
TEST_F(Potions, EveryPotionOfTheTableHasItsOwnText) {
    const struct {
        std::string name, text;
    } table[] = {
        {"Potion of Cat's Eyes",
         "Grants the drinker cat-like eyesight to see in the darkest of conditions. Effect lasts 200 rounds."},
        {"Leatherskin I", "Causes the skin of the drinker to become thick and leathery, increasing Armor Rating +2 and "
                          "reducing the effects of physical damage. Effect lasts 100 rounds."},
        {"Potion of Haste I", "Causes the drinker to move at increased speed, allowing an extra action per round. The "
                              "duration is 30 rounds."},
        {"Healing Elixir I", "Heals physical wounds when drank. Restores +15 Hit Points."},
        {"Mana Potion I", "Restores +15 Mana points when drank."},
        {"Potion of Cure Lesser Disease",
         "This serum cures common diseases such as Dungeon Fever, Rusty Knuckles, and Eye Fungus."},
        {"Potion of Cure Greater Disease",
         "This serum cures serious diseases such as Blister Pox, Insanity Fever, and Fleshrot."},
        {"Potion of Greater Protection", "Grants the drinker increased protection from elements, magick, disease and "
                                         "toxins. This protection lasts 120 rounds."},
        {"Healing Elixir II", "Heals physical wounds when drank. Restores +40 Hit Points."},
        {"Detox Serum", "This serum removes most poisons and toxins from the drinker's bloodstream."},
        {"Potion of Ogre Strength", "This potion grants the drinker +15 points of Strength for 120 rounds."},
        {"Mana Potion II", "Restores +40 Mana points when drank."},
        {"Potion of Keensight", "This potion grants the drinker steadfast eyesight and concentration, which gives him "
                                "+8 ToHit abililty. Effect lasts 100 rounds."},
        {"Potion of Fortified Mana", "When drank, this potion allows a caster to use only half the amount of Mana "
                                     "normally spent when casting a spell. The effect only lasts 10 rounds."},
        {"Leatherskin II", "Causes the skin of the user to become thick and leathery, increasing Armor Rating +4 and "
                           "reducing the effects of physical damage. Effect lasts 100 rounds."},
        {"Potion of Nimbleness",
         "This potion grants the drinker +15 points of Dexterity. The effect lasts 120 rounds."},
        {"Potion of Haste II", "Causes the drinker to move at increased speed, allowing an extra action per round. The "
                               "duration is 40 rounds."},
        {"Invisibility I", "Causes the drinker to become completely invisibile. The duration is 10 rounds."},
        {"Healing Elixir III", "Heals physical wounds when drank. Restores +100 Hit Points."},
        {"Potion of Stoneskin",
         "This potion causes the skin of the drinker to become hard like stone, increasing his Armor Rating +8 and "
         "reducing the effects of physical damage. The duration is 160 rounds."},
        {"Potion of Haste III", "Causes the drinker to move at increased speed, allowing an extra action per round. "
                                "The duration is 50 rounds."},
        {"Invisibility II", "Causes the drinker to become completely invisibile. The duration is 20 rounds."},
        {"Invisibility III", "Causes the drinker to become completely invisibile. The duration is 30 rounds."},
        {"Mana Potion III", "Restores +100 Mana points when drank."},
        {"Leatherskin III", "Causes the skin of the user to become thick and leathery, increasing Armor Rating +6 and "
                            "reducing the effects of physical damage. Effect lasts 100 rounds."},
    };
    // The array takes its length from its rows, so a row lost or added here stops the build. It
    // counts the rows of this test, not the entries of the game's own table.
    static_assert(std::size(table) == 25);
    for (const auto& p : table) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(Shown(p.name), ".: " + p.name + " :." + p.text);
        ASSERT_FALSE(Message_List.empty());
        EXPECT_EQ(Message_List.front()->style, MSG_INFO);
    }
}

} // namespace
