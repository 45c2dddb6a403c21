/*
 * Checks TItem in memory: its blank state, its buying and selling prices, its group, and the two
 * ways of copying it. The price and group tests run tables of cases through one item each, while
 * the copy tests start from FullItem and compare field by field. Clone copies into an existing
 * item, whereas Copy_Master makes a new one from the shared Master_Item table. That table and
 * Total_Items are globals, so the fixture swaps in a small table for each test and puts the old
 * one back afterwards.
 */
#include "items/item.h"
#include "items/master_item.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using namespace qv;

TEST(Item, NewItemIsTheBlankItemOfAnEmptySlot) {
    const TItem item;
    EXPECT_EQ(item.Item_Category, 0);
    EXPECT_EQ(item.Description, "");
    EXPECT_EQ(item.Weight, 0.0);
    EXPECT_EQ(item.Quantity, 0);
    EXPECT_EQ(item.Charges, 0);
    EXPECT_EQ(item.Projectile, 0);
    EXPECT_EQ(item.Script, "");
    EXPECT_EQ(item.Spell, "");
    EXPECT_EQ(item.Group(), 0);
}

// The expected prices fit a cost of twice the value, falling by 3.5% of the value per skill point,
// and a worth of half the value, rising by 2.5%, with fractions cut off. For value 100 at skill 25
// both come to 112.5 and give 112. Because of the cut, a factor a hair too small loses a whole
// coin, so changing the float arithmetic to double would break rows here.
TEST(Item, PricesFollowTheSinglePrecisionFactor) {
    const struct {
        // The name counts too: "Arrow" costs and fetches 1 whatever its value, while "arrow" and
        // "Assassin's Arrow" are priced by value, so the match is on the whole name and its case.
        const char* name;
        int value;
        float skill;
        int cost;
        int worth;
    } cases[] = {
        {"Sword", 100, 0, 200, 50},
        {"Sword", 100, 1, 196, 52},
        {"Sword", 100, 2, 192, 55},
        {"Sword", 100, 10, 164, 75},  // an exact 0.01 would give 165
        {"Sword", 100, 20, 129, 100}, // 130 with an exact 0.01
        {"Sword", 100, 25, 112, 112},
        {"Sword", 100, 26, 108, 114}, // past 25 the merchant pays more than he asks
        {"Sword", 100, 30, 95, 124},
        {"Sword", 1000, 20, 1299, 1000},
        {"Sword", 1000, 25, 1124, 1124},
        {"Sword", 7, 0, 14, 3},
        {"Sword", 1, 10, 1, 0},
        {"Sword", 0, 10, 0, 0},
        {"Sword", 0, 0, 0, 0},
        {"Arrow", 0, 0, 1, 1},
        {"Arrow", 50, 10, 1, 1},
        {"Assassin's Arrow", 8, 0, 16, 4},
        {"arrow", 8, 0, 16, 4},
        // Values an int cannot double are clamped, never undefined.
        {"Relic", std::numeric_limits<int>::max(), 0, std::numeric_limits<int>::max(),
         std::numeric_limits<int>::max() / 2},
    };
    for (const auto& c : cases) {
        TItem item;
        item.Description = c.name;
        item.Value = c.value;
        EXPECT_EQ(item.Cost(c.skill), c.cost) << c.name << " " << c.value << " at " << c.skill;
        EXPECT_EQ(item.Worth(c.skill), c.worth) << c.name << " " << c.value << " at " << c.skill;
    }
}

TEST(Item, GroupByCategory) {
    const struct {
        // The rows sit mostly at the edges of the category ranges. Numbers past the ranges do not
        // all fall together: 27 gives group 0 but 999 gives 5.
        int category;
        // Matters for category 24 in this table: a value of 1 puts it in group 4, while 0 and -3
        // put it in group 5.
        int value;
        int group;
    } cases[] = {
        {0, 0, 0},   {1, 0, 1},  {2, 0, 1},  {3, 0, 2},  {9, 0, 2},   {10, 0, 2}, {11, 0, 3},
        {14, 0, 3},  {17, 0, 3}, {18, 0, 4}, {22, 0, 4}, {23, 0, 5},  {24, 1, 4}, {24, 0, 5},
        {24, -3, 5}, {25, 0, 5}, {26, 0, 5}, {27, 0, 0}, {999, 0, 5}, {-1, 0, 0},
    };
    for (const auto& c : cases) {
        TItem item;
        item.Item_Category = c.category;
        item.Value = c.value;
        EXPECT_EQ(item.Group(), c.group) << "category " << c.category << " value " << c.value;
    }
}

// Every field is nonzero or non-empty, so one that a copy leaves out differs from a blank item. A
// field added to TItem needs a value here and a line in ExpectSameExceptProjectile, or the copy
// tests will not notice it.
TItem FullItem() {
    TItem t;
    t.Item_Category = 1;
    t.Description = "Poisoned Dart";
    t.Weight = 0.25;
    t.Skill_Req = 24;
    t.Rarity = 2;
    t.Icon = 29;
    t.Value = 12;
    t.Combinable = 1;
    t.Quantity = 9;
    t.Base_Damage = 3;
    t.Base_AR = 4;
    t.Attribute_Effected = 5;
    t.Attribute_Mod = 6;
    t.Skill_Effected = 7;
    t.Skill_Mod = 8;
    t.Max_HP_Mod = 9;
    t.Max_Mana_Mod = 10;
    t.ToHit_Mod = 11;
    t.Damage_Mod = 12;
    t.AR_Mod = 13;
    t.Resistance = 2;
    t.Effect = 3;
    t.Script = "message(hello)";
    t.Spell = "Fire Dart";
    t.Spell_Power = 14;
    t.Charges = 15;
    t.Projectile = 16;
    return t;
}

// Leaves Projectile to the callers, because Clone keeps the target's value and Copy_Master starts
// it at 0.
void ExpectSameExceptProjectile(const TItem& a, const TItem& b) {
    EXPECT_EQ(a.Item_Category, b.Item_Category);
    EXPECT_EQ(a.Description, b.Description);
    EXPECT_EQ(a.Weight, b.Weight);
    EXPECT_EQ(a.Skill_Req, b.Skill_Req);
    EXPECT_EQ(a.Rarity, b.Rarity);
    EXPECT_EQ(a.Icon, b.Icon);
    EXPECT_EQ(a.Value, b.Value);
    EXPECT_EQ(a.Combinable, b.Combinable);
    EXPECT_EQ(a.Quantity, b.Quantity);
    EXPECT_EQ(a.Base_Damage, b.Base_Damage);
    EXPECT_EQ(a.Base_AR, b.Base_AR);
    EXPECT_EQ(a.Attribute_Effected, b.Attribute_Effected);
    EXPECT_EQ(a.Attribute_Mod, b.Attribute_Mod);
    EXPECT_EQ(a.Skill_Effected, b.Skill_Effected);
    EXPECT_EQ(a.Skill_Mod, b.Skill_Mod);
    EXPECT_EQ(a.Max_HP_Mod, b.Max_HP_Mod);
    EXPECT_EQ(a.Max_Mana_Mod, b.Max_Mana_Mod);
    EXPECT_EQ(a.ToHit_Mod, b.ToHit_Mod);
    EXPECT_EQ(a.Damage_Mod, b.Damage_Mod);
    EXPECT_EQ(a.AR_Mod, b.AR_Mod);
    EXPECT_EQ(a.Resistance, b.Resistance);
    EXPECT_EQ(a.Effect, b.Effect);
    EXPECT_EQ(a.Script, b.Script);
    EXPECT_EQ(a.Spell, b.Spell);
    EXPECT_EQ(a.Spell_Power, b.Spell_Power);
    EXPECT_EQ(a.Charges, b.Charges);
}

TEST(Item, CloneCopiesEverythingButTheProjectile) {
    const TItem src = FullItem();
    TItem copy;
    copy.Projectile = 3;
    copy.Clone(src);
    // A split stack of poisoned darts stays poisoned: resistance and effect travel too.
    ExpectSameExceptProjectile(copy, src);
    EXPECT_EQ(copy.Projectile, 3);
    // Changing the copy afterwards shows that it shares neither its count nor its text with the
    // source.
    copy.Quantity = 1;
    copy.Description = "Other";
    EXPECT_EQ(src.Quantity, 9);
    EXPECT_EQ(src.Description, "Poisoned Dart");
}

class CopyMasterTest : public ::testing::Test {
protected:
    // Only entry 1 is a real master item; entry 0 is a blank item and the rest are null.
    void SetUp() override {
        saved_ = Master_Item;
        saved_total_ = Total_Items;
        Master_Item.assign(MASTER_ITEM_ENTRIES, nullptr);
        Master_Item[0] = std::make_shared<TItem>();
        Master_Item[1] = std::make_shared<TItem>(FullItem());
        Total_Items = 1;
    }
    void TearDown() override {
        Master_Item = saved_;
        Total_Items = saved_total_;
    }

private:
    // Holds pointers, not copies of the items, so TearDown brings back the very same master items.
    std::vector<std::shared_ptr<TItem>> saved_;
    int saved_total_ = 0;
};

// Unlike Clone, Copy_Master leaves the spell, its power and the charges blank, even though this
// master has "Fire Dart", 14 and 15.
TEST_F(CopyMasterTest, CopiesTheSheetColumnsOnly) {
    auto copy = TItem::Copy_Master(1);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, Master_Item[1]);
    TItem expected = FullItem();
    expected.Spell = "";
    expected.Spell_Power = 0;
    expected.Charges = 0;
    ExpectSameExceptProjectile(*copy, expected);
    EXPECT_EQ(copy->Projectile, 0);
    copy->Quantity = 40;
    EXPECT_EQ(Master_Item[1]->Quantity, 9);
}

// Index 0 holds a blank item, 2 a null entry, and -1 lies before the table. Each must give a blank
// item and not a null pointer, without reading outside the table.
TEST_F(CopyMasterTest, IndexWithoutAMasterItemGivesABlankItem) {
    for (int i : {0, 2, 404, 405, -1, 100000}) {
        auto copy = TItem::Copy_Master(i);
        ASSERT_TRUE(copy) << i;
        EXPECT_EQ(copy->Description, "") << i;
        EXPECT_EQ(copy->Item_Category, 0) << i;
    }
}

} // namespace
