// The self enchantments: each starts its effect on the caster with the count and level of
// its row, replacing what was left, whatever creature the cast was aimed at; the skins end
// each other first; Reveal Map paints the automap at once.
#include "tests/spells/spell_fixture.h"
#include "world/automap.h"

namespace {

using namespace qv;

// Calls the enchantments' bodies directly on a record prepared by Aim, without the rest of a cast,
// and reads the effects they leave on the player. Aim fills the global Casting_Spell and returns a
// reference into it, so each record holds only until the next Aim. The player is shared by all the
// casts of one test, so the tests reset his effects, or the log, between casts whose results would
// mix.
class SelfEnchantments : public qvtest::SpellBodies {};

// Being negative, it can never be mistaken for a casting level. It serves both as the seed and as
// the expected value for spells that store no level.
constexpr int KEPT = -7; // an Effect_Level no start writes

TEST_F(SelfEnchantments, EachStartsItsEffectOnTheCasterOnly) {
    // Haste stands twice to show that its count grows by 4 a level: 4 at level 1 and 24 at level
    // 6. Leatherskin does not grow that way; it gives 100 here at level 3 and again at level 2 in
    // the skins' test.
    const struct {
        const char* spell;
        SpellBody body;
        int level;
        int effect;
        int count;
        int effect_level; // KEPT: left as it was
    } rows[] = {
        {"Gravedigger's Flame", Spell_Gravediggers_Flame, 6, EFF_GRAVEDIGGERS_FLAME, 420, KEPT},
        {"Haste", Spell_Haste, 1, EFF_HASTE, 4, KEPT},
        {"Haste", Spell_Haste, 6, EFF_HASTE, 24, KEPT},
        {"Invisibility", Spell_Invisibility, 2, EFF_INVISIBLE, 10, KEPT},
        {"Leatherskin", Spell_Leatherskin, 3, EFF_LEATHERSKIN, 100, 3},
        {"Nimbleness", Spell_Nimbleness, 2, EFF_NIMBLENESS, 160, 2},
        {"Ogre Strength", Spell_Ogre_Strength, 2, EFF_OGRE_STRENGTH, 160, 2}, // lower than the level it replaces
        {"Predator Sight", Spell_Predator_Sight, 6, EFF_PREDATOR_SIGHT, 240, KEPT},
        {"Reveal Map", Spell_Reveal_Map, 3, EFF_REVEAL_MAP, 30, 3},
        {"Stoneskin", Spell_Stoneskin, 4, EFF_STONESKIN, 160, 4},
    };
    for (const auto& row : rows) {
        Player->Effect[row.effect] = 30; // a recast replaces what is left
        Player->Effect_Level[row.effect] = KEPT;
        // The cast is aimed at a rat next to the player, which must come away without the effect:
        // these spells ignore their target.
        const auto rat = AddCreature(5051);
        TSpell& cast = Aim(row.spell, row.level, rat);
        EXPECT_TRUE(row.body(cast)) << row.spell;
        EXPECT_EQ(Player->Effect[row.effect], row.count) << row.spell << " at " << row.level;
        EXPECT_EQ(Player->Effect_Level[row.effect], row.effect_level) << row.spell << " at " << row.level;
        EXPECT_EQ(rat->Effect[row.effect], 0) << row.spell;
        // All effects go, not just this row's, since one row can act on another: Leatherskin left
        // running would be ended by the Stoneskin row and add its line.
        Player->Effect = {};
        Player->Effect_Level = {};
        // Haste raises this to 2, and clearing the effect array does not bring it back.
        Player->RoundsPerTurn = 1;
        Entity_List.clear();
    }
}

TEST_F(SelfEnchantments, HasteDoublesTheRoundsAndTheFlameLightsAtOnce) {
    EXPECT_TRUE(Spell_Haste(Aim("Haste", 1)));
    // From 1 to 2 within the call itself, with no turn passed in between.
    EXPECT_EQ(Player->RoundsPerTurn, 2);
    EXPECT_TRUE(Spell_Gravediggers_Flame(Aim("Gravedigger's Flame", 6)));
    // The light bit is set by the spell body, so the flame shines before any later update of the
    // player.
    EXPECT_EQ(CheckBit(Player->Light, ENT_LIGHT_FLAME), 1);
}

TEST_F(SelfEnchantments, EachSkinEndsTheOtherFirst) {
    // A running Stoneskin is written in by hand, so the first cast has something to end.
    Player->Effect[EFF_STONESKIN] = 50;
    Player->Effect_Level[EFF_STONESKIN] = 4;
    EXPECT_TRUE(Spell_Leatherskin(Aim("Leatherskin", 2)));
    // The order matters: the old skin's line comes before the new one's, as the old effect is
    // ended first. Its count and its level both go to 0.
    EXPECT_EQ(Log(), (std::vector<std::string>{"Your Stoneskin effect has been neutralized.",
                                               "Your flesh becomes tough and thickened like leather."}));
    EXPECT_EQ(StyleOf("Your Stoneskin effect has been neutralized."), MSG_HARM);
    EXPECT_EQ(Player->Effect[EFF_STONESKIN], 0);
    EXPECT_EQ(Player->Effect_Level[EFF_STONESKIN], 0);
    EXPECT_EQ(Player->Effect[EFF_LEATHERSKIN], 100);

    Message_List.clear();
    // The Leatherskin from the cast above is still running, so this tries the opposite direction
    // without further setup.
    EXPECT_TRUE(Spell_Stoneskin(Aim("Stoneskin", 3)));
    EXPECT_EQ(Log(), (std::vector<std::string>{"Your Leatherskin effect has been neutralized.",
                                               "Your flesh becomes hard like stone, yet you still feel light and "
                                               "nimble."}));
    Message_List.clear();
    // This clears the Stoneskin just cast as well. With neither skin left, only the spell's own
    // line may appear.
    Player->Effect = {};
    EXPECT_TRUE(Spell_Stoneskin(Aim("Stoneskin", 3)));
    EXPECT_EQ(Log(),
              (std::vector<std::string>{"Your flesh becomes hard like stone, yet you still feel light and nimble."}));
}

TEST_F(SelfEnchantments, InvisibilityLosesOnlyThoseAfterTheCaster) {
    const auto a = AddCreature(5052);
    const auto b = AddCreature(5054);
    const auto c = AddCreature(5056);
    a->Attk_Entity = Player;
    b->Attk_Entity = Player;
    // The third creature hunts another creature, not the caster, and must keep its target:
    // invisibility clears only the references that point to the player.
    c->Attk_Entity = a;
    EXPECT_TRUE(Spell_Invisibility(Aim("Invisibility", 1)));
    EXPECT_EQ(a->Attk_Entity.lock(), nullptr);
    EXPECT_EQ(b->Attk_Entity.lock(), nullptr);
    EXPECT_EQ(c->Attk_Entity.lock(), a);
}

TEST_F(SelfEnchantments, RevealMapNamesItsRoundsAndPaintsTheAutomapInTheSameCall) {
    // The spell paints into this picture during the call, so it must exist beforehand.
    AutoMap_Pixmap = plat::CreatePixmap(AUTOMAP_SIZE, AUTOMAP_SIZE);
    // Counts the pixels that are not 0 over the whole square. The count must be 0 before the cast,
    // or a later positive number would prove nothing.
    auto painted = [] {
        int n = 0;
        for (int y = 0; y < AUTOMAP_SIZE; ++y)
            for (int x = 0; x < AUTOMAP_SIZE; ++x) n += plat::ReadPixel(*AutoMap_Pixmap, x, y) != 0 ? 1 : 0;
        return n;
    };
    ASSERT_EQ(painted(), 0);
    EXPECT_TRUE(Spell_Reveal_Map(Aim("Reveal Map", 3)));
    EXPECT_EQ(Player->Effect[EFF_REVEAL_MAP], 30);
    // The 30 in the line is the count stored for level 3.
    EXPECT_TRUE(Logged("You've have greatly enhanced Cartography skills for the next 30 rounds."));
    EXPECT_GT(painted(), 0);
    // Both are globals that outlive the test, so they are released here and do not reach the next
    // one.
    AutoMap_Pixmap = nullptr;
    AutoMap_Image = nullptr;
}

} // namespace
