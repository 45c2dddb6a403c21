// Giving and finishing quests: every state each operation meets, with the log lines in
// order, the sounds, the journal button's flash and the award.
#include "script/script.h"
#include "shell/name_tables.h"
#include "shell/sound_effects.h"
#include "shell/system.h"
#include "tests/script/script_fixture.h"
#include "ui/message_log.h"
#include "ui/windows.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;
using Strings = std::vector<std::string>;

class QuestProgress : public qvtest::ScriptTest {
protected:
    QuestProgress() {
        // High enough that no award announces a level-up.
        hero_->Current_Level = 21;
    }
};

const std::string GIVEN = "A quest has been added to your journal!";

TEST_F(QuestProgress, EveryStateBothOperationsMeet) {
    // Quest 1: award 300.
    const std::string done = "[Quest Complete] : '" + std::string(Quest_TX[1]) + "'";
    // In these rows finishing treats two states apart: 9 does nothing, and 0, a quest that was not
    // given, pays half of 300 with its own line and with neither sound nor flash. The odd values
    // -1 and 7000 count as given and pay in full. Giving acts only from 0.
    const struct {
        bool finish;
        int before, after, xp;
        Strings lines, sounds;
        bool flash;
    } rows[] = {
        {false, 0, 1, 0, {GIVEN}, {"Quest"}, true},
        {false, 1, 1, 0, {}, {}, false},
        {false, 2, 2, 0, {}, {}, false},
        {false, 8, 8, 0, {}, {}, false},
        {false, 9, 9, 0, {}, {}, false},
        {false, -1, -1, 0, {}, {}, false},
        {true, 9, 9, 0, {}, {}, false},
        {true, 0, 9, 150, {"+150 experience points.", "Your actions have gained you experience!"}, {}, false},
        {true, 1, 9, 300, {done, "+300 experience points."}, {"Quest_fin"}, true},
        {true, 2, 9, 300, {done, "+300 experience points."}, {"Quest_fin"}, true},
        {true, 8, 9, 300, {done, "+300 experience points."}, {"Quest_fin"}, true},
        {true, -1, 9, 300, {done, "+300 experience points."}, {"Quest_fin"}, true},
        {true, 7000, 9, 300, {done, "+300 experience points."}, {"Quest_fin"}, true},
    };
    for (const auto& r : rows) {
        // The log, the sounds, the flash and the experience outlast a call, so they are cleared
        // for each row; otherwise a silent row would see what the row before it left.
        Message_List.clear();
        SoundCache.clear();
        LowAlphaFlare.fill(0);
        hero_->Current_XP = 0;
        Sys->Quest[1] = r.before;
        r.finish ? FinishQuest(1) : TriggerQuest(1);
        const std::string what = (r.finish ? "finish from " : "give from ") + std::to_string(r.before);
        EXPECT_EQ(Sys->Quest[1], r.after) << what;
        EXPECT_EQ(hero_->Current_XP, r.xp) << what;
        EXPECT_EQ(Texts(), r.lines) << what;
        EXPECT_EQ(Sounds(), r.sounds) << what;
        EXPECT_EQ(LowAlphaFlare[5], r.flash ? 1.0f : 0.0f) << what;
    }
}

TEST_F(QuestProgress, HalfAnAwardIsTruncatedAndNoTextStillCloses) {
    // Quest 14 awards 150; quest 67 awards 2000 and has no text; quest 10 has neither.
    FinishQuest(14);
    // Quest 14 is still at 0 here, so half of its 150 is paid. Quest 67 starts from 2 below and
    // adds its full 2000 to these 75.
    EXPECT_EQ(hero_->Current_XP, 75);
    Sys->Quest[67] = 2;
    FinishQuest(67);
    EXPECT_EQ(hero_->Current_XP, 2075);
    Sys->Quest[10] = 1;
    FinishQuest(10);
    // An award of 0 leaves the total alone but still writes its experience line, the last one
    // expected below.
    EXPECT_EQ(hero_->Current_XP, 2075);
    EXPECT_EQ(Texts(),
              (Strings{"+75 experience points.", "Your actions have gained you experience!", "[Quest Complete] : ''",
                       "+2000 experience points.", "[Quest Complete] : ''", "+0 experience points."}));
}

TEST_F(QuestProgress, TheAmuletHookFinishesThenGives) {
    // The fixture's level 21 would hide the level-up, so the hero goes back to level 1.
    hero_->Current_Level = 1;
    hero_->Current_XP = 600;
    Sys->Quest[2] = 1; // award 500: 1100 points reach level 2 at 1000
    FinishQuest(2);
    TriggerQuest(3);
    EXPECT_EQ(Texts(), (Strings{"[Quest Complete] : '" + std::string(Quest_TX[2]) + "'", "+500 experience points.",
                                "LEVEL UP! Click the flashing level icon to advance your level.", GIVEN}));
    // The sounds come in another order than the lines: the completion line is written first, then
    // the award is paid and asks for the level-up sound, and the quest's own sound follows.
    EXPECT_EQ(Sounds(), (Strings{"SFX_Level", "Quest_fin", "Quest"}));
}

TEST_F(QuestProgress, EntryZeroIsAQuestAndNumbersBeyondTheTableAreNot) {
    TriggerQuest(0);
    EXPECT_EQ(Sys->Quest[0], 1);
    TriggerQuest(101);
    TriggerQuest(-1);
    FinishQuest(101);
    // A single line in all shows that the calls with 101 and -1 were dropped without a report.
    EXPECT_EQ(Texts(), (Strings{GIVEN}));
}

} // namespace
