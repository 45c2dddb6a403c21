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

// Cells the player can walk to from `from`: free ground, and doors, which open.
std::set<int> Reachable(const Shipped& s, int from) {
    std::set<int> seen{from};
    std::vector<int> todo{from};
    while (!todo.empty()) {
        const int t = todo.back();
        todo.pop_back();
        for (int n : Neighbours(t)) {
            const MapCell& c = s.map.Cells[n];
            if ((c.Barrier == 0 || c.Tile_Code == 5) && seen.insert(n).second) todo.push_back(n);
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

TEST_F(StartMaps, PortalsLeadToTheCellarAndBack) {
    struct Portal {
        const Shipped* map;
        int tile;
        const MapObject* rec;
    };
    auto portals = [](const Shipped& s) {
        std::vector<Portal> out;
        for (int t = 0; t < MAP_FILE_CELLS; ++t)
            if (s.map.Cells[t].Tile_Code == 6) out.push_back({&s, t, s.Record(t)});
        return out;
    };
    const auto down = portals(*m35), up = portals(*cellar);
    ASSERT_EQ(down.size(), 1u);
    ASSERT_EQ(up.size(), 1u);
    for (const auto& [from, back, target] :
         {std::tuple{down[0], up[0], cellar.get()}, std::tuple{up[0], down[0], m35.get()}}) {
        ASSERT_NE(from.rec, nullptr);
        EXPECT_GT(from.map->map.Cells[from.tile].Barrier, 0);
        EXPECT_EQ(from.rec->Description, target->map.Header.Map_Filename);
        const int arrival = std::stoi(from.rec->Description2);
        // The arrival is free ground beside the portal that leads back.
        EXPECT_TRUE(target->Free(arrival)) << arrival;
        const std::vector<int> around = Neighbours(back.tile);
        EXPECT_NE(std::find(around.begin(), around.end(), arrival), around.end()) << arrival;
    }
    // Both sides of the stair can be reached on foot.
    EXPECT_TRUE(Reachable(*m35, Start(*m35)).count(std::stoi(up[0].rec->Description2)));
}

TEST_F(StartMaps, WestEdgeOfThirtyFiveMeetsTheEastEdgeOfThirtyFour) {
    EXPECT_EQ(m35->map.Header.Border_Map_West, "34");
    EXPECT_EQ(m34->map.Header.Border_Map_East, "35");
    const std::set<int> reach35 = Reachable(*m35, Start(*m35));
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

} // namespace
