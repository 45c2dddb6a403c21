// The casting creatures' spells: each kind's damage range and type, the order of its
// visuals around the damage, its sound, who gains a kill's experience, and the casters and
// targets that make nothing happen.
#include "tests/turns/combat_fixture.h"

namespace {

using namespace qv;
using qvtest::CombatTest;
using qvtest::Draws;

using NPCSpellTest = CombatTest;

struct Kind {
    int id;
    int dice, low, high;                    // dice 0: one number from low to high
    const char* type;                       // the damage line's word
    std::vector<std::string> before, after; // visuals before and after the damage's own
    const char* sound;
    bool award;
    bool heard_first; // the sound before the damage
};

const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = {
        {15, 0, 8, 15, "magick ", {"MagSparks 0"}, {}, "energy", false, true},
        {52, 3, 3, 6, "magick ", {"Colored Smoke 4", "Divine Light 0"}, {}, "sfx_fleshboil", false, true},
        {75, 6, 3, 6, "magick ", {"Colored Smoke 4", "Divine Light 0"}, {}, "sfx_fleshboil", false, true},
        {80, 2, 3, 6, "fire ", {}, {"Fireball 0"}, "SFX_Fire_Rush", true, false},
        {83, 5, 6, 11, "cold ", {"Colored Smoke 6", "Frost 0"}, {}, "SFX_Freeze", true, false},
        {84, 3, 4, 8, "fire ", {}, {"Fireball 0"}, "SFX_Fire_Rush", true, false},
        {87, 3, 4, 8, "cold ", {"Colored Smoke 6", "Frost 0"}, {}, "SFX_Freeze", true, false},
        {94, 3, 4, 8, "fire ", {}, {"Fireball 0"}, "SFX_Fire_Rush", true, false},
    };
    return kinds;
}

TEST_F(NPCSpellTest, EachKindsDamageFromItsLowestToItsHighest) {
    for (const Kind& k : Kinds()) {
        for (const bool highest : {false, true}) {
            Message_List.clear();
            Clear_Effect_Log();
            const TEntityPtr caster = Being(k.id, "Caster", FIGHT - 1);
            const TEntityPtr rat = Being(1, "Rat", FIGHT + 1);
            // Every draw at its top, or (none scripted) at its bottom; the save fails either way.
            plat::sys::ScriptedRandom rnd(highest ? std::vector<int>(10, 1000) : std::vector<int>{});
            NPCSpell(caster, rat);
            const int dice = k.dice == 0 ? 1 : k.dice;
            const int damage = dice * (highest ? k.high : k.low);
            Draws want(static_cast<std::size_t>(dice), {k.low, k.high});
            want.push_back({1, 100});
            EXPECT_EQ(rnd.Asked(), want) << k.id;
            EXPECT_EQ(rat->Current_HP, 1000 - damage) << k.id;
            EXPECT_EQ(Texts(), std::vector<std::string>{"Rat suffers " + std::to_string(damage) + " points of " +
                                                        k.type + "damage."})
                << k.id;
            std::vector<std::string> visuals = k.before;
            visuals.push_back("Floatie " + std::to_string(damage));
            visuals.push_back("Blood 0");
            visuals.insert(visuals.end(), k.after.begin(), k.after.end());
            EXPECT_EQ(Visuals(), visuals) << k.id;
        }
    }
}

TEST_F(NPCSpellTest, SoundsAndWhoGainsAKill) {
    Hear_The_Fight();
    for (const Kind& k : Kinds()) {
        SoundCache.clear();
        Player->Current_XP = 0;
        const TEntityPtr rat = Being(1, "Rat", FIGHT);
        rat->Current_HP = 1;
        rat->Award_XP = 10;
        plat::sys::ScriptedRandom rnd;
        NPCSpell(Being(k.id, "Caster", FIGHT - 1), rat);
        EXPECT_EQ(rat->Action, ACTION_DYING) << k.id;
        // (A kill's experience may sound the level-up first.)
        ASSERT_FALSE(Sounds().empty()) << k.id;
        EXPECT_EQ(Sounds().back(), k.sound) << k.id;
        EXPECT_EQ(Player->Current_XP, k.award ? 10 : 0) << k.id;
    }
    // The spell's sound against the dying cry of the one it kills: the holy bursts and the
    // eye's sparks are heard before their damage, fire and cold after it.
    for (const Kind& k : Kinds()) {
        SoundCache.clear();
        const TEntityPtr rat = Being(1, "Rat", FIGHT);
        rat->Current_HP = 1;
        rat->SND_DIE = "rat_death";
        plat::sys::ScriptedRandom rnd;
        NPCSpell(Being(k.id, "Caster", FIGHT - 1), rat);
        const std::vector<std::string> want = k.heard_first ? std::vector<std::string>{k.sound, "rat_death"}
                                                            : std::vector<std::string>{"rat_death", k.sound};
        EXPECT_EQ(Sounds(), want) << k.id;
    }
}

TEST_F(NPCSpellTest, ThePlayerKilledBySpellGainsNothing) {
    Player->Current_HP = 10;
    Player->Award_XP = 99;
    plat::sys::ScriptedRandom rnd(std::vector<int>(10, 1000));
    NPCSpell(Being(75, "Jonathon", FIGHT - 1), Player);
    EXPECT_EQ(Player->Current_HP, 10 - 36);
    EXPECT_EQ(Player->Action, ACTION_NONE);
    EXPECT_EQ(Player->Current_XP, 0);
}

TEST_F(NPCSpellTest, NoSpellWithoutATargetOrFromAFighter) {
    const TEntityPtr rat = Being(1, "Rat", FIGHT + 1);
    plat::sys::ScriptedRandom rnd;
    for (const int id : {14, 0, 1, 16, 53, 81, 95}) NPCSpell(Being(id, "Fighter", FIGHT - 1), rat);
    NPCSpell(Being(15, "Eye", FIGHT - 1), nullptr);
    NPCSpell(nullptr, rat);
    EXPECT_TRUE(rnd.Asked().empty());
    EXPECT_TRUE(Log().empty());
    EXPECT_TRUE(Visuals().empty());
    EXPECT_EQ(rat->Current_HP, 1000);
}

TEST_F(NPCSpellTest, ADyingTargetIsNotHurtAgainButSeesTheSpell) {
    const TEntityPtr rat = Being(1, "Rat", FIGHT + 1);
    rat->Action = ACTION_DYING;
    plat::sys::ScriptedRandom rnd;
    NPCSpell(Being(83, "Erubor", FIGHT - 1), rat);
    EXPECT_EQ(rat->Current_HP, 1000);
    EXPECT_EQ(Visuals(), (std::vector<std::string>{"Colored Smoke 6", "Frost 0"}));
    EXPECT_TRUE(Log().empty());
}

} // namespace
