// The player's condition through scripts: effects by their exact name, poison added with
// the mortal warning, the full restoration, and diseases by number.
#include "creatures/entity.h"
#include "script/script.h"
#include "shell/system.h"
#include "tests/script/script_fixture.h"
#include "ui/message_log.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace qv;
using Lines = std::vector<std::pair<std::string, int>>;

// Runs short scripts against the fixture's player and compares the effect counters, points and
// ailment bits they leave, together with the log. Scripts that should carry on past the tested
// command end in a quest write, which WentOn reads back. The table tests reset the tested counter
// and the log before each row, so a row cannot pass on what an earlier one left.
class HealthCommands : public qvtest::ScriptTest {
protected:
    bool WentOn() const { return Sys->Quest[99] == 2; }
};

TEST_F(HealthCommands, AnEffectStartsOnlyByItsExactName) {
    const struct {
        const char* script;
        int haste;
    } rows[] = {
        {"effect (Haste) 4 ; quest 99 2", 16}, // 4 turns a level
        {"effect haste 4 ; quest 99 2", 0},
        {"effect (haste) 4 ; quest 99 2", 0},
        {"effect (Haste ) 4 ; quest 99 2", 0},
    };
    for (const auto& r : rows) {
        Message_List.clear();
        Player->Effect[EFF_HASTE] = 0;
        Sys->Quest[99] = 0;
        Run(r.script);
        EXPECT_EQ(Player->Effect[EFF_HASTE], r.haste) << r.script;
        // A name that does not match is passed over without a word, and the commands after it
        // still run.
        if (r.haste == 0) {
            EXPECT_TRUE(Log().empty()) << r.script;
        }
        EXPECT_TRUE(WentOn()) << r.script;
    }
}

TEST_F(HealthCommands, PoisonAddsWithoutASaveAndWarnsAboveTheMaximum) {
    // The warning goes by the new total, not by the amount: 41 brings it and 40 does not, and
    // adding 0 to 50 still gives it. The total has no floor at 0, as 10 - 25 leaves -15, but it
    // stops at the highest int, which 2147483000 + 1000 would pass.
    const struct {
        int before;
        const char* amount;
        int after;
        bool warned;
    } rows[] = {
        {0, "200", 200, true},
        {0, "40", 40, false},
        {0, "41", 41, true},
        {10, "-25", -15, false},
        {50, "0", 50, true},
        {0, "", 0, false},
        {2147483000, "1000", 2147483647, true},
    };
    for (const auto& r : rows) {
        Message_List.clear();
        Player->Effect[EFF_POISONED] = r.before;
        Run(std::string("poison ") + r.amount);
        EXPECT_EQ(Player->Effect[EFF_POISONED], r.after) << r.amount;
        EXPECT_EQ(Log(), (r.warned ? Lines{{"Hero is mortally poisoned...", MSG_HARM}} : Lines{})) << r.amount;
    }
}

TEST_F(HealthCommands, FullRestoreOfAHealthyPlayerOnlySaysThereIsNoPoison) {
    Player->FLAG_AILMENT = 1 << 7; // cursed
    Run("full_restore ; quest 99 2");
    EXPECT_EQ(Log(), (Lines{{"You are not currently poisoned. This has no effect on you.", MSG_WARN}}));
    EXPECT_EQ(Player->FLAG_AILMENT, 1 << 7);
    EXPECT_TRUE(WentOn());
}

TEST_F(HealthCommands, FullRestoreFillsHitAndManaPoints) {
    Player->Current_HP = 10;
    Player->Current_MP = 5;
    // With poison in the blood the command does its work instead of giving the refusal tested
    // above.
    Player->Effect[EFF_POISONED] = 30;
    Run("full_restore");
    EXPECT_EQ(Player->Effect[EFF_POISONED], 0);
    EXPECT_EQ(Player->Current_HP, Player->MAX_HP);
    EXPECT_EQ(Player->Current_MP, Player->MAX_MP);
    const auto texts = Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "You have removed all toxins from your bloodstream."), texts.end());
}

TEST_F(HealthCommands, ANegativeDiseaseIsRefused) {
    Run("disease -1 ; quest 99 2");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Script Error! disease: -1 is out of range."}));
    EXPECT_EQ(Player->FLAG_AILMENT, 0);
    EXPECT_TRUE(WentOn());
}

} // namespace
