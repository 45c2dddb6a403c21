// The playing tips, shown in turn across requests, and the potion descriptions of the
// merchants' wares.
#include "shell/system.h"
#include "tests/support/scheduled_input.h"
#include "tests/ui/window_fixture.h"
#include "ui/message_log.h"
#include "ui/playing_tips.h"
#include "ui/potion_descriptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace qv;

class Tips : public qvtest::DialogTest {
protected:
    // One request for tips answered box by box with the typed keys ('n' Next Tip, 'e' Exit,
    // 27 Esc); the tip number each box showed.
    std::vector<int> Request(const std::vector<int>& answers) {
        qvtest::ScheduledInput in;
        for (int key : answers) in.NextModal().At(1).Type(key);
        std::vector<int> shown;
        in.OnFrame([&](int) {
            if (shown.size() < static_cast<std::size_t>(in.ModalsOpened())) shown.push_back(Sys->TipCount);
        });
        Display_Tip();
        EXPECT_EQ(in.ModalsOpened(), static_cast<int>(answers.size()));
        return shown;
    }
};

TEST_F(Tips, TipsFollowOneAnotherAcrossRequests) {
    EXPECT_EQ(Request({'n', 'e'}), (std::vector<int>{1, 2}));
    // The next request starts after the tip left with Exit; Esc goes on like Next Tip.
    EXPECT_EQ(Request({27, 'n', 'e'}), (std::vector<int>{3, 4, 5}));
    Sys->TipCount = 19;
    EXPECT_EQ(Request({'n', 'n', 'e'}), (std::vector<int>{20, 1, 2}));
    Sys->TipCount = 19;
    EXPECT_EQ(Request({'e'}), (std::vector<int>{20}));
    EXPECT_EQ(Request({'e'}), (std::vector<int>{1}));
}

TEST_F(Tips, ATipIsTheHelpfulHeadingAndItsText) {
    ASSERT_EQ(Playing_Tip.size(), 21u);
    for (int t = 1; t <= TIP_TOTAL; ++t)
        EXPECT_EQ(Playing_Tip[static_cast<std::size_t>(t)].rfind("Helpful playing tip: ||", 0), 0u) << t;
    EXPECT_TRUE(Playing_Tip[20].ends_with("hold down the &Left &Shift ket to target it."));
    EXPECT_TRUE(Playing_Tip[4].ends_with("by just pressing the corresponding number."));
}

class Potions : public qvtest::UiTest {};

TEST_F(Potions, TheNameFramedThenTheDescriptionOrTheRareText) {
    const std::string rare = "This seems to be a very rare or unique potions. It's effects are unknown.";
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
        Message_List.clear();
        Show_Potion_Description(c.name);
        // The log wraps long texts itself; put the lines of each message back together.
        std::string all;
        for (const auto& line : qvtest::Log()) all += line;
        EXPECT_EQ(all, ".: " + c.name + " :." + c.text);
        ASSERT_FALSE(Message_List.empty());
        EXPECT_EQ(Message_List.back()->style, MSG_STORY); // the oldest line: the framed name
        EXPECT_EQ(Message_List.front()->style, c.style);
    }
}

} // namespace
