// The conditions: what each tests, what it reports when the test fails, and that a failed
// one ends the run while a passed one lets it go on.
#include "animation/effect_log.h"
#include "platform/sys.h"
#include "script/script.h"
#include "shell/system.h"
#include "tests/script/script_fixture.h"
#include "tests/support/scheduled_input.h"
#include "ui/held_item.h"
#include "ui/message_log.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;
using qvtest::HERO_TILE;
using Lines = std::vector<std::pair<std::string, int>>;

// Tests a condition by what follows it: a command behind the condition sets quest 99, so the
// marker shows whether the run was ended.
class Conditions : public qvtest::ScriptTest {
protected:
    // Whether the command after the condition ran.
    bool Passes(const std::string& condition, int tile = 0) {
        // A condition that passed earlier leaves 2 behind, which would make a failing one look
        // passed.
        Sys->Quest[99] = 0;
        Run(condition + " ; quest 99 2", tile);
        return Sys->Quest[99] == 2;
    }
};

TEST_F(Conditions, GoldAtAndAroundTheAmount) {
    const struct {
        int gold;
        bool passes;
    } rows[] = {{99, false}, {100, true}, {101, true}, {-5, false}};
    for (const auto& r : rows) {
        // The log outlives a row, so without this a message from the row before would be compared
        // again.
        Message_List.clear();
        hero_->Gold = r.gold;
        EXPECT_EQ(Passes("cond_gold 100"), r.passes) << r.gold;
        // The outer parentheses are needed because the macro splits its arguments at commas, and
        // braces do not protect them.
        EXPECT_EQ(Log(), (r.passes ? Lines{} : Lines{{"You do not have enough gold!", MSG_WARN}})) << r.gold;
    }
    EXPECT_TRUE(Sounds().empty());
}

// The test is for equality and not for "at least": 40 of 40 fails, but 41 of 40 passes just as 39
// does.
TEST_F(Conditions, HealthAndManaFailOnlyAtTheirMaximum) {
    const struct {
        const char* condition;
        int current, maximum;
        bool passes;
    } rows[] = {
        {"cond_health", 40, 40, false}, {"cond_health", 39, 40, true}, {"cond_health", 41, 40, true},
        {"cond_mana", 20, 20, false},   {"cond_mana", 19, 20, true},   {"cond_mana", 21, 20, true},
    };
    for (const auto& r : rows) {
        Message_List.clear();
        const bool health = std::string(r.condition) == "cond_health";
        (health ? hero_->Current_HP : hero_->Current_MP) = r.current;
        (health ? hero_->MAX_HP : hero_->MAX_MP) = r.maximum;
        EXPECT_EQ(Passes(r.condition), r.passes) << r.condition << " " << r.current;
        const Lines fail = {
            {health ? "Your Hit Points are currently at maximum." : "Your Mana Points are currently at maximum.",
             MSG_INFO}};
        EXPECT_EQ(Log(), r.passes ? Lines{} : fail) << r.condition << " " << r.current;
    }
}

TEST_F(Conditions, AnItemCountsInEverySlotButNotInTheHandOrAChest) {
    // Goes past the 69 slots of the pack up to 92. Each slot is emptied again, so every pass rests
    // on one slot alone.
    for (int slot = 1; slot <= 92; ++slot) {
        Put(slot, "Crypt Key");
        EXPECT_TRUE(Passes("cond_item (Crypt Key)")) << slot;
        Put(slot, "");
    }
    Put(0, "Crypt Key");
    EXPECT_FALSE(Passes("cond_item (Crypt Key)"));
    Put(0, "");
    // The held item lives in its own global and not in a slot. It is set back to null so that the
    // checks below do not depend on it.
    Held_Item = std::make_shared<TItem>();
    Held_Item->Description = "Crypt Key";
    EXPECT_FALSE(Passes("cond_item (Crypt Key)"));
    Held_Item = nullptr;
    // The chest stands on the hero's own square, and even there its contents do not count.
    auto chest = Object(HERO_TILE);
    chest->Item[0] = std::make_shared<TItem>();
    chest->Item[0]->Description = "Crypt Key";
    EXPECT_FALSE(Passes("cond_item (Crypt Key)"));
    // Letter case counts, and a bare word arrives lower-cased.
    Put(7, "crypt key");
    EXPECT_FALSE(Passes("cond_item (Crypt Key)"));
    Put(7, "Crypt");
    // The bare word is looked up as "crypt", so an item named "Crypt" is missed and one named
    // "crypt" is found. Brackets keep the capitals of a name.
    EXPECT_FALSE(Passes("cond_item Crypt"));
    Put(7, "crypt");
    EXPECT_TRUE(Passes("cond_item Crypt"));
    // Unlike gold, health and mana, a missing item ends the run without a message.
    EXPECT_TRUE(Log().empty());
}

TEST_F(Conditions, QuestStatesAreComparedExactly) {
    // Higher states are included because a quest that has moved past 1 must not count as being at
    // 1. For each state exactly one of the two conditions passes.
    for (const int state : {-1, 0, 1, 2, 8, 9}) {
        Sys->Quest[18] = state;
        EXPECT_EQ(Passes("cond_quest 18 1"), state == 1) << state;
        EXPECT_EQ(Passes("cond_not_quest 18 1"), state != 1) << state;
    }
    EXPECT_TRUE(Log().empty());
}

TEST_F(Conditions, SpottingPassesOnRollsUpToTheAbility) {
    const struct {
        int ability, roll;
        bool passes;
    } rows[] = {
        {0, 1, false}, {15, 1, true}, {15, 15, true}, {15, 16, false}, {30, 30, true}, {30, 1, true}, {0, 30, false},
    };
    for (const auto& r : rows) {
        Message_List.clear();
        Clear_Effect_Log();
        // The ability is the skill plus a fifth of perception, so the 2 is taken off beforehand.
        // For the row with 15 the skill is 13 and 14 / 5 adds 2; a roll of 15 then passes and 16
        // fails.
        hero_->NET_SKILL[SK_SPOT_HIDDEN] = r.ability - 2;
        hero_->NET_ATT[ATT_PER] = 14; // adds 14 / 5 = 2
        plat::sys::ScriptedRandom rolls({r.roll});
        // A square other than the hero's, handed to Run as the place of the script.
        const int flare_tile = HERO_TILE + 1;
        EXPECT_EQ(Passes("cond_spot", flare_tile), r.passes) << r.ability << " " << r.roll;
        // Exactly one roll is made, even when the ability is 0 and no roll could pass. The next
        // line reads it by index, hence the ASSERT.
        ASSERT_EQ(rolls.Asked().size(), 1u);
        EXPECT_EQ(rolls.Asked()[0], (std::pair<int, int>{1, 30}));
        EXPECT_EQ(Log(), (r.passes ? Lines{{"[Spot Hidden SUCCESS!]", MSG_STORY}} : Lines{}));
        EXPECT_EQ(Effects(), (r.passes ? std::vector<std::string>{"Flare"} : std::vector<std::string>{}));
    }
}

// Two records share the square, in states 2 and 1. Only the first one made is looked at, so asking
// for 1 fails although the second record has it.
TEST_F(Conditions, AnObjectsStateIsTheFirstRecordsOfItsSquare) {
    const int door = HERO_TILE + 2;
    Object(door, 2);
    Object(door, 1);
    EXPECT_TRUE(Passes("cond_state " + std::to_string(door) + " 2"));
    EXPECT_FALSE(Passes("cond_state " + std::to_string(door) + " 1"));
    EXPECT_TRUE(Log().empty());
}

TEST_F(Conditions, DetectedAlwaysPassesAndTakesNoToken) {
    EXPECT_TRUE(Passes("cond_detected"));
    // With no token taken, the 5 is left over and read as the next command, which is reported as
    // unknown.
    Run("cond_detected 5");
    EXPECT_EQ(Log(), (Lines{{"Did Not Find Script Keyword: 5", MSG_HARM}}));
}

class AskingCondition : public qvtest::ModalScriptTest {};

TEST_F(AskingCondition, GoesOnOnlyWhenTheFirstButtonIsChosen) {
    // The first button (277, 355), the second (405, 355), and Esc.
    const struct {
        // A key other than 0 replaces the click, so x and y are not used in that row.
        int x, y, key;
        bool passes;
    } rows[] = {{336, 370, 0, true}, {464, 370, 0, false}, {0, 0, 27, false}};
    for (const auto& r : rows) {
        Sys->Quest[1] = 0;
        // A fresh plan for each row starts the count of opened boxes from zero again.
        qvtest::ScheduledInput in;
        auto box = in.NextModal();
        if (r.key)
            box.At(1).Type(r.key);
        else
            box.Click(1, r.x, r.y);
        Run("condition (Read the letter?) (Yes) (No) ; quest 1 1");
        EXPECT_EQ(Sys->Quest[1] == QUEST_ACTIVE, r.passes) << r.x << " " << r.key;
        // Declining must not open a second box or ask again.
        EXPECT_EQ(in.ModalsOpened(), 1);
    }
}

} // namespace
