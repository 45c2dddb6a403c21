// What the harmful bodies share: the refusal of a cast without its kind of target, the
// provoking rule (which half each body applies, and whether a save changes it), and the
// dice and damage type of each damage spell at both ends of its range.
#include "tests/spells/spell_fixture.h"

namespace {

using namespace qv;

class HarmRules : public qvtest::SpellBodies {};

const TEntityPtr NO_CREATURE;

TEST_F(HarmRules, CastsWithoutTheirTargetAreRefusedAndKeepTheRecord) {
    const struct {
        const char* spell;
        SpellBody body;
        const char* text;
    } rows[] = {
        {"Deep Freeze", Spell_Deep_Freeze,
         "This spell has no effect on inanimate objects. Try casting it on a living creature."},
        {"Fleshboil", Spell_Fleshboil, "This spell must be focused on a living creature."},
        {"Poison Spray", Spell_Poison_Spray, "This spell must be focused on a living creature."},
        {"Smite", Spell_Smite, "This spell must be focused on a living creature."},
        {"Sunder Flesh", Spell_Sunder_Flesh, "This spell must be focused on a living creature."},
        {"Turn Undead", Spell_Turn_Undead, "This spell does not effect inanimate objects."},
        {"Lock Melt", Spell_Lock_Melt, "This spell can only be cast on an inanimate object."},
        {"Trapkill", Spell_Trapkill, "This spell can only be cast on an inanimate object."},
    };
    for (const auto& row : rows) {
        Message_List.clear();
        SoundCache.clear();
        // Aimed at a creature for the object spells, at bare ground for the rest.
        const auto rat = AddCreature(5051);
        TSpell& cast = Aim(
            row.spell, 2,
            std::string(row.spell) == "Lock Melt" || std::string(row.spell) == "Trapkill" ? rat : NO_CREATURE, 5051);
        const auto kept = Casting_Spell;
        EXPECT_FALSE(row.body(cast)) << row.spell << ": the early return";
        EXPECT_EQ(Casting_Spell, kept) << row.spell;
        EXPECT_EQ(Log(), std::vector<std::string>{row.text}) << row.spell;
        EXPECT_EQ(StyleOf(row.text), MSG_WARN) << row.spell;
        EXPECT_EQ(Sounds(), std::vector<std::string>{"SFX_Spellfail"}) << row.spell;
        EXPECT_EQ(rat->Current_HP, 500) << row.spell;
        Entity_List.clear();
    }
}

TEST_F(HarmRules, ProvokingByBody) {
    // Every target saves whatever can be saved; the rule holds all the same.
    const struct {
        const char* spell;
        SpellBody body;
        int alignment;
        const char* name;
        int after;
        int crime;
    } rows[] = {
        {"Deep Freeze", Spell_Deep_Freeze, ALIGN_FRIENDLY, "Rat", ALIGN_HOSTILE, 1},
        {"Deep Freeze", Spell_Deep_Freeze, ALIGN_WILD, "Rat", ALIGN_WILD, 0},
        {"Fire Dart", Spell_Fire_Dart, ALIGN_FRIENDLY, "Rat", ALIGN_HOSTILE, 1},
        {"Fireball", Spell_Fireball, ALIGN_FRIENDLY, "Rat", ALIGN_HOSTILE, 1},
        {"Fleshboil", Spell_Fleshboil, ALIGN_WILD, "Rat", ALIGN_WILD, 0},
        {"Fleshboil", Spell_Fleshboil, ALIGN_HOSTILE, "Rat", ALIGN_HOSTILE, 1},
        {"Smite", Spell_Smite, ALIGN_FRIENDLY, "Rat", ALIGN_HOSTILE, 1},
        {"Sunder Flesh", Spell_Sunder_Flesh, ALIGN_FRIENDLY, "Rat", ALIGN_HOSTILE, 1},
        {"Mass Boil", Spell_Mass_Boil, ALIGN_FRIENDLY, "Rat", ALIGN_HOSTILE, 1},
        {"Supernova", Spell_Supernova, ALIGN_FRIENDLY, "Rat", ALIGN_HOSTILE, 1},
        // Only the first half.
        {"Compress Atmosphere", Spell_Compress_Atmosphere, ALIGN_FRIENDLY, "Rat", ALIGN_HOSTILE, 0},
        {"Poison Spray", Spell_Poison_Spray, ALIGN_FRIENDLY, "Rat", ALIGN_HOSTILE, 0},
        // Neither.
        {"Sonic Blast", Spell_Sonic_Blast, ALIGN_FRIENDLY, "Rat", ALIGN_FRIENDLY, 0},
        {"Turn Undead", Spell_Turn_Undead, ALIGN_FRIENDLY, "Skeleton", ALIGN_FRIENDLY, 0},
    };
    for (const auto& row : rows) {
        ClearWorldKeepPlayer();
        Player->CommitedCrime = 0;
        const auto target = AddCreature(5051, row.alignment, 1);
        target->Name = row.name;
        target->NET_ELM_RESIST = target->NET_MAG_RESIST = target->NET_TOX_RESIST = 100;
        TSpell& cast = Aim(row.spell, 3, target);
        EXPECT_TRUE(row.body(cast)) << row.spell;
        EXPECT_EQ(target->Alignment, row.after) << row.spell << " on alignment " << row.alignment;
        EXPECT_EQ(Player->CommitedCrime, row.crime) << row.spell << " on alignment " << row.alignment;
    }
}

TEST_F(HarmRules, DamageAtBothEndsOfTheDice) {
    // Every draw at its lowest, then at its highest (saves then always fail): the creature
    // takes L x the die's lowest or highest face, of the body's damage type.
    const struct {
        const char* spell;
        SpellBody body;
        int level;
        int low, high;
        const char* kind;
    } rows[] = {
        {"Fire Dart", Spell_Fire_Dart, 1, 2, 4, "fire "},
        {"Fire Dart", Spell_Fire_Dart, 6, 12, 24, "fire "},
        {"Deep Freeze", Spell_Deep_Freeze, 2, 10, 16, "cold "},
        {"Fleshboil", Spell_Fleshboil, 3, 6, 12, "magick "},
        {"Compress Atmosphere", Spell_Compress_Atmosphere, 2, 8, 12, ""},
        {"Fireball", Spell_Fireball, 3, 12, 21, ""},
        {"Smite", Spell_Smite, 6, 36, 60, "magick "},
        {"Sunder Flesh", Spell_Sunder_Flesh, 4, 20, 28, "magick "},
        {"Mass Boil", Spell_Mass_Boil, 1, 3, 5, "magick "},
        {"Supernova", Spell_Supernova, 2, 6, 8, "fire "},
    };
    for (const auto& row : rows)
        for (const bool highest : {false, true}) {
            ClearWorldKeepPlayer();
            const auto rat = AddCreature(5051);
            // Scripted values above every range clamp to its top (the particles take their
            // share first); none gives every bottom.
            plat::sys::ScriptedRandom rng(highest ? std::vector<int>(5000, 1000) : std::vector<int>{});
            TSpell& cast = Aim(row.spell, row.level, rat);
            row.body(cast);
            const int taken = highest ? row.high : row.low;
            EXPECT_EQ(rat->Current_HP, 500 - taken) << row.spell << " at " << row.level;
            EXPECT_TRUE(Logged("Rat suffers " + std::to_string(taken) + " points of " + row.kind + "damage."))
                << row.spell << " at " << row.level;
        }
}

} // namespace
