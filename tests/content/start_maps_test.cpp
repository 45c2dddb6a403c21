// The built start map, its cellar and its western neighbour against what the game's rules
// fix on them: the class chest, the quick-travel arrivals, the portal pair and the edge
// between "35" and "34", read from the shipped files in the game folder.
#include "content/catalogue.h"
#include "persistence/formats/map_entity_file.h"
#include "persistence/formats/map_file.h"
#include "platform/stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace qv;
using Bytes = std::vector<std::uint8_t>;

Bytes FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

plat::LEStream Reader(const std::string& path) {
    return plat::LEStream(std::make_shared<plat::MemoryStream>(std::make_shared<const Bytes>(FileBytes(path))));
}

struct Shipped {
    MapFile map;
    std::vector<CreatureRecord> creatures;

    const MapObject* Record(int tile) const {
        for (const MapObject& o : map.Objects)
            if (o.Tile == tile) return &o;
        return nullptr;
    }
    bool Creature_On(int tile) const {
        for (const CreatureRecord& c : creatures)
            if (c.X + 100 * c.Y == tile) return true;
        return false;
    }
    // Free for an arrival: no barrier, no object, no creature.
    bool Free(int tile) const {
        const MapCell& c = map.Cells[tile];
        return c.Barrier == 0 && c.Obj == 0 && !Creature_On(tile);
    }
};

Shipped Load(const std::string& stem) {
    const std::string base = std::string(QV_GAME_DIR) + "/data/" + stem;
    Shipped s;
    auto map = Reader(base + ".map");
    s.map = Read_MapFile(map, MapVariant::Shipped);
    auto ent = Reader(base + ".ent");
    s.creatures = Read_MapEntityFile(ent, MapVariant::Shipped);
    return s;
}

// The eight neighbours of a tile by the grid's offset tables (odd rows sit half a cell to
// the right), those off the map left out.
std::vector<int> Neighbours(int tile) {
    static const int even[8][2] = {{0, -2}, {0, -1}, {1, 0}, {0, 1}, {0, 2}, {-1, 1}, {-1, 0}, {-1, -1}};
    static const int odd[8][2] = {{0, -2}, {1, -1}, {1, 0}, {1, 1}, {0, 2}, {0, 1}, {-1, 0}, {0, -1}};
    const int col = tile % 100, row = tile / 100;
    std::vector<int> out;
    for (const auto& d : (row % 2 ? odd : even)) {
        const int c = col + d[0], r = row + d[1];
        if (c >= 0 && c < 100 && r >= 0 && r < 200) out.push_back(c + 100 * r);
    }
    return out;
}

bool Lowered_Portcullis(int obj) {
    return OBJ_PORTCULLIS_DOWN.Has(obj);
}

// Cells the player can walk to from `from`: free ground, and doors, which open; with
// `gates_raised`, lowered portcullises too, as a lever raises them.
std::set<int> Reachable(const Shipped& s, int from, bool gates_raised = false) {
    std::set<int> seen{from};
    std::vector<int> todo{from};
    while (!todo.empty()) {
        const int t = todo.back();
        todo.pop_back();
        for (int n : Neighbours(t)) {
            const MapCell& c = s.map.Cells[n];
            const bool open = c.Barrier == 0 || c.Tile_Code == 5 || (gates_raised && Lowered_Portcullis(c.Obj));
            if (open && seen.insert(n).second) todo.push_back(n);
        }
    }
    return seen;
}

bool Is_Chest_Picture(int obj) {
    return OBJ_CHEST_WOOD.Has(obj) || OBJ_CHEST_IRON.Has(obj) || OBJ_CHEST_STONE.Has(obj);
}

class StartMaps : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        m35 = std::make_unique<Shipped>(Load("35"));
        cellar = std::make_unique<Shipped>(Load("25_basement"));
        m34 = std::make_unique<Shipped>(Load("34"));
    }
    static void TearDownTestSuite() {
        m35.reset();
        cellar.reset();
        m34.reset();
    }
    static int Start(const Shipped& s) { return s.map.Header.Start_X + 100 * s.map.Header.Start_Y; }
    static inline std::unique_ptr<Shipped> m35, cellar, m34;
};

TEST_F(StartMaps, HeadersNameTheirOwnStems) {
    EXPECT_EQ(m35->map.Header.Map_Filename, "35");
    EXPECT_NE(m35->map.Header.Map_Outdoors, 0);
    EXPECT_FALSE(m35->map.Header.Map_Name.empty());
    EXPECT_EQ(cellar->map.Header.Map_Filename, "25_basement");
    EXPECT_EQ(cellar->map.Header.Map_Outdoors, 0);
    EXPECT_EQ(m34->map.Header.Map_Filename, "34");
    EXPECT_NE(m34->map.Header.Map_Outdoors, 0);
}

TEST_F(StartMaps, ClassChestStandsBesideTheWakingSpot) {
    const int chest = 17332; // column 32, row 173
    const MapObject* rec = m35->Record(chest);
    ASSERT_NE(rec, nullptr);
    const MapCell& cell = m35->map.Cells[chest];
    EXPECT_EQ(cell.Tile_Code, 3);
    EXPECT_TRUE(Is_Chest_Picture(cell.Obj)) << cell.Obj;
    EXPECT_EQ(rec->State, 1);
    EXPECT_EQ(rec->Lock, 0);
    EXPECT_EQ(rec->Trap, 0);
    // Slot 0 names an item, so the start fills slots 5 and 6 beside real goods.
    EXPECT_NE(rec->Item[0]->Description, "Empty");
    EXPECT_NE(rec->Item[0]->Description, "Random");
    EXPECT_EQ(rec->Item[5]->Description, "Empty");
    EXPECT_EQ(rec->Item[6]->Description, "Empty");
    // The player wakes on free ground next to it.
    const int start = Start(*m35);
    EXPECT_EQ(m35->map.Cells[start].Barrier, 0);
    const std::vector<int> around = Neighbours(chest);
    EXPECT_NE(std::find(around.begin(), around.end(), start), around.end()) << start;
}

TEST_F(StartMaps, QuickTravelArrivalsAreFreeAndWalkable) {
    const std::set<int> reach = Reachable(*m35, Start(*m35));
    for (int arrival : {4071, 2706}) { // Aridell (71, 40), Grimmhold East (6, 27)
        SCOPED_TRACE(arrival);
        EXPECT_TRUE(m35->Free(arrival));
        EXPECT_EQ(m35->map.Cells[arrival].Tile_Code, 0);
        EXPECT_TRUE(reach.count(arrival));
        int free_neighbours = 0;
        for (int n : Neighbours(arrival)) free_neighbours += m35->Free(n);
        EXPECT_GE(free_neighbours, 1);
    }
    // No monster (kinds below 51, all wild on the creature sheet) within the quick-travel refusal box (8 columns, 24
    // rows) of either.
    for (int arrival : {4071, 2706})
        for (const CreatureRecord& c : m35->creatures)
            EXPECT_FALSE(c.ID < 51 && std::abs(c.X - arrival % 100) < 9 && std::abs(c.Y - arrival / 100) < 25)
                << arrival << " kind " << c.ID;
}

TEST_F(StartMaps, EveryPortalLandsBesideItsWayBack) {
    struct Portal {
        int tile;
        const MapObject* rec;
    };
    auto portals = [](const Shipped& s) {
        std::vector<Portal> out;
        for (int t = 0; t < MAP_FILE_CELLS; ++t)
            if (s.map.Cells[t].Tile_Code == 6) out.push_back({t, s.Record(t)});
        return out;
    };
    // On 35 the stair down to the cellar, the stairs of the crypt under Eversleep's
    // mausoleum and of Grimmhold's maintenance level, and the ways up from both; in the
    // cellar the stair up.
    const auto down = portals(*m35), up = portals(*cellar);
    EXPECT_EQ(down.size(), 5u);
    ASSERT_EQ(up.size(), 1u);
    int to_cellar = 0;
    for (const auto& [from, list] : {std::pair{m35.get(), down}, std::pair{cellar.get(), up}}) {
        for (const Portal& p : list) {
            SCOPED_TRACE(p.tile);
            ASSERT_NE(p.rec, nullptr);
            EXPECT_GT(from->map.Cells[p.tile].Barrier, 0);
            const Shipped* target = p.rec->Description == "35"            ? m35.get()
                                    : p.rec->Description == "25_basement" ? cellar.get()
                                                                          : nullptr;
            ASSERT_NE(target, nullptr) << p.rec->Description;
            to_cellar += target == cellar.get();
            const int arrival = std::stoi(p.rec->Description2);
            // The arrival is free ground beside a portal of the target that leads back.
            EXPECT_TRUE(target->Free(arrival)) << arrival;
            bool beside_way_back = false;
            for (const Portal& q : portals(*target)) {
                if (!q.rec || q.rec->Description != from->map.Header.Map_Filename) continue;
                const std::vector<int> around = Neighbours(q.tile);
                beside_way_back |= std::find(around.begin(), around.end(), arrival) != around.end();
            }
            EXPECT_TRUE(beside_way_back) << arrival;
        }
    }
    EXPECT_EQ(to_cellar, 1);
    // Both sides of the cellar stair can be reached on foot.
    EXPECT_TRUE(Reachable(*m35, Start(*m35)).count(std::stoi(up[0].rec->Description2)));
}

TEST_F(StartMaps, WestEdgeOfThirtyFiveMeetsTheEastEdgeOfThirtyFour) {
    EXPECT_EQ(m35->map.Header.Border_Map_West, "34");
    EXPECT_EQ(m34->map.Header.Border_Map_East, "35");
    // The pass is open once the water gate has raised Grimmhold's sluices.
    const std::set<int> reach35 = Reachable(*m35, Start(*m35), true);
    const std::set<int> reach34 = Reachable(*m34, Start(*m34));
    int crossings = 0;
    for (int row = 0; row < 200; ++row) {
        // Leaving 35 from column 0 or 1 lands on column 98 of 34; leaving 34 from column 99
        // lands on column 2 of 35.
        const bool out35 = reach35.count(1 + 100 * row) || reach35.count(100 * row);
        const bool out34 = reach34.count(99 + 100 * row);
        if (out35) {
            SCOPED_TRACE(row);
            EXPECT_TRUE(m34->Free(98 + 100 * row));
            EXPECT_TRUE(reach34.count(98 + 100 * row));
        }
        if (out34) {
            SCOPED_TRACE(row);
            EXPECT_TRUE(m35->Free(2 + 100 * row));
            EXPECT_TRUE(reach35.count(2 + 100 * row));
        }
        crossings += out35 && out34;
    }
    EXPECT_GT(crossings, 0);
}

TEST_F(StartMaps, NoWayOffThePlayableLand) {
    // Every edge cell the player can reach leads to a neighbour: west to "34", south to "14".
    const std::set<int> reach = Reachable(*m35, Start(*m35));
    const auto& header = m35->map.Header;
    for (int t : reach) {
        const int col = t % 100, row = t / 100;
        if (row < 4) {
            EXPECT_FALSE(header.Border_Map_North.empty()) << t;
        }
        if (row > 196) {
            EXPECT_FALSE(header.Border_Map_South.empty()) << t;
        }
        if (col > 98) {
            EXPECT_FALSE(header.Border_Map_East.empty()) << t;
        }
        if (col < 2) {
            EXPECT_FALSE(header.Border_Map_West.empty()) << t;
        }
    }
    // Monsters (kinds below 51, all wild on the creature sheet) near the waking spot, and
    // at least one peaceful person on the map.
    const int start = Start(*m35);
    int near = 0, persons = 0;
    for (const CreatureRecord& c : m35->creatures) {
        near += c.ID < 51 && std::abs(c.X - start % 100) <= 12 && std::abs(c.Y - start / 100) <= 20;
        persons += c.ID >= 51;
    }
    EXPECT_GE(near, 2);
    EXPECT_GE(persons, 1);
}

TEST_F(StartMaps, TheSluicesCloseThePassUntilTheWaterGateRaisesThemAll) {
    // Lowered, the sluices leave no way off the west edge; raised, the pass is walked.
    std::vector<int> sluices;
    for (int t = 0; t < MAP_FILE_CELLS; ++t)
        if (Lowered_Portcullis(m35->map.Cells[t].Obj)) sluices.push_back(t);
    ASSERT_FALSE(sluices.empty());
    for (int t : sluices) {
        EXPECT_LT(t % 100, 6) << t; // in Grimmhold's west wall
        EXPECT_EQ(m35->map.Cells[t].Barrier, 1) << t;
    }
    const std::set<int> shut = Reachable(*m35, Start(*m35));
    const std::set<int> open = Reachable(*m35, Start(*m35), true);
    for (int row = 0; row < 200; ++row) {
        EXPECT_FALSE(shut.count(100 * row) || shut.count(1 + 100 * row)) << row;
        EXPECT_EQ(open.count(100 * row) > 0, row >= 18 && row <= 29) << row;
    }
    // The Secondary Water Gate: a lever, thrown once (its own flag), that finishes quest 6
    // and raises every sluice, and nothing else.
    const int lever = 17793;
    const MapObject* rec = m35->Record(lever);
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(m35->map.Cells[lever].Tile_Code, 10);
    EXPECT_EQ(m35->map.Cells[lever].Obj, 45);
    EXPECT_EQ(rec->State, 4);
    std::string want = "cond_quest 75 0 ; quest 75 2 ; toggle_switch ; quest 6 9";
    for (int t : sluices) want += " ; toggle_port " + std::to_string(t);
    EXPECT_EQ(rec->Script, want + " ; narrative 12");
    // It stands on the maintenance level, which the same map holds, and is thrown from the
    // floor there.
    const std::set<int> level = Reachable(*m35, 16890);
    bool beside = false;
    for (int n : Neighbours(lever)) beside |= level.count(n) > 0;
    EXPECT_TRUE(beside);
}

TEST_F(StartMaps, TheStoryPlacesOfThirtyFive) {
    struct Place {
        int tile, tile_code;
        const char* script; // the record's, or null
        const char* item;   // held in a slot, or null
        int lock;
    };
    const Place places[] = {
        {8186, 5, "unlocked_with (Crypt Key)", nullptr, 60}, // the crypt door of Eversleep
        {15292, 3, "", "Strange Amulet", 0},                 // the casket in the crypt's vault
        {3708, 5, "unlocked_with (Iron Key)", nullptr, 40},  // the sluice-keeper's door
        {3211, 3, "", "Iron Key", 30},                       // and its key, in a pickable chest
        {1513, 1, "", "Krista's Locket", 0},                 // the sentries' room of Grimmhold
        {3314, 10, "book 26", nullptr, 0},                   // the archive's flood ledgers
        {10814, 1, "", "Easter Egg", 0},                     // the bird's nest
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.tile);
        const MapObject* rec = m35->Record(p.tile);
        ASSERT_NE(rec, nullptr);
        EXPECT_EQ(m35->map.Cells[p.tile].Tile_Code, p.tile_code);
        EXPECT_EQ(rec->Script, p.script);
        EXPECT_EQ(rec->Lock, p.lock);
        if (p.item) {
            bool held = false;
            for (const auto& slot : rec->Item) held |= slot && slot->Description == p.item;
            EXPECT_TRUE(held) << p.item;
        }
        // Used from a cell he can stand on.
        bool from_ground = false;
        for (int n : Neighbours(p.tile)) from_ground |= m35->map.Cells[n].Barrier == 0;
        EXPECT_TRUE(from_ground);
    }
    // Grimmhold's flooded halls tell of the flood once and give quest 6: a line of floor
    // triggers across them.
    int flood_triggers = 0;
    for (const MapObject& o : m35->map.Objects)
        flood_triggers +=
            o.Script == "cond_quest 6 0 ; narrative 10 ; quest 6 1" && m35->map.Cells[o.Tile].Tile_Code == 14;
    EXPECT_GE(flood_triggers, 12);
    // The toll's gang on its four cells, and Hesham in his workshop under the cemetery.
    const std::pair<int, int> people[] = {{12340, 59}, {12344, 78}, {13240, 78}, {13044, 78}, {15695, 67}};
    for (const auto& [tile, kind] : people) {
        bool there = false;
        for (const CreatureRecord& c : m35->creatures) there |= c.X + 100 * c.Y == tile && c.ID == kind;
        EXPECT_TRUE(there) << tile << " kind " << kind;
    }
}

} // namespace
