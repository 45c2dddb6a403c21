/*
 * Holds the merchants and their goods as constant data and answers lookups on it. A key leads
 * through Find_Merchant to a row, whose span points at one of the lists; Fill_Stock walks that
 * list, and Merchant_Buys tests goods against the row. The order of a list decides the order of
 * the slots and which goods are dropped when the slots run out.
 */
#include "dialogue/merchant_table.h"

#include <algorithm>

namespace qv {

namespace {

// Each list is read from its start to "END"; nothing after the mark is read.
constexpr TStockEntry ABYGALE_STOCK[] = {
    {"Willow Sap", 3, 0},
    {"Mandrake Root", 4, 0},
    {"Acid", 3, 0},
    {"Sulfur", 5, 0},
    {"Healing Elixir I", 6, 0},
    {"Healing Elixir II", 3, 0},
    {"Mana Potion I", 5, 0},
    {"Mana Potion II", 3, 0},
    {"Potion of Cat's Eyes", 3, 0},
    {"Invisibility I", 2, 0},
    {"Potion of Cure Lesser Disease", 2, 0},
    {"Wizard's Hat", 1, 0},
    {"Scroll of Bless", 1, 0},
    {"Scroll of Cat's Eyes", 1, 0},
    {"Scroll of Divine Heal", 1, 0},
    {"Scroll of Leatherskin", 1, 0},
    {"Scroll of Lore", 1, 0},
    {"Scroll of Gravedigger's Flame", 1, 0},
    {"Scroll of Air Shield", 1, 0},
    {"Scroll of Sonic Blast", 1, 0},
    {"Scroll of Reveal Map", 1, 0},
    {"Scroll of Dancing Lights", 1, 0},
    {"RANDOM", 10, 3},
    {"RANDOM", 5, 3},
    {"END", 0, 0},
};
constexpr TStockEntry EERU_STOCK[] = {
    {"Lock Pick", 30, 0}, {"Torch", 6, 0}, {"RANDOM", 7, 4}, {"RANDOM", 5, 2}, {"RANDOM", 5, 3}, {"END", 0, 0},
};
// The random entries alternate between groups 1 and 2, three items at a time, which makes six of
// each group in alternating runs.
constexpr TStockEntry ERIK_STOCK[] = {
    {"Yew Longbow", 1, 0},
    {"Demon Oil II", 2, 0},
    {"Mahogany Quarterstaff", 1, 0},
    {"Studded Leather Belt", 1, 0},
    {"Scout's Sandals", 1, 0},
    {"Quality Cloak", 1, 0},
    {"Iron Bracers", 1, 0},
    {"Iron Half-Helm", 1, 0},
    {"Chainmail Leggings", 1, 0},
    {"Small Steel Shield", 1, 0},
    {"Studded Leather Hauberk", 1, 0},
    {"Stiletto", 1, 0},
    {"Steel Long Sword", 1, 0},
    {"Spiked Mace", 1, 0},
    {"Steel Kama", 1, 0},
    {"Arrow", 250, 0},
    {"Steel Arrow", 100, 0},
    {"Steel Throwing Dart", 50, 0},
    {"Hard Leather Banded Armor", 1, 0},
    {"Iron Plated Boots", 1, 0},
    {"RANDOM", 3, 1},
    {"RANDOM", 3, 2},
    {"RANDOM", 3, 1},
    {"RANDOM", 3, 2},
    {"END", 0, 0},
};
// The 320 arrows far exceed the 69 slots, so this list relies on arrows being combinable; single
// ones would push out everything listed after them.
constexpr TStockEntry FARWICK_STOCK[] = {
    {"Leather Belt", 1, 0},
    {"Leather Boots", 1, 0},
    {"Light Cloak", 1, 0},
    {"Leather Gloves", 1, 0},
    {"Leather Skullcap", 1, 0},
    {"Hide Leggings", 1, 0},
    {"Wooden Buckler", 1, 0},
    {"Leather Jerkin", 1, 0},
    {"Wooden Cudgel", 1, 0},
    {"Iron Mace", 1, 0},
    {"Iron Short Sword", 1, 0},
    {"Iron Long Sword", 1, 0},
    {"Iron Dagger", 1, 0},
    {"Birch Short Bow", 1, 0},
    {"Iron Hand Axe", 1, 0},
    {"Arrow", 320, 0},
    {"Iron Throwing Dart", 20, 0},
    {"Demon Oil I", 5, 0},
    {"Hard Leather Banded Armor", 1, 0},
    {"Iron Plated Boots", 1, 0},
    {"RANDOM", 7, 1},
    {"RANDOM", 7, 2},
    {"END", 0, 0},
};
// The quantities add up to 78, more than the 69 slots, so the whole list fits only if some of
// these goods stack. The last entry is the first to be lost.
constexpr TStockEntry GAMFARI_STOCK[] = {
    {"Scroll of Predator Sight", 1, 0},
    {"Scroll of Lock Melt", 1, 0},
    {"Scroll of Trapkill", 1, 0},
    {"Acid", 3, 0},
    {"Bromine", 4, 0},
    {"Charcoal", 3, 0},
    {"Sulfur", 4, 0},
    {"Mandrake Root", 3, 0},
    {"Belladonna", 3, 0},
    {"Jelly Fungus", 4, 0},
    {"Ambergris", 4, 0},
    {"Healing Elixir I", 5, 0},
    {"Healing Elixir II", 5, 0},
    {"Mana Potion I", 5, 0},
    {"Mana Potion II", 5, 0},
    {"Potion of Cure Lesser Disease", 3, 0},
    {"Detox Serum", 5, 0},
    {"Potion of Haste I", 2, 0},
    {"Empty Flask", 7, 0},
    {"RANDOM", 8, 3},
    {"Invisibility II", 2, 0},
    {"END", 0, 0},
};
// The six random entries bring 20 items of group 1 and 20 of group 2; with each arrow entry as one
// stack the list takes 43 slots.
constexpr TStockEntry GUNTHER_STOCK[] = {
    {"Arrow", 300, 0}, {"Steel Arrow", 200, 0}, {"Flight Arrow", 150, 0}, {"RANDOM", 5, 1}, {"RANDOM", 5, 2},
    {"RANDOM", 10, 1}, {"RANDOM", 10, 2},       {"RANDOM", 5, 1},         {"RANDOM", 5, 2}, {"END", 0, 0},
};
constexpr TStockEntry KRISTA_STOCK[] = {
    {"Bottle of Wine", 1, 0}, {"Bread", 2, 0},  {"Salted Fish", 2, 0}, {"Torch", 5, 0},
    {"Lock Pick", 25, 0},     {"Oil", 1, 0},    {"Cotton Wick", 1, 0}, {"Lantern", 1, 0},
    {"RANDOM", 8, 3},         {"RANDOM", 8, 4}, {"END", 0, 0},
};
// No random entry stands here, so each fresh stock asks for the same goods in the same order.
constexpr TStockEntry PORTER_STOCK[] = {
    {"Bottle of Ale", 2, 0}, {"Bottle of Wine", 2, 0}, {"Bottle of Whiskey", 1, 0}, {"Salted Fish", 2, 0},
    {"Apple", 3, 0},         {"Detox Serum", 3, 0},    {"Healing Elixir I", 2, 0},  {"Mana Potion I", 1, 0},
    {"Lock Pick", 20, 0},    {"Torch", 10, 0},         {"Map of Divezuduv", 1, 0},  {"END", 0, 0},
};
// The two random entries name the same group and work as one of 15. Even with nothing stacked the
// list comes to 61 items and fits.
constexpr TStockEntry VEKKAR_STOCK[] = {
    {"Scroll of Sunder Flesh", 1, 0},
    {"Scroll of Ogre Strength", 1, 0},
    {"Scroll of Poison Spray", 1, 0},
    {"Scroll of Haste", 1, 0},
    {"Scroll of Nimbleness", 1, 0},
    {"Scroll of Stoneskin", 1, 0},
    {"Scroll of Deep Freeze", 1, 0},
    {"Scroll of Enkindled Weapon", 1, 0},
    {"Scroll of Element Armor", 1, 0},
    {"Scroll of Enchanted Weapon", 1, 0},
    {"Scroll of Fireball", 1, 0},
    {"Scroll of Reveal Map", 1, 0},
    {"Scroll of Compress Atmosphere", 1, 0},
    {"Serpent Venom", 5, 0},
    {"Mercury", 4, 0},
    {"Ectoplasm", 1, 0},
    {"Invisibility II", 2, 0},
    {"Healing Elixir II", 6, 0},
    {"Mana Potion II", 7, 0},
    {"Detox Serum", 5, 0},
    {"Potion of Cure Greater Disease", 3, 0},
    {"RANDOM", 5, 3},
    {"RANDOM", 10, 3},
    {"END", 0, 0},
};
// With nothing stacked this makes 41 items, so at least 28 of the 69 slots are left over.
constexpr TStockEntry SIAM_STOCK[] = {
    {"Scroll of Mass Boil", 1, 0},
    {"Scroll of Portal", 1, 0},
    {"Scroll of Supernova", 1, 0},
    {"Scroll of Invisibility", 1, 0},
    {"Scroll of Dehex", 1, 0},
    {"Ectoplasm", 3, 0},
    {"Invisibility III", 2, 0},
    {"Healing Elixir III", 4, 0},
    {"Mana Potion III", 4, 0},
    {"Detox Serum", 5, 0},
    {"Potion of Cure Greater Disease", 3, 0},
    {"RANDOM", 5, 3},
    {"RANDOM", 10, 3},
    {"END", 0, 0},
};

// The lists must stand above this table, since each row's span points at one of them. A row too
// many does not compile, but a row too few leaves a blank one at the end, and its empty key would
// match an empty string in Find_Merchant.
constexpr TMerchantRow MERCHANTS[MERCHANT_COUNT] = {
    {"abygale", "Abygale", 800, 3, 4, "", ABYGALE_STOCK},
    {"eeru", "Eeru", 3500, 3, 4, "", EERU_STOCK},
    {"erik", "Erik", 2600, 1, 2, "", ERIK_STOCK},
    {"farwick", "Farwick", 1300, 1, 2, "Bar of Mithril", FARWICK_STOCK},
    {"gamfari", "Gamfari", 1800, 3, 0, "", GAMFARI_STOCK},
    {"gunther", "Gunther", 4500, 1, 2, "", GUNTHER_STOCK},
    {"krista", "Krista", 2000, 3, 4, "", KRISTA_STOCK},
    {"porter", "Porter", 650, 4, 0, "", PORTER_STOCK},
    {"vekkar", "Vekkar", 5000, 3, 4, "", VEKKAR_STOCK},
    {"siam", "Siam", 2000, 3, 0, "", SIAM_STOCK},
};

} // namespace

std::span<const TMerchantRow> Merchant_Table() {
    return MERCHANTS;
}

// The first row with the key wins, so a repeated key would hide the later row. The pointer leads
// into the constant table and stays valid for the whole run.
const TMerchantRow* Find_Merchant(std::string_view key) {
    const auto* row =
        std::find_if(std::begin(MERCHANTS), std::end(MERCHANTS), [&](const TMerchantRow& r) { return r.key == key; });
    return row == std::end(MERCHANTS) ? nullptr : row;
}

// The extra item is tried only after both groups have failed. Farwick's row takes groups 1 and 2
// and, from whatever group, the exact description "Bar of Mithril"; with an empty Buy_Extra, an
// item that has a description fails this last test.
bool Merchant_Buys(const TMerchantRow& row, int group, const std::string& description) {
    if (group == row.Buy_Group_1 || group == row.Buy_Group_2) return true;
    return description == row.Buy_Extra;
}

} // namespace qv
