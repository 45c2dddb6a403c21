// Status effects starting and ending, healing, mana, the heartbeat and the poison cure.
#include "tests/creatures/creature_fixture.h"

#include "creatures/heartbeat.h"
#include "magic/spell.h"
#include "platform/sys.h"
#include "shell/framework/tw_framework.h"

namespace qvtest {
namespace {

using namespace qv;

using StatusEffectsTest = CreatureTest;

// Every row runs on the same hero and starts from 5 turns and level 77. No row uses 77 as its
// level or count, so finding it afterwards proves Apply_Effect left the level alone.
TEST_F(StatusEffectsTest, CountsAreSetAnewFromTheLevel) {
    struct Case {
        int effect;
        int level;
        int count;
        int kept_level; // -1: the level is not kept
    };
    // The count need not follow the level's size: Air Shielded at 75 gives 75, while Ogre Strength
    // at 2 and Nimbleness at 1 both give 160. Reveal Map gives 20 at level 2, and 30 rounds are
    // announced for level 3 in a later test, so it grows with the level.
    const Case cases[] = {
        {EFF_AIR_SHIELDED, 75, 75, -1},
        {EFF_ENCHANTED_WEAPON, 3, 50, 3},
        {EFF_CATS_EYES, 2, 140, -1},
        {EFF_BLESSED, 4, 100, 4},
        {EFF_HASTE, 3, 12, -1},
        {EFF_OGRE_STRENGTH, 2, 160, 2},
        {EFF_INVISIBLE, 3, 15, -1},
        {EFF_NIMBLENESS, 1, 160, 1},
        {EFF_REVEAL_MAP, 2, 20, 2},
        {EFF_KEENSIGHT, 5, 100, 5},
        {EFF_ENKINDLED_WEAPON, 6, 50, 6},
        {EFF_ELEMENTAL_ARMOR, 2, 50, 2},
        {EFF_CHAMELEON, 2, 40, -1},
        {EFF_PREDATOR_SIGHT, 3, 120, -1},
        {EFF_OFF_BALANCE, 9, 1, -1},
        {EFF_MANA_FORTIFIED, 4, 10, -1},
        {EFF_GREATER_PROTECTION, 1, 120, -1},
    };
    for (const Case& c : cases) {
        hero_->Effect[c.effect] = 5; // an earlier start with turns left is replaced, not added to
        hero_->Effect_Level[c.effect] = 77;
        hero_->Apply_Effect(c.effect, c.level);
        EXPECT_EQ(hero_->Effect[c.effect], c.count) << c.effect;
        EXPECT_EQ(hero_->Effect_Level[c.effect], c.kept_level < 0 ? 77 : c.kept_level) << c.effect;
    }
    // These two are side effects of the Haste and Cat's Eyes rows. They still hold after the loop
    // because later rows do not undo them.
    EXPECT_EQ(hero_->RoundsPerTurn, 2);
    EXPECT_EQ(CheckBit(hero_->Light, ENT_LIGHT_CATS_EYES), 1);
}

// For these five effects the count must already be in place, since Apply_Effect leaves it at 3.
// The net dexterity is zeroed before each call as a probe: it can only return to the base value of
// 10 if the statistics were recomputed.
TEST_F(StatusEffectsTest, EffectsStartedElsewhereOnlyRecomputeTheStatistics) {
    hero_->ATTRIBUTE[ATT_DEX] = 10;
    for (int effect : {EFF_STUNNED, EFF_ENTANGLED, EFF_CHARMED, EFF_SCARED, EFF_PARALYZED}) {
        hero_->Effect[effect] = 3;
        hero_->NET_ATT[ATT_DEX] = 0;
        hero_->Apply_Effect(effect, 4);
        EXPECT_EQ(hero_->Effect[effect], 3) << effect;
        EXPECT_EQ(hero_->NET_ATT[ATT_DEX], 10) << effect; // Update_Stats ran
    }
    // The whole message list is compared, so this also proves that the other four effects say
    // nothing.
    EXPECT_EQ(Texts(), std::vector<std::string>{
                           "You are paralyzed and cannot perform any actions. Press [SPACE] to pass this round."});
    // A negative level recomputes nothing.
    hero_->NET_ATT[ATT_DEX] = 0;
    hero_->Apply_Effect(EFF_STUNNED, -1);
    EXPECT_EQ(hero_->NET_ATT[ATT_DEX], 0);
}

TEST_F(StatusEffectsTest, MessagesStylesAndVisuals) {
    hero_->Apply_Effect(EFF_ENCHANTED_WEAPON, 3);
    EXPECT_EQ(StyleOf("Weapons held in your hand now produce an additional 6 points of magick damage."), 5);
    EXPECT_EQ(LastVariant("Shower"), 2);
    // The axiom picks the wording of the blessing: this one gets the gods of the underworld.
    hero_->Axiom = "Nefarious";
    hero_->Apply_Effect(EFF_BLESSED, 1);
    EXPECT_EQ(StyleOf("The gods of the underworld have temporarily granted you heighten combative skills."), 3);
    EXPECT_EQ(Effects("Divine Light"), 1);
    hero_->Apply_Effect(EFF_REVEAL_MAP, 3); // no spell being cast: the script's level stands in
    EXPECT_EQ(StyleOf("You've have greatly enhanced Cartography skills for the next 30 rounds."), 3);
    EXPECT_EQ(LastVariant("Sonic"), 3);
    // While a spell is being cast, its level picks the visual: the call passes 1, but variant 5 is
    // shown.
    Casting_Spell = std::make_shared<TSpell>();
    Casting_Spell->Level = 5;
    hero_->Apply_Effect(EFF_REVEAL_MAP, 1);
    EXPECT_EQ(LastVariant("Sonic"), 5);
    EXPECT_EQ(hero_->NET_SKILL[SK_CARTOGRAPHY], 3);
    // Level 0 still starts the effect; only a negative level is turned away. The single round does
    // not depend on the level either, as level 9 gives a count of 1 in the first test.
    hero_->Apply_Effect(EFF_OFF_BALANCE, 0);
    EXPECT_EQ(StyleOf("Hero is off-balance for one round."), 3);
}

// Only links that point at the now invisible hero are cut. The second creature is after the first
// one, not the hero, and must keep its target.
TEST_F(StatusEffectsTest, InvisibilityMakesCreaturesLoseThePlayer) {
    auto a = Creature(1, TileAt(52, 100));
    auto b = Creature(2, TileAt(53, 100));
    a->Attk_Entity = hero_;
    b->Attk_Entity = a;
    hero_->Apply_Effect(EFF_INVISIBLE, 1);
    EXPECT_EQ(a->Attk_Entity.lock(), nullptr);
    EXPECT_EQ(b->Attk_Entity.lock(), a);
}

// Starting one skin clears both the count and the level of the other, so at most one is active.
// The neutralizing line appears only when there was something to clear.
TEST_F(StatusEffectsTest, SkinsExcludeEachOther) {
    hero_->Apply_Effect(EFF_STONESKIN, 2);
    EXPECT_EQ(Texts().size(), 1u); // no neutralizing line when the other skin is inactive
    hero_->Apply_Effect(EFF_LEATHERSKIN, 3);
    EXPECT_EQ(hero_->Effect[EFF_STONESKIN], 0);
    EXPECT_EQ(hero_->Effect_Level[EFF_STONESKIN], 0);
    EXPECT_EQ(StyleOf("Your Stoneskin effect has been neutralized."), 2);
    // Index 0 holds the line of the first Stoneskin start, so index 1 is the first text that the
    // Leatherskin start produced.
    EXPECT_EQ(Texts()[1], "Your Stoneskin effect has been neutralized."); // before the start's own line
    hero_->Apply_Effect(EFF_STONESKIN, 1);
    EXPECT_EQ(hero_->Effect[EFF_LEATHERSKIN], 0);
    EXPECT_EQ(StyleOf("Your Leatherskin effect has been neutralized."), 2);
    EXPECT_EQ(hero_->Effect[EFF_STONESKIN], 160);
}

// A roll up to the resistance saves, and a higher one fails. Unlike the effects in the first test,
// whose count is replaced, a failed save adds the new poison to what is already there.
TEST_F(StatusEffectsTest, PoisonSavesAndAccumulates) {
    hero_->GROSS_HP = hero_->MAX_HP = 40;
    hero_->NET_TOX_RESIST = 30;
    {
        plat::sys::ScriptedRandom rnd({30}); // a roll equal to the resistance saves
        hero_->Apply_Effect(EFF_POISONED, 20);
        EXPECT_EQ(hero_->Effect[EFF_POISONED], 0);
        // A successful save still speaks, although no poison count is stored.
        EXPECT_EQ(StyleOf("[Save vs Toxins: SUCCESS!] Hero has resisted the effects of poison!"), 5);
    }
    // The save recomputed the statistics; keep the resistance for the rest.
    hero_->ATTRIBUTE[ATT_END] = hero_->ATTRIBUTE[ATT_STR] = 30; // base 56
    {
        // Every roll 57, the saves' and those of the drops of blood alike.
        plat::sys::ScriptedRandom rnd(std::vector<int>(1000, 57));
        // The roll of 57 is one above the resistance of 56 that the recomputed statistics give, so
        // each save in this block fails by the smallest margin.
        hero_->Apply_Effect(EFF_POISONED, 10);
        EXPECT_EQ(StyleOf("[Save vs Toxins: FAILED!] Hero has been poisoned!"), 1);
        hero_->Apply_Effect(EFF_POISONED, 20);
        // 10 from the first dose plus 20 from the second. The wording changes to "further
        // poisoned" because a count was already running.
        EXPECT_EQ(hero_->Effect[EFF_POISONED], 30);
        EXPECT_EQ(StyleOf("[Save vs Toxins: FAILED!] Hero has been further poisoned!"), 2);
        EXPECT_EQ(Effects("Blood"), 2);
        EXPECT_EQ(LastVariant("Blood"), 1);
        hero_->Apply_Effect(EFF_POISONED, 11); // above MAX_HP: mortal, but kept
    }
    // 30 + 11 = 41, one more than the maximum of 40 hit points. The count is not cut down to that
    // maximum.
    EXPECT_EQ(hero_->Effect[EFF_POISONED], 41);
    EXPECT_EQ(StyleOf("Hero is mortally poisoned..."), 2);

    hero_->NET_TOX_RESIST = 100;
    auto beast = Creature(3, TileAt(51, 100));
    beast->NET_TOX_RESIST = 100;
    plat::sys::ScriptedRandom rnd({100});
    // A creature other than the player makes the same save: a roll of 100 against a resistance of
    // 100 succeeds.
    beast->Apply_Effect(EFF_POISONED, 50);
    EXPECT_EQ(beast->Effect[EFF_POISONED], 0);
}

TEST_F(StatusEffectsTest, RemoveEffectUndoesLightAndHaste) {
    hero_->Apply_Effect(EFF_CATS_EYES, 1);
    hero_->Apply_Effect(EFF_GRAVEDIGGERS_FLAME, 1);
    hero_->Apply_Effect(EFF_HASTE, 1);
    EXPECT_EQ(hero_->LightR, 240);
    // The counts are zeroed by hand because this test is about what Remove_Effect undoes: the
    // light bits, the light's colour and the extra round per turn.
    hero_->Effect[EFF_CATS_EYES] = hero_->Effect[EFF_GRAVEDIGGERS_FLAME] = hero_->Effect[EFF_HASTE] = 0;
    hero_->Remove_Effect(EFF_CATS_EYES);
    hero_->Remove_Effect(EFF_GRAVEDIGGERS_FLAME);
    hero_->Remove_Effect(EFF_HASTE);
    EXPECT_EQ(hero_->Light, 0);
    // 8 is the red value of a being that carries no light source, so the light was recomputed and
    // not merely stripped of its bits.
    EXPECT_EQ(hero_->LightR, 8);
    EXPECT_EQ(hero_->RoundsPerTurn, 1);
    // The hero was not poisoned in this test, so the message comes from the call itself and does
    // not depend on a running count.
    hero_->Remove_Effect(EFF_POISONED);
    EXPECT_EQ(StyleOf("Your body has successfully neutralized the poisons in your bloodstream."), 4);
}

TEST_F(StatusEffectsTest, HealAndRestore) {
    hero_->MAX_HP = 10;
    hero_->Current_HP = 8;
    // Healing stops at the maximum, and the message tells what was gained, not what was offered: 8
    // + 5 is cut to 10, hence +2.
    hero_->Heal(5, 0);
    EXPECT_EQ(hero_->Current_HP, 10);
    EXPECT_EQ(StyleOf("+2 Hit Points (10/10)"), 4);
    EXPECT_EQ(Effects("Blue Sparkles"), 1);
    Message_List.clear();
    // At full hit points nothing is gained, so nothing is said.
    hero_->Heal(5, 0);
    EXPECT_TRUE(Texts().empty());
    hero_->Current_HP = 3;
    // A second argument of 1 heals without a message; the points are still added.
    hero_->Heal(1, 1);
    EXPECT_EQ(hero_->Current_HP, 4);
    EXPECT_TRUE(Texts().empty());

    hero_->MAX_MP = 12;
    hero_->Current_MP = 2;
    hero_->Restore(4);
    EXPECT_EQ(hero_->Current_MP, 6);
    EXPECT_EQ(StyleOf("+4 Mana Points (6/12)"), 4);
    EXPECT_EQ(Effects("Green Sparkles"), 1);
}

TEST_F(StatusEffectsTest, HeartBeatByHitPoints) {
    struct Case {
        int hp;
        int max;
        bool on;
        float volume;
        float rate;
    };
    const Case cases[] = {
        {16, 40, false, 0, 0},
        {15, 40, true, 0.29f, 1.1933333f},
        {0, 40, true, 0.89f, 2.5933333f},
        {10, 20, true, 0.31f, 1.24f},
        {11, 20, false, 0, 0},
        {-5, 30, true, 1.09f, 3.06f},
        // Below 2 hit points of maximum the threshold would be 0: it is 1.
        {1, 1, true, 0.85f, 2.5f},
        {0, 0, true, 1.45f, 3.9f},
    };
    for (const Case& c : cases) {
        const HeartBeatSetting s = HeartBeat_For(c.hp, c.max);
        EXPECT_EQ(s.on, c.on) << c.hp << "/" << c.max;
        // When the beat is off, volume and rate carry no promise and are not compared.
        if (!c.on) continue;
        EXPECT_NEAR(s.volume, c.volume, 1e-5) << c.hp << "/" << c.max;
        EXPECT_NEAR(s.rate, c.rate, 1e-5) << c.hp << "/" << c.max;
    }
}

TEST_F(StatusEffectsTest, CurePoison) {
    hero_->Cure_Poison(3);
    EXPECT_EQ(StyleOf("You are not currently poisoned. This has no effect on you."), 1);
    struct Case {
        int count;
        int level;
        int left;
        const char* message;
    };
    // The amounts removed fit 10 doubled with each level above the first: 10 at level 1, 20 at
    // level 2, 320 at level 6 (500 to 180). Level 9 removes nothing. The message depends on
    // whether any count is left.
    const Case cases[] = {
        {20, 2, 0, "You have removed all toxins from your bloodstream."},
        {21, 2, 1, "The toxins in your bloodstream have been reduced, but you are still poisoned."},
        {500, 6, 180, "The toxins in your bloodstream have been reduced, but you are still poisoned."},
        {5, 9, 5, "The toxins in your bloodstream have been reduced, but you are still poisoned."},
        {10, 1, 0, "You have removed all toxins from your bloodstream."},
    };
    for (const Case& c : cases) {
        hero_->Effect[EFF_POISONED] = c.count;
        hero_->Cure_Poison(c.level);
        EXPECT_EQ(hero_->Effect[EFF_POISONED], c.left) << c.count << " " << c.level;
        // Messages pile up over the rows, so only the newest belongs to this one.
        EXPECT_EQ(Texts().back(), c.message);
    }
    EXPECT_EQ(StyleOf("You have removed all toxins from your bloodstream."), 5);
    // The cure does not end the effect through Remove_Effect.
    for (const auto& t : Texts())
        EXPECT_NE(t, "Your body has successfully neutralized the poisons in your bloodstream.");
}

} // namespace
} // namespace qvtest
