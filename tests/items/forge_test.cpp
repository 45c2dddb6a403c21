// The forge against its tables, with a scripted generator that records every draw: the
// ranges asked, their number and their order are part of the behaviour.
#include "items/forge.h"
#include "items/master_item.h"
#include "platform/sys.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using namespace qv;
using Draws = std::vector<std::pair<int, int>>;

struct Row {
    const char* name;
    int category;
    int skill;
    int rarity;
    int value;
    int combinable;
};

// A small sheet: index = position in this list + 1, the header row first.
const std::vector<Row> ROWS = {
    {"DESCRIPTION", 0, 0, 0, 0, 0},             // 1
    {"Sword R1", IC_WEAPON, 23, 1, 45, 0},      // 2
    {"Sword R2", IC_WEAPON, 23, 2, 45, 0},      // 3
    {"Sword R3", IC_WEAPON, 23, 3, 45, 0},      // 4
    {"Sword R4", IC_WEAPON, 23, 4, 45, 0},      // 5
    {"Leather R1", IC_TORSO, 4, 1, 45, 0},      // 6
    {"Mail R2", IC_TORSO, 5, 2, 45, 0},         // 7
    {"Mail R3", IC_TORSO, 5, 3, 45, 0},         // 8
    {"Mail R4", IC_TORSO, 5, 4, 45, 0},         // 9
    {"Arrow", IC_QUIVER, 0, 1, 1, 1},           // 10
    {"Flight Arrow", IC_QUIVER, 0, 3, 5, 1},    // 11
    {"Lock Pick", IC_LOCKPICK, 0, 1, 10, 1},    // 12
    {"Throwing Knife", IC_WEAPON, 24, 2, 8, 1}, // 13
    {"Lantern", IC_SHIELD, 6, 2, 45, 0},        // 14
    {"Healing Potion", IC_POTION, 0, 1, 15, 1}, // 15
    {"Nightshade", IC_REAGENT, 0, 1, 4, 1},     // 16
    {"Salt", IC_REACTANT, 0, 2, 4, 1},          // 17
    {"Ruby", IC_GEM, 0, 4, 900, 0},             // 18
    {"Bone Key", IC_KEY, 0, 9, 0, 0},           // 19
    {"Random", 0, 0, 8, 0, 0},                  // 20
};
constexpr int TOTAL = 20;

class ForgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = Master_Item;
        saved_total_ = Total_Items;
        Master_Item.assign(MASTER_ITEM_ENTRIES, nullptr);
        Master_Item[0] = std::make_shared<TItem>();
        for (std::size_t i = 0; i < ROWS.size(); ++i) {
            auto m = std::make_shared<TItem>();
            m->Description = ROWS[i].name;
            m->Item_Category = ROWS[i].category;
            m->Skill_Req = ROWS[i].skill;
            m->Rarity = ROWS[i].rarity;
            m->Value = ROWS[i].value;
            m->Combinable = ROWS[i].combinable;
            m->Damage_Mod = 7; // a grade replaces the master's modifiers
            m->AR_Mod = 7;
            Master_Item[i + 1] = m;
        }
        Total_Items = TOTAL;
    }
    void TearDown() override {
        Master_Item = saved_;
        Total_Items = saved_total_;
    }

    // Forges with the scripted values and records what was asked; every value is used.
    TItemPtr Forge(const std::string& name, int n, std::vector<int> script, LootOrigin origin = {1, 0}) {
        const std::size_t count = script.size();
        // Every index of the table after the script, over and over: a forge that draws
        // more than the test expects fails on its count of draws instead of picking forever.
        for (int round = 0; round < 50; ++round)
            for (int i = 1; i <= TOTAL; ++i) script.push_back(i);
        plat::sys::ScriptedRandom rng(std::move(script));
        TItemPtr item = Forge_Item_From(name, n, origin);
        asked_ = rng.Asked();
        EXPECT_EQ(asked_.size(), count) << "draws made for " << name;
        return item;
    }

    Draws asked_;

private:
    std::vector<std::shared_ptr<TItem>> saved_;
    int saved_total_ = 0;
};

const std::pair<int, int> SLOT{0, 9}, POOL{1, 7}, PICK{1, TOTAL}, QUALITY{1, 20}, GRADE{1, 10};

TEST(LootTier, EveryRowAndSlotAndBothSidesOfEachEdge) {
    struct Case {
        int L;
        const char* row;
    };
    const Case cases[] = {
        {-1, "1122223334"}, {0, "1122223334"},  {1, "1111111111"},  {2, "1111111111"},   {3, "1111111112"},
        {4, "1111111112"},  {5, "1111111122"},  {6, "1111111122"},  {7, "1111111222"},   {8, "1111111222"},
        {9, "1111222223"},  {10, "1111222223"}, {11, "1112222233"}, {12, "1122222233"},  {13, "1122222333"},
        {14, "1122222334"}, {15, "1122223334"}, {16, "1122223334"}, {100, "1122223334"},
    };
    for (const Case& c : cases)
        for (int slot = 0; slot < 10; ++slot) EXPECT_EQ(Loot_Tier(c.L, slot), c.row[slot] - '0') << c.L << "/" << slot;
    EXPECT_EQ(Loot_Tier(14, -1), 0);
    EXPECT_EQ(Loot_Tier(14, 10), 0);
}

TEST(LootGrade, WholeTableByRarityAndDraw) {
    // 'p' poor, digits the plus grades; columns are the draws 1 to 10.
    const char* table[5] = {nullptr, "1111111122", "p112222223", "1222333334", "1233334444"};
    for (int r = 1; r <= 4; ++r)
        for (int d = 1; d <= 10; ++d) {
            const char g = table[r][d - 1];
            EXPECT_EQ(Loot_Grade(r, d), g == 'p' ? 0 : g - '0') << r << "/" << d;
        }
    for (auto [r, d] : {std::pair{0, 5}, {5, 5}, {9, 5}, {1, 0}, {1, 11}}) EXPECT_EQ(Loot_Grade(r, d), -1);
}

TEST_F(ForgeTest, GoldTakesTheSlotAndTheAmountEvenWhenTheAmountIsGiven) {
    auto gold = Forge("Gold", 0, {3, 12});
    ASSERT_TRUE(gold);
    EXPECT_EQ(asked_, (Draws{SLOT, {2, 15}}));
    EXPECT_EQ(gold->Description, "12 gold pieces");
    EXPECT_EQ(gold->Item_Category, IC_GOLD);
    EXPECT_EQ(gold->Value, 12);
    EXPECT_EQ(gold->Icon, 197);
    EXPECT_EQ(gold->Quantity, 0);
    EXPECT_EQ(gold->Combinable, 0);
    EXPECT_EQ(gold->Rarity, 0);
    EXPECT_EQ(gold->Weight, 0.0);

    struct Case {
        int n, draw, amount, icon;
    };
    for (const Case c : {Case{0, 2, 2, 197}, Case{0, 15, 15, 197}, Case{15, 2, 15, 197}, Case{16, 2, 16, 198},
                         Case{99, 2, 99, 198}, Case{100, 2, 100, 199}, Case{2000, 9, 2000, 199}}) {
        auto g = Forge("Gold", c.n, {0, c.draw});
        EXPECT_EQ(asked_, (Draws{SLOT, {2, 15}})) << c.n;
        EXPECT_EQ(g->Value, c.amount) << c.n;
        EXPECT_EQ(g->Icon, c.icon) << c.n;
        EXPECT_EQ(g->Description, std::to_string(c.amount) + " gold pieces");
    }
}

TEST_F(ForgeTest, NamedCopiesTakeOneSlotDrawAndStackSizesByCategory) {
    auto sword = Forge("Sword R1", 0, {9});
    ASSERT_TRUE(sword);
    EXPECT_EQ(asked_, (Draws{SLOT}));
    EXPECT_EQ(sword->Quantity, 0);
    EXPECT_EQ(sword->Damage_Mod, 7) << "a named copy is never graded";

    for (const char* missing : {"sword r1", "Sword R1 ", "Nothing", "Gold key"}) {
        EXPECT_FALSE(Forge(missing, 0, {0})) << missing;
        EXPECT_EQ(asked_, (Draws{SLOT})) << missing;
    }

    auto lantern = Forge("Lantern", 0, {0});
    EXPECT_EQ(lantern->Charges, 500);
    EXPECT_EQ(lantern->Quantity, 0);

    auto potion = Forge("Healing Potion", 0, {0});
    EXPECT_EQ(asked_, (Draws{SLOT}));
    EXPECT_EQ(potion->Quantity, 1);

    for (auto [draw, arrows] : {std::pair{1, 11}, {10, 20}}) {
        auto quiver = Forge("Arrow", 0, {0, draw});
        EXPECT_EQ(asked_, (Draws{SLOT, {1, 10}}));
        EXPECT_EQ(quiver->Quantity, arrows);
    }
    for (int draw : {1, 10}) {
        auto picks = Forge("Lock Pick", 0, {0, draw});
        EXPECT_EQ(asked_, (Draws{SLOT, {1, 10}}));
        EXPECT_EQ(picks->Quantity, draw);
    }
    // The placeholder row is a master item like any other when asked for by name.
    auto random = Forge("Random", 0, {0});
    ASSERT_TRUE(random);
    EXPECT_EQ(random->Item_Category, 0);
}

TEST_F(ForgeTest, TheSlotDrawPicksTheTierOfTheLevelRow) {
    // Level 14: slots 0-1 tier 1, 2-6 tier 2, 7-8 tier 3, 9 tier 4. Group 1 draws no pool,
    // and each pick lands on the sword of that tier at its first attempt.
    struct Case {
        int level, slot, tier;
    };
    for (const Case c : {Case{14, 0, 1}, Case{14, 1, 1}, Case{14, 2, 2}, Case{14, 6, 2}, Case{14, 7, 3}, Case{14, 8, 3},
                         Case{14, 9, 4}, Case{2, 9, 1}, Case{3, 9, 2}, Case{0, 9, 4}, Case{15, 6, 3}}) {
        auto item = Forge("", 1, {c.slot, 1 + c.tier, 1}, {c.level, 0});
        ASSERT_TRUE(item);
        EXPECT_EQ(item->Description, "Sword R" + std::to_string(c.tier)) << c.level << "/" << c.slot;
        EXPECT_EQ(asked_, (Draws{SLOT, PICK, QUALITY}));
    }
}

TEST_F(ForgeTest, ContainerBonusIsOneDrawByTheObjectUnderThePointer) {
    // Level 13 alone: slot 9 is tier 3. Each bonus lifts the sum to another row.
    struct Case {
        int obj;
        std::vector<std::pair<int, int>> bonus;
        int bonus_value;
        int tier; // at slot 9
    };
    const std::vector<Case> cases = {
        {10, {}, 0, 3},       {0, {}, 0, 3},        {11, {{0, 1}}, 1, 4}, {14, {{0, 1}}, 0, 3},
        {14, {{0, 1}}, 1, 4}, {15, {{1, 2}}, 1, 4}, {18, {{1, 2}}, 2, 4}, {19, {}, 0, 3},
    };
    for (const Case& c : cases) {
        std::vector<int> script;
        if (!c.bonus.empty()) script.push_back(c.bonus_value);
        script.insert(script.end(), {9, 1 + c.tier, 1});
        auto item = Forge("", 1, script, {13, c.obj});
        ASSERT_TRUE(item) << c.obj;
        EXPECT_EQ(item->Rarity, c.tier) << c.obj;
        Draws expected = c.bonus;
        expected.insert(expected.end(), {SLOT, PICK, QUALITY});
        EXPECT_EQ(asked_, expected) << c.obj;
    }
    // A sum of 15 or more takes the last row: slot 6 is tier 3 there, tier 2 at 14.
    EXPECT_EQ(Forge("", 1, {2, 6, 4, 1}, {13, 18})->Rarity, 3);
    EXPECT_EQ(Forge("", 1, {1, 6, 3, 1}, {13, 18})->Rarity, 2);
}

TEST_F(ForgeTest, PoolDrawChoosesReagentsOnFiveAndLowersTheirTierToTwo) {
    // Level 14, slot 9: tier 4, lowered to 2 for reagents; misses are redrawn from the
    // whole table, one draw each.
    auto salt = Forge("", 0, {9, 5, 16, 3, 17, 1}, {14, 0});
    ASSERT_TRUE(salt);
    EXPECT_EQ(salt->Description, "Salt");
    EXPECT_EQ(salt->Quantity, 1);
    EXPECT_EQ(asked_, (Draws{SLOT, POOL, PICK, PICK, PICK, QUALITY}));

    auto herb = Forge("", 0, {0, 5, 17, 16, 1});
    EXPECT_EQ(herb->Description, "Nightshade");

    // 4 and 6 take the group pool: any group at the tier, reagents included.
    for (int pool : {4, 6}) {
        auto item = Forge("", 0, {9, pool, 17, 18, 1}, {14, 0});
        EXPECT_EQ(item->Description, "Ruby") << pool;
        EXPECT_EQ(asked_, (Draws{SLOT, POOL, PICK, PICK, QUALITY}));
    }
}

TEST_F(ForgeTest, GroupFilterSkipsOtherGroupsAndDrawsNoPool) {
    // Tier 1: the potion (group 3) and the leather (group 2) are redrawn, the sword kept.
    auto sword = Forge("", 1, {0, 15, 6, 2, 1});
    EXPECT_EQ(sword->Description, "Sword R1");
    EXPECT_EQ(asked_, (Draws{SLOT, PICK, PICK, PICK, QUALITY}));
    auto ruby = Forge("", 4, {9, 9, 5, 18, 1}, {14, 0});
    EXPECT_EQ(ruby->Description, "Ruby");
    auto leather = Forge("", 2, {0, 2, 6, 1});
    EXPECT_EQ(leather->Description, "Leather R1");
    // Nothing of group 5 is drawable: no item rather than an endless pick.
    EXPECT_FALSE(Forge("", 5, {0}));
}

TEST_F(ForgeTest, RandomStackSizes) {
    // Each piece is asked for by its own group, so no pool draw comes first.
    struct Case {
        int slot, index;
        std::vector<int> stack; // the stack draw's value, if any
        Draws stack_draws;
        int quantity;
    };
    const std::vector<Case> cases = {
        {0, 12, {1}, {{1, 3}}, 1},   {0, 12, {3}, {{1, 3}}, 3},    // lock pick
        {0, 10, {1}, {{1, 20}}, 11}, {0, 10, {20}, {{1, 20}}, 30}, // quiver of rarity 1
        {7, 11, {1}, {{1, 20}}, 3},  {7, 11, {20}, {{1, 20}}, 10}, // quiver of rarity 3
        {2, 13, {1}, {{1, 3}}, 1},   {2, 13, {3}, {{1, 3}}, 3},    // thrown weapon
        {0, 15, {}, {}, 1},          {0, 2, {}, {}, 0},            // potion, sword
    };
    for (const Case& c : cases) {
        const Row& row = ROWS[c.index - 1];
        TItem probe;
        probe.Item_Category = row.category;
        std::vector<int> script = {c.slot, c.index};
        script.insert(script.end(), c.stack.begin(), c.stack.end());
        script.push_back(1);
        auto item = Forge("", probe.Group(), script, {14, 0});
        ASSERT_TRUE(item) << row.name;
        EXPECT_EQ(item->Description, row.name);
        EXPECT_EQ(item->Quantity, c.quantity) << row.name;
        Draws expected = {SLOT, PICK};
        expected.insert(expected.end(), c.stack_draws.begin(), c.stack_draws.end());
        expected.push_back(QUALITY);
        EXPECT_EQ(asked_, expected) << row.name;
    }
    // A lantern found as loot is as the sheet has it: unlit.
    auto lantern = Forge("", 0, {2, 1, 14, 1}, {14, 0});
    EXPECT_EQ(lantern->Description, "Lantern");
    EXPECT_EQ(lantern->Charges, 0);
}

TEST_F(ForgeTest, OnlyATenOnTheQualityDrawGrades) {
    for (int q : {1, 9, 11, 20}) {
        auto sword = Forge("", 1, {0, 2, q});
        EXPECT_EQ(sword->Description, "Sword R1") << q;
        EXPECT_EQ(sword->Damage_Mod, 7) << q;
        EXPECT_EQ(asked_, (Draws{SLOT, PICK, QUALITY}));
    }
    auto graded = Forge("", 1, {0, 2, 10, 1});
    EXPECT_EQ(graded->Description, "Sword R1 +1");
    EXPECT_EQ(asked_, (Draws{SLOT, PICK, QUALITY, GRADE}));
}

TEST_F(ForgeTest, GradesChangeWeaponsAndBodyArmourOnly) {
    // The slot of level 14's row that gives each tier.
    const int slot_of_tier[5] = {0, 0, 2, 7, 9};
    const char* suffix[5] = {"", " +1", " +2", " +3", " +4"};
    const int value[5] = {22, 145, 345, 645, 1245}; // from 45
    struct Case {
        int n;
        int first_index; // the piece of rarity 1 is here, rarities 2 to 4 follow
        bool weapon;
    };
    for (const Case c : {Case{1, 2, true}, Case{2, 6, false}}) {
        for (int r = 1; r <= 4; ++r)
            for (int d = 1; d <= 10; ++d) {
                const int grade = Loot_Grade(r, d);
                auto item = Forge("", c.n, {slot_of_tier[r], c.first_index + r - 1, 10, d}, {14, 0});
                ASSERT_TRUE(item);
                const std::string base = ROWS[c.first_index + r - 2].name;
                EXPECT_EQ(item->Description, grade == 0 ? "Poor quality " + base : base + suffix[grade]);
                EXPECT_EQ(item->Value, value[grade]) << base << " " << d;
                const int mod = grade == 0 ? -1 : grade;
                EXPECT_EQ(item->Damage_Mod, c.weapon ? mod : 7) << base << " " << d;
                EXPECT_EQ(item->AR_Mod, c.weapon ? 7 : mod) << base << " " << d;
                EXPECT_EQ(asked_, (Draws{SLOT, PICK, QUALITY, GRADE}));
            }
    }
    // A shield, a gem, a potion: both draws are made and nothing changes.
    for (auto [n, slot, index] : {std::tuple{2, 2, 14}, {4, 9, 18}, {3, 0, 15}}) {
        auto item = Forge("", n, {slot, index, 10, 1}, {14, 0});
        EXPECT_EQ(item->Description, ROWS[index - 1].name);
        EXPECT_EQ(item->Value, ROWS[index - 1].value);
        EXPECT_EQ(item->AR_Mod, 7);
        EXPECT_EQ(item->Damage_Mod, 7);
        EXPECT_EQ(asked_, (Draws{SLOT, PICK, QUALITY, GRADE}));
    }
    // A stack of thrown weapons is a weapon: it takes the grade.
    auto knives = Forge("", 1, {2, 13, 2, 10, 5}, {14, 0});
    EXPECT_EQ(knives->Description, "Throwing Knife +2");
    EXPECT_EQ(knives->Damage_Mod, 2);
    EXPECT_EQ(knives->Quantity, 2);
    EXPECT_EQ(knives->Value, 308);
}

} // namespace
