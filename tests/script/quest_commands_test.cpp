// The quest commands over every state they meet: which steps are stored, what a step
// counts past, and which removals are announced.
#include "script/script.h"
#include "shell/sound_effects.h"
#include "shell/system.h"
#include "tests/script/script_fixture.h"
#include "ui/message_log.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;

class QuestCommands : public qvtest::ScriptTest {};

const std::string REMOVED = "A quest in your Quest Journal has been removed because it can no longer be finished. "
                            "You may still be able to complete the game.";

TEST_F(QuestCommands, StepsTwoToEightAreStoredAndOtherStatesIgnored) {
    // A named step is stored only from 2 to 8, whatever the state before, so a quest can go from 9
    // back to 4. The values 0, -1, 1 and 12 leave the state as it was. quest_step adds one without
    // such limits: 9 becomes 10 and -1 becomes 0.
    const struct {
        int before;
        const char* script;
        int after;
    } rows[] = {
        {9, "quest 5 4", 4},    {-1, "quest 5 8", 8},    {0, "quest 5 2", 2},     {3, "quest 5 0", 3},
        {3, "quest 5 -1", 3},   {3, "quest 5 12", 3},    {3, "quest 5 1", 3},     {-1, "quest 5 1", -1},
        {0, "quest_step 5", 1}, {9, "quest_step 5", 10}, {-1, "quest_step 5", 0},
    };
    for (const auto& r : rows) {
        Sys->Quest[5] = r.before;
        // Reset for each row, so that the 2 checked below comes from this script and shows that an
        // ignored state does not end it.
        Sys->Quest[99] = 0;
        Run(std::string(r.script) + " ; quest 99 2");
        EXPECT_EQ(Sys->Quest[5], r.after) << r.before << " " << r.script;
        EXPECT_EQ(Sys->Quest[99], 2) << r.script;
    }
    // Nothing is cleared between the rows, so this one check covers all of them.
    EXPECT_TRUE(Log().empty());
    EXPECT_TRUE(Sounds().empty());
    Sys->Quest[5] = 3;
    Run("quest 5"); // the missing state reads 0
    EXPECT_EQ(Sys->Quest[5], 3);
    EXPECT_TRUE(Log().empty());
}

TEST_F(QuestCommands, KillQuestAnnouncesOnlyAGivenUnfinishedQuest) {
    for (int before : {0, 1, 4, 8, 9, -1, 10}) {
        // Log and sounds are emptied each time, or the announcement for state 1 would still be
        // there when a silent state is checked.
        Message_List.clear();
        SoundCache.clear();
        Sys->Quest[5] = before;
        Run("kill_quest 5");
        EXPECT_EQ(Sys->Quest[5], QUEST_REMOVED) << before;
        // States 1 and 8 are the edges of the announced range, with 0 and 9 just outside it. The
        // silent states are set to QUEST_REMOVED all the same.
        const bool told = before >= 1 && before <= 8;
        EXPECT_EQ(Log(), (told ? std::vector<std::pair<std::string, int>>{{REMOVED, MSG_WARN}}
                               : std::vector<std::pair<std::string, int>>{}))
            << before;
        EXPECT_EQ(Sounds(), (told ? std::vector<std::string>{"SFX_Negative"} : std::vector<std::string>{})) << before;
    }
}

} // namespace
