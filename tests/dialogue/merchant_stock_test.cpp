#include "dialogue/merchant_stock.h"
#include "dialogue/merchant_table.h"
#include "tests/dialogue/trade_fixture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace qv;

class Merchants : public qvtest::TradeTest {
protected:
    static int Filled(const TMerchant& m) {
        int n = 0;
        for (const auto& item : m.item) n += item ? 1 : 0;
        return n;
    }
    static plat::Bytes Header(int stamp, int n, int gold) {
        plat::Bytes b(12);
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
    ASSERT_EQ(Merchant_Table().size(), 10u);
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(Merchant_Table()[i].key, keys[i]);
        EXPECT_EQ(Find_Merchant(keys[i]), &Merchant_Table()[i]);
    }
    for (const char* bad : {"Farwick", "farwick ", "", "../farwick", "tmp/farwick"})
        EXPECT_EQ(Find_Merchant(bad), nullptr) << bad;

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
    for (const auto& r : rows) {
        TMerchant m;
        Fill_Stock(m, Row(r.key));
        EXPECT_EQ(Filled(m), r.slots) << r.key;
        EXPECT_FALSE(m.item[0]);
        for (int s = 1; s <= r.slots; ++s) {
            ASSERT_TRUE(m.item[static_cast<std::size_t>(s)]) << r.key << " slot " << s;
            EXPECT_EQ(m.item[static_cast<std::size_t>(s)]->Rarity, 1) << r.key << " slot " << s;
        }
    }
}

TEST_F(Merchants, EeruPorterAndErikLayOutTheirLists) {
    TMerchant eeru;
    Fill_Stock(eeru, Row("eeru"));
    EXPECT_EQ(eeru.item[1]->Description, "Lock Pick");
    EXPECT_EQ(eeru.item[1]->Quantity, 30);
    for (int s = 2; s <= 7; ++s) EXPECT_EQ(eeru.item[static_cast<std::size_t>(s)]->Description, "Torch") << s;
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
    EXPECT_EQ(erik.item[16]->Description, "Arrow");
    EXPECT_EQ(erik.item[16]->Quantity, 250);
    EXPECT_EQ(erik.item[17]->Description, "Steel Arrow");
}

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
    for (const auto& r : rows) {
        EXPECT_EQ(Stock_Stale(r.day, r.s), r.stale) << r.s << " day " << r.day;
        EXPECT_EQ(Closing_Stamp(r.day, r.s), r.written) << r.s << " day " << r.day;
    }
}

TEST_F(Merchants, FileBytesByHandAndPackedInSlotOrder) {
    TMerchant sold_out;
    sold_out.Gold = 1300;
    const plat::Bytes empty = Merchant_File_Bytes(3, sold_out);
    EXPECT_EQ(empty, (plat::Bytes{3, 0, 0, 0, 0, 0, 0, 0, 0x14, 0x05, 0, 0}));
    const auto back = Read_Merchant_File(empty);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->stamp, 3);
    EXPECT_EQ(back->gold, 1300);
    EXPECT_TRUE(back->items.empty());

    TMerchant holes;
    holes.Gold = 7;
    holes.item[3] = Item("Torch", IC_TORCH, 2);
    holes.item[9] = Item("Arrow", IC_QUIVER, 1, 40);
    holes.item[70] = Item("Never Stored", IC_MISC, 5); // slot 70 is not stock
    const plat::Bytes two = Merchant_File_Bytes(0, holes);
    // Torch: category, "Torch" CR LF, the weight, 19 ints, two empty lines, two ints.
    constexpr std::size_t TORCH_RECORD = 4 + 7 + 8 + 19 * 4 + 2 + 2 + 8;
    ASSERT_GT(two.size(), 12 + TORCH_RECORD);
    EXPECT_EQ(plat::Bytes(two.begin(), two.begin() + 12), Header(0, 2, 7));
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
    const auto with_count = [&](int n) {
        plat::Bytes b = good;
        const plat::Bytes h = Header(4, n, 50);
        std::copy(h.begin(), h.end(), b.begin());
        return b;
    };
    TMerchant nameless;
    nameless.item[1] = Item("", IC_TORCH, 2);
    TMerchant uncategorised;
    uncategorised.item[1] = Item("Torch", 0, 2);
    TMerchant odd_category;
    odd_category.item[1] = Item("Torch", 27, 2);
    plat::Bytes longer = good;
    longer.push_back(0);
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
    for (const auto& r : rows) EXPECT_EQ(Read_Merchant_File(r.bytes).has_value(), r.read) << r.what;
}

} // namespace
