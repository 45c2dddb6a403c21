// Trauma: saves, messages, blood, recoil, flight and the start of dying.
#include "tests/creatures/creature_fixture.h"

#include "animation/effect_log.h"
#include "platform/sys.h"
#include "shell/system.h"
#include "world/map_model.h"

#include <algorithm>

namespace qvtest {
namespace {

using namespace qv;

using DamageTest = CreatureTest;

// A save rolls 1 to 100 and succeeds only below the resistance: against 50 a fire roll of 49 saves
// and 50 does not, and against 40 a magick roll of 39 saves and 40 does not.
TEST_F(DamageTest, ElementalAndMagickSavesNeedARollBelowTheResistance) {
    struct Case {
        int type;
        int roll;
        bool saved;
        const char* message;
    };
    const Case cases[] = {
        {DMG_FIRE, 49, true, "[Save vs. Element: SUCCESS!] Beast4 incurred no fire damage."},
        {DMG_COLD, 49, true, "[Save vs. Element: SUCCESS!] Beast4 incurred no cold damage."},
        {DMG_ELECTRIC, 49, true, "[Save vs. Element: SUCCESS!] Beast4 incurred no electricity damage."},
        {DMG_FIRE, 50, false, "Beast4 suffers 3 points of fire damage."},
        {DMG_COLD, 50, false, "Beast4 suffers 3 points of cold damage."},
        {DMG_ELECTRIC, 50, false, "Beast4 suffers 3 points of electric damage."},
        {DMG_MAGICK, 39, true, "[Save vs. Magick: SUCCESS!] Beast4 incurred no magick damage."},
        {DMG_MAGICK, 40, false, "Beast4 suffers 3 points of magick damage."},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh beast with 10 hit points, because the damage of a failed save
        // would carry over into the next expectation.
        auto beast = Creature(4, TileAt(51, 100));
        beast->NET_ELM_RESIST = 50;
        beast->NET_MAG_RESIST = 40;
        // The first scripted value answers the save, which must be the first draw Trauma makes;
        // the 5 is left for a later draw.
        plat::sys::ScriptedRandom rnd({c.roll, 5});
        beast->Trauma(3, c.type, 0);
        EXPECT_EQ(rnd.Asked().at(0), std::make_pair(1, 100));
        // A save takes away the whole damage, not a part of it: 10 stays 10, while a failed save
        // gives 10 - 3 = 7.
        EXPECT_EQ(beast->Current_HP, c.saved ? 10 : 7) << c.message;
        EXPECT_EQ(Texts().back(), c.message);
        EXPECT_EQ(StyleOf(c.message), c.saved ? 5 : 4);
    }
    // A resistance of 100 saves against every roll; physical and poison damage are never saved.
    auto beast = Creature(4, TileAt(51, 100));
    beast->NET_ELM_RESIST = 100;
    beast->NET_MAG_RESIST = 100;
    // A roll of 100 is not below 100, so the plain comparison would let both hits through. Full
    // resistance has to save whatever the roll.
    plat::sys::ScriptedRandom rnd({100, 100});
    beast->Trauma(2, DMG_ELECTRIC, 0);
    beast->Trauma(2, DMG_MAGICK, 0);
    EXPECT_EQ(beast->Current_HP, 10);
    beast->Trauma(2, DMG_PHYSICAL, 0);
    beast->Trauma(2, DMG_POISON, 0);
    // Both hits land in spite of the full resistances: 10 - 2 - 2 = 6.
    EXPECT_EQ(beast->Current_HP, 6);
    // Only the two saves rolled 1 to 100 (the drops of blood draw rolls of their own).
    EXPECT_EQ(std::count(rnd.Asked().begin(), rnd.Asked().end(), std::make_pair(1, 100)), 2);
}

// Physical damage is reported without a kind, and only a count of exactly 1 takes the singular; 0
// is plural again.
TEST_F(DamageTest, OnePointIsSingularAndRedBloodMarksTheFloor) {
    auto beast = Creature(4, TileAt(51, 100));
    beast->Trauma(1, DMG_PHYSICAL, 0);
    EXPECT_EQ(Texts().back(), "Beast4 suffers 1 point of damage.");
    EXPECT_EQ(StyleOf("Beast4 suffers 1 point of damage."), 4);
    // The variant of a Floatie is the number it shows, here the single point of damage.
    EXPECT_EQ(LastVariant("Floatie"), 1);
    EXPECT_EQ(LastVariant("Blood"), 0);
    EXPECT_EQ(Map_Tile[beast->Tile].Base_Decal, 13);
    EXPECT_EQ(beast->Action, ACTION_HURT);
    EXPECT_EQ(beast->Hit_RecoveryTime, 10);
    // The first hit left the beast in ACTION_HURT, so it is made ready again to have the second
    // hit start from the same state.
    beast->Action = ACTION_READY;
    beast->Trauma(0, DMG_PHYSICAL, 0);
    EXPECT_EQ(Texts().back(), "Beast4 suffers 0 points of damage.");
}

// The creature's ID picks the blood. Only variant 0 stains the floor with decal 13; variants 1 and
// 2 leave the tile as it was.
TEST_F(DamageTest, BloodByKind) {
    struct Case {
        int id;
        int variant;
        int decal;
    };
    for (const Case c : {Case{5, 1, 0}, Case{18, 2, 0}, Case{20, 2, 0}, Case{9, 0, 13}}) {
        Clear_Effect_Log();
        auto beast = Creature(c.id, TileAt(52, 100));
        // The four beasts stand on the same tile, so a stain from an earlier case must not count
        // for a later one.
        Map_Tile[beast->Tile].Base_Decal = 0;
        beast->Trauma(2, DMG_PHYSICAL, 0);
        EXPECT_EQ(LastVariant("Blood"), c.variant) << c.id;
        EXPECT_EQ(Map_Tile[beast->Tile].Base_Decal, c.decal) << c.id;
    }
}

TEST_F(DamageTest, FireDrawsBloodWithoutRecoilAndPoisonShowsOnlyTheNumber) {
    auto beast = Creature(4, TileAt(51, 100));
    {
        // The roll of 100 makes the save fail, so the fire damage goes through and can draw blood.
        plat::sys::ScriptedRandom rnd({100});
        beast->Trauma(2, DMG_FIRE, 0);
    }
    EXPECT_EQ(beast->Action, ACTION_READY);
    EXPECT_EQ(Effects("Blood"), 1);
    beast->Trauma(2, DMG_POISON, 0);
    EXPECT_EQ(beast->Action, ACTION_READY);
    // The count is still the one from the fire hit, so poison added no blood, while the two
    // Floaties show that both hits displayed their number.
    EXPECT_EQ(Effects("Blood"), 1);
    EXPECT_EQ(Effects("Floatie"), 2);
    EXPECT_EQ(Texts().back(), "Beast4 suffers 2 points of poison damage.");
}

// Fear is rolled for when at most 2 of 10 hit points are left; 3 is already too many. Creatures
// with ID 6, 18, 20 or 87 are never asked, even with 1 point left.
TEST_F(DamageTest, BadlyHurtCreaturesMayFlee) {
    struct Case {
        int id;
        int left; // of 10
        bool asked;
    };
    for (const Case c : {Case{4, 2, true}, Case{4, 3, false}, Case{4, 1, true}, Case{6, 1, false}, Case{18, 1, false},
                         Case{20, 1, false}, Case{87, 1, false}}) {
        auto beast = Creature(c.id, TileAt(51, 100));
        plat::sys::ScriptedRandom rnd({1});
        // The damage is chosen to end at the wanted rest, for example 10 - 2 = 8 points to leave
        // 2.
        beast->Trauma(10 - c.left, DMG_PHYSICAL, 0);
        // The fear roll is recognised by its range of 1 to 10 and searched for in the whole
        // record, since other draws such as those for blood may come before it.
        const bool flee_rolled =
            std::find(rnd.Asked().begin(), rnd.Asked().end(), std::make_pair(1, 10)) != rnd.Asked().end();
        EXPECT_EQ(flee_rolled, c.asked) << c.id << " at " << c.left;
        EXPECT_EQ(beast->Effect[EFF_SCARED], c.asked ? 50 : 0) << c.id << " at " << c.left;
    }
    EXPECT_EQ(StyleOf("Beast4 is critically injured and attempts to flee!"), 5);
    // The roll must come up 1.
    auto beast = Creature(4, TileAt(51, 100));
    plat::sys::ScriptedRandom rnd({2});
    // One point is left, so the roll does take place, and only its result of 2 keeps the beast
    // from fleeing.
    beast->Trauma(9, DMG_PHYSICAL, 0);
    EXPECT_EQ(beast->Effect[EFF_SCARED], 0);
}

// Hit points are not stopped at zero: 12 points from 10 leave -2. The third argument of Trauma
// decides whether the player receives Award_XP.
TEST_F(DamageTest, FatalDamageStartsDyingAndPaysTheAward) {
    auto beast = Creature(4, TileAt(51, 100));
    beast->Award_XP = 30;
    beast->Attk_Entity = hero_;
    // An unusual tick count makes it visible that Event_Point takes the time at which dying began.
    Sys->TGTicks = 77;
    beast->Trauma(12, DMG_PHYSICAL, 1);
    EXPECT_EQ(beast->Current_HP, -2);
    EXPECT_EQ(beast->Action, ACTION_DYING);
    EXPECT_EQ(beast->Event_Point, 77);
    EXPECT_EQ(beast->Attk_Entity.lock(), nullptr);
    // The oldest line is checked, not the last one, so lines that follow the death message do not
    // matter.
    EXPECT_EQ(Texts()[0], "Beast4 suffers 12 points of damage and dies!");
    EXPECT_EQ(Effects("Gibs"), 1);
    EXPECT_EQ(hero_->Current_XP, 30);
    // A dying creature takes nothing more and shows nothing.
    const std::size_t lines = Texts().size();
    const std::size_t fx = Effect_Log().size();
    // This blow asks for the award as well, so without the guard for dying creatures the player
    // would be paid twice, 60 instead of 30.
    beast->Trauma(50, DMG_FIRE, 1);
    EXPECT_EQ(beast->Current_HP, -2);
    EXPECT_EQ(Texts().size(), lines);
    EXPECT_EQ(Effect_Log().size(), fx);
    EXPECT_EQ(hero_->Current_XP, 30);

    auto ghost = Creature(20, TileAt(52, 100));
    ghost->Award_XP = 40;
    // Exactly 0 hit points left is already fatal.
    ghost->Trauma(10, DMG_POISON, 0); // no award asked for
    EXPECT_EQ(ghost->Action, ACTION_DYING);
    EXPECT_EQ(LastVariant("Colored Smoke"), 4);
    EXPECT_EQ(hero_->Current_XP, 30);
}

// For the player, physical damage that kills sets ACTION_NONE at once, and gibs need more than 5
// points below zero: 10 - 16 = -6 has them, 10 - 15 = -5 does not. Poison changes neither action
// nor gibs, even when it takes the last point.
TEST_F(DamageTest, ThePlayersWounds) {
    struct Case {
        int damage;
        int type;
        int action;
        int gibs;
    };
    // From 10 hit points.
    for (const Case c : {Case{16, DMG_PHYSICAL, ACTION_NONE, 1}, Case{15, DMG_PHYSICAL, ACTION_NONE, 0},
                         Case{10, DMG_POISON, ACTION_READY, 0}, Case{16, DMG_POISON, ACTION_READY, 0},
                         Case{3, DMG_PHYSICAL, ACTION_HURT, 0}}) {
        Clear_Effect_Log();
        // Trauma changes both the points and the action, so each case has to start again from 10
        // and ready.
        hero_->Current_HP = hero_->MAX_HP = 10;
        hero_->Action = ACTION_READY;
        plat::sys::ScriptedRandom rnd({1});
        hero_->Trauma(c.damage, c.type, 1);
        EXPECT_EQ(hero_->Action, c.action) << c.damage << " type " << c.type;
        EXPECT_EQ(Effects("Gibs"), c.gibs) << c.damage << " type " << c.type;
        EXPECT_EQ(Effects("Blood"), c.type == DMG_POISON ? 0 : 1);
    }
    // The player's wounds have style 2, where those of creatures have style 4.
    EXPECT_EQ(StyleOf("Hero suffers 3 points of damage."), 2);
    EXPECT_EQ(StyleOf("Hero suffers 16 points of poison damage."), 2);
}

} // namespace
} // namespace qvtest
