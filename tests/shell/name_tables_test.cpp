/*
 * Pins the contents of the constant name and number tables that the rest of the game looks up by
 * index. The tests read the tables directly, with no fixture and no shared state, so they can run
 * in any order. Sizes and the blank first entries come first, then exact spellings, quest texts
 * with their awards, and finally the item category that each equipment slot takes. Nearly all
 * checks are EXPECT inside loops that print the index, so one run reports every entry that
 * differs.
 */
#include "shell/name_tables.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

using namespace qv;

// Numbering starts at 1, so a table for 26 effects has 27 entries and one for 100 quests has 101.
// An entry inserted at the front would shift every number after it.
TEST(NameTables, SizesAndEmptyEntryZero) {
    EXPECT_EQ(EFFECT_TOTAL, 26);
    EXPECT_EQ(EFFECT_DESCRIPTION.size(), 27u);
    EXPECT_EQ(Skill_Name.size(), 25u);
    EXPECT_EQ(Skill_TechName.size(), 25u);
    EXPECT_EQ(Quest_TX.size(), 101u);
    EXPECT_EQ(Quest_XP.size(), 101u);
    EXPECT_EQ(Disease_Name.size(), 8u);
    EXPECT_EQ(Disease_Description.size(), 14u);
    EXPECT_EQ(Accepted_Item.size(), 15u);
    EXPECT_EQ(EFFECT_DESCRIPTION[0], "");
    EXPECT_EQ(Skill_Name[0], "");
    EXPECT_EQ(Skill_TechName[0], "");
    EXPECT_EQ(Quest_TX[0], "");
    EXPECT_EQ(Quest_XP[0], 0);
    EXPECT_EQ(Disease_Name[0], "");
    EXPECT_EQ(Disease_Description[0], "");
    EXPECT_EQ(Accepted_Item[0], 0);
    // Descriptions run to index 13 while disease names stop at 7, so the six surplus entries must
    // be present but blank.
    for (int i = 8; i <= 13; ++i) EXPECT_EQ(Disease_Description[i], "") << i;
    for (int i = 1; i <= EFFECT_TOTAL; ++i) EXPECT_FALSE(EFFECT_DESCRIPTION[i].empty()) << i;
    for (int i = 1; i <= 24; ++i) EXPECT_FALSE(Skill_Name[i].empty() || Skill_TechName[i].empty()) << i;
}

TEST(NameTables, NamesExactlyAsScriptsAndSavesSpellThem) {
    const struct {
        std::string_view got, want;
    } cases[] = {
        {EFFECT_DESCRIPTION[1], "Stunned"},
        {EFFECT_DESCRIPTION[6], "Cat's Eyes"},
        {EFFECT_DESCRIPTION[7], "Gravedigger's Flame"},
        {EFFECT_DESCRIPTION[11], "Invisible"},
        {EFFECT_DESCRIPTION[18], "Paralyzed"},
        {EFFECT_DESCRIPTION[21], "Elemental Armor"},
        {EFFECT_DESCRIPTION[24], "Off-Balance"},
        {EFFECT_DESCRIPTION[25], "Mana Fortified"},
        {EFFECT_DESCRIPTION[26], "Greater Protection"},
        {Skill_Name[9], "Hide in Shadows"},
        {Skill_Name[22], "Short Bladed Weapons"},
        {Skill_Name[24], "Thrown Weapons"},
        {Skill_TechName[2], "Arcane, Divination"},
        {Skill_TechName[6], "Armor, Shields"},
        {Skill_TechName[20], "Weapon, Bows"},
        {Skill_TechName[23], "Weapon, Swords"},
        {Skill_TechName[18], "Unarmed Combat"},
        {Disease_Name[1], "Dungeon Fever"},
        {Disease_Name[6], "Fleshrot"},
        {Disease_Name[7], "Cursed"},
        // The texts keep their spelling, slips included.
        {Disease_Description[3], "Your eyeslids are covered in crusty, seeping scabs, limiting your vision."},
        {Disease_Description[6], "You have contracted Fleshrot. You will die soon without proper care."},
        {Disease_Description[7], "You are cursed!!"},
    };
    // Both sides are string views, so this compares characters, case and punctuation included, and
    // not addresses.
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
    // A name written any other way is no effect name.
    for (std::string_view wrong : {"Off Balance", "Cat\u2019s Eyes", "cat's eyes", "Elemental armor"})
        for (int i = 1; i <= EFFECT_TOTAL; ++i) EXPECT_NE(EFFECT_DESCRIPTION[i], wrong);
}

TEST(NameTables, QuestsWithTextsAndAwards) {
    const int with_text[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  11, 14, 17, 18, 19, 20, 21, 22,
                             23, 24, 25, 29, 45, 47, 49, 52, 55, 56, 58, 59, 61, 62, 63, 64, 65};
    // Counts the numbers from 1 to 100 found in the list above; a number listed twice or out of
    // range would leave the total short of 34.
    int texts = 0;
    for (int n = 1; n <= 100; ++n) {
        const bool listed = std::find(std::begin(with_text), std::end(with_text), n) != std::end(with_text);
        if (listed) {
            ++texts;
            // Length is counted in bytes, so a character outside ASCII counts more than once.
            EXPECT_GE(Quest_TX[n].size(), 70u) << n;
            EXPECT_LE(Quest_TX[n].size(), 279u) << n;
            EXPECT_GT(Quest_XP[n], 0) << n;
        } else {
            EXPECT_EQ(Quest_TX[n], "") << n;
            // Quest 67 is the one exception: it awards 2000 without having a text, which is why
            // the award table below has 35 rows against 34 texts.
            EXPECT_EQ(Quest_XP[n], n == 67 ? 2000 : 0) << n;
        }
    }
    EXPECT_EQ(texts, 34);
    const struct {
        int quest, xp;
    } awards[] = {{1, 300},   {2, 500},   {3, 400},   {4, 300},   {5, 300},   {6, 400},   {7, 500},
                  {8, 500},   {9, 400},   {11, 300},  {14, 150},  {17, 150},  {18, 300},  {19, 400},
                  {20, 2000}, {21, 1000}, {22, 300},  {23, 200},  {24, 1000}, {25, 1000}, {29, 5000},
                  {45, 500},  {47, 1500}, {49, 1000}, {52, 1500}, {55, 2500}, {56, 5000}, {58, 500},
                  {59, 400},  {61, 500},  {62, 1000}, {63, 500},  {64, 400},  {65, 500},  {67, 2000}};
    for (const auto& a : awards) EXPECT_EQ(Quest_XP[a.quest], a.xp) << a.quest;
    // The slider-lock settings the maps rely on are told in the journal.
    EXPECT_NE(Quest_TX[23].find("37"), std::string_view::npos);
    EXPECT_NE(Quest_TX[52].find("146"), std::string_view::npos);
    EXPECT_NE(Quest_TX[59].find("88"), std::string_view::npos);
}

TEST(NameTables, EquipmentSlotCategories) {
    const int want[15] = {0, 2, 3, 4, 11, 5, 1, 6, 7, 8, 12, 12, 9, 10, 1};
    // The index is the slot number less 70, so slot 76 reads entry 6 and expects category 1.
    for (int i = 0; i < 15; ++i) EXPECT_EQ(Accepted_Item[i], want[i]) << "slot " << 70 + i;
    // Two pairs of slots share a category: 80 and 81 both take 12, 76 and 84 both take 1.
    EXPECT_EQ(Accepted_Item[80 - 70], Accepted_Item[81 - 70]);
    EXPECT_EQ(Accepted_Item[76 - 70], Accepted_Item[84 - 70]);
}

} // namespace
