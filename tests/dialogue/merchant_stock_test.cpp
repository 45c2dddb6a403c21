/*
 * Checks the merchants from their fixed table to their saved stock. A key finds a table row, the
 * row says what the merchant buys and is what Fill_Stock fills a TMerchant from, and
 * Merchant_File_Bytes and Read_Merchant_File carry that stock to bytes and back. Stock starts at
 * slot 1, with slot 0 left empty, and the file keeps the order of the items but not their slot
 * numbers. A day stamp decides when stock is too old. Part of the stock is random, so those slots
 * are checked by group and rarity, not by name.
 */
#include "dialogue/merchant_stock.h"
#include "dialogue/merchant_table.h"
#include "tests/dialogue/trade_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

namespace {

using namespace qv;

// Both helpers are static and hold no state, so each test builds its own TMerchant and nothing
// carries over between tests.
class Merchants : public qvtest::TradeTest {
protected:
    // Counts over the whole array, slot 0 and the slots past the stock included, so an item placed
    // outside the expected run raises the count.
    static int Filled(const TMerchant& m) {
        int n = 0;
        for (const auto& item : m.item) n += item ? 1 : 0;
        return n;
    }
    // The 12 bytes a merchant file opens with: stamp, number of records and gold, four bytes each,
    // lowest byte first. Built here independently of the writer, so that the writer's output can
    // be compared with it.
    static plat::Bytes Header(int stamp, int n, int gold) {
        plat::Bytes b(12);
        // The cast to unsigned comes before the shift, so a negative number gives its two's
        // complement bytes: a count of -1 becomes four bytes of 0xff.
        for (int i = 0; i < 4; ++i) {
            b[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(stamp) >> (8 * i));
            b[static_cast<std::size_t>(4 + i)] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(n) >> (8 * i));
            b[static_cast<std::size_t>(8 + i)] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(gold) >> (8 * i));
        }
        return b;
    }
};

TEST_F(Merchants, TheTenKeysExactlyAndWhatEachBuys) {
    const char* keys[] = {"abygale", "eeru",   "erik",   "farwick", "gamfari",
                          "gunther", "krista", "porter", "vekkar",  "siam"};
    // An ASSERT, because the loop below indexes ten rows and must not run on a shorter table.
    ASSERT_EQ(Merchant_Table().size(), 10u);
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(Merchant_Table()[i].key, keys[i]);
        // Compares addresses, not contents: the lookup has to return the table's own row, and the
        // table has to stay in one place between calls.
        EXPECT_EQ(Find_Merchant(keys[i]), &Merchant_Table()[i]);
    }
    // The key must match exactly: a capital letter, a trailing space, an empty key or a folder in
    // front of the name each find no merchant.
    for (const char* bad : {"Farwick", "farwick ", "", "../farwick", "tmp/farwick"})
        EXPECT_EQ(Find_Merchant(bad), nullptr) << bad;

    // A merchant buys an item if its group is one of his two, or if its name is his extra item.
    // Farwick has groups 1 and 2, so a group 4 "Bar of Mithril" passes by name alone, while a
    // Torch of the same group does not. The lower-case "bar of mithril" shows that the name is
    // compared with its case.
    const struct {
        const char* key;
        int group;
        const char* name;
        bool buys;
    } rows[] = {
        {"farwick", 1, "Iron Mace", true},       {"farwick", 2, "Leather Boots", true},
        {"farwick", 4, "Bar of Mithril", true},  {"farwick", 4, "Torch", false},
        {"farwick", 3, "bar of mithril", false}, {"gamfari", 3, "Acid", true},
        {"gamfari", 4, "Torch", false},          {"porter", 4, "Torch", true},
        {"porter", 3, "Detox Serum", false},     {"siam", 1, "Iron Mace", false},
        {"abygale", 5, "Crux of Ages", false},   {"abygale", 4, "Lock Pick", true},
    };
    for (const auto& r : rows) EXPECT_EQ(Merchant_Buys(Row(r.key), r.group, r.name), r.buys) << r.key << " " << r.name;
    EXPECT_EQ(Row("farwick").Start_Gold, 1300);
    EXPECT_EQ(Row("porter").Merchant_Name, "Porter");
}

TEST_F(Merchants, ARestockFillsEachListsSlotsEveryItemKnown) {
    const struct {
        const char* key;
        int slots;
    } rows[] = {{"abygale", 37}, {"eeru", 24},   {"erik", 32},   {"farwick", 34}, {"gamfari", 28},
                {"gunther", 43}, {"krista", 30}, {"porter", 25}, {"vekkar", 36},  {"siam", 26}};
    // The three checks work together: slot 0 is empty, slots 1 to r.slots are filled, and the
    // total equals r.slots. So the stock has no gaps and nothing lies beyond its last slot.
    for (const auto& r : rows) {
        TMerchant m;
        Fill_Stock(m, Row(r.key));
        EXPECT_EQ(Filled(m), r.slots) << r.key;
        EXPECT_FALSE(m.item[0]);
        for (int s = 1; s <= r.slots; ++s) {
            // Stops at an empty slot, since the next line reads through the pointer.
            ASSERT_TRUE(m.item[static_cast<std::size_t>(s)]) << r.key << " slot " << s;
            EXPECT_EQ(m.item[static_cast<std::size_t>(s)]->Rarity, 1) << r.key << " slot " << s;
        }
    }
}

// The ten rows as the world has them, every field, in the order the keys are tried.
TEST_F(Merchants, TheTenRowsWhole) {
    // A merchant with a single buying group has 0 as group_2, and one without an extra item has an
    // empty string.
    const struct {
        const char* key;
        const char* name;
        int gold, group_1, group_2;
        const char* extra;
    } want[] = {
        {"abygale", "Abygale", 800, 3, 4, ""},  {"eeru", "Eeru", 3500, 3, 4, ""},
        {"erik", "Erik", 2600, 1, 2, ""},       {"farwick", "Farwick", 1300, 1, 2, "Bar of Mithril"},
        {"gamfari", "Gamfari", 1800, 3, 0, ""}, {"gunther", "Gunther", 4500, 1, 2, ""},
        {"krista", "Krista", 2000, 3, 4, ""},   {"porter", "Porter", 650, 4, 0, ""},
        {"vekkar", "Vekkar", 5000, 3, 4, ""},   {"siam", "Siam", 2000, 3, 0, ""},
    };
    ASSERT_EQ(Merchant_Table().size(), std::size(want));
    // Compared by position, so a row that moves fails even if its fields are right; the trace
    // names the expected key in each failure.
    for (std::size_t i = 0; i < std::size(want); ++i) {
        const TMerchantRow& row = Merchant_Table()[i];
        SCOPED_TRACE(want[i].key);
        EXPECT_EQ(row.key, want[i].key);
        EXPECT_EQ(row.Merchant_Name, want[i].name);
        EXPECT_EQ(row.Start_Gold, want[i].gold);
        EXPECT_EQ(row.Buy_Group_1, want[i].group_1);
        EXPECT_EQ(row.Buy_Group_2, want[i].group_2);
        EXPECT_EQ(row.Buy_Extra, want[i].extra);
    }
}

// Each merchant's fresh stock slot by slot, laid out by hand from his list: an item of
// quantity 1 takes one slot; a larger quantity of a combinable item one stack of that
// quantity; of the items the sheet does not combine (torches, bread, salted fish, bottles
// of ale and wine, apples) each takes a slot of its own; a random entry's items are of its
// group. After the list every slot up to 70 is empty.
TEST_F(Merchants, EachFreshStockWhole) {
    // One line of a merchant's list. The group is read for "RANDOM" entries only, so named items
    // leave it at 0.
    struct Entry {
        const char* name; // "RANDOM": n items of the group
        int n;
        int group = 0;
    };
    const auto random = [](int n, int group) { return Entry{"RANDOM", n, group}; };
    const struct {
        const char* key;
        std::vector<Entry> list;
        // Held apart from the list as a second check on it. Eeru: 1 stack of lock picks, 6 torches
        // and 7 + 5 + 5 random items make 24.
        int slots; // as counted by hand from the list
    } merchants[] = {
        {"abygale",
         {{"Willow Sap", 3},
          {"Mandrake Root", 4},
          {"Acid", 3},
          {"Sulfur", 5},
          {"Healing Elixir I", 6},
          {"Healing Elixir II", 3},
          {"Mana Potion I", 5},
          {"Mana Potion II", 3},
          {"Potion of Cat's Eyes", 3},
          {"Invisibility I", 2},
          {"Potion of Cure Lesser Disease", 2},
          {"Wizard's Hat", 1},
          {"Scroll of Bless", 1},
          {"Scroll of Cat's Eyes", 1},
          {"Scroll of Divine Heal", 1},
          {"Scroll of Leatherskin", 1},
          {"Scroll of Lore", 1},
          {"Scroll of Gravedigger's Flame", 1},
          {"Scroll of Air Shield", 1},
          {"Scroll of Sonic Blast", 1},
          {"Scroll of Reveal Map", 1},
          {"Scroll of Dancing Lights", 1},
          random(10, 3),
          random(5, 3)},
         37},
        {"eeru", {{"Lock Pick", 30}, {"Torch", 6}, random(7, 4), random(5, 2), random(5, 3)}, 24},
        {"erik",
         {{"Yew Longbow", 1},
          {"Demon Oil II", 2},
          {"Mahogany Quarterstaff", 1},
          {"Studded Leather Belt", 1},
          {"Scout's Sandals", 1},
          {"Quality Cloak", 1},
          {"Iron Bracers", 1},
          {"Iron Half-Helm", 1},
          {"Chainmail Leggings", 1},
          {"Small Steel Shield", 1},
          {"Studded Leather Hauberk", 1},
          {"Stiletto", 1},
          {"Steel Long Sword", 1},
          {"Spiked Mace", 1},
          {"Steel Kama", 1},
          {"Arrow", 250},
          {"Steel Arrow", 100},
          {"Steel Throwing Dart", 50},
          {"Hard Leather Banded Armor", 1},
          {"Iron Plated Boots", 1},
          random(3, 1),
          random(3, 2),
          random(3, 1),
          random(3, 2)},
         32},
        {"farwick",
         {{"Leather Belt", 1},
          {"Leather Boots", 1},
          {"Light Cloak", 1},
          {"Leather Gloves", 1},
          {"Leather Skullcap", 1},
          {"Hide Leggings", 1},
          {"Wooden Buckler", 1},
          {"Leather Jerkin", 1},
          {"Wooden Cudgel", 1},
          {"Iron Mace", 1},
          {"Iron Short Sword", 1},
          {"Iron Long Sword", 1},
          {"Iron Dagger", 1},
          {"Birch Short Bow", 1},
          {"Iron Hand Axe", 1},
          {"Arrow", 320},
          {"Iron Throwing Dart", 20},
          {"Demon Oil I", 5},
          {"Hard Leather Banded Armor", 1},
          {"Iron Plated Boots", 1},
          random(7, 1),
          random(7, 2)},
         34},
        {"gamfari",
         {{"Scroll of Predator Sight", 1},
          {"Scroll of Lock Melt", 1},
          {"Scroll of Trapkill", 1},
          {"Acid", 3},
          {"Bromine", 4},
          {"Charcoal", 3},
          {"Sulfur", 4},
          {"Mandrake Root", 3},
          {"Belladonna", 3},
          {"Jelly Fungus", 4},
          {"Ambergris", 4},
          {"Healing Elixir I", 5},
          {"Healing Elixir II", 5},
          {"Mana Potion I", 5},
          {"Mana Potion II", 5},
          {"Potion of Cure Lesser Disease", 3},
          {"Detox Serum", 5},
          {"Potion of Haste I", 2},
          {"Empty Flask", 7},
          random(8, 3),
          {"Invisibility II", 2}},
         28},
        {"gunther",
         {{"Arrow", 300},
          {"Steel Arrow", 200},
          {"Flight Arrow", 150},
          random(5, 1),
          random(5, 2),
          random(10, 1),
          random(10, 2),
          random(5, 1),
          random(5, 2)},
         43},
        {"krista",
         {{"Bottle of Wine", 1},
          {"Bread", 2},
          {"Salted Fish", 2},
          {"Torch", 5},
          {"Lock Pick", 25},
          {"Oil", 1},
          {"Cotton Wick", 1},
          {"Lantern", 1},
          random(8, 3),
          random(8, 4)},
         30},
        {"porter",
         {{"Bottle of Ale", 2},
          {"Bottle of Wine", 2},
          {"Bottle of Whiskey", 1},
          {"Salted Fish", 2},
          {"Apple", 3},
          {"Detox Serum", 3},
          {"Healing Elixir I", 2},
          {"Mana Potion I", 1},
          {"Lock Pick", 20},
          {"Torch", 10},
          {"Map of Divezuduv", 1}},
         25},
        {"vekkar",
         {{"Scroll of Sunder Flesh", 1},
          {"Scroll of Ogre Strength", 1},
          {"Scroll of Poison Spray", 1},
          {"Scroll of Haste", 1},
          {"Scroll of Nimbleness", 1},
          {"Scroll of Stoneskin", 1},
          {"Scroll of Deep Freeze", 1},
          {"Scroll of Enkindled Weapon", 1},
          {"Scroll of Element Armor", 1},
          {"Scroll of Enchanted Weapon", 1},
          {"Scroll of Fireball", 1},
          {"Scroll of Reveal Map", 1},
          {"Scroll of Compress Atmosphere", 1},
          {"Serpent Venom", 5},
          {"Mercury", 4},
          {"Ectoplasm", 1},
          {"Invisibility II", 2},
          {"Healing Elixir II", 6},
          {"Mana Potion II", 7},
          {"Detox Serum", 5},
          {"Potion of Cure Greater Disease", 3},
          random(5, 3),
          random(10, 3)},
         36},
        {"siam",
         {{"Scroll of Mass Boil", 1},
          {"Scroll of Portal", 1},
          {"Scroll of Supernova", 1},
          {"Scroll of Invisibility", 1},
          {"Scroll of Dehex", 1},
          {"Ectoplasm", 3},
          {"Invisibility III", 2},
          {"Healing Elixir III", 4},
          {"Mana Potion III", 4},
          {"Detox Serum", 5},
          {"Potion of Cure Greater Disease", 3},
          random(5, 3),
          random(10, 3)},
         26},
    };
    // Only names listed above with a quantity over 1 need to be here. "Bottle of Whiskey" appears
    // once, with quantity 1, so it takes one slot either way.
    const std::set<std::string> separate = {"Torch",         "Bread",          "Salted Fish",
                                            "Bottle of Ale", "Bottle of Wine", "Apple"};
    // Rows are found by key, so the order of this list does not matter, but its length must match
    // the table or a merchant would go unchecked.
    ASSERT_EQ(std::size(merchants), Merchant_Table().size());
    for (const auto& m : merchants) {
        SCOPED_TRACE(m.key);
        TMerchant stock;
        Fill_Stock(stock, Row(m.key));
        EXPECT_FALSE(stock.item[0]);
        int slot = 1;
        // Checks the current slot and moves on, even if the slot is empty, so one missing item
        // does not shift the entries after it. The pointer it returns still belongs to stock and
        // may be null.
        const auto next = [&](const std::string& what) -> const TItem* {
            const auto& item = stock.item[static_cast<std::size_t>(slot)];
            EXPECT_TRUE(item) << what << " in slot " << slot;
            // EXPECT_TRUE above does not stop the test, so the null case is let through here
            // before Rarity is read.
            EXPECT_TRUE(!item || item->Rarity == 1) << what << " in slot " << slot;
            ++slot;
            return item.get();
        };
        for (const Entry& e : m.list) {
            const std::string name = e.name;
            // Decides how many slots the entry takes. "Arrow" with 320 is a stack and takes one
            // slot, "Torch" with 6 takes six, and random(7, 1) takes seven.
            const bool stack = e.n > 1 && name != "RANDOM" && separate.count(name) == 0;
            for (int i = 0; i < (stack ? 1 : e.n); ++i) {
                // Kept because next() has already moved slot on when the messages below are built.
                const int at = slot;
                const TItem* item = next(name);
                if (!item) continue;
                if (name == "RANDOM") {
                    // The name of a random item is not known in advance, so its group is the thing
                    // to compare; its rarity was checked in next().
                    EXPECT_EQ(item->Group(), e.group) << "slot " << at;
                    continue;
                }
                EXPECT_EQ(item->Description, name) << "slot " << at;
                if (stack) {
                    // Checked for stacks only; for the other entries n is a number of slots, not
                    // the quantity of one item.
                    EXPECT_EQ(item->Quantity, e.n) << name << " in slot " << at;
                }
            }
        }
        // slot now points one past the last entry, so slot - 1 is the number of slots the list
        // used.
        EXPECT_EQ(slot - 1, m.slots);
        for (; slot <= 70; ++slot) EXPECT_FALSE(stock.item[static_cast<std::size_t>(slot)]) << "slot " << slot;
    }
}

TEST_F(Merchants, EeruPorterAndErikLayOutTheirLists) {
    TMerchant eeru;
    Fill_Stock(eeru, Row("eeru"));
    EXPECT_EQ(eeru.item[1]->Description, "Lock Pick");
    EXPECT_EQ(eeru.item[1]->Quantity, 30);
    // The lock picks are one stack in slot 1, so the six torches fill slots 2 to 7 and the 17
    // random items slots 8 to 24.
    for (int s = 2; s <= 7; ++s) EXPECT_EQ(eeru.item[static_cast<std::size_t>(s)]->Description, "Torch") << s;
    // Compares the pointers: equal torches must still be separate objects, not one item shared by
    // several slots.
    EXPECT_NE(eeru.item[2], eeru.item[3]) << "six separate torches";
    for (int s = 8; s <= 24; ++s) EXPECT_TRUE(eeru.item[static_cast<std::size_t>(s)]) << s;
    EXPECT_FALSE(eeru.item[25]);

    TMerchant porter;
    Fill_Stock(porter, Row("porter"));
    int torches = 0;
    for (const auto& item : porter.item) torches += item && item->Description == "Torch" ? 1 : 0;
    EXPECT_EQ(torches, 10);

    TMerchant erik;
    Fill_Stock(erik, Row("erik"));
    // Fifteen entries come before the arrows in Erik's list. "Demon Oil II" has quantity 2 but is
    // one stack, so the arrows land in slot 16.
    EXPECT_EQ(erik.item[16]->Description, "Arrow");
    EXPECT_EQ(erik.item[16]->Quantity, 250);
    EXPECT_EQ(erik.item[17]->Description, "Steel Arrow");
}

// Stock is stale once the day is more than 3 past the stamp: stamp 5 holds through day 8 and is
// stale on day 9. The closing stamp moves to the current day as soon as 3 days have passed, so day
// 8 already writes 8 while day 7 keeps 5.
TEST_F(Merchants, TheStampRule) {
    const struct {
        int s;
        int day;
        bool stale;
        int written;
    } rows[] = {
        {0, 0, false, 0},
        {0, 1, false, 0},
        {0, 2, false, 0},
        {0, 3, false, 3},
        {0, 4, true, 4},
        {5, 5, false, 5},
        {5, 7, false, 5},
        {5, 8, false, 8},
        {5, 9, true, 9},
        {8, 11, false, 11},
        {2147483647, 3, false, 2147483647},
        {-2147483647 - 1, 0, true, 0},
    };
    // The last two rows sit at the ends of int. Adding 3 to the largest stamp, or subtracting the
    // smallest from day 0, does not fit an int, yet the first must count as fresh and the second
    // as stale.
    for (const auto& r : rows) {
        EXPECT_EQ(Stock_Stale(r.day, r.s), r.stale) << r.s << " day " << r.day;
        EXPECT_EQ(Closing_Stamp(r.day, r.s), r.written) << r.s << " day " << r.day;
    }
}

// Fixes the byte layout against values written by hand, since a round trip alone would not notice
// the writer and the reader changing together.
TEST_F(Merchants, FileBytesByHandAndPackedInSlotOrder) {
    TMerchant sold_out;
    sold_out.Gold = 1300;
    const plat::Bytes empty = Merchant_File_Bytes(3, sold_out);
    // Stamp 3, no records, then the gold: 0x14 + 0x05 * 256 = 20 + 1280 = 1300. A merchant with
    // nothing left still has a valid file of just the header.
    EXPECT_EQ(empty, (plat::Bytes{3, 0, 0, 0, 0, 0, 0, 0, 0x14, 0x05, 0, 0}));
    const auto back = Read_Merchant_File(empty);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->stamp, 3);
    EXPECT_EQ(back->gold, 1300);
    EXPECT_TRUE(back->items.empty());

    // Items in slots 3 and 9 with gaps around them must come out as records 0 and 1.
    TMerchant holes;
    holes.Gold = 7;
    holes.item[3] = Item("Torch", IC_TORCH, 2);
    holes.item[9] = Item("Arrow", IC_QUIVER, 1, 40);
    holes.item[70] = Item("Never Stored", IC_MISC, 5); // slot 70 is not stock
    const plat::Bytes two = Merchant_File_Bytes(0, holes);
    // Torch: category, "Torch" CR LF, the weight, 19 ints, two empty lines, two ints.
    constexpr std::size_t TORCH_RECORD = 4 + 7 + 8 + 19 * 4 + 2 + 2 + 8;
    // A torch record is 107 bytes, so with the header it ends at 119; anything beyond that belongs
    // to the arrow's record. The check also keeps the ranges below inside the buffer.
    ASSERT_GT(two.size(), 12 + TORCH_RECORD);
    // The count is 2 although three slots are filled, because the item in slot 70 is left out.
    EXPECT_EQ(plat::Bytes(two.begin(), two.begin() + 12), Header(0, 2, 7));
    // The record opens with its category as four bytes, 21 for a torch, and then the name, ended
    // by CR LF.
    EXPECT_EQ(plat::Bytes(two.begin() + 12, two.begin() + 23),
              (plat::Bytes{21, 0, 0, 0, 'T', 'o', 'r', 'c', 'h', '\r', '\n'}));
    const auto read = Read_Merchant_File(two);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->items.size(), 2u);
    EXPECT_EQ(read->items[0]->Description, "Torch");
    EXPECT_EQ(read->items[1]->Description, "Arrow");
    EXPECT_EQ(read->items[1]->Quantity, 40);
}

TEST_F(Merchants, ABrokenFileCountsAsNoFile) {
    TMerchant two;
    two.Gold = 50;
    two.item[1] = Item("Torch", IC_TORCH, 2);
    two.item[2] = Item("Arrow", IC_QUIVER, 1, 40);
    const plat::Bytes good = Merchant_File_Bytes(4, two);
    // Takes a copy of the good file and rewrites its header with the same stamp and gold, so the
    // count is the one thing that differs.
    const auto with_count = [&](int n) {
        plat::Bytes b = good;
        const plat::Bytes h = Header(4, n, 50);
        std::copy(h.begin(), h.end(), b.begin());
        return b;
    };
    // These three hold one item each with a single bad field: an empty name, category 0 or
    // category 27. Whatever the writer makes of them, reading must give no value.
    TMerchant nameless;
    nameless.item[1] = Item("", IC_TORCH, 2);
    TMerchant uncategorised;
    uncategorised.item[1] = Item("Torch", 0, 2);
    TMerchant odd_category;
    odd_category.item[1] = Item("Torch", 27, 2);
    plat::Bytes longer = good;
    longer.push_back(0);
    // A file is accepted only whole: the header complete, as many records as the count says, and
    // no bytes left over. Count 1 fails because the second record remains, count 3 because the
    // data runs out, and one extra byte at the end is enough to refuse the rest.
    const struct {
        const char* what;
        plat::Bytes bytes;
        bool read;
    } rows[] = {
        {"as written", good, true},
        {"count 1 of 2 records: bytes run on", with_count(1), false},
        {"count 3 of 2 records: short", with_count(3), false},
        {"count 69 of 2", with_count(69), false},
        {"count 70", with_count(70), false},
        {"count 500", with_count(500), false},
        {"count -1", with_count(-1), false},
        {"empty", {}, false},
        {"8 bytes", plat::Bytes(good.begin(), good.begin() + 8), false},
        {"11 bytes", plat::Bytes(good.begin(), good.begin() + 11), false},
        {"cut in the second record", plat::Bytes(good.begin(), good.end() - 5), false},
        {"a byte more", longer, false},
        {"a nameless record", Merchant_File_Bytes(0, nameless), false},
        {"a record of category 0", Merchant_File_Bytes(0, uncategorised), false},
        {"a record of category 27", Merchant_File_Bytes(0, odd_category), false},
    };
    // A refused file gives an empty optional, not a partly filled stock, so has_value() alone
    // tells the two outcomes apart.
    for (const auto& r : rows) EXPECT_EQ(Read_Merchant_File(r.bytes).has_value(), r.read) << r.what;
}

} // namespace
