// Container contents made at the first opening, with a scripted generator that records
// every draw: each rule of the kinds of container over its draws, both sides of each
// chance, and the object pictures with rules of their own.
#include "creatures/entity.h"
#include "items/master_item.h"
#include "platform/stream.h"
#include "platform/sys.h"
#include "render/game_screen.h"
#include "tests/world/world_fixture.h"
#include "ui/windows.h"
#include "world/container_contents.h"
#include "world/map_model.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace qv;
using Draws = std::vector<std::pair<int, int>>;
using Slots = std::array<std::string, TTINFO_SLOTS>;

constexpr int TOTAL = 6;
const std::pair<int, int> SLOT{0, 9}, POOL{1, 7}, PICK{1, TOTAL}, QUALITY{1, 20}, AMOUNT{2, 15};

// One random piece of any group: tier 1, the group pool, the sword at the first pick, no grade.
const std::vector<int> ANY_ITEM = {0, 1, 2, 1};
const Draws ANY_ITEM_DRAWS = {SLOT, POOL, PICK, QUALITY};
// One random weapon: no pool draw.
const std::vector<int> WEAPON = {0, 2, 1};
const Draws WEAPON_DRAWS = {SLOT, PICK, QUALITY};
// The script followed by every index of the table, over and over: a rule that draws more
// than the test expects then fails on its count of draws instead of picking forever.
std::vector<int> Guarded(std::vector<int> script) {
    for (int round = 0; round < 50; ++round)
        for (int i = 1; i <= TOTAL; ++i) script.push_back(i);
    return script;
}
std::vector<int> GoldOf(int amount) {
    return {0, amount};
}
const Draws GOLD_DRAWS = {SLOT, AMOUNT};

class ContentsTest : public qvtest::WorldTest {
protected:
    ContentsTest() {
        saved_ = Master_Item;
        saved_total_ = Total_Items;
        Master_Item.assign(MASTER_ITEM_ENTRIES, nullptr);
        Master_Item[0] = std::make_shared<TItem>();
        const std::vector<std::pair<const char*, int>> rows = {
            {"DESCRIPTION", 0}, {"Sword", IC_WEAPON}, {"Skull", IC_MISC},
            {"Femur", IC_MISC}, {"Widget", IC_MISC},  {"Potion", IC_POTION},
        };
        for (std::size_t i = 0; i < rows.size(); ++i) {
            auto m = std::make_shared<TItem>();
            m->Description = rows[i].first;
            m->Item_Category = rows[i].second;
            m->Rarity = i == 0 ? 0 : 9; // only the sword is drawable
            Master_Item[i + 1] = m;
        }
        Master_Item[2]->Rarity = 1;
        Total_Items = TOTAL;
        Player = std::make_shared<TEntity>(); // no experience: level 1
        HL_Tile = 0;                          // nothing under the pointer: no container bonus
    }
    ~ContentsTest() override {
        Master_Item = saved_;
        Total_Items = saved_total_;
    }

    // A record on a cell of that kind and picture with the texts as placeholders.
    TTInfoPtr Container(int tile_code, int obj, const std::vector<std::string>& texts) {
        const int tile = TileAt(40, 60);
        Map_Tile[tile].Tile_Code = tile_code;
        Map_Tile[tile].Obj = obj;
        auto record = std::make_shared<TTInfo>();
        record->Tile = tile;
        for (std::size_t i = 0; i < texts.size(); ++i) record->Item[i]->Description = texts[i];
        Ext_Tile_List.push_back(record);
        Selected_Ext_Tile = record;
        return record;
    }

    static Slots Names(const TTInfo& record) {
        Slots out;
        for (int i = 0; i < TTINFO_SLOTS; ++i) out[i] = record.Item[i] ? record.Item[i]->Description : "<null>";
        return out;
    }

    // Runs Generate_Contents with the script; every value must be used.
    void Generate(std::vector<int> script) {
        const std::size_t count = script.size();
        plat::sys::ScriptedRandom rng(Guarded(std::move(script)));
        EXPECT_EQ(Generate_Contents(), 0);
        asked_ = rng.Asked();
        EXPECT_EQ(asked_.size(), count);
    }

    Draws asked_;

private:
    std::vector<std::shared_ptr<TItem>> saved_;
    int saved_total_ = 0;
};

std::vector<int> Cat(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}
Draws Cat(std::initializer_list<Draws> parts) {
    Draws out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

struct RandomCase {
    const char* what;
    int tile_code;
    int obj;
    std::vector<int> script;
    Draws asked;
    Slots slots;
};

TEST_F(ContentsTest, RandomRulesOfEachKindOfContainer) {
    const std::pair<int, int> D3{1, 3}, D4{1, 4}, D5{1, 5};
    const std::vector<RandomCase> cases = {
        // TCODE_CONTAINER: gold on a 1 of 4, then an item on a 1 of 3.
        {"container, both",
         TCODE_CONTAINER,
         0,
         Cat({{1}, GoldOf(5), {1}, ANY_ITEM}),
         Cat({{D4}, GOLD_DRAWS, {D3}, ANY_ITEM_DRAWS}),
         {"5 gold pieces", "Sword"}},
        {"container, neither", TCODE_CONTAINER, 0, {2, 2}, {D4, D3}, {}},
        {"container, top draws", TCODE_CONTAINER, 0, {4, 3}, {D4, D3}, {}},
        {"container, item alone",
         TCODE_CONTAINER,
         0,
         Cat({{2}, {1}, ANY_ITEM}),
         Cat({{D4, D3}, ANY_ITEM_DRAWS}),
         {"Sword"}},
        {"rack 57", TCODE_CONTAINER, 57, Cat({{2}, {1}, WEAPON}), Cat({{D4, D3}, WEAPON_DRAWS}), {"Sword"}},
        {"rack 58", TCODE_CONTAINER, 58, Cat({{2}, {1}, WEAPON}), Cat({{D4, D3}, WEAPON_DRAWS}), {"Sword"}},
        {"rack 59", TCODE_CONTAINER, 59, Cat({{2}, {1}, WEAPON}), Cat({{D4, D3}, WEAPON_DRAWS}), {"Sword"}},
        {"below the racks", TCODE_CONTAINER, 56, Cat({{2}, {1}, ANY_ITEM}), Cat({{D4, D3}, ANY_ITEM_DRAWS}), {"Sword"}},
        {"above the racks", TCODE_CONTAINER, 60, Cat({{2}, {1}, ANY_ITEM}), Cat({{D4, D3}, ANY_ITEM_DRAWS}), {"Sword"}},
        {"bones 62, all",
         TCODE_CONTAINER,
         62,
         Cat({{1}, GoldOf(3), {1}, ANY_ITEM, {1}, {0}, {1}, {0}}),
         Cat({{D4}, GOLD_DRAWS, {D3}, ANY_ITEM_DRAWS, {D3, SLOT, D3, SLOT}}),
         {"3 gold pieces", "Sword", "Skull", "Femur"}},
        {"bones 64, femur alone", TCODE_CONTAINER, 64, {2, 2, 2, 1, 0}, {D4, D3, D3, D3, SLOT}, {"Femur"}},
        {"bones 66, skull alone", TCODE_CONTAINER, 66, {2, 2, 1, 0, 3}, {D4, D3, D3, SLOT, D3}, {"Skull"}},
        {"below the bones", TCODE_CONTAINER, 61, {2, 2}, {D4, D3}, {}},
        {"above the bones", TCODE_CONTAINER, 67, {2, 2}, {D4, D3}, {}},
        // TCODE_REMAINS: gold, item, item, each on a 1 of 4.
        {"remains, all three",
         TCODE_REMAINS,
         0,
         Cat({{1}, GoldOf(2), {1}, ANY_ITEM, {1}, ANY_ITEM}),
         Cat({{D4}, GOLD_DRAWS, {D4}, ANY_ITEM_DRAWS, {D4}, ANY_ITEM_DRAWS}),
         {"2 gold pieces", "Sword", "Sword"}},
        {"remains, none", TCODE_REMAINS, 0, {2, 2, 4}, {D4, D4, D4}, {}},
        {"remains, last item alone",
         TCODE_REMAINS,
         0,
         Cat({{2, 2, 1}, ANY_ITEM}),
         Cat({{D4, D4, D4}, ANY_ITEM_DRAWS}),
         {"Sword"}},
        // TCODE_CHEST: a count of 1 to 3 items, then gold on 3 to 5 of 5, after the items.
        {"chest, one, no gold",
         TCODE_CHEST,
         0,
         Cat({{1}, ANY_ITEM, {2}}),
         Cat({{D3}, ANY_ITEM_DRAWS, {D5}}),
         {"Sword"}},
        {"chest, one, gold on 3",
         TCODE_CHEST,
         0,
         Cat({{1}, ANY_ITEM, {3}, GoldOf(7)}),
         Cat({{D3}, ANY_ITEM_DRAWS, {D5}, GOLD_DRAWS}),
         {"Sword", "7 gold pieces"}},
        {"chest, three, gold on 5",
         TCODE_CHEST,
         0,
         Cat({{3}, ANY_ITEM, ANY_ITEM, ANY_ITEM, {5}, GoldOf(15)}),
         Cat({{D3}, ANY_ITEM_DRAWS, ANY_ITEM_DRAWS, ANY_ITEM_DRAWS, {D5}, GOLD_DRAWS}),
         {"Sword", "Sword", "Sword", "15 gold pieces"}},
        {"chest, two, no gold on 1",
         TCODE_CHEST,
         0,
         Cat({{2}, ANY_ITEM, ANY_ITEM, {1}}),
         Cat({{D3}, ANY_ITEM_DRAWS, ANY_ITEM_DRAWS, {D5}}),
         {"Sword", "Sword"}},
        // TCODE_LOOT: gold with no chance draw, then a count of 1 to 3 items.
        {"loot, one",
         TCODE_LOOT,
         0,
         Cat({GoldOf(4), {1}, ANY_ITEM}),
         Cat({GOLD_DRAWS, {D3}, ANY_ITEM_DRAWS}),
         {"4 gold pieces", "Sword"}},
        {"loot, three",
         TCODE_LOOT,
         0,
         Cat({GoldOf(4), {3}, ANY_ITEM, ANY_ITEM, ANY_ITEM}),
         Cat({GOLD_DRAWS, {D3}, ANY_ITEM_DRAWS, ANY_ITEM_DRAWS, ANY_ITEM_DRAWS}),
         {"4 gold pieces", "Sword", "Sword", "Sword"}},
        // A kind without a rule (a whole barrel) is emptied and draws nothing.
        {"barrel", TCODE_BARREL, 0, {}, {}, {}},
    };
    for (const RandomCase& c : cases) {
        SCOPED_TRACE(c.what);
        qvtest::ClearWorld();
        HL_Tile = 0;
        auto record = Container(c.tile_code, c.obj, {"Random", "Random", "Sword", "x", "y", "z", "w", "v"});
        Generate(c.script);
        EXPECT_EQ(asked_, c.asked);
        EXPECT_EQ(Names(*record), c.slots);
        for (const auto& item : record->Item) EXPECT_FALSE(Is_Placeholder(item));
    }
}

TEST_F(ContentsTest, EmptyEmptiesSlotZeroAloneAndDrawsNothing) {
    auto record = Container(TCODE_CHEST, 0, {"Empty", "Sword", "Potion"});
    Generate({});
    EXPECT_TRUE(asked_.empty());
    EXPECT_EQ(Names(*record), (Slots{"", "Sword", "Potion"}));
    EXPECT_TRUE(Is_Placeholder(record->Item[1])) << "the names behind slot 0 stay unmade";
}

TEST_F(ContentsTest, EmptyBehindANamedSlotZeroIsAnEmptySlot) {
    auto record = Container(TCODE_CHEST, 0, {"Sword", "Empty", "Potion", "Empty"});
    Generate({0, 0});
    EXPECT_EQ(asked_, (Draws{SLOT, SLOT})) << "nothing is forged for an empty slot";
    EXPECT_EQ(Names(*record), (Slots{"Sword", "", "Potion", ""}));
    for (const auto& item : record->Item) EXPECT_FALSE(Is_Placeholder(item));
}

TEST_F(ContentsTest, NamesBecomeTheirMasterItemsAndUnknownNamesAWidget) {
    auto record = Container(TCODE_CONTAINER, 0, {"Sword", "", "Nothing", "random", "Potion", "Kept"});
    auto real = std::make_shared<TItem>();
    real->Description = "Kept";
    real->Item_Category = IC_GEM;
    record->Item[5] = real;
    Generate({0, 0, 0, 0, 0, 0});
    // One slot draw for each name forged, two where the name fell back to the widget.
    EXPECT_EQ(asked_, (Draws{SLOT, SLOT, SLOT, SLOT, SLOT, SLOT}));
    EXPECT_EQ(Names(*record), (Slots{"Sword", "", "Widget", "Widget", "Potion", "Kept"}));
    EXPECT_EQ(record->Item[5], real);
    EXPECT_EQ(record->Item[0]->Item_Category, IC_WEAPON);
}

TEST_F(ContentsTest, RandomOnACellOffTheMapEmptiesTheSlotsAndDrawsNothing) {
    auto record = Container(TCODE_LOOT, 0, {"Random", "Sword"});
    record->Tile = MAP_TILES;
    Generate({});
    EXPECT_TRUE(asked_.empty());
    EXPECT_EQ(Names(*record), Slots{});
    Selected_Ext_Tile = nullptr;
    Generate({});
}

TEST_F(ContentsTest, OpeningMakesTheContentsOnceAndOnlyOverAPlaceholderInSlotZero) {
    auto record = Container(TCODE_LOOT, 0, {"Random"});
    {
        plat::sys::ScriptedRandom rng(Guarded(Cat({GoldOf(9), {1}, ANY_ITEM})));
        TContainer::Create(1);
        EXPECT_EQ(rng.Asked(), Cat({GOLD_DRAWS, {{1, 3}}, ANY_ITEM_DRAWS}));
    }
    ASSERT_TRUE(GUI_Container);
    EXPECT_EQ(Names(*record), (Slots{"9 gold pieces", "Sword"}));
    record->Item[1] = std::make_shared<TItem>(); // the player takes the sword
    {
        plat::sys::ScriptedRandom rng(Guarded({}));
        TContainer::Create(1);
        EXPECT_TRUE(rng.Asked().empty());
    }
    EXPECT_EQ(Names(*record), (Slots{"9 gold pieces", ""}));

    // A name behind a real item in slot 0 stays a name.
    auto other = Container(TCODE_CONTAINER, 0, {"", "Potion"});
    other->Item[0] = TItem::Copy_Master(2);
    TContainer::Create(1);
    EXPECT_TRUE(Is_Placeholder(other->Item[1]));
}

TEST_F(ContentsTest, AnUnopenedRandomSlotIsStoredAsAPlaceholderAndMadeAtTheFirstOpening) {
    auto record = Container(TCODE_LOOT, 0, {"Random"});
    auto buf = std::make_shared<plat::BufferStream>();
    plat::LEStream out(buf);
    for (const auto& item : record->Item) item->Save_Item(out);

    auto reloaded = Container(TCODE_LOOT, 0, {});
    plat::LEStream in(std::make_shared<plat::MemoryStream>(std::make_shared<const plat::Bytes>(buf->Data())));
    for (auto& slot : reloaded->Item) {
        slot = std::make_shared<TItem>();
        slot->Load_Item(in);
    }
    EXPECT_TRUE(Is_Placeholder(reloaded->Item[0]));
    EXPECT_EQ(reloaded->Item[0]->Description, "Random");
    plat::sys::ScriptedRandom rng(Guarded(Cat({GoldOf(9), {1}, ANY_ITEM})));
    TContainer::Create(1);
    EXPECT_EQ(Names(*reloaded), (Slots{"9 gold pieces", "Sword"}));
}

TEST_F(ContentsTest, ForgeItemTakesTheLevelOfThePlayerAndTheObjectUnderThePointer) {
    // Level 1 plus the large container bonus of 2 is 3: slot 9 of that row is tier 2.
    Master_Item[3]->Rarity = 2; // the skull is drawable at tier 2
    const int tile = TileAt(10, 10);
    Map_Tile[tile].Obj = 15;
    HL_Tile = tile;
    {
        plat::sys::ScriptedRandom rng(Guarded({2, 9, 1, 2, 3, 1}));
        auto item = TItem::Forge_Item("", 0);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->Description, "Skull");
        EXPECT_EQ(rng.Asked(), (Draws{{1, 2}, SLOT, POOL, PICK, PICK, QUALITY}));
    }
    // Named items and gold read neither, and need no player.
    Player = nullptr;
    {
        plat::sys::ScriptedRandom rng({0});
        EXPECT_EQ(TItem::Forge_Item("Femur", 0)->Description, "Femur");
        EXPECT_EQ(rng.Asked(), (Draws{SLOT}));
    }
    // A pointer tile off the map gives no bonus draw.
    Player = std::make_shared<TEntity>();
    HL_Tile = -5;
    {
        plat::sys::ScriptedRandom rng(Guarded({0, 1, 2, 1}));
        EXPECT_EQ(TItem::Forge_Item("", 0)->Description, "Sword");
        EXPECT_EQ(rng.Asked(), ANY_ITEM_DRAWS);
    }
}

} // namespace
