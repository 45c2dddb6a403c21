// The caster's enchantments and cures, and the three spells that put a status on the
// creature aimed at: counts, levels, saves and their lines, by scripted draws.
#include "creatures/entity_support.h"
#include "tests/spells/casting_fixture.h"

namespace {

using namespace qv;
using Lines = std::vector<std::pair<std::string, int>>;

// Runs whole casts of the caster's own enchantments and cures, and of Charm, Entangle and Dancing
// Lights, with random draws scripted where the result hangs on them. A cast leaves its result in
// the player or the creature and its lines in the log, which are compared after the announcement
// is cut off. Casting_Spell shows how the cast ended: empty after the ordinary end, still set
// after an early return. Tests that loop over casts therefore clear it, and call Forget, wherever
// a leftover would blur the next row.
class CasterAndCharmBodies : public qvtest::CastingTest {
protected:
    // The lines after the announcement.
    static Lines After_Announcement() {
        Lines l = Lines_Now();
        if (!l.empty() && l.front().first.rfind("Casting ", 0) == 0) l.erase(l.begin());
        return l;
    }
    static Lines Lines_Now() { return Log_Lines(); }
};

TEST_F(CasterAndCharmBodies, EnchantmentsStartTheirEffectOnTheCaster) {
    // The counts do not follow one rule: some spells here run 100 or 50, others 420 or 20. Only
    // Bless, Element Armor and the two weapon spells store the casting level as the effect's
    // level.
    const struct {
        const char* spell;
        int level;
        int effect;
        int count;
        int effect_level; // -1: kept as it was
    } rows[] = {
        {"Air Shield", 4, EFF_AIR_SHIELDED, 100, -1},
        {"Bless", 3, EFF_BLESSED, 100, 3},
        {"Cat's Eyes", 6, EFF_CATS_EYES, 420, -1},
        {"Chameleon", 1, EFF_CHAMELEON, 20, -1},
        {"Element Armor", 6, EFF_ELEMENTAL_ARMOR, 50, 6},
        {"Enchanted Weapon", 5, EFF_ENCHANTED_WEAPON, 50, 5},
        {"Enkindled Weapon", 2, EFF_ENKINDLED_WEAPON, 50, 2},
    };
    for (const auto& r : rows) {
        const auto n = static_cast<std::size_t>(r.effect);
        // The seeds 7 and 9 match no count or level in the table, so a value that was added to, or
        // never written, stands out.
        Player->Effect[n] = 7;
        Player->Effect_Level[n] = 9;
        Cast(r.spell, r.level, AddCreature(5052)); // a highlighted creature changes nothing
        EXPECT_EQ(Player->Effect[n], r.count) << r.spell;
        EXPECT_EQ(Player->Effect_Level[n], r.effect_level < 0 ? 9 : r.effect_level) << r.spell;
        EXPECT_FALSE(Casting_Spell) << r.spell;
    }
    // Cat's Eyes also switches on a light bit on the player during the cast; the effect count
    // alone would not show it.
    EXPECT_TRUE(CheckBit(Player->Light, ENT_LIGHT_CATS_EYES));
    // A recast at a lower level replaces both.
    Cast("Enchanted Weapon", 5);
    // With 3 left, the recast must give 50 and not 53, and the level must fall from 5 to 2. The
    // line then names 4 points for level 2.
    Player->Effect[EFF_ENCHANTED_WEAPON] = 3;
    Forget();
    Cast("Enchanted Weapon", 2);
    EXPECT_EQ(Player->Effect[EFF_ENCHANTED_WEAPON], 50);
    EXPECT_EQ(Player->Effect_Level[EFF_ENCHANTED_WEAPON], 2);
    EXPECT_EQ(After_Announcement(),
              (Lines{{"Weapons held in your hand now produce an additional 4 points of magick damage.", MSG_STORY}}));
}

TEST_F(CasterAndCharmBodies, BlessRefusesTheAtheisticAndEndsTheCast) {
    Player->Axiom = "Atheistic";
    // A blessing already running is neither renewed nor ended by the refusal, so the 4 must
    // survive.
    Player->Effect[EFF_BLESSED] = 4;
    Cast("Bless", 3);
    EXPECT_EQ(After_Announcement(), (Lines{{"Blessings have no effect on Atheistic persons.", MSG_WARN}}));
    EXPECT_TRUE(Sounded("SFX_negative"));
    EXPECT_EQ(Player->Effect[EFF_BLESSED], 4);
    EXPECT_FALSE(Casting_Spell);
    // The mana is spent although the blessing is refused: 6 for this level 3 cast.
    EXPECT_EQ(Player->Current_MP, 200 - 6);
}

TEST_F(CasterAndCharmBodies, CureDiseaseCuresUpToItsLevelAndSoundsByTheLastExamined) {
    // Two ailments on either side of what level 3 can cure: the first goes and the second stays.
    SetBit(Player->FLAG_AILMENT, AIL_RUSTY_KNUCKLES);
    SetBit(Player->FLAG_AILMENT, AIL_INSANITY_FEVER);
    Cast("Cure Disease", 3);
    EXPECT_FALSE(CheckBit(Player->FLAG_AILMENT, AIL_RUSTY_KNUCKLES));
    EXPECT_TRUE(CheckBit(Player->FLAG_AILMENT, AIL_INSANITY_FEVER));
    const auto lines = After_Announcement();
    // One line for each ailment the player has, in the order they are examined, so the cured one
    // comes first. Only the openings are compared, which leaves the rest of the wording free.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].first.rfind("The disease ", 0), 0u);
    EXPECT_EQ(lines[1].first.rfind("You have not been cured of the disease ", 0), 0u);
    // The failure is examined last and decides the sound, even though the other disease was cured.
    EXPECT_TRUE(Sounded("SFX_Negative"));
    EXPECT_EQ(EffectsNamed("Flare Burst", Player->Tile), 1);
    EXPECT_FALSE(Casting_Spell);
}

TEST_F(CasterAndCharmBodies, DehexYieldsByCastingLevelAgainstTheCastersLevel) {
    const std::string too_strong =
        "The curse was too strong. You must cast this spell at a higher level to be effective.";
    // The curse yields while the character's level is at most twice the casting level: casting
    // level 2 lifts it at 4 and not at 5, casting level 5 at 10 and not at 11. Casting level 6
    // escapes that limit, since 21 is well above 12.
    const struct {
        int spell_level;
        int character_level;
        bool lifted;
    } rows[] = {
        {1, 2, true},  {1, 3, false}, {2, 4, true},   {2, 5, false}, {4, 8, true},
        {4, 9, false}, {5, 10, true}, {5, 11, false}, {6, 21, true},
    };
    for (const auto& r : rows) {
        Forget();
        // A curse that was too strong leaves its record behind, so the next row has to start
        // without it.
        Casting_Spell = nullptr;
        // The level is derived from experience and cannot be set directly. The assertion after it
        // makes sure the table's level is the one really tested.
        Player->Current_XP = TEntity::Experience_Levels(r.character_level);
        ASSERT_EQ(Player->Level(), r.character_level);
        SetBit(Player->FLAG_AILMENT, AIL_CURSED);
        Cast("Dehex", r.spell_level);
        EXPECT_EQ(CheckBit(Player->FLAG_AILMENT, AIL_CURSED) == 0, r.lifted)
            << r.spell_level << " " << r.character_level;
        if (r.lifted) {
            EXPECT_FALSE(Casting_Spell);
            EXPECT_TRUE(Sounded("dehex"));
        } else {
            EXPECT_EQ(After_Announcement(), (Lines{{too_strong, MSG_WARN}}));
            EXPECT_TRUE(Sounded("sfx_negative"));
            EXPECT_TRUE(Casting_Spell); // the early return
        }
    }
    // Without a curse: the line in the story's style, no sound, the early return.
    Forget();
    // The last row lifted its curse and so ended its cast, which means the record found below
    // comes from this cast and not from an earlier one.
    ClearBit(Player->FLAG_AILMENT, AIL_CURSED);
    Cast("Dehex", 6);
    EXPECT_EQ(After_Announcement(),
              (Lines{{"You are not current cursed or hexed. This spell has no effect on you.", MSG_STORY}}));
    EXPECT_TRUE(SoundCache.empty());
    EXPECT_TRUE(Casting_Spell);
}

TEST_F(CasterAndCharmBodies, DivineHealNamesItsRollAndHealsWhatIsMissing) {
    // Only 5 points are missing while the dice will give 9, so the roll and the healing differ and
    // each line can be checked for its own number.
    Player->Current_HP = Player->MAX_HP - 5;
    // Level 2 draws twice between 3 and 6; 4 + 5 = 9 is the amount the first line names.
    plat::sys::ScriptedRandom dice({4, 5});
    Cast("Divine Heal", 2);
    ASSERT_GE(dice.Asked().size(), 2u); // the sparkles draw after the dice
    EXPECT_EQ(dice.Asked()[0], (std::pair{3, 6}));
    EXPECT_EQ(dice.Asked()[1], (std::pair{3, 6}));
    // Both numbers are the maximum, because the total is shown after the healing has been capped.
    const std::string totals =
        " Hit Points (" + std::to_string(Player->MAX_HP) + "/" + std::to_string(Player->MAX_HP) + ")";
    EXPECT_EQ(After_Announcement(), (Lines{{"You are bathed in divine light which heals you 9 Hit Points.", MSG_INFO},
                                           {"+5" + totals, MSG_INFO}}));
    EXPECT_EQ(Player->Current_HP, Player->MAX_HP);
    EXPECT_EQ(EffectsNamed("Divine Light", Player->Tile), 1);
    EXPECT_TRUE(Sounded("SFX_Bless"));
}

TEST_F(CasterAndCharmBodies, CharmAndEntangleTakeHoldWhenTheLevelBeatsATwelfthOfTheHealth) {
    const std::string charm_hint =
        "Target was not charmed, but it appears they may be effected if the spell were cast at a higher level.";
    const std::string entangle_hint =
        "Target was not entangled, but it appears they may be effected if the spell were cast at a higher level.";
    // The rows sit on the edges of max_hp / 12 in whole numbers, which the level must exceed. 35 /
    // 12 is 2, so level 3 holds; 36 / 12 is 3, so level 3 misses and level 4 holds. 71 / 12 is 5
    // and yields to level 6, but 72 / 12 is 6 and does not, and there the lines stop suggesting a
    // higher level.
    const struct {
        int max_hp;
        int level;
        bool held;
        std::pair<std::string, int> charm_miss, entangle_miss;
    } rows[] = {
        {35, 3, true, {}, {}},
        {36, 3, false, {charm_hint, MSG_WARN}, {entangle_hint, MSG_WARN}},
        {36, 4, true, {}, {}},
        {71, 5, false, {charm_hint, MSG_WARN}, {entangle_hint, MSG_WARN}},
        {71, 6, true, {}, {}},
        {72,
         6,
         false,
         {"This target appears to be uneffected by the spell.", MSG_HARM},
         {"This target is too powerful to become entangled.", MSG_HARM}},
    };
    for (const auto& r : rows) {
        const std::string what = std::to_string(r.max_hp) + " at " + std::to_string(r.level);
        // Charm: the save first (r 1 never saves against resistance 1), then the power test.
        ClearWorldKeepPlayer();
        // A new boar for each row, since a charm that held would leave the old one friendly and
        // its effect running.
        auto boar = AddCreature(5052, ALIGN_HOSTILE, r.max_hp);
        boar->Name = "Boar";
        boar->NET_MAG_RESIST = 1;
        // The boar starts out after the player, so that losing its target can be seen.
        boar->Attk_Entity = Player;
        Forget();
        // The script stays in force until the row ends, but its single draw is meant for Charm's
        // save.
        plat::sys::ScriptedRandom dice({1});
        Cast("Charm", r.level, boar, 5052);
        ASSERT_FALSE(dice.Asked().empty()) << what; // the save comes first; sparkles draw after it
        EXPECT_EQ(dice.Asked()[0], (std::pair{1, 100})) << what;
        if (r.held) {
            EXPECT_EQ(After_Announcement(),
                      (Lines{{"[Save vs Magick: FAILED!] Boar has been charmed and will temporarily defend you.",
                              MSG_STORY}}))
                << what;
            EXPECT_EQ(boar->Alignment, ALIGN_FRIENDLY) << what;
            EXPECT_EQ(boar->Effect[EFF_CHARMED], 50) << what;
            // Attk_Entity is a weak reference: an empty lock means the creature has no one to
            // attack any more. A charmed boar must stop fighting the player it now defends.
            EXPECT_FALSE(boar->Attk_Entity.lock()) << what;
            EXPECT_EQ(EffectsNamed("Shower", 5052), 1) << what;
        } else {
            EXPECT_EQ(After_Announcement(), (Lines{r.charm_miss})) << what;
            EXPECT_EQ(boar->Alignment, ALIGN_HOSTILE) << what;
            EXPECT_EQ(boar->Effect[EFF_CHARMED], 0) << what;
        }
        EXPECT_FALSE(Casting_Spell) << what;

        // Entangle: no save, the sparkle either way, 4 turns a level.
        boar->Attk_Entity = Player;
        Forget();
        Cast("Entangle", r.level, boar, 5052);
        EXPECT_EQ(EffectsNamed("Flare", 5052), 1) << what;
        EXPECT_TRUE(Sounded("SFX_Entangle")) << what;
        if (r.held) {
            EXPECT_EQ(
                After_Announcement(),
                (Lines{{"Weeds and tanglebrush ensnare your target's legs, temporarily binding them!", MSG_STORY}}))
                << what;
            // At level 3 this is 12 turns, at level 6 it is 24.
            EXPECT_EQ(boar->Effect[EFF_ENTANGLED], 4 * r.level) << what;
            EXPECT_FALSE(boar->Attk_Entity.lock()) << what;
        } else {
            EXPECT_EQ(After_Announcement(), (Lines{r.entangle_miss})) << what;
            EXPECT_EQ(boar->Effect[EFF_ENTANGLED], 0) << what;
            // A miss must not calm the creature: it goes on attacking the player.
            EXPECT_TRUE(boar->Attk_Entity.lock()) << what;
        }
        EXPECT_FALSE(Casting_Spell) << what;
    }
}

TEST_F(CasterAndCharmBodies, CharmSavesBelowTheResistanceBeforeItsPowerTest) {
    // 200 / 12 is 16, far above level 6, so a failed save always leads to the power test's refusal
    // here and the two outcomes cannot be confused.
    auto ogre = AddCreature(5052, ALIGN_HOSTILE, 200); // too strong at any level
    ogre->Name = "Ogre";
    // The creature saves only when the draw is below its resistance: 99 saves against 100, and a
    // draw of 100 does not.
    ogre->NET_MAG_RESIST = 100;
    for (const int r : {99, 100}) {
        Forget();
        // The save at 99 returns early and leaves the record set, which would spoil the check for
        // an ended cast at 100.
        Casting_Spell = nullptr;
        plat::sys::ScriptedRandom dice({r});
        Cast("Charm", 1, ogre, 5052);
        if (r == 99) {
            EXPECT_EQ(After_Announcement(),
                      (Lines{{"[Save vs Magick: SUCCESS!] Ogre has avoided being charmed!", MSG_STORY}}));
            EXPECT_TRUE(Casting_Spell); // the early return
        } else {
            EXPECT_EQ(After_Announcement(), (Lines{{"This target appears to be uneffected by the spell.", MSG_HARM}}));
            EXPECT_FALSE(Casting_Spell);
        }
    }
}

TEST_F(CasterAndCharmBodies, DancingLightsScaresBelowFivePlusFiveALevelInSilence) {
    // The limit is 5 + 5 x level and must not be reached: 10 at level 1, so 9 is scared and 10 is
    // not; 35 at level 6, so 34 is scared and 35 is not.
    const struct {
        int level;
        int max_hp;
        bool scared;
    } rows[] = {{1, 9, true}, {1, 10, false}, {6, 34, true}, {6, 35, false}};
    for (const auto& r : rows) {
        ClearWorldKeepPlayer();
        auto wisp = AddCreature(5052, ALIGN_HOSTILE, r.max_hp);
        Forget();
        Cast("Dancing Lights", r.level, wisp, 5052);
        EXPECT_EQ(wisp->Effect[EFF_SCARED], r.scared ? 50 : 0) << r.level << " " << r.max_hp;
        EXPECT_TRUE(After_Announcement().empty());
        // The light and the chime come whether or not the creature is scared, so neither tells the
        // player the result; the log stays empty too.
        EXPECT_EQ(EffectsNamed("Port", 5052), 1);
        EXPECT_TRUE(Sounded("SFX_Chimes"));
    }
}

TEST_F(CasterAndCharmBodies, WithoutACreatureTheThreeRefuseAndReturnEarly) {
    for (const char* spell : {"Charm", "Entangle", "Dancing Lights"}) {
        Forget();
        // No creature and no tile are given, so the spell has nothing to act on.
        Cast(spell, 1);
        EXPECT_EQ(After_Announcement(), (Lines{{"This spell must be focused on a living creature.", MSG_WARN}}))
            << spell;
        // The line is the same for all three, but the signal differs: Entangle gives the notice,
        // the other two the spell-fail sound, and never both.
        const bool entangle = std::string(spell) == "Entangle";
        EXPECT_EQ(Sounded("SFX_Spellfail"), !entangle) << spell;
        EXPECT_EQ(Notice_Heard(), entangle) << spell;
        // All three refusals are early returns, so the record is still there, unlike a Charm or
        // Entangle that merely failed on a creature.
        EXPECT_TRUE(Casting_Spell) << spell;
    }
}

} // namespace
