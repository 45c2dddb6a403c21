/*
 * Checks how map records and cells are stored, found, copied and walked. The tests put records
 * straight into the shared Ext_Tile_List, or values into Map_Tile, then read them back through the
 * lookups and clones of TTInfo and TTile. The last one changes the list from inside WalkLive's
 * callback to pin down which records are still visited.
 */
#include "tests/world/world_fixture.h"
#include "world/live_walk.h"

namespace {

using namespace qv;

class Model : public qvtest::WorldTest {};

TEST_F(Model, FirstRecordOfACellWins) {
    auto first = std::make_shared<TTInfo>(700, 1);
    auto second = std::make_shared<TTInfo>(700, 2);
    // Two records share cell 700, so only their order in the list decides between them. The record
    // of cell 600 comes first to make the lookup pass over an entry that does not match.
    Ext_Tile_List = {std::make_shared<TTInfo>(600, 0), first, second};
    EXPECT_EQ(TTInfo::Get(700), first);
    EXPECT_EQ(TTile::GetExtTile(700), first);
    EXPECT_EQ(TTInfo::Get(701), nullptr);
    EXPECT_EQ(TTile::GetExtTile(701), nullptr);
    EXPECT_EQ(TTInfo::Clone(701), nullptr);
}

TEST_F(Model, NewRecordsHoldEmptyItems) {
    TTInfo r;
    for (const auto& item : r.Item) {
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->Description.empty());
    }
    EXPECT_EQ(r.Lock, 0);
    EXPECT_EQ(r.Resistance, 0.0);
}

TEST_F(Model, CloneCopiesFieldsAndOnlyItemDescriptions) {
    auto r = std::make_shared<TTInfo>(1234, 77);
    r->Description = "an old chest";
    r->Description2 = "Property of nobody.";
    r->Condition = 40;
    r->Resistance = 0.5;
    r->Lock = 12;
    r->Trap = 3;
    r->State = STATE_CLOSED;
    r->Discovered = 1;
    r->Remove_if_Empty = 1;
    r->Script = "quest 5 9";
    r->Item[2]->Description = "Iron Key";
    // Weight and category are set only so that their zeros in the clone prove they were not
    // copied.
    r->Item[2]->Weight = 3.5;
    r->Item[2]->Item_Category = IC_KEY;
    Ext_Tile_List.push_back(r);

    const auto c = TTInfo::Clone(1234);
    ASSERT_NE(c, nullptr);
    EXPECT_NE(c, r);
    EXPECT_EQ(c->Tile, 1234);
    EXPECT_EQ(c->Description, "an old chest");
    EXPECT_EQ(c->Description2, "Property of nobody.");
    EXPECT_EQ(c->Condition, 40);
    EXPECT_EQ(c->Resistance, 0.5);
    EXPECT_EQ(c->Lock, 12);
    EXPECT_EQ(c->Trap, 3);
    EXPECT_EQ(c->Value, 77);
    EXPECT_EQ(c->State, STATE_CLOSED);
    EXPECT_EQ(c->Discovered, 1);
    EXPECT_EQ(c->Remove_if_Empty, 1);
    EXPECT_EQ(c->Script, "quest 5 9");
    // The clone holds item objects of its own, so renaming an item in the copy leaves the
    // original's name alone.
    EXPECT_NE(c->Item[2], r->Item[2]);
    EXPECT_EQ(c->Item[2]->Description, "Iron Key");
    EXPECT_EQ(c->Item[2]->Weight, 0.0);
    EXPECT_EQ(c->Item[2]->Item_Category, 0);
    EXPECT_TRUE(c->Item[0]->Description.empty());
}

TEST_F(Model, CellCloneLeavesLightAndGuardsTheIndex) {
    TTile& cell = Map_Tile[4321];
    // Every field gets a different number, so two swapped fields would show. Light gets 10 and
    // must come back as 0.
    cell = TTile{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const TTile c = TTile::Clone(4321);
    EXPECT_EQ(c.Barrier, 1);
    EXPECT_EQ(c.Base, 2);
    EXPECT_EQ(c.Base_Decal, 3);
    EXPECT_EQ(c.Obj, 4);
    EXPECT_EQ(c.Obj_Decal, 5);
    EXPECT_EQ(c.Tile_Code, 6);
    EXPECT_EQ(c.BaseShader, 7);
    EXPECT_EQ(c.Shader, 8);
    EXPECT_EQ(c.Flag, 9);
    EXPECT_EQ(c.Light, 0);
    // One index below the map and one just past its end both give a blank cell.
    EXPECT_EQ(TTile::Clone(-1).Obj, 0);
    EXPECT_EQ(TTile::Clone(MAP_TILES).Obj, 0);
}

TEST_F(Model, LiveWalkSurvivesRemovalsAndVisitsAppendedLast) {
    auto a = std::make_shared<TTInfo>(1, 0), b = std::make_shared<TTInfo>(1, 0), c = std::make_shared<TTInfo>(1, 0);
    auto other = std::make_shared<TTInfo>(2, 0);
    auto late = std::make_shared<TTInfo>(1, 0);
    Ext_Tile_List = {a, other, b, c};
    std::vector<TTInfoPtr> seen;
    WalkLive(
        Ext_Tile_List, [](const TTInfo& r) { return r.Tile == 1; },
        [&](const TTInfoPtr& r) {
            seen.push_back(r);
            if (r == a) {
                Remove_Ext_Tile(a); // the current one goes
                Remove_Ext_Tile(b); // and one whose turn has not come
                Ext_Tile_List.push_back(late);
            }
        });
    // On a's turn the list shrinks to other, c and then gains late. So b is skipped although it
    // matched at the start, and late is visited although it was not there yet.
    EXPECT_EQ(seen, (std::vector<TTInfoPtr>{a, c, late}));
    EXPECT_EQ(Ext_Tile_List, (std::vector<TTInfoPtr>{other, c, late}));
}

} // namespace
