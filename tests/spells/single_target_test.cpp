// The spells against one creature: Smite's reach, Turn Undead by level and draw, and
// Poison Spray's amount.
#include "tests/spells/spell_fixture.h"

namespace {

using namespace qv;

// Runs the bodies of Smite, Turn Undead, Poison Spray and Sunder Flesh against one creature, on
// either side of their limits. Aim prepares the record, a scripted random source supplies the
// draws where they decide, and the creature's health, effects and alignment show the result.
// Scripts must be in place before the body runs and are used up in the order of its draws. Loops
// clear the log and the sounds for each row, because the checks look for a line or sound anywhere
// in them.
class SingleTarget : public qvtest::SpellBodies {};

TEST_F(SingleTarget, SmiteReachesOnlyWhatTheHandsCanTouch) {
    const std::string refusal = "You much be able to lay your hands on the target you wish to Smite. Move closer to "
                                "the target and cast again.";
    const struct {
        int tile;
        bool reached;
    } rows[] = {
        {5051, true},                // straight neighbour, 52 pixels
        {5150, true},                // diagonal neighbour, 36 pixels
        {Nearest_Beyond(52), false}, // the nearest cell beyond 52
        {5052, false},               // two columns, 104
    };
    for (const auto& row : rows) {
        ClearWorldKeepPlayer();
        Message_List.clear();
        SoundCache.clear();
        // A successful Smite on a friendly person sets this to 1, so it is reset or the refused
        // rows would inherit the crime.
        Player->CommitedCrime = 0;
        const auto person = AddCreature(row.tile, ALIGN_FRIENDLY);
        TSpell& cast = Aim("Smite", 1, person);
        EXPECT_TRUE(Spell_Smite(cast)) << row.tile << ": the common end either way";
        // The creature starts with 500 health, so anything less means that the blow landed.
        EXPECT_EQ(person->Current_HP < 500, row.reached) << row.tile;
        EXPECT_EQ(Logged(refusal), !row.reached) << row.tile;
        EXPECT_EQ(Sounded("SFX_Spellfail"), !row.reached) << row.tile;
        // Striking a friendly person turns him hostile and counts as a crime; a refusal for
        // distance must do neither.
        EXPECT_EQ(person->Alignment, row.reached ? ALIGN_HOSTILE : ALIGN_FRIENDLY) << row.tile;
        EXPECT_EQ(Player->CommitedCrime, row.reached ? 1 : 0) << row.tile;
    }
    // Confirms that the third row really lies past the limit, since the search would answer tile 0
    // if it found no cell.
    EXPECT_GT(Distance(Player->Tile, Nearest_Beyond(52)), 52);
}

TEST_F(SingleTarget, TurnUndeadByLevelAndDraw) {
    const std::string fled = "[Save vs. Divinity FAILED!] The Skeleton flees!";
    const std::string negated = "[Save vs. Divinity SUCCESS!] The Skeleton seems to have negated the effect of your "
                                "turning.";
    // The save is beaten up to 60 at level 1 and up to 80 at level 2; from level 3 even 100 turns
    // the creature. Extra damage starts at level 4 with the bare draw, adds 5 at level 5 and 10 at
    // level 6: a draw of 10 at level 5 does 15, and 15 at level 6 does 25.
    const struct {
        int level;
        std::vector<int> draws; // the extra damage's draw (levels 4 to 6), then the save's
        bool turned;
        int damage;
    } rows[] = {
        {1, {60}, true, 0},      {1, {61}, false, 0},     {2, {80}, true, 0},     {2, {81}, false, 0},
        {3, {100}, true, 0},     {4, {1, 100}, true, 1},  {4, {10, 1}, true, 10}, {5, {1, 50}, true, 6},
        {5, {10, 50}, true, 15}, {6, {1, 100}, true, 11}, {6, {15, 1}, true, 25},
    };
    for (const auto& row : rows) {
        ClearWorldKeepPlayer();
        Message_List.clear();
        SoundCache.clear();
        // 100 health is well above the largest damage of 25, so no row kills the skeleton and its
        // fear can still be read.
        const auto skeleton = AddCreature(5054, ALIGN_WILD, 100);
        skeleton->Name = "Skeleton";
        plat::sys::ScriptedRandom rng(row.draws);
        TSpell& cast = Aim("Turn Undead", row.level, skeleton);
        EXPECT_TRUE(Spell_Turn_Undead(cast));
        // The extra damage is drawn before the save.
        ASSERT_GE(rng.Asked().size(), row.draws.size());
        if (row.level >= 4) {
            // The range widens only at level 6, to 15; levels 4 and 5 both draw up to 10.
            EXPECT_EQ(rng.Asked()[0], (std::pair<int, int>{1, row.level == 6 ? 15 : 10})) << row.level;
        }
        // The save is the last scripted draw: the first one asked at levels 1 to 3, the second
        // from level 4 on.
        EXPECT_EQ(rng.Asked()[row.draws.size() - 1], (std::pair<int, int>{1, 100})) << row.level;
        EXPECT_EQ(Logged(fled), row.turned) << row.level;
        EXPECT_EQ(Logged(negated), !row.turned) << row.level;
        // The fear lasts 80 whatever the level; a higher level improves only the chance and the
        // damage.
        EXPECT_EQ(skeleton->Effect[EFF_SCARED], row.turned ? 80 : 0) << row.level;
        EXPECT_EQ(100 - skeleton->Current_HP, row.damage) << row.level;
        EXPECT_EQ(Sounded("SFX_Level2"), row.turned) << row.level;
        EXPECT_EQ(Sounded("SFX_Negative"), !row.turned) << row.level;
    }
}

TEST_F(SingleTarget, TurnUndeadKillsWithoutExperienceAndIgnoresTheLiving) {
    // 11 health is exactly what level 6 does with a draw of 1, 1 + 10, so the corpse just dies.
    const auto corpse = AddCreature(5054, ALIGN_WILD, 11);
    corpse->Name = "Walking Corpse";
    // A reward is set so that experience wrongly granted for the kill would show.
    corpse->Award_XP = 50;
    const int xp = Player->Current_XP;
    plat::sys::ScriptedRandom rng({1, 1});
    EXPECT_TRUE(Spell_Turn_Undead(Aim("Turn Undead", 6, corpse)));
    EXPECT_EQ(corpse->Action, ACTION_DYING);
    EXPECT_EQ(Player->Current_XP, xp);

    // Anything else, and any level outside 1 to 6, shows nothing at all.
    const auto rat = AddCreature(5056);
    const auto skeleton = AddCreature(5058);
    skeleton->Name = "Skeleton";
    // The rat comes with a level that works, and the skeleton with levels that do not, so each row
    // has a single reason for nothing to happen.
    const struct {
        TEntityPtr target;
        int level;
    } rows[] = {{rat, 3}, {skeleton, 0}, {skeleton, 7}, {skeleton, -2}};
    for (const auto& row : rows) {
        Message_List.clear();
        SoundCache.clear();
        Clear_Effect_Log();
        EXPECT_TRUE(Spell_Turn_Undead(Aim("Turn Undead", row.level, row.target)));
        EXPECT_TRUE(Log().empty()) << row.level;
        EXPECT_TRUE(Sounds().empty()) << row.level;
        EXPECT_TRUE(Effect_Log().empty()) << row.level;
        EXPECT_EQ(row.target->Effect[EFF_SCARED], 0) << row.level;
    }
}

TEST_F(SingleTarget, PoisonSprayAddsTenPerLevelUnlessResisted) {
    const auto rat = AddCreature(5051);
    // The spray is resisted when the draw is at most the resistance: 41 gets through and 40 does
    // not. Charm's save differs at this edge, as a draw equal to the resistance fails there.
    rat->NET_TOX_RESIST = 40;
    {
        // Each script has its own block, so the first is gone before the second takes over.
        plat::sys::ScriptedRandom rng({41});
        EXPECT_TRUE(Spell_Poison_Spray(Aim("Poison Spray", 2, rat)));
    }
    EXPECT_EQ(rat->Effect[EFF_POISONED], 20);
    {
        plat::sys::ScriptedRandom rng({40});
        EXPECT_TRUE(Spell_Poison_Spray(Aim("Poison Spray", 3, rat)));
    }
    // Level 3 would have added 30 and made 50; resisted, it adds nothing and leaves the first 20
    // as it was.
    EXPECT_EQ(rat->Effect[EFF_POISONED], 20);
    // One puff for each cast, so the resisted one is shown as well.
    EXPECT_EQ(EffectsNamed("Colored Smoke", 5051), 2);
}

TEST_F(SingleTarget, SunderFleshStrikesWhereTheCastWasAimed) {
    // The creature has stepped on since: the light and the sound stay on the aimed tile.
    const auto rat = AddCreature(5052);
    TSpell& cast = Aim("Sunder Flesh", 1, rat);
    // Aim has set this to the creature's own tile, 5052. Changing it parts the aimed tile from the
    // creature, as happens when it walks on during the cast.
    cast.XTile = 5054;
    EXPECT_TRUE(Spell_Sunder_Flesh(cast));
    EXPECT_EQ(EffectsNamed("Flare", 5054), 1);
    EXPECT_EQ(EffectsNamed("Flare", 5052), 0);
    // The damage follows the creature and not the tile, so it is hurt although it has left the
    // aimed place.
    EXPECT_LT(rat->Current_HP, 500);
}

} // namespace
