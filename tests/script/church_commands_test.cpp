// Gold and the church's services through their message boxes: the donation worked out from
// the player's state, the refusals, and what a granted healing or curse removal does.
#include "creatures/entity.h"
#include "script/church_services.h"
#include "script/script.h"
#include "shell/framework/tw_framework.h"
#include "shell/system.h"
#include "tests/script/script_fixture.h"
#include "tests/support/scheduled_input.h"
#include "ui/message_log.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace qv;
using Lines = std::vector<std::pair<std::string, int>>;

// The first button of two (277, 355), the single button (341, 355).
constexpr int OK_X = 336, OK_Y = 370, SINGLE_X = 400;

// Runs a church command with its clicks planned in advance and tells whether the script went on
// past it. Quest 99 is the marker: it is cleared before the run and set to 2 by a command added to
// the end.
class Church : public qvtest::ModalScriptTest {
protected:
    // Answers the first box with a click at x (0: Esc) and a second box, if any, with its
    // single button; returns how many boxes opened.
    int Answer(const std::string& script, int x) {
        // The input has to be planned before Run, because the boxes open and wait inside that
        // call.
        qvtest::ScheduledInput in;
        auto first = in.NextModal();
        if (x)
            first.Click(1, x, OK_Y);
        else
            first.At(1).Type(27);
        // Planned even when no second box is expected. If none opens the click goes unused, and
        // the count returned tells the two cases apart.
        in.NextModal().Click(1, SINGLE_X, OK_Y);
        Sys->Quest[99] = 0;
        Run(script + " ; quest 99 2");
        return in.ModalsOpened();
    }
    // Speaks only of the latest Answer, since each call clears the marker first.
    bool WentOn() const { return Sys->Quest[99] == 2; }
};

TEST(ChurchDonation, AddsHitManaPoisonAndDiseasesButNotTheCurse) {
    TEntity e;
    e.MAX_HP = 100;
    e.MAX_MP = 50;
    // The price is 5 for each missing hit point, 4 for each missing mana point and 6 for each
    // point of poison. Disease n, kept in bit n, adds 100 x n - 50, so the sixth costs 550. Bit 7,
    // the curse, is free. The row with 0 hit points gives 500 + 200 + 18 + 150 = 868, and the last
    // row shows that the sum is not held at zero.
    const struct {
        int hp, mp, poison, ailments, donation;
    } rows[] = {
        {100, 50, 0, 0, 0},
        {90, 50, 0, 0, 50},        // 10 x 5
        {100, 40, 0, 0, 40},       // 10 x 4
        {100, 50, 7, 0, 42},       // 7 x 6
        {100, 50, -1, 0, 0},       // a lasting poison adds nothing
        {100, 50, 0, 1 << 1, 50},  // disease 1
        {100, 50, 0, 1 << 6, 550}, // disease 6
        {100, 50, 0, 0x7E, 1800},  // all six: 50 + 150 + 250 + 350 + 450 + 550
        {100, 50, 0, 1 << 7, 0},   // the curse
        {0, 0, 3, (1 << 2) | (1 << 7), 500 + 200 + 18 + 150},
        {110, 50, 0, 0, -50}, // above the maximum: a smaller price
    };
    // One entity serves all rows, so every value that enters the price is set again each time.
    for (const auto& r : rows) {
        e.Current_HP = r.hp;
        e.Current_MP = r.mp;
        e.Effect[EFF_POISONED] = r.poison;
        e.FLAG_AILMENT = r.ailments;
        EXPECT_EQ(Healing_Donation(e), r.donation) << r.hp << " " << r.mp << " " << r.poison << " " << r.ailments;
    }
}

TEST_F(Church, HealingIsPaidFirstThenGiven) {
    hero_->Current_HP = 30;                               // 10 missing: 50
    hero_->Current_MP = 15;                               // 5 missing: 20
    hero_->Effect[EFF_POISONED] = 5;                      // 30
    hero_->FLAG_AILMENT = (1 << 2) | (1 << 5) | (1 << 7); // 150 + 450, and cursed
    hero_->Gold = 700;                                    // exactly the donation
    // A single box means that the offer was accepted and nothing further was asked; 700 gold
    // against a price of 700 is enough.
    EXPECT_EQ(Answer("cleric_heal", OK_X), 1);
    EXPECT_TRUE(WentOn());
    EXPECT_EQ(hero_->Gold, 0);
    EXPECT_EQ(hero_->Effect[EFF_POISONED], 0);
    // Healing clears both diseases and leaves the curse, which is cleric_dehex's business.
    EXPECT_EQ(hero_->FLAG_AILMENT, 1 << 7);
    // The order is fixed: payment, hit points, mana, then the diseases by rising bit. Curing the
    // poison writes no line of its own.
    EXPECT_EQ(Texts(), (std::vector<std::string>{
                           "700 gold pieces have been removed from Hero's inventory.",
                           "+10 Hit Points (40/40)",
                           "+5 Mana Points (20/20)",
                           "Rusty Knuckles is no longer infecting your body.",
                           "Insanity Fever is no longer infecting your body.",
                       }));
    const auto sounds = Sounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "SFX_Bless"), sounds.end());
}

// The payment is taken before the faith is looked at, so the refused hero loses the gold, stays
// wounded, and the rest of the script does not run.
TEST_F(Church, TheFaithlessPayAndAreRefused) {
    for (const char* axiom : {"Atheistic", "Nefarious"}) {
        Message_List.clear();
        hero_->Axiom = axiom;
        hero_->Current_HP = 38; // 10 gold
        hero_->Gold = 10;
        EXPECT_EQ(Answer("cleric_heal", OK_X), 1) << axiom;
        EXPECT_FALSE(WentOn()) << axiom;
        EXPECT_EQ(hero_->Gold, 0) << axiom;
        EXPECT_EQ(hero_->Current_HP, 38) << axiom;
        // The gold line, then the refusal (wrapped over lines of the log).
        const auto log = Log();
        // Both entries are read by index below, so a shorter log has to stop the test here.
        ASSERT_GE(log.size(), 2u) << axiom;
        EXPECT_EQ(log[0].first, "10 gold pieces have been removed from Hero's inventory.");
        EXPECT_EQ(log[1].second, MSG_WARN);
        // Only the first 12 characters are compared, because the wrapping decides where the rest
        // of the sentence is cut.
        EXPECT_EQ(log[1].first.substr(0, 12), std::string(axiom) == "Atheistic" ? "I am sorry. " : "Hmm...Nefari");
    }
}

TEST_F(Church, ShortOfGoldOrDecliningChangesNothingAndGoesOn) {
    hero_->Axiom = "Atheistic"; // not looked at when the gold is short
    hero_->Current_HP = 38;
    hero_->Gold = 9;
    // The price is 10, so 9 gold falls one short. The second box is the one that follows accepting
    // without enough gold, and the script still goes on.
    EXPECT_EQ(Answer("cleric_heal", OK_X), 2);
    EXPECT_TRUE(WentOn());
    // Esc closes the offer and no second box follows, so declining differs from being short of
    // gold only in the count.
    EXPECT_EQ(Answer("cleric_heal", 0), 1);
    EXPECT_TRUE(WentOn());
    hero_->FLAG_AILMENT = 1 << 7;
    // One below the fixed price of 1000.
    hero_->Gold = 999;
    EXPECT_EQ(Answer("cleric_dehex", OK_X), 2);
    EXPECT_TRUE(WentOn());
    EXPECT_EQ(hero_->Gold, 999);
    EXPECT_EQ(hero_->FLAG_AILMENT, 1 << 7);
    EXPECT_TRUE(Log().empty());
}

TEST_F(Church, CurseRemovalServesEveryFaithForAThousand) {
    hero_->Axiom = "Nefarious";
    hero_->Gold = 1000;
    EXPECT_EQ(Answer("cleric_dehex", OK_X), 1);
    EXPECT_TRUE(WentOn());
    EXPECT_EQ(hero_->Gold, 0);
    // Here the payment line comes after the service line, the reverse of healing. The same faith
    // that is refused healing is served.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"A curse has been lifted off of you!",
                                                 "1000 gold pieces have been removed from Hero's inventory."}));
}

class GoldAndCures : public qvtest::ScriptTest {};

TEST_F(GoldAndCures, GoldLinesAndCures) {
    hero_->Gold = 20;
    // 20 - 50 + 1 + 0 = -29: gold may fall below zero. The log names the amount without its sign,
    // uses the singular for 1, and stays silent for 0.
    Run("add_gold -50 ; add_gold 1 ; add_gold 0");
    EXPECT_EQ(hero_->Gold, -29);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"50 gold pieces have been removed from Hero's inventory.",
                                                 "1 gold piece has been added to Hero's inventory."}));
    Message_List.clear();
    hero_->FLAG_AILMENT = (1 << 2) | (1 << 5);
    Run("cure_disease 3");
    // The argument 3 clears bit 2 and leaves bit 5 alone.
    EXPECT_EQ(hero_->FLAG_AILMENT, 1 << 5);
    hero_->Effect[EFF_POISONED] = 100;
    Run("cure_poison 4");
    // Strength 4 brings the poison from 100 down to 20, while strength 7 below leaves that 20 as
    // it is.
    EXPECT_EQ(hero_->Effect[EFF_POISONED], 20);
    Run("cure_poison 7");
    EXPECT_EQ(hero_->Effect[EFF_POISONED], 20);
}

// The roll runs from 1 to 50 and the curse takes hold only above the wisdom value: with 20, a roll
// of 21 curses and a roll of 20 is resisted.
TEST_F(GoldAndCures, ACurseIsAWisdomRoll) {
    hero_->NET_ATT[ATT_WIS] = 20;
    {
        // The inner block ends this scripted roll before the second one is set up.
        plat::sys::ScriptedRandom roll({21});
        Run("curse");
        EXPECT_EQ(roll.Asked().front(), (std::pair<int, int>{1, 50}));
    }
    EXPECT_EQ(CheckBit(hero_->FLAG_AILMENT, 7), 1);
    hero_->FLAG_AILMENT = 0;
    hero_->NET_ATT[ATT_WIS] = 20; // the first curse recomputed it
    plat::sys::ScriptedRandom roll({20});
    Run("curse");
    EXPECT_EQ(hero_->FLAG_AILMENT, 0);
}

} // namespace
