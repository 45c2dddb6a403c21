// The items the alchemy window names and the scrolls that teach spells are items of the
// sheet, of the categories the mixing rules take them for.
#include "items/item.h"
#include "items/master_item.h"
#include "magic/spell.h"
#include "magic/windows/alchemy_recipes.h"
#include "tests/support/game_test.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using namespace qv;

class AlchemyItems : public qvtest::GameTest {
protected:
    // The framework builds a fresh fixture for each test, so the sheet is loaded again each time.
    // The check is an EXPECT because a fatal assertion returns from its function and cannot be
    // used in a constructor.
    AlchemyItems() {
        const auto sheet = Load_Master_Item_Sheet(QV_SOURCE_DIR "/content/embedded/master_item_sheet.csv");
        EXPECT_TRUE(sheet.ok) << sheet.error;
    }
    // The fatal check guards the dereference below it but returns only from this helper, so a
    // missing name is reported and the caller goes on to the next one.
    static void Expect(const std::string& name, int category) {
        const auto item = TItem::Forge_Item(name, 0);
        ASSERT_TRUE(item) << "\"" << name << "\" is not in the item sheet";
        EXPECT_EQ(item->Item_Category, category) << name;
    }
};

TEST_F(AlchemyItems, EveryProductAndIngredientIsAnItemOfItsCategory) {
    int products = 0;
    for (const TPotion_Recipe& r : Potion_Recipes) {
        Expect(r.reagent, IC_REAGENT);
        Expect(r.reactant, IC_REACTANT);
        for (const TMix_Band& b : r.bands) {
            if (!b.product) continue;
            ++products;
            const std::string name = b.product;
            // Searching back from position 0 is a prefix test: a product whose name begins with
            // Demon Oil must be a weapon, any other a potion.
            Expect(name, name.rfind("Demon Oil", 0) == 0 ? IC_WEAPON : IC_POTION);
        }
    }
    // The fixed total makes a shortened or emptied recipe table fail, which the loop alone would
    // let pass.
    EXPECT_EQ(products, 28);
    Expect(MIX_FLASK, IC_MISC);
    Expect(MIX_LANTERN, IC_SHIELD);
    Expect(MIX_WICK, IC_REAGENT);
    Expect(MIX_OIL, IC_REACTANT);
    Expect(MIX_ECTOPLASM, IC_REAGENT);
    for (const TImbue_Rule& rule : Imbue_Rules) Expect(rule.reactant, IC_REACTANT);
}

TEST_F(AlchemyItems, EveryScrollTeachesASpellOfTheTable) {
    ASSERT_TRUE(Read_Spell_Table().ok);
    std::set<std::string> spells;
    for (int n = 1; n <= SPELL_TOTAL; ++n) spells.insert(Master_Spell[static_cast<std::size_t>(n)]->Name);
    int scrolls = 0;
    for (const auto& item : Master_Item) {
        if (!item || item->Item_Category != IC_SCROLL) continue;
        ++scrolls;
        const std::string& name = item->Description;
        // The prefix is 10 characters long, so a name such as "Scroll of Light" leaves "Light"
        // below. The check is fatal because substr(10) throws on a shorter name.
        ASSERT_EQ(name.rfind("Scroll of ", 0), 0u) << name;
        EXPECT_TRUE(spells.count(name.substr(10))) << name << " names no spell";
    }
    EXPECT_EQ(scrolls, SPELL_TOTAL);
}

} // namespace
