// Every item the set-up of a new game forges by name (the class chest of the first map) is
// in the item sheet, so no class finds its slot empty.
#include "frontend/new_game.h"
#include "items/item.h"
#include "items/master_item.h"
#include "tests/support/game_test.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace qv;

class ClassChestItems : public qvtest::GameTest {};

TEST_F(ClassChestItems, EveryNameTheSetUpForgesIsInTheSheet) {
    const auto sheet = Load_Master_Item_Sheet(QV_SOURCE_DIR "/content/embedded/master_item_sheet.csv");
    ASSERT_TRUE(sheet.ok) << sheet.error;
    int count = 0;
    const ClassChest* table = Class_Chest_Table(count);
    ASSERT_EQ(count, 5);
    for (int i = 0; i < count; ++i) {
        for (const char* name : {table[i].Slot5, table[i].Slot6}) {
            if (std::string(name).empty()) continue;
            const auto item = TItem::Forge_Item(name, 0);
            ASSERT_TRUE(item) << table[i].Class << ": \"" << name << "\" is not in the item sheet";
            EXPECT_EQ(item->Description, name);
        }
    }
}

} // namespace
