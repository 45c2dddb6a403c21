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
        saved_ = Master_Spell;
        const auto r = Read_Spell_Table();
        ASSERT_TRUE(r.ok) << r.error;
    }
    void TearDown() override { Master_Spell = saved_; }

private:
    std::vector<std::shared_ptr<TSpell>> saved_;
};

TEST_F(SpellTableTest, ThirtyNineSpellsInTheirNumberedOrder) {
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
        EXPECT_NE(s->Name, "END");
    }
}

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
    EXPECT_NE(a, b);
    EXPECT_NE(a, Master_Spell[1]);
    a->Level = 6;
    a->XTile = 1234;
    EXPECT_EQ(b->Level, 3);
    EXPECT_EQ(Master_Spell[1]->Level, 0);
    EXPECT_EQ(Master_Spell[1]->XTile, 0);

    EXPECT_FALSE(TSpell::Fetch_Spell("fireball", 1)) << "names match with letter case";
    EXPECT_FALSE(TSpell::Fetch_Spell("", 1)) << "the blank entry 0 is never found";
    EXPECT_FALSE(TSpell::Fetch_Spell("END", 1));
}

TEST_F(SpellTableTest, SkillRequirementAndManaCost) {
    auto spell = [](const char* n) { return TSpell::Fetch_Spell(n, 1); };
    EXPECT_EQ(spell("Portal")->Skill_Req(1), 11);
    EXPECT_EQ(spell("Portal")->Skill_Req(6), 31);
    EXPECT_EQ(spell("Lock Melt")->Skill_Req(6), 20);
    EXPECT_EQ(spell("Bless")->Skill_Req(4), 7);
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
    EXPECT_EQ(odd.Skill_Req(9), 20) << "levels above 6 read as 6";
}

TEST_F(SpellTableTest, DataThatDoesNotFitIsRefused) {
    const auto before = Master_Spell;
    std::vector<SpellDatum> longer(Spell_Data.begin(), Spell_Data.end() - 1);
    for (SpellDatum d :
         {SpellDatum("Meteor"), SpellDatum(2), SpellDatum(5), SpellDatum(3), SpellDatum("Rocks."), SpellDatum("END")})
        longer.push_back(d);
    auto r = Read_Spell_Table(longer);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("Meteor"), std::string::npos) << r.error;
    EXPECT_EQ(Master_Spell, before);

    const std::vector<SpellDatum> no_end(Spell_Data.begin(), Spell_Data.end() - 1);
    r = Read_Spell_Table(no_end);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(Master_Spell, before);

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
    EXPECT_FALSE(Master_Spell[3]);
    EXPECT_FALSE(TSpell::Fetch_Spell("Fireball", 1));
}

TEST(SpellData, NamesAreDistinct) {
    std::set<std::string> names;
    for (std::size_t i = 0; i + 1 < Spell_Data.size(); i += 5) names.insert(Spell_Data[i].text);
    EXPECT_EQ(names.size(), 39u);
    EXPECT_STREQ(Spell_Data.back().text, "END");
}

} // namespace
