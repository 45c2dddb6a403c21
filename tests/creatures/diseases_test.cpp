// Catching diseases and the curse, curing them, lifting the curse.
#include "tests/creatures/creature_fixture.h"

#include "platform/sys.h"
#include "shell/framework/tw_framework.h"

namespace qvtest {
namespace {

using namespace qv;

// Infects and cures the fixture's hero, then reads the outcome from the bits of FLAG_AILMENT,
// where ailment n is bit n, and from the texts and styles in the message list. Chance is scripted:
// a ScriptedRandom in scope hands out its values in order and records the range of each draw, so a
// test can check both what was asked and what came of it. It must exist before the call it serves.
// After a change to a skill or attribute, Update_Stats has to run before the next catch, which
// works from the recomputed totals.
class DiseasesTest : public CreatureTest {
protected:
    DiseasesTest() {
        // Endurance and Wisdom 0: a disease resistance of -3 that the statistics keep.
        hero_->Update_Stats();
    }
};

// Number 0 lets Catch_Disease choose the disease by level. The expected tiers from level 4 up fit
// (level - 1) / 3 + 1 with a ceiling of 6: level 6 gives 5 / 3 + 1 = 2, level 7 gives 3, and level
// 40 stops at 6.
TEST_F(DiseasesTest, RandomDiseaseTiersByLevel) {
    struct Case {
        int level;
        int tier; // 0: no draw, always Dungeon Fever
    };
    for (const Case c : {Case{1, 0}, Case{3, 0}, Case{4, 2}, Case{6, 2}, Case{7, 3}, Case{10, 4}, Case{13, 5},
                         Case{15, 5}, Case{16, 6}, Case{40, 6}}) {
        hero_->Current_Level = c.level;
        // The same hero serves all cases, so a bit left by level 13 would let the level 15 check
        // pass without a new infection.
        hero_->FLAG_AILMENT = 0;
        // With a tier, 99 answers the choosing draw and 50 the save. Without one, 99 is already
        // the save roll. Either roll fails against a resistance of -3.
        plat::sys::ScriptedRandom rnd({99, 50});
        hero_->Catch_Disease(0);
        ASSERT_FALSE(rnd.Asked().empty());
        if (c.tier == 0) {
            EXPECT_EQ(rnd.Asked()[0], std::make_pair(1, 100)) << c.level;
            EXPECT_EQ(CheckBit(hero_->FLAG_AILMENT, AIL_DUNGEON_FEVER), 1) << c.level;
        } else {
            EXPECT_EQ(rnd.Asked()[0], std::make_pair(1, c.tier)) << c.level;
            EXPECT_EQ(CheckBit(hero_->FLAG_AILMENT, c.tier), 1) << c.level; // 99 clamps to the tier
        }
    }
}

// The save succeeds only on a roll strictly below the resistance: at 100, a roll of 99 fights the
// disease off and a roll of 100 does not.
TEST_F(DiseasesTest, DiseaseSaveNeedsARollBelowTheResistance) {
    hero_->SKILL[SK_SURVIVAL] = 103; // resistance -3 + 103 = 100
    hero_->Update_Stats();
    ASSERT_EQ(hero_->NET_DIS_RESIST, 100);
    {
        plat::sys::ScriptedRandom rnd({99});
        // A named disease needs no choosing draw, so the single scripted value is the save roll.
        hero_->Catch_Disease(AIL_EYE_FUNGUS);
        EXPECT_EQ(hero_->FLAG_AILMENT, 0);
        EXPECT_EQ(StyleOf("[Save vs Disease: SUCCESS!] You have succuessfully fought off the disease 'Eye Fungus'!"),
                  5);
    }
    plat::sys::ScriptedRandom rnd({100});
    hero_->Catch_Disease(AIL_EYE_FUNGUS);
    EXPECT_EQ(CheckBit(hero_->FLAG_AILMENT, AIL_EYE_FUNGUS), 1);
    EXPECT_EQ(StyleOf("[Save vs Disease: FAILED!] You have caught 'Eye Fungus'!"), 2);
    EXPECT_EQ(StyleOf("Your eyeslids are covered in crusty, seeping scabs, limiting your vision."), 1);
    // One puff over both attempts: the save and the infection do not each raise one.
    EXPECT_EQ(Effects("Colored Smoke"), 1);
}

// The curse takes hold when the roll exceeds Wisdom: at 50, a roll of 51 curses and 50 does not.
// The axiom sets the range, 1 to 75 for the Virtuous and 1 to 50 for the others here. An atheist
// is spared even when 50 is rolled against Wisdom 0, though the draw is still made.
TEST_F(DiseasesTest, CurseByAxiomAndWisdom) {
    struct Case {
        const char* axiom;
        int wisdom;
        int roll;
        int max_roll;
        bool cursed;
    };
    const Case cases[] = {
        {"Atheistic", 0, 50, 50, false}, {"Agnostic", 50, 50, 50, false}, {"Agnostic", 49, 50, 50, true},
        {"Virtuous", 50, 51, 75, true},  {"Virtuous", 50, 50, 75, false}, {"Nefarious", 0, 1, 50, true},
    };
    for (const Case& c : cases) {
        hero_->Axiom = c.axiom;
        hero_->ATTRIBUTE[ATT_WIS] = c.wisdom;
        hero_->FLAG_AILMENT = 0;
        hero_->Update_Stats();
        plat::sys::ScriptedRandom rnd({c.roll});
        hero_->Catch_Disease(AIL_CURSED);
        EXPECT_EQ(rnd.Asked().at(0), std::make_pair(1, c.max_roll)) << c.axiom;
        EXPECT_EQ(CheckBit(hero_->FLAG_AILMENT, AIL_CURSED), c.cursed ? 1 : 0) << c.axiom << " " << c.wisdom;
    }
    // The messages pile up over the loop, so one look at the end finds the text of each outcome.
    EXPECT_EQ(StyleOf("A curse was cast upon you, however as an atheist find the idea absurd and suffer no effect."),
              5);
    EXPECT_EQ(StyleOf("[Wisdom check: FAILED!] You have been cursed!!"), 2);
    EXPECT_EQ(StyleOf("[Wisdom check: SUCCESS!] Your Wisdom is strong and you have avoided being cursed!"), 5);
}

TEST_F(DiseasesTest, CreaturesAndBadNumbersCatchNothing) {
    auto beast = Creature(4, TileAt(51, 100));
    for (int d : {0, 3, 7, 12}) beast->Catch_Disease(d);
    EXPECT_EQ(beast->FLAG_AILMENT, 0);
    // Each of the four calls shows its smoke, although no ailment bit is set and no text appears.
    EXPECT_EQ(Effects("Colored Smoke"), 4);
    EXPECT_TRUE(Texts().empty());

    // An empty script serves only as a recorder here: no recorded range means that neither number
    // led to a draw.
    plat::sys::ScriptedRandom rnd;
    hero_->Catch_Disease(-3); // names no ailment: ignored
    hero_->Catch_Disease(8);  // only recomputes
    EXPECT_EQ(hero_->FLAG_AILMENT, 0);
    EXPECT_TRUE(rnd.Asked().empty());
    EXPECT_TRUE(Texts().empty());
}

// Cure_Disease clears the diseases numbered up to its argument and reports the ones above it that
// remain. Even 6, the highest disease tier, leaves the curse, which only Remove_Curse takes away.
TEST_F(DiseasesTest, CureUpToALevelNeverTheCurse) {
    SetBit(hero_->FLAG_AILMENT, AIL_EYE_FUNGUS);
    SetBit(hero_->FLAG_AILMENT, AIL_FLESHROT);
    SetBit(hero_->FLAG_AILMENT, AIL_CURSED);
    hero_->Cure_Disease(3);
    EXPECT_EQ(CheckBit(hero_->FLAG_AILMENT, AIL_EYE_FUNGUS), 0);
    EXPECT_EQ(CheckBit(hero_->FLAG_AILMENT, AIL_FLESHROT), 1);
    EXPECT_EQ(StyleOf("The disease Eye Fungus was eliminated from your body."), 5);
    EXPECT_EQ(StyleOf("You have not been cured of the disease Fleshrot. Try a stronger potion or spell, or seek help "
                      "from a healer"),
              1);
    hero_->Cure_Disease(6);
    EXPECT_EQ(hero_->FLAG_AILMENT, 1 << AIL_CURSED);
    // Without this the messages of the earlier cures would still be in the list and the check for
    // silence would fail.
    Message_List.clear();
    hero_->Cure_Disease(6); // nothing present: no message
    EXPECT_TRUE(Texts().empty());
    hero_->Remove_Curse();
    EXPECT_EQ(hero_->FLAG_AILMENT, 0);
    hero_->Remove_Curse(); // not cursed: still its message
    EXPECT_EQ(Texts(),
              (std::vector<std::string>{"A curse has been lifted off of you!", "A curse has been lifted off of you!"}));
}

} // namespace
} // namespace qvtest
