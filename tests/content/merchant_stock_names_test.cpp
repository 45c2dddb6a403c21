// Every stock list of the ten merchants names items of the shipped item sheet, spelt as the
// sheet spells them: a restock forges each name, and a name the sheet lacks would leave a
// hole in his stock that no test of the merchants' own rules would notice.
#include "dialogue/merchant_table.h"
#include "items/item.h"
#include "items/master_item.h"
#include "tests/support/game_test.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace qv;

class MerchantStockNames : public qvtest::GameTest {};

TEST_F(MerchantStockNames, EveryNamedEntryIsAMasterItemAndEveryListEnds) {
    const auto sheet = Load_Master_Item_Sheet(QV_SOURCE_DIR "/content/embedded/master_item_sheet.csv");
    ASSERT_TRUE(sheet.ok) << sheet.error;
    ASSERT_EQ(Merchant_Table().size(), static_cast<std::size_t>(MERCHANT_COUNT));
    for (const TMerchantRow& row : Merchant_Table()) {
        const std::string key(row.key);
        ASSERT_FALSE(row.Merchant_Stock.empty()) << key;
        EXPECT_EQ(row.Merchant_Stock.back().name, "END") << key << ": the list ends with its end mark";
        for (const TStockEntry& e : row.Merchant_Stock) {
            const std::string name(e.name);
            if (name == "END") continue;
            if (name == "RANDOM") {
                EXPECT_GE(e.n, 1) << key;
                EXPECT_TRUE(e.group >= 1 && e.group <= 4) << key << ": random items of group " << e.group;
                continue;
            }
            EXPECT_GE(e.n, 1) << key << ": " << name;
            const auto item = TItem::Forge_Item(name, 0);
            ASSERT_TRUE(item) << key << ": \"" << name << "\" is not in the item sheet";
            EXPECT_EQ(item->Description, name) << key << ": the sheet spells it otherwise";
        }
    }
    // What Farwick buys beyond his groups is an item of the sheet too.
    for (const TMerchantRow& row : Merchant_Table()) {
        if (row.Buy_Extra.empty()) continue;
        const auto extra = TItem::Forge_Item(std::string(row.Buy_Extra), 0);
        ASSERT_TRUE(extra) << row.key;
        EXPECT_EQ(extra->Description, row.Buy_Extra);
    }
}

} // namespace
