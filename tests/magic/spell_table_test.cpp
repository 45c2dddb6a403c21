/*
 * Checks the path from the flat list Spell_Data through Read_Spell_Table into the global table
 * Master_Spell, and from there to the copies TSpell::Fetch_Spell hands out. The fixture reads the
 * built-in list afresh before each of its tests and puts the old table back afterwards. The tests
 * pin down the order and texts of the spells, the independence of fetched copies, the skill and
 * mana figures, and which lists the reader refuses without touching the table.
 */
#include "magic/spell.h"
#include "magic/spell_data.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

using namespace qv;

class SpellTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The old table is saved before the read, so TearDown has it to restore even if the read
        // fails. A failed ASSERT in SetUp makes GoogleTest skip the test body but not TearDown.
        saved_ = Master_Spell;
        const auto r = Read_Spell_Table();
        ASSERT_TRUE(r.ok) << r.error;
    }
    void TearDown() override { Master_Spell = saved_; }

private:
    std::vector<std::shared_ptr<TSpell>> saved_;
};

TEST_F(SpellTableTest, ThirtyNineSpellsInTheirNumberedOrder) {
    // A spell's number is its place in this list, counted from 1: realm 1 first, then realm 2,
    // each by rising difficulty 1, 3, 5. Other tests address spells by these numbers, for example
    // 16 for Sunder Flesh, so inserting or moving an entry shifts them all.
    const struct {
        const char* name;
        int realm, difficulty, range;
    } expected[SPELL_TOTAL] = {
        {"Bless", 1, 1, 0},
        {"Cat's Eyes", 1, 1, 0},
        {"Detox", 1, 1, 0},
        {"Divine Heal", 1, 1, 0},
        {"Entangle", 1, 1, 2},
        {"Fleshboil", 1, 1, 2},
        {"Leatherskin", 1, 1, 0},
        {"Lore", 1, 1, 0},
        {"Poison Spray", 1, 1, 2},
        {"Nimbleness", 1, 3, 0},
        {"Ogre Strength", 1, 3, 0},
        {"Charm", 1, 3, 2},
        {"Cure Disease", 1, 3, 0},
        {"Enchanted Weapon", 1, 3, 0},
        {"Haste", 1, 3, 0},
        {"Sunder Flesh", 1, 3, 2},
        {"Stoneskin", 1, 3, 0},
        {"Turn Undead", 1, 3, 4},
        {"Mass Boil", 1, 5, 3},
        {"Smite", 1, 5, 1},
        {"Dehex", 1, 5, 0},
        {"Dancing Lights", 2, 1, 2},
        {"Air Shield", 2, 1, 0},
        {"Fire Dart", 2, 1, 2},
        {"Gravedigger's Flame", 2, 1, 0},
        {"Element Armor", 2, 1, 0},
        {"Reveal Map", 2, 1, 0},
        {"Predator Sight", 2, 1, 0},
        {"Sonic Blast", 2, 1, 4},
        {"Compress Atmosphere", 2, 3, 2},
        {"Enkindled Weapon", 2, 3, 0},
        {"Deep Freeze", 2, 3, 2},
        {"Fireball", 2, 3, 2},
        {"Chameleon", 2, 3, 0},
        {"Lock Melt", 2, 3, 1},
        {"Trapkill", 2, 3, 1},
        {"Portal", 2, 5, 0},
        {"Invisibility", 2, 5, 0},
        {"Supernova", 2, 5, 3},
    };
    // One more than SPELL_TOTAL, because entry 0 is a blank spell and not a null pointer.
    ASSERT_EQ(Master_Spell.size(), 40u);
    ASSERT_TRUE(Master_Spell[0]);
    EXPECT_EQ(Master_Spell[0]->Name, "");
    EXPECT_EQ(Master_Spell[0]->description, "");
    EXPECT_EQ(Master_Spell[0]->Difficulty, 0);
    for (int i = 1; i <= SPELL_TOTAL; ++i) {
        const auto& s = Master_Spell[i];
        ASSERT_TRUE(s) << i;
        const auto& e = expected[i - 1];
        EXPECT_EQ(s->Name, e.name) << i;
        EXPECT_EQ(s->Realm, e.realm) << e.name;
        EXPECT_EQ(s->Difficulty, e.difficulty) << e.name;
        EXPECT_EQ(s->Range, e.range) << e.name;
        // The spell book shows one paragraph: 60 to 472 characters.
        EXPECT_GE(s->description.size(), 60u) << e.name;
        EXPECT_LE(s->description.size(), 472u) << e.name;
        EXPECT_EQ(s->Level, 0);
        EXPECT_FALSE(s->XEntity);
        // The word that closes the data list must end the reading and not become a spell.
        EXPECT_NE(s->Name, "END");
    }
}

TEST_F(SpellTableTest, DescriptionsAreTheGameTextsByteForByte) {
    // The texts are the game's own, slips of spelling and capitals kept; where a text names a
    // duration the spell does not keep, only that duration is set to what the spell does.
    const struct {
        // The spell's number in Master_Spell, not the row's place in this array.
        int number;
        const char* text;
    } cases[] = {
        {1, "This incantation bestows upon the caster a divine blessing, increasing the caster's ToHit and Maximum "
            "Damage. The effect of blessing is +1 ToHit probability and +1 Damage per casting level, lasting 100 "
            "rounds."},
        // Kept as the game has it: "ememy".
        {16,
         "Casting upon an ememy causes their flesh to rip apart, inflicting 5-7 points of magick damage per casting "
         "level."},
        // Kept: the capital in "harder To hit".
        {34, "Causes the caster to blend with the environment, making him harder To hit. Duration is 20 rounds per "
             "casting level."},
        // Parentheses and a colon; its duration set to the 25 rounds per level the shield keeps.
        {23, "Creates a bubble of dense, high-pressure air around the caster, shielding him from most projectiles. "
             "Duration is 25 rounds per casting level. Note: Air Shield works only when the source of the projectile "
             "is greater than one space away. It does not prevent damage from melee weapons or point-blank (adjacent "
             "square) shot projectiles."},
        // Kept: "dimentional".
        {28, "This spell allows the caster to see the faint electromagnetic aura that all creatures emit, whether "
             "they are living, animated or extra dimentional. In daylight this has practically no effect, but in "
             "darkness the caster is able to see all creatures glowing green which clearly reveals their location. "
             "Using Predator Sight, a caster does not receive any penalty for attacking in low light conditions. "
             "Spell duration is 40 rounds per casting level."},
        // Durations set to what the spells keep: 70 per level, 50 in all, 50 rounds.
        {2, "Gives the caster cat-like vision in low light. Duration of spell is 70 rounds per Casting Level."},
        {14, "This spell, while active, temporarily enchants any weapon placed in the caster's hand. Enchanted weapons "
             "deliver an additional 2 points magickal damage upon striking a target. The target may save versus "
             "Magick to avoid this extra damage. The spell's duration is 50 rounds."},
        {26, "Gives the caster an increased level of protection from elements (fire, cold, electricity). Duration of "
             "the spell is 50 rounds and the effect is +10% Resistance to Elements per casting level."},
        {21, "Removes any curses or hexes that may be plaguing the caster."},
        {39, "Supernova sends a fiery blast that emanates from the caster causing 3-4 points of fire damage per "
             "casting level on every object and creature in the area."},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Master_Spell[c.number]) << c.number;
        EXPECT_EQ(Master_Spell[c.number]->description, c.text) << Master_Spell[c.number]->Name;
    }
    // The trade screen reads the text through a fetched copy.
    EXPECT_EQ(TSpell::Fetch_Spell("Sunder Flesh", 1)->description, cases[1].text);
}

// A copy takes its level from the call, while the table entry stays at level 0. Changing one copy
// must reach neither a second copy nor the table, or two holders of the same spell would share
// their state.
TEST_F(SpellTableTest, FetchSpellMakesAnIndependentCopy) {
    auto a = TSpell::Fetch_Spell("Bless", 3);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Realm, 1);
    EXPECT_EQ(a->Difficulty, 1);
    EXPECT_EQ(a->Range, SPELL_RANGE_SELF);
    EXPECT_EQ(a->Level, 3);
    EXPECT_EQ(a->Failure, 0);
    EXPECT_FALSE(a->XEntity);
    EXPECT_FALSE(a->XObj);
    EXPECT_EQ(a->XItem + a->XTile + a->ItemX + a->ItemY, 0);
    EXPECT_EQ(a->description, Master_Spell[1]->description);

    auto b = TSpell::Fetch_Spell("Bless", 3);
    ASSERT_TRUE(b);
    // Compares pointers: each fetch has to make a new object, even for the same name and level.
    EXPECT_NE(a, b);
    EXPECT_NE(a, Master_Spell[1]);
    a->Level = 6;
    a->XTile = 1234;
    EXPECT_EQ(b->Level, 3);
    EXPECT_EQ(Master_Spell[1]->Level, 0);
    EXPECT_EQ(Master_Spell[1]->XTile, 0);

    EXPECT_FALSE(TSpell::Fetch_Spell("fireball", 1)) << "names match with letter case";
    // Entry 0 has an empty name, so a search that began there would return it.
    EXPECT_FALSE(TSpell::Fetch_Spell("", 1)) << "the blank entry 0 is never found";
    EXPECT_FALSE(TSpell::Fetch_Spell("END", 1));
}

// The level asked about is the argument, not the Level of the copy: Portal is fetched at level 1
// and still answers 31 for level 6. Both figures also depend on the spell's difficulty, 5 for
// Portal, 3 for Lock Melt and 1 for Bless.
TEST_F(SpellTableTest, SkillRequirementAndManaCost) {
    auto spell = [](const char* n) { return TSpell::Fetch_Spell(n, 1); };
    EXPECT_EQ(spell("Portal")->Skill_Req(1), 11);
    EXPECT_EQ(spell("Portal")->Skill_Req(6), 31);
    EXPECT_EQ(spell("Lock Melt")->Skill_Req(6), 20);
    EXPECT_EQ(spell("Bless")->Skill_Req(4), 7);
    // The three mana costs here all equal 2 x difficulty x level: 2 x 5 x 6 = 60, 2 x 1 x 1 = 2
    // and 2 x 3 x 4 = 24.
    EXPECT_EQ(spell("Supernova")->Mana_Cost(6), 60);
    EXPECT_EQ(spell("Cat's Eyes")->Mana_Cost(1), 2);
    EXPECT_EQ(spell("Fireball")->Mana_Cost(4), 24);
    TSpell odd;
    for (int d : {0, 2, 4}) {
        odd.Difficulty = d;
        EXPECT_EQ(odd.Skill_Req(2), 3) << "difficulty " << d << " uses the easy row";
    }
    odd.Difficulty = 3;
    EXPECT_EQ(odd.Skill_Req(0), 5) << "levels below 1 read as 1";
    // The same 20 that Lock Melt, also of difficulty 3, gives at level 6.
    EXPECT_EQ(odd.Skill_Req(9), 20) << "levels above 6 read as 6";
}

// A refusal must come before any change to Master_Spell. Comparing the vectors compares pointers,
// so even a rebuilt table with the same contents would fail.
TEST_F(SpellTableTest, DataThatDoesNotFitIsRefused) {
    const auto before = Master_Spell;
    // Drops the closing "END" and adds a 40th spell before a new one. A spell is five entries in a
    // row: name, realm, difficulty, range, description.
    std::vector<SpellDatum> longer(Spell_Data.begin(), Spell_Data.end() - 1);
    for (SpellDatum d :
         {SpellDatum("Meteor"), SpellDatum(2), SpellDatum(5), SpellDatum(3), SpellDatum("Rocks."), SpellDatum("END")})
        longer.push_back(d);
    auto r = Read_Spell_Table(longer);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("Meteor"), std::string::npos) << r.error;
    EXPECT_EQ(Master_Spell, before);

    // All 39 spells are complete here, yet a list without its closing word is refused.
    const std::vector<SpellDatum> no_end(Spell_Data.begin(), Spell_Data.end() - 1);
    r = Read_Spell_Table(no_end);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(Master_Spell, before);

    // The list stops inside a spell, after name, realm and difficulty.
    const std::vector<SpellDatum> cut = {"Bless", 1, 1};
    r = Read_Spell_Table(cut);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(Master_Spell, before);

    // A short list is fine: the rest of the table stays empty.
    const std::vector<SpellDatum> two = {"Bless", 1, 1, 0, "A blessing.", "Smite", "1", 5, 1, 7, "END"};
    r = Read_Spell_Table(two);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(Master_Spell[2]->Name, "Smite");
    EXPECT_EQ(Master_Spell[2]->Realm, 1) << "a text read as a number gives its digits";
    EXPECT_EQ(Master_Spell[2]->description, "7") << "a number read as a text gives its digits";
    // The full table from SetUp had a third spell, so a successful read replaces everything and
    // does not merge. The fetch on the next line has to get past such null entries and return
    // null.
    EXPECT_FALSE(Master_Spell[3]);
    EXPECT_FALSE(TSpell::Fetch_Spell("Fireball", 1));
}

// Needs no fixture, as it reads only the constant list. Fetch_Spell is given just a name and a
// level, so two spells of one name could not be told apart.
TEST(SpellData, NamesAreDistinct) {
    std::set<std::string> names;
    // Steps from name to name, five entries at a time; the bound i + 1 < size keeps the closing
    // "END" out of the set.
    for (std::size_t i = 0; i + 1 < Spell_Data.size(); i += 5) names.insert(Spell_Data[i].text);
    EXPECT_EQ(names.size(), 39u);
    EXPECT_STREQ(Spell_Data.back().text, "END");
}

} // namespace
