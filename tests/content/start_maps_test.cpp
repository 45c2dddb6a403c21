// The built start map, its cellar and the maps of the Tangletree, Bordertown, its
// Undercroft and Zivadozi against what the game's rules fix on them: the class chest, the
// quick-travel arrivals, the portal pairs, the edges between the maps, the slider chests, the
// ossuary's shrine and torch hall, the coast's fixed places, the Goblin Citadel's ways, chests,
// vault and idols; read from the shipped files in the game folder.
#include "content/catalogue.h"
#include "items/master_item.h"
#include "persistence/formats/map_entity_file.h"
#include "persistence/formats/map_file.h"
#include "persistence/formats/tile_codes.h"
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

// A monster (kinds below 51, all wild on the creature sheet) within the quick-travel
// refusal box (8 columns, 24 rows) of a tile.
bool Monster_Near(const Shipped& s, int tile) {
    for (const CreatureRecord& c : s.creatures)
        if (c.ID < 51 && std::abs(c.X - tile % 100) < 9 && std::abs(c.Y - tile / 100) < 25) return true;
    return false;
}

// The item of the shipped item sheet with that description, read from the sheet itself.
std::shared_ptr<TItem> Sheet_Item(const std::string& description) {
    std::ifstream in(QV_SOURCE_DIR "/content/embedded/master_item_sheet.csv");
    std::string line;
    std::getline(in, line); // the column names
    while (std::getline(in, line)) {
        const auto item = Item_From_Sheet_Fields(Split_Sheet_Line(ConvertLine(line)));
        if (item && item->Description == description) return item;
    }
    return nullptr;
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
        m44 = std::make_unique<Shipped>(Load("44"));
        ossuary = std::make_unique<Shipped>(Load("to"));
    }
    static void TearDownTestSuite() {
        m35.reset();
        cellar.reset();
        m34.reset();
        m44.reset();
        ossuary.reset();
    }
    static int Start(const Shipped& s) { return s.map.Header.Start_X + 100 * s.map.Header.Start_Y; }
    static inline std::unique_ptr<Shipped> m35, cellar, m34, m44, ossuary;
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

TEST_F(StartMaps, TheTravelChestGivesEveryNewHeroABlade) {
    // A character made in the editor wakes in shirt and trousers; the start fills slots 5 and
    // 6 by class and gives no blade to a rogue, a healer or a magick user. One of the slots
    // the map keeps names a short blade of the item sheet, which every class may wield from
    // the first minute.
    const MapObject* rec = m35->Record(17332);
    ASSERT_NE(rec, nullptr);
    int blades = 0;
    for (int slot : {0, 1, 2, 3, 4, 7}) {
        const std::shared_ptr<TItem> item = Sheet_Item(rec->Item[static_cast<std::size_t>(slot)]->Description);
        if (item && item->Item_Category == 1 && item->Skill_Req == 22 && item->Base_Damage > 0) ++blades;
    }
    EXPECT_EQ(blades, 1);
}

TEST_F(StartMaps, NoDireWolfStandsByTheWakingClearing) {
    // A fighter made in the editor (50 hit points, armour 5, to-hit 7, an iron short sword)
    // falls more often than not to a dire wolf and a fanged salamander together, and to one
    // wolf alone about one time in three (content/maps/MAPS.md): the first fights by the
    // clearing are salamanders and a noximander, the wolves wait in the woods across the
    // river, at least 30 rows (15 cells up the screen) from where he wakes.
    const int start = Start(*m35);
    for (const CreatureRecord& c : m35->creatures) {
        if (c.ID != 21) continue;
        SCOPED_TRACE(c.X + 100 * c.Y);
        EXPECT_TRUE(std::abs(c.Y - start / 100) >= 30 || std::abs(c.X - start % 100) >= 20);
    }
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
    // No monster within the quick-travel refusal box of either.
    for (int arrival : {4071, 2706}) EXPECT_FALSE(Monster_Near(*m35, arrival)) << arrival;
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

TEST_F(StartMaps, TheTangletreeArrivalsAreFreeAndTheOssuaryWaitsBehindLilithsPortcullis) {
    const int west = 2096, ossuary_gate = 13722, portcullis = 3573; // (96, 20), (22, 137), (73, 35)
    for (const auto& [map, arrival] : {std::pair{m34.get(), west}, std::pair{m44.get(), ossuary_gate}}) {
        SCOPED_TRACE(arrival);
        EXPECT_TRUE(map->Free(arrival));
        EXPECT_EQ(map->map.Cells[arrival].Tile_Code, 0);
        for (int n : Neighbours(arrival)) EXPECT_TRUE(map->Free(n)) << n;
        EXPECT_FALSE(Monster_Near(*map, arrival));
    }
    EXPECT_TRUE(Reachable(*m34, Start(*m34)).count(west));
    // The old road to the ossuary opens only with the portcullis that Lilith's tree raises.
    const int obj = m44->map.Cells[portcullis].Obj;
    EXPECT_TRUE(obj == 215 || obj == 216) << obj;
    EXPECT_GT(m44->map.Cells[portcullis].Barrier, 0);
    EXPECT_FALSE(Reachable(*m44, Start(*m44)).count(ossuary_gate));
    Shipped raised = *m44;
    raised.map.Cells[portcullis].Barrier = 0;
    EXPECT_TRUE(Reachable(raised, Start(raised)).count(ossuary_gate));
}

TEST_F(StartMaps, TheWestEdgeOfThirtyFourMeetsTheEastEdgeOfFortyFourOnRowsOneHundredToOneHundredAndEight) {
    EXPECT_EQ(m34->map.Header.Border_Map_West, "44");
    EXPECT_EQ(m44->map.Header.Border_Map_East, "34");
    // The edge bands are open on exactly those rows, and each side's arrival column with them.
    for (int row = 0; row < 200; ++row) {
        SCOPED_TRACE(row);
        const bool open = row >= 100 && row <= 108;
        EXPECT_EQ(m34->Free(100 * row), open);
        EXPECT_EQ(m34->Free(1 + 100 * row), open);
        EXPECT_EQ(m44->Free(99 + 100 * row), open);
        if (open) {
            EXPECT_TRUE(m34->Free(2 + 100 * row));
            EXPECT_TRUE(m44->Free(98 + 100 * row));
        }
    }
}

TEST_F(StartMaps, TheSliderChestsHoldTheirPinsAndPrizes) {
    struct Slider {
        const Shipped* map;
        int tile, pin;
        const char* prize;
    };
    for (const Slider& s :
         {Slider{m34.get(), 6958, 37, "Thornwood Blade"}, Slider{ossuary.get(), 3472, 146, "Greatbow of Lorus"}}) {
        SCOPED_TRACE(s.tile);
        const MapObject* rec = s.map->Record(s.tile);
        ASSERT_NE(rec, nullptr);
        EXPECT_EQ(s.map->map.Cells[s.tile].Tile_Code, 3);
        EXPECT_EQ(rec->Lock, 99);
        EXPECT_EQ(rec->Value, s.pin);
        EXPECT_EQ(rec->Item[0]->Description, s.prize);
        // Used from a cell the player walks to (the house's door opens).
        const std::set<int> reach = Reachable(*s.map, Start(*s.map));
        const std::vector<int> around = Neighbours(s.tile);
        EXPECT_TRUE(std::any_of(around.begin(), around.end(), [&](int n) { return reach.count(n) && s.map->Free(n); }));
    }
}

TEST_F(StartMaps, TheOssuaryShrineAndTorchHallCanBeUsedAsTheirEventsAsk) {
    const Shipped& to = *ossuary;
    const std::set<int> reach = Reachable(to, Start(to));
    auto used_from_a_walked_cell = [&](int tile) {
        const std::vector<int> around = Neighbours(tile);
        return std::any_of(around.begin(), around.end(), [&](int n) { return reach.count(n) && to.Free(n); });
    };
    // The four offering bowls are containers, and the altar's script opens with the event's tests.
    for (int bowl : {6376, 6078, 6179, 6481}) {
        SCOPED_TRACE(bowl);
        ASSERT_NE(to.Record(bowl), nullptr);
        EXPECT_EQ(to.map.Cells[bowl].Tile_Code, 1);
        EXPECT_TRUE(used_from_a_walked_cell(bowl));
    }
    int altars = 0, handles = 0;
    for (const MapObject& o : to.map.Objects) {
        if (o.Script.rfind("cond_special 3 ; cond_quest 70 0 ; quest 70 2 ; ", 0) == 0) {
            ++altars;
            EXPECT_TRUE(used_from_a_walked_cell(o.Tile));
        }
        const std::string handle = "cond_special 5 ; cond_quest 71 0 ; quest 71 2 ; toggle_port ";
        if (o.Script.rfind(handle, 0) == 0) {
            ++handles;
            EXPECT_TRUE(used_from_a_walked_cell(o.Tile));
            const int door = std::atoi(o.Script.c_str() + handle.size());
            const int obj = to.map.Cells[door].Obj;
            EXPECT_TRUE(obj == 215 || obj == 216) << door << " holds " << obj;
        }
    }
    EXPECT_EQ(altars, 1);
    EXPECT_EQ(handles, 1);
    // Six empty sconces with records of Value 0; a sconce of decal 15 refuses a torch from the
    // player whose east, south-east or south neighbour it is (directions 3 to 5), one of decal
    // 16 from the player whose south, south-west or west neighbour it is (5 to 7): each has a
    // walked cell beside it from which it takes one.
    struct Sconce {
        int tile, decal;
    };
    for (const Sconce& s : {Sconce{14373, 16}, Sconce{13975, 16}, Sconce{14576, 16}, Sconce{14374, 15},
                            Sconce{13976, 15}, Sconce{14577, 15}}) {
        SCOPED_TRACE(s.tile);
        const MapObject* rec = to.Record(s.tile);
        ASSERT_NE(rec, nullptr);
        EXPECT_EQ(rec->Value, 0);
        EXPECT_EQ(to.map.Cells[s.tile].Tile_Code, 13);
        EXPECT_EQ(to.map.Cells[s.tile].Obj_Decal, s.decal);
        const int refused_first = s.decal == 15 ? 3 : 5;
        bool allowed = false;
        for (int stand : Neighbours(s.tile)) {
            if (!reach.count(stand) || !to.Free(stand)) continue;
            const std::vector<int> from = Neighbours(stand);
            const int d = static_cast<int>(std::find(from.begin(), from.end(), s.tile) - from.begin()) + 1;
            allowed = allowed || d < refused_first || d > refused_first + 2;
        }
        EXPECT_TRUE(allowed);
    }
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
        {1513, 1, "", "Iron Key", 0},                        // and its key, in a locker any class opens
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

// Bordertown, its Undercroft and Zivadozi hold the places the rules name: each fixed object
// with its kind of cell and the opening of its script, used from ground the player reaches
// from the map's start, and the quick-travel arrival of Bordertown free with its ring.
TEST_F(StartMaps, TheCoastHoldsItsFixedPlaces) {
    struct Fixed {
        const char* map;
        int tile, code;
        std::string opening; // what the record's script begins with
    };
    const std::vector<Fixed> fixed = {
        {"14_basement", 4215, 1, ""}, // the alembic: a container
        {"14_basement", 4316, 10, "cond_quest 26 2 ; screen_fade_out ; map_port ug_reposit ; move_player 9050 ;"},
        {"14_basement", 6030, 1, ""}, // event 1: the potion's container
        {"14_basement", 6432, 1, ""}, // event 1: the elixir's container
        {"zivadozi", 14048, 10, "cond_special 10 ; message("},
    };
    for (const Fixed& f : fixed) {
        SCOPED_TRACE(std::string(f.map) + " " + std::to_string(f.tile));
        const Shipped s = Load(f.map);
        const MapObject* rec = s.Record(f.tile);
        ASSERT_NE(rec, nullptr);
        EXPECT_EQ(s.map.Cells[f.tile].Tile_Code, f.code);
        EXPECT_EQ(rec->Script.rfind(f.opening, 0), 0u) << rec->Script;
        const std::set<int> reach = Reachable(s, Start(s));
        const std::vector<int> around = Neighbours(f.tile);
        EXPECT_TRUE(std::any_of(around.begin(), around.end(), [&](int n) { return reach.count(n) > 0; }));
    }
    // The scripts of event 1 and of the boats, each on one record the player reaches.
    const struct {
        const char* map;
        std::string script;
    } scripts[] = {
        {"14_basement", "cond_special 1 ; cond_quest 72 0 ; quest 72 2 ;"},
        {"14", "cond_special 17"},
        {"zivadozi", "screen_fade_out ; map_port 14 ; move_player 15642 ; screen_fade_in"},
    };
    for (const auto& [stem, opening] : scripts) {
        SCOPED_TRACE(stem);
        const Shipped s = Load(stem);
        const std::set<int> reach = Reachable(s, Start(s));
        int found = 0;
        for (const MapObject& o : s.map.Objects)
            if (o.Script.rfind(opening, 0) == 0) {
                const std::vector<int> around = Neighbours(o.Tile);
                found += std::any_of(around.begin(), around.end(), [&](int n) { return reach.count(n) > 0; });
            }
        EXPECT_EQ(found, 1);
    }
    // Each boat lands the player on its own cell of the far quay, whatever cell he last left
    // that map from: one he can stand on (no barrier, no trigger, nobody there) and walk on
    // from, beside the ground from which the boat back is used. Phillip's ferry is his tree's.
    const Bytes tree = FileBytes(QV_SOURCE_DIR "/content/dialogue/70.txt");
    const struct {
        std::string script;
        const char* to;
        int tile;
    } landings[] = {
        {std::string(tree.begin(), tree.end()), "zivadozi", 17240},
        {"screen_fade_out ; map_port 14 ; move_player 15642 ; screen_fade_in", "14", 15642},
    };
    for (const auto& [script, to, tile] : landings) {
        SCOPED_TRACE(std::string(to) + " " + std::to_string(tile));
        EXPECT_NE(script.find("map_port " + std::string(to) + " ; move_player " + std::to_string(tile) + " ;"),
                  std::string::npos);
        const Shipped s = Load(to);
        const MapCell& c = s.map.Cells[tile];
        EXPECT_EQ(c.Barrier, 0);
        EXPECT_EQ(c.Tile_Code, 0);
        EXPECT_FALSE(s.Creature_On(tile));
        const std::set<int> from = Reachable(s, tile);
        EXPECT_TRUE(from.count(Start(s)));
    }
    const std::set<int> off_the_quay = Reachable(Load("zivadozi"), 17240);
    const std::vector<int> by_boat = Neighbours(18040);
    EXPECT_TRUE(std::any_of(by_boat.begin(), by_boat.end(), [&](int n) { return off_the_quay.count(n) > 0; }));
    const Shipped m14 = Load("14");
    const std::set<int> reach = Reachable(m14, Start(m14));
    const int bordertown = 12242; // column 42, row 122
    EXPECT_TRUE(m14.Free(bordertown));
    EXPECT_TRUE(reach.count(bordertown));
    for (int n : Neighbours(bordertown)) EXPECT_TRUE(m14.Free(n) && m14.map.Cells[n].Tile_Code == 0) << n;
    int ring = 0;
    for (const MapObject& o : m14.map.Objects)
        ring += o.Script == "activate_qt 2" && m14.map.Cells[o.Tile].Tile_Code == 14 && reach.count(o.Tile);
    EXPECT_GE(ring, 8);
    // The edges open exactly where the neighbours open theirs: north columns 58 to 66 to
    // "35", east rows 60 to 68 to "32".
    EXPECT_EQ(m14.map.Header.Border_Map_North, "35");
    EXPECT_EQ(m14.map.Header.Border_Map_East, "32");
    for (int c = 0; c < 100; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_EQ(reach.count(c + 100 * r) > 0, c >= 58 && c <= 66) << c << "," << r;
    for (int r = 0; r < 200; ++r) EXPECT_EQ(reach.count(99 + 100 * r) > 0, r >= 60 && r <= 68) << r;
    // "zivadozi" lies over the water: no edge leads off it.
    const Shipped ziv = Load("zivadozi");
    for (const std::string& edge : {ziv.map.Header.Border_Map_North, ziv.map.Header.Border_Map_East,
                                    ziv.map.Header.Border_Map_South, ziv.map.Header.Border_Map_West})
        EXPECT_TRUE(edge.empty());
}

// The plains north of Aridell and Shadowmirk hold the places the rules and the story fix on
// them: each fixed object with its kind of cell and its script, used from ground the player
// reaches from where he comes in; the free cells of the lighthouse's intruders; Loneloft's
// arrival free with its ring; the edge to "35" open on columns 38 to 46 only, on both maps.
TEST_F(StartMaps, TheNorthHoldsItsFixedPlaces) {
    const Shipped m43 = Load("43");
    const std::set<int> reach = Reachable(m43, Start(m43));
    struct Fixed {
        int tile, code;
        const char* script;
    };
    const Fixed fixed[] = {
        {10049, 10, "toggle_switch ; cond_special 14"},   // the lamp lever
        {10150, 0, ""},                                   // the great lamp's two fires, unlit
        {10051, 0, ""},                                   //
        {10551, 5, "unlocked_with (Lighthouse Key)"},     // the lighthouse door
        {12288, 6, ""},                                   // the gate of Shadowmirk
        {10351, 14, "cond_quest 67 2 ; cond_special 16"}, // the stair inside the door
        {10451, 14, "cond_quest 67 2 ; cond_special 16"}, //
        {10550, 14, "cond_quest 67 2 ; cond_special 16"}, //
    };
    for (const Fixed& f : fixed) {
        SCOPED_TRACE(f.tile);
        const MapObject* rec = m43.Record(f.tile);
        ASSERT_NE(rec, nullptr);
        EXPECT_EQ(m43.map.Cells[f.tile].Tile_Code, f.code);
        EXPECT_EQ(rec->Script, f.script);
        const std::vector<int> around = Neighbours(f.tile);
        EXPECT_TRUE(std::any_of(around.begin(), around.end(), [&](int n) { return reach.count(n) > 0; }));
    }
    for (int tile : {10150, 10051}) {
        EXPECT_NE(m43.map.Cells[tile].Obj, 121) << tile << " burns before the lever is pulled";
        EXPECT_GT(m43.map.Cells[tile].Barrier, 0) << tile;
    }
    for (int tile : {10248, 10349, 10350, 9747, 11051, 10752, 9646, 9344, 2014}) {
        EXPECT_TRUE(m43.Free(tile) && m43.map.Cells[tile].Tile_Code == 0) << tile;
        EXPECT_TRUE(reach.count(tile)) << tile;
    }
    for (int n : Neighbours(2014)) EXPECT_TRUE(m43.Free(n) && m43.map.Cells[n].Tile_Code == 0) << n;
    // The plains' wolves and spiders keep off Loneloft (quick travel there is refused with a
    // monster in the box), off the road in from Aridell and off the gate's threshold.
    for (int arrival : {2014, 19438, 19442, 19446, 19539, 19545, 12488})
        EXPECT_FALSE(Monster_Near(m43, arrival)) << arrival;
    int ring = 0;
    for (const MapObject& o : m43.map.Objects)
        ring += o.Script == "activate_qt 7" && m43.map.Cells[o.Tile].Tile_Code == 14 && reach.count(o.Tile);
    EXPECT_GE(ring, 8);
    // Omar drops his key only while he has not given it; Dorn drops his skull.
    const std::pair<int, const char*> deaths[] = {{68, "cond_not_quest 29 9 ; drop_item (Gold Goblin Key)"},
                                                  {85, "drop_item (Giant Chieftain's Skull)"}};
    for (const auto& [kind, script] : deaths) {
        int found = 0;
        for (const CreatureRecord& c : m43.creatures)
            found += c.ID == kind && c.Script == script && reach.count(c.X + 100 * c.Y);
        EXPECT_EQ(found, 1) << kind;
    }
    // The edge: open on columns 38 to 46 of the bands of both maps, shut elsewhere.
    const Shipped m35 = Load("35");
    const std::set<int> reach35 = Reachable(m35, Start(m35));
    EXPECT_EQ(m43.map.Header.Border_Map_South, "35");
    EXPECT_EQ(m35.map.Header.Border_Map_North, "43");
    for (int c = 0; c < 100; ++c) {
        for (int r = 0; r < 4; ++r) EXPECT_EQ(reach35.count(c + 100 * r) > 0, c >= 38 && c <= 46) << c << "," << r;
        for (int r = 194; r < 200; ++r) EXPECT_EQ(reach.count(c + 100 * r) > 0, c >= 38 && c <= 46) << c << "," << r;
    }
    // Shadowmirk: the gate back to the plains, the two books on the library's shelves, the
    // guardians' four cells free before Erubor.
    const Shipped sm = Load("shadowmirk_l1");
    const std::set<int> halls = Reachable(sm, 15050);
    const MapObject* gate = sm.Record(14652);
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(sm.map.Cells[14652].Tile_Code, 6);
    EXPECT_EQ(gate->Description, "43");
    EXPECT_EQ(gate->Description2, "12488");
    for (const auto& [tile, book] :
         {std::pair{12754, "Legends of the Crux"}, std::pair{12654, "Treatise on Transference Circuits"}}) {
        const MapObject* shelf = sm.Record(tile);
        ASSERT_NE(shelf, nullptr) << book;
        EXPECT_EQ(sm.map.Cells[tile].Tile_Code, 1) << book;
        bool held = false;
        for (const auto& slot : shelf->Item) held |= slot && slot->Description == book;
        EXPECT_TRUE(held) << book;
        const std::vector<int> around = Neighbours(tile);
        EXPECT_TRUE(std::any_of(around.begin(), around.end(), [&](int n) { return halls.count(n) > 0; })) << book;
    }
    for (int tile : {13445, 14042, 13847, 14444, 15050}) {
        EXPECT_TRUE(sm.Free(tile)) << tile;
        EXPECT_TRUE(halls.count(tile)) << tile;
    }
}

// Blackwater, its Repository and the Ruins of Vela: the places the rules and the story fix on
// them, from the shipped files.
class EasternMaps : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        m32 = std::make_unique<Shipped>(Load("32"));
        m22 = std::make_unique<Shipped>(Load("22"));
        vault = std::make_unique<Shipped>(Load("ug_reposit"));
    }
    static void TearDownTestSuite() {
        m32.reset();
        m22.reset();
        vault.reset();
    }
    static int Start(const Shipped& s) { return s.map.Header.Start_X + 100 * s.map.Header.Start_Y; }
    // The records on a map whose script is exactly `script`.
    static std::vector<const MapObject*> Scripted(const Shipped& s, const std::string& script) {
        std::vector<const MapObject*> out;
        for (const MapObject& o : s.map.Objects)
            if (o.Script == script) out.push_back(&o);
        return out;
    }
    static const MapObject* Named(const Shipped& s, const std::string& description) {
        for (const MapObject& o : s.map.Objects)
            if (o.Description == description) return &o;
        return nullptr;
    }
    // The rows of a side's edge band that the player can walk on.
    static std::set<int> Open_Rows(const Shipped& s, int column) {
        std::set<int> rows;
        for (int row = 0; row < 200; ++row)
            if (s.map.Cells[column + 100 * row].Barrier == 0) rows.insert(row);
        return rows;
    }
    static inline std::unique_ptr<Shipped> m32, m22, vault;
};

TEST_F(EasternMaps, HeadersAndTheEdgesBetweenBordertownBlackwaterAndVela) {
    EXPECT_EQ(m32->map.Header.Map_Filename, "32");
    EXPECT_EQ(m22->map.Header.Map_Filename, "22");
    EXPECT_EQ(vault->map.Header.Map_Filename, "ug_reposit");
    EXPECT_NE(m32->map.Header.Map_Outdoors, 0);
    EXPECT_NE(m22->map.Header.Map_Outdoors, 0);
    EXPECT_EQ(vault->map.Header.Map_Outdoors, 0);
    EXPECT_EQ(m32->map.Header.Border_Map_West, "14");
    EXPECT_EQ(m32->map.Header.Border_Map_East, "22");
    EXPECT_EQ(m22->map.Header.Border_Map_West, "32");
    EXPECT_EQ(m22->map.Header.Border_Map_North, "52") << "the track through the dunes leads to Crakamir";
    std::set<int> west14, east22;
    for (int row = 60; row <= 68; ++row) west14.insert(row);
    for (int row = 120; row <= 128; ++row) east22.insert(row);
    // The whole band, and the arrival column beyond it, open on exactly the agreed rows.
    for (int column : {0, 1, 2, 3}) EXPECT_EQ(Open_Rows(*m32, column), west14) << column;
    for (int column : {96, 97, 98, 99}) EXPECT_EQ(Open_Rows(*m32, column), east22) << column;
    for (int column : {0, 1, 2, 3}) EXPECT_EQ(Open_Rows(*m22, column), east22) << column;
    for (int column : {98, 99}) EXPECT_TRUE(Open_Rows(*m22, column).empty()) << column;
    for (int row = 0; row <= 3; ++row)
        for (int column = 0; column < 100; ++column) {
            // Vela's north edge opens on the dune track only (the Crakamir tests hold its span).
            EXPECT_TRUE((column >= 46 && column <= 54) || m22->map.Cells[column + 100 * row].Barrier != 0) << column;
            EXPECT_NE(m32->map.Cells[column + 100 * row].Barrier, 0) << column << ", " << row;
        }
    // From Bordertown's side the road leads to Blackwater's square and on to Vela's plaza.
    const std::set<int> reach32 = Reachable(*m32, 2 + 100 * 64);
    EXPECT_TRUE(reach32.count(14779));
    EXPECT_TRUE(reach32.count(98 + 100 * 124));
    EXPECT_TRUE(Reachable(*m22, 2 + 100 * 124).count(13484));
}

TEST_F(EasternMaps, QuickTravelToBlackwaterAndVela) {
    for (const auto& [map, arrival, script] :
         {std::tuple{m32.get(), 14779, "activate_qt 5"}, std::tuple{m22.get(), 13484, "activate_qt 6"}}) {
        SCOPED_TRACE(arrival);
        EXPECT_TRUE(map->Free(arrival));
        EXPECT_EQ(map->map.Cells[arrival].Tile_Code, 0);
        for (int n : Neighbours(arrival)) {
            EXPECT_TRUE(map->Free(n)) << n;
            EXPECT_EQ(map->map.Cells[n].Tile_Code, 0) << n;
        }
        // A ring of floor triggers round the arrival: whoever walks in unlocks it.
        const auto ring = Scripted(*map, script);
        EXPECT_GE(ring.size(), 16u);
        for (const MapObject* o : ring) {
            EXPECT_EQ(map->map.Cells[o->Tile].Tile_Code, 14) << o->Tile;
            EXPECT_LE(std::abs(o->Tile % 100 - arrival % 100), 6) << o->Tile;
            EXPECT_LE(std::abs(o->Tile / 100 - arrival / 100), 12) << o->Tile;
        }
        for (const CreatureRecord& c : map->creatures)
            EXPECT_FALSE(c.ID < 51 && std::abs(c.X - arrival % 100) < 9 && std::abs(c.Y - arrival / 100) < 25)
                << "kind " << c.ID;
    }
}

TEST_F(EasternMaps, TheRepositoryDoorTheStairAndLockbox26) {
    const MapObject* door = Named(*m32, "the door of the Underground Repository");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(m32->map.Cells[door->Tile].Tile_Code, 5);
    EXPECT_EQ(door->Lock, 40);
    EXPECT_EQ(door->Script, "unlocked_with (Repository Key)");
    // The stair down lies behind that door and nowhere else; the two stairs arrive beside each other.
    std::vector<int> down, up;
    for (int t = 0; t < MAP_FILE_CELLS; ++t) {
        if (m32->map.Cells[t].Tile_Code == 6) down.push_back(t);
        if (vault->map.Cells[t].Tile_Code == 6) up.push_back(t);
    }
    ASSERT_EQ(down.size(), 1u);
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(m32->Record(down[0])->Description, "ug_reposit");
    EXPECT_EQ(vault->Record(up[0])->Description, "32");
    const int in_vault = std::stoi(m32->Record(down[0])->Description2);
    const int in_town = std::stoi(vault->Record(up[0])->Description2);
    EXPECT_EQ(in_vault, Start(*vault));
    EXPECT_TRUE(vault->Free(in_vault));
    EXPECT_TRUE(m32->Free(in_town));
    for (const auto& [s, stair, arrival] :
         {std::tuple{vault.get(), up[0], in_vault}, std::tuple{m32.get(), down[0], in_town}}) {
        const auto around = Neighbours(stair);
        EXPECT_NE(std::find(around.begin(), around.end(), arrival), around.end()) << arrival;
        EXPECT_GT(s->map.Cells[stair].Barrier, 0);
    }
    const std::set<int> town = Reachable(*m32, 14779);
    EXPECT_TRUE(town.count(door->Tile));
    EXPECT_TRUE(town.count(in_town)) << "through the door";

    const MapObject* box = Named(*vault, "lockbox 26");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(vault->map.Cells[box->Tile].Tile_Code, 3);
    EXPECT_EQ(box->Lock, 95);
    EXPECT_EQ(box->Script, "unlocked_with (Amulet Passkey 26)");
    std::set<std::string> goods;
    for (const auto& item : box->Item) goods.insert(item->Description);
    EXPECT_TRUE(goods.count("Courier's Dispatch"));
    EXPECT_TRUE(goods.count("Father Michael's Letter"));
    EXPECT_TRUE(goods.count("150 Gold Pieces"));
    const std::set<int> hall = Reachable(*vault, in_vault);
    const auto beside = Neighbours(box->Tile);
    EXPECT_TRUE(std::any_of(beside.begin(), beside.end(), [&](int n) { return hall.count(n) > 0; }));
}

TEST_F(EasternMaps, TheSealedWingIsEnteredOnlyFromTheUndercroftAndLeadsBack) {
    const int arrival = 9050; // where the Undercroft's portal sets its visitors
    EXPECT_TRUE(vault->Free(arrival));
    EXPECT_NE(vault->map.Cells[arrival].Base, 0);
    EXPECT_EQ(vault->map.Cells[arrival].Tile_Code, 0);
    const std::set<int> wing = Reachable(*vault, arrival);
    EXPECT_FALSE(wing.count(Start(*vault))) << "no way joins the wing to the hall";
    const auto back = Scripted(*vault, "screen_fade_out ; map_port 14_basement ; screen_fade_in ; areacheck");
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(vault->map.Cells[back[0]->Tile].Tile_Code, 10);
    const auto beside = Neighbours(back[0]->Tile);
    EXPECT_TRUE(std::any_of(beside.begin(), beside.end(), [&](int n) { return wing.count(n) > 0; }));
}

TEST_F(EasternMaps, TheTavernsBedsTheStockadeWardenAndTobin) {
    const std::set<int> town = Reachable(*m32, 14779);
    // Marta's guest bed is the tavern's; the bed of the note's room lies behind its false wall.
    for (int bed : {13069, 12373}) EXPECT_TRUE(m32->Free(bed)) << bed;
    EXPECT_TRUE(town.count(13069));
    EXPECT_FALSE(town.count(12373));
    const std::set<int> secret = Reachable(*m32, 12373);
    int way_out = 0;
    for (const MapObject& o : m32->map.Objects)
        if (o.Script.rfind("move_player ", 0) == 0) {
            EXPECT_TRUE(town.count(std::stoi(o.Script.substr(12)))) << "the panel lets the guest out into the tavern";
            const auto beside = Neighbours(o.Tile);
            EXPECT_TRUE(std::any_of(beside.begin(), beside.end(), [&](int n) { return secret.count(n) > 0; }));
            ++way_out;
        }
    EXPECT_EQ(way_out, 1);
    int wardens = 0, kinds = 0;
    std::set<int> goblins;
    for (const CreatureRecord& c : m22->creatures) {
        wardens += c.ID == 9 && c.Script == "drop_item (Green Goblin Key) ; drop_item (Jail Key)";
        if (c.ID == 9 || c.ID == 10 || c.ID == 19) goblins.insert(c.ID);
        kinds += c.ID == 72;
        EXPECT_NE(c.ID, 17);
        EXPECT_NE(c.ID, 23);
    }
    EXPECT_EQ(wardens, 1);
    EXPECT_EQ(goblins, (std::set<int>{9, 10, 19}));
    EXPECT_EQ(kinds, 1) << "Tobin waits in his cell";
    for (const auto& [id, map] :
         {std::pair{62, m32.get()}, std::pair{65, m32.get()}, std::pair{74, m32.get()}, std::pair{76, m32.get()},
          std::pair{81, m32.get()}, std::pair{91, m32.get()}, std::pair{93, m32.get()}}) {
        const auto n = std::count_if(map->creatures.begin(), map->creatures.end(),
                                     [&](const CreatureRecord& c) { return c.ID == id; });
        EXPECT_EQ(n, 1) << id;
    }
}

TEST_F(EasternMaps, TheRuinsAndTheVaultsSoundWhereThePlayerWalks) {
    // Emitter n is Tile_Code 29 + n: 3 the gap's rumble (the wind in Vela's broken walls and
    // the Repository's draught), 5 the magick hum (the sealed wing's portal arch), 9 the
    // waterfall (the water dripping in the vault hall). Each stands on a free floor cell of
    // the part of its map the player walks in: the sealed wing is entered from the Undercroft.
    const int rumble = TCODE_SOUND + 2, magick = TCODE_SOUND + 4, water = TCODE_SOUND + 8;
    const int wing = 9050;
    const struct {
        const Shipped* map;
        int tile, code, from;
    } emitters[] = {
        {m22.get(), 11028, rumble, 0},     {m22.get(), 11244, rumble, 0},   {m22.get(), 13078, rumble, 0},
        {m22.get(), 14021, rumble, 0},     {m22.get(), 15070, rumble, 0},   {vault.get(), 11856, water, 0},
        {vault.get(), 12266, water, 0},    {vault.get(), 13058, rumble, 0}, {vault.get(), 13652, rumble, 0},
        {vault.get(), 8747, magick, wing},
    };
    for (const auto& e : emitters) {
        SCOPED_TRACE(e.tile);
        const MapCell& cell = e.map->map.Cells[e.tile];
        EXPECT_EQ(cell.Tile_Code, e.code);
        EXPECT_NE(cell.Base, 0);
        EXPECT_TRUE(e.map->Free(e.tile));
        EXPECT_TRUE(Reachable(*e.map, e.from ? e.from : Start(*e.map)).count(e.tile));
    }
}

class CitadelMaps : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        l1 = std::make_unique<Shipped>(Load("goblin_cit_l1"));
        l2 = std::make_unique<Shipped>(Load("goblin_cit_l2"));
        spire = std::make_unique<Shipped>(Load("bs"));
    }
    static void TearDownTestSuite() {
        l1.reset();
        l2.reset();
        spire.reset();
    }
    static int Start(const Shipped& s) { return s.map.Header.Start_X + 100 * s.map.Header.Start_Y; }
    static bool Beside(int tile, int other) {
        const auto around = Neighbours(tile);
        return std::find(around.begin(), around.end(), other) != around.end();
    }
    // A cell beside the tile that the player reaches from `from`.
    static bool Used_From(const Shipped& s, int tile, int from) {
        const std::set<int> reach = Reachable(s, from);
        const auto around = Neighbours(tile);
        return std::any_of(around.begin(), around.end(), [&](int n) { return reach.count(n) && s.Free(n); });
    }
    static inline std::unique_ptr<Shipped> l1, l2, spire;
};

constexpr int CITADEL_ARRIVAL = 18550;

// Every way in and out of the Citadel: the gate back to the sands, the stair between the
// halls, the portal up to the Spire and the Spire's return portal, each arriving on a free
// cell beside the way back.
TEST_F(CitadelMaps, TheGateTheStairAndThePortalToTheSpireLeadBothWays) {
    EXPECT_EQ(l1->map.Header.Map_Filename, "goblin_cit_l1");
    EXPECT_EQ(l2->map.Header.Map_Filename, "goblin_cit_l2");
    for (const Shipped* s : {l1.get(), l2.get()}) {
        EXPECT_EQ(s->map.Header.Map_Outdoors, 0);
        EXPECT_EQ(s->map.Header.AtmosSound, "atmos_cave.wav");
    }
    EXPECT_TRUE(l1->Free(CITADEL_ARRIVAL));
    const struct {
        const Shipped* map;
        int tile;
        const char* target;
        int arrival;
    } portals[] = {
        {l1.get(), 18850, "51", 1850},
        {l1.get(), 18750, "51", 1850}, // its upper step, straight below the
                                       // arrival
        {l1.get(), 5539, "goblin_cit_l2", 8153},
        {l2.get(), 7953, "goblin_cit_l1", 5739},
        {l2.get(), 3153, "bs", 10354},
    };
    for (const auto& p : portals) {
        SCOPED_TRACE(p.tile);
        const MapObject* rec = p.map->Record(p.tile);
        ASSERT_NE(rec, nullptr);
        EXPECT_EQ(p.map->map.Cells[p.tile].Tile_Code, 6);
        EXPECT_GT(p.map->map.Cells[p.tile].Barrier, 0);
        EXPECT_EQ(rec->Description, p.target);
        EXPECT_EQ(rec->Description2, std::to_string(p.arrival));
    }
    // The gate lies beside the arrival from the sands; the stairs arrive beside each other.
    EXPECT_TRUE(Used_From(*l1, 18850, CITADEL_ARRIVAL));
    EXPECT_TRUE(Beside(5539, 5739) && l1->Free(5739));
    EXPECT_TRUE(Beside(7953, 8153) && l2->Free(8153));
    EXPECT_EQ(Start(*l2), 8153);
    EXPECT_TRUE(Reachable(*l1, CITADEL_ARRIVAL).count(5739));
    EXPECT_TRUE(Reachable(*l2, 8153).count(3353)) << "the stairhead leads to the portal chamber";
    // The Spire's return portal is a usable object whose script travels to the free cell
    // beside the portal it came through.
    const MapObject* back = spire->Record(10154);
    ASSERT_NE(back, nullptr);
    EXPECT_NE(spire->map.Cells[10154].Tile_Code, 6);
    EXPECT_EQ(back->Script, "screen_fade_out ; map_port goblin_cit_l2 ; move_player 3353 ; screen_fade_in ; areacheck");
    EXPECT_TRUE(l2->Free(3353));
    EXPECT_TRUE(Beside(3153, 3353));
}

TEST_F(CitadelMaps, TheWarlordsChestTheCruxVaultAndTheWarTable) {
    const MapObject* chest = l1->Record(6742);
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(l1->map.Cells[6742].Tile_Code, 3);
    EXPECT_TRUE(Is_Chest_Picture(l1->map.Cells[6742].Obj));
    EXPECT_EQ(chest->Lock, 99);
    EXPECT_EQ(chest->Value, 88);
    EXPECT_EQ(chest->Item[0]->Description, "Warlord's Cleaver");
    EXPECT_TRUE(Used_From(*l1, 6742, CITADEL_ARRIVAL));

    // One Crux, in a chest among its guards; every way out of the vault crosses the door's
    // trigger, so carrying the Crux out gives quest 56.
    std::vector<const MapObject*> crux, door;
    for (const MapObject& o : l1->map.Objects) {
        for (const auto& item : o.Item)
            if (item && item->Description == "Crux of Ages") crux.push_back(&o);
        if (o.Script == "cond_item (Crux of Ages) ; quest 56 1") door.push_back(&o);
    }
    ASSERT_EQ(crux.size(), 1u);
    ASSERT_FALSE(door.empty());
    EXPECT_EQ(l1->map.Cells[crux[0]->Tile].Tile_Code, 3);
    EXPECT_TRUE(Used_From(*l1, crux[0]->Tile, CITADEL_ARRIVAL));
    Shipped shut = *l1;
    for (const MapObject* d : door) {
        EXPECT_EQ(l1->map.Cells[d->Tile].Tile_Code, 14);
        shut.map.Cells[d->Tile].Barrier = 1;
    }
    EXPECT_FALSE(Used_From(shut, crux[0]->Tile, CITADEL_ARRIVAL)) << "a way round the vault door's trigger";
    int guards = 0;
    for (const CreatureRecord& c : l1->creatures)
        guards += c.ID < 51 && std::abs(c.X - crux[0]->Tile % 100) < 8 && std::abs(c.Y - crux[0]->Tile / 100) < 16;
    EXPECT_GE(guards, 2);

    int tables = 0;
    for (const MapObject& o : l1->map.Objects)
        if (o.Script == "book 46") {
            ++tables;
            EXPECT_EQ(l1->map.Cells[o.Tile].Tile_Code, 10);
            EXPECT_TRUE(Used_From(*l1, o.Tile, CITADEL_ARRIVAL));
        }
    EXPECT_EQ(tables, 1);
}

TEST_F(CitadelMaps, TheIdolsAreBreakableWithAFriendlyWitnessInTheirHall) {
    std::vector<const CreatureRecord*> witnesses;
    for (const CreatureRecord& c : l2->creatures)
        if (c.ID == 84) witnesses.push_back(&c);
    ASSERT_FALSE(witnesses.empty());
    const std::set<int> hall = Reachable(*l2, 8153);
    for (int idol : {2066, 2671, 3674}) {
        SCOPED_TRACE(idol);
        const MapObject* rec = l2->Record(idol);
        ASSERT_NE(rec, nullptr);
        EXPECT_GT(rec->Condition, 0);
        EXPECT_NE(l2->map.Cells[idol].Obj, 0);
        EXPECT_TRUE(Used_From(*l2, idol, 8153));
        // The witness stands in the idols' hall, within a screen's reach of each of them.
        const bool seen = std::any_of(witnesses.begin(), witnesses.end(), [&](const CreatureRecord* w) {
            return hall.count(w->X + 100 * w->Y) && std::abs(w->X - idol % 100) <= 10 &&
                   std::abs(w->Y - idol / 100) <= 20;
        });
        EXPECT_TRUE(seen);
    }
}

TEST_F(CitadelMaps, GoblinsHoldTheHallsAndKeepAwayFromTheArrivals) {
    std::set<int> kinds;
    for (const CreatureRecord& c : l1->creatures) {
        kinds.insert(c.ID);
        EXPECT_NE(c.ID, 17);
        EXPECT_NE(c.ID, 23);
    }
    EXPECT_TRUE(kinds.count(9) && kinds.count(10) && kinds.count(19));
    for (const auto& [map, arrival] : {std::pair{l1.get(), CITADEL_ARRIVAL}, std::pair{l1.get(), 5739},
                                       std::pair{l2.get(), 8153}, std::pair{l2.get(), 3353}})
        for (const CreatureRecord& c : map->creatures)
            EXPECT_FALSE(c.ID < 51 && std::abs(c.X - arrival % 100) < 4 && std::abs(c.Y - arrival / 100) < 8)
                << "kind " << c.ID << " beside " << arrival;
}

} // namespace

namespace {

// Crakamir's two maps and the dune track of Vela that leads to them: the places the rules and
// the story fix there, from the shipped files.
class CrakamirMaps : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        m22 = std::make_unique<Shipped>(Load("22"));
        m52 = std::make_unique<Shipped>(Load("52"));
        m51 = std::make_unique<Shipped>(Load("51"));
    }
    static void TearDownTestSuite() {
        m22.reset();
        m52.reset();
        m51.reset();
    }
    static const MapObject* Scripted(const Shipped& s, const std::string& script) {
        for (const MapObject& o : s.map.Objects)
            if (o.Script == script) return &o;
        return nullptr;
    }
    static bool Holds(const MapObject& o, const std::string& item) {
        return std::any_of(o.Item.begin(), o.Item.end(), [&](const auto& i) { return i && i->Description == item; });
    }
    // Whether the object on `tile` can be used from a cell of `reach`.
    static bool Usable_From(const std::set<int>& reach, int tile) {
        const auto around = Neighbours(tile);
        return std::any_of(around.begin(), around.end(), [&](int n) { return reach.count(n) > 0; });
    }
    static inline std::unique_ptr<Shipped> m22, m52, m51;
};

TEST_F(CrakamirMaps, TheEdgesFromVelaToTheNorthernSandsOpenOnColumnsFortySixToFiftyFour) {
    EXPECT_EQ(m22->map.Header.Border_Map_North, "52");
    EXPECT_EQ(m52->map.Header.Border_Map_South, "22");
    EXPECT_EQ(m52->map.Header.Border_Map_North, "51");
    EXPECT_EQ(m51->map.Header.Border_Map_South, "52");
    EXPECT_TRUE(m51->map.Header.Border_Map_North.empty());
    for (const Shipped* s : {m52.get(), m51.get()}) {
        EXPECT_EQ(s->map.Header.AtmosSound, "atmos_desert.wav");
        EXPECT_TRUE(s->map.Header.Border_Map_East.empty());
        EXPECT_TRUE(s->map.Header.Border_Map_West.empty());
    }
    // Each side's band and the rows its neighbour's walkers land on, both sides of the span.
    const struct {
        const Shipped* map;
        std::vector<int> rows;
    } bands[] = {
        {m22.get(), {0, 1, 2, 3, 5, 6}},
        {m52.get(), {0, 1, 2, 3, 5, 6, 194, 195, 197, 198, 199}},
        {m51.get(), {194, 195, 197, 198, 199}},
    };
    for (const auto& b : bands)
        for (int row : b.rows)
            for (int column = 0; column < 100; ++column)
                EXPECT_EQ(b.map->map.Cells[column + 100 * row].Barrier == 0, column >= 46 && column <= 54)
                    << b.map->map.Header.Map_Filename << " (" << column << ", " << row << ")";
    for (int row : {0, 1, 2, 3}) EXPECT_NE(m51->map.Cells[50 + 100 * row].Barrier, 0) << row;
    // The track runs from Vela's plaza to the edge; the gate road crosses "52" edge to edge.
    EXPECT_TRUE(Reachable(*m22, 13484).count(50 + 100 * 2));
    EXPECT_TRUE(Reachable(*m52, 50 + 100 * 195).count(50 + 100 * 2));
    EXPECT_TRUE(Reachable(*m51, 50 + 100 * 195).count(50 + 100 * 30));
}

TEST_F(CrakamirMaps, TheFixedPlacesOfTheSouthernGate) {
    const std::set<int> reach = Reachable(*m52, 50 + 100 * 195);
    // The teleport arrival and its neighbours are free ground, and the teleporter is the
    // goblin door to the Northern Sands.
    EXPECT_TRUE(reach.count(7018));
    for (int t : Neighbours(7018)) EXPECT_TRUE(m52->Free(t) && m52->map.Cells[t].Tile_Code == 0) << t;
    EXPECT_TRUE(m52->Free(7018));
    const MapObject* door =
        Scripted(*m52, "screen_fade_out ; map_port 51 ; move_player 16080 ; screen_fade_in ; areacheck");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(m52->map.Cells[door->Tile].Tile_Code, 10);
    EXPECT_TRUE(Usable_From(reach, door->Tile));
    // Whistling Cave is entered by its mouth and left by its way out, each landing beside the other.
    std::vector<const MapObject*> portals;
    for (const MapObject& o : m52->map.Objects)
        if (m52->map.Cells[o.Tile].Tile_Code == 6) portals.push_back(&o);
    ASSERT_EQ(portals.size(), 2u);
    for (const MapObject* p : portals) {
        EXPECT_EQ(p->Description, "52");
        const int arrival = std::stoi(p->Description2);
        const MapObject* other = portals[0] == p ? portals[1] : portals[0];
        const auto around = Neighbours(other->Tile);
        EXPECT_NE(std::find(around.begin(), around.end(), arrival), around.end()) << arrival;
        EXPECT_TRUE(m52->Free(arrival));
    }
    const std::set<int> cave = Reachable(*m52, std::stoi(portals[0]->Description2));
    const std::set<int> outside = Reachable(*m52, std::stoi(portals[1]->Description2));
    EXPECT_NE(cave.count(50 + 100 * 195) > 0, outside.count(50 + 100 * 195) > 0) << "the cave is an interior";
    const std::set<int>& in_cave = cave.count(50 + 100 * 195) ? outside : cave;
    // Gruzz in the cave, the egg in its nest, the letter in the wreck.
    int gruzz = 0;
    for (const CreatureRecord& c : m52->creatures) {
        if (c.ID == 96) {
            ++gruzz;
            EXPECT_TRUE(in_cave.count(c.X + 100 * c.Y));
        }
        EXPECT_TRUE(c.ID < 51 || c.ID == 96) << c.ID;
        EXPECT_EQ(m52->map.Cells[c.X + 100 * c.Y].Barrier, 0) << "kind " << c.ID << " stands in a rock";
        EXPECT_NE(c.ID, 17);
        EXPECT_NE(c.ID, 23);
        EXPECT_FALSE(c.ID < 51 && std::abs(c.X - 18) < 9 && std::abs(c.Y - 70) < 25) << "no monster by the arrival";
    }
    EXPECT_EQ(gruzz, 1);
    int eggs = 0, letters = 0;
    for (const MapObject& o : m52->map.Objects) {
        if (Holds(o, "Easter Egg")) {
            ++eggs;
            EXPECT_TRUE(Usable_From(in_cave, o.Tile));
        }
        if (Holds(o, "Caravan Letter")) {
            ++letters;
            EXPECT_TRUE(Usable_From(reach, o.Tile));
        }
    }
    EXPECT_EQ(eggs, 1);
    EXPECT_EQ(letters, 1);
}

TEST_F(CrakamirMaps, TheFixedPlacesOfTheNorthernSands) {
    const std::set<int> reach = Reachable(*m51, 50 + 100 * 195);
    // The Citadel's gate: the portal on 1450, its portcullis the one way to it, the
    // keyhole stone that raises it, the arrival back free before it.
    const MapObject* gate = m51->Record(1450);
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->Description, "goblin_cit_l1");
    EXPECT_EQ(gate->Description2, "18550");
    EXPECT_EQ(m51->map.Cells[1450].Tile_Code, TCODE_PORTAL);
    EXPECT_NE(m51->map.Cells[1450].Barrier, 0);
    EXPECT_TRUE(Lowered_Portcullis(m51->map.Cells[1650].Obj));
    for (int n : Neighbours(1450))
        EXPECT_EQ(m51->map.Cells[n].Barrier == 0 || n == 1650, n == 1650) << n << " leads round the portcullis";
    EXPECT_TRUE(m51->Free(1850));
    EXPECT_TRUE(reach.count(1850));
    EXPECT_FALSE(reach.count(1650));
    EXPECT_TRUE(Reachable(*m51, 1850, true).count(1650));
    const struct {
        const char* what;
        std::string script;
        const char* item;
        int code;
    } places[] = {
        {"the keyhole stone", "cond_special 4 ; toggle_port 1650", "", 10},
        {"the obelisk", "cond_special 13", "", 10},
        {"the buried chest", "quest 9 9", "Blue Goblin Key", 3},
        {"the oasis spring", "cond_quest 73 0 ; quest 73 2 ; give_item (Purest Water)", "", 10},
        {"Gramuk's chest", "unlocked_with (Silver Key) ; cond_quest 87 2 ; no_crime", "Red Goblin Key", 3},
        {"the goblin teleporter", "screen_fade_out ; map_port 52 ; move_player 7018 ; screen_fade_in ; areacheck", "",
         10},
    };
    for (const auto& p : places) {
        SCOPED_TRACE(p.what);
        const MapObject* o = Scripted(*m51, p.script);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(m51->map.Cells[o->Tile].Tile_Code, p.code);
        EXPECT_TRUE(Usable_From(reach, o->Tile));
        EXPECT_TRUE(!*p.item || Holds(*o, p.item));
    }
    EXPECT_GT(Scripted(*m51, "unlocked_with (Silver Key) ; cond_quest 87 2 ; no_crime")->Lock, 0);
    // The curse: the obelisk beside its fire centre, the three cells of the hackers free.
    const MapObject* obelisk = Scripted(*m51, "cond_special 13");
    const auto beside = Neighbours(4235);
    EXPECT_NE(std::find(beside.begin(), beside.end(), obelisk->Tile), beside.end());
    for (int t : {4235, 3732, 3837, 5139}) {
        EXPECT_TRUE(m51->Free(t)) << t;
        EXPECT_TRUE(reach.count(t)) << t;
    }
    EXPECT_GT(Scripted(*m51, "quest 9 9")->Tile / 100, obelisk->Tile / 100) << "the prize lies south of the obelisk";
    EXPECT_TRUE(m51->Free(16080));
    EXPECT_TRUE(Usable_From(
        {16080},
        Scripted(*m51, "screen_fade_out ; map_port 52 ; move_player 7018 ; screen_fade_in ; areacheck")->Tile));
    // Gramuk is the one person here, with no script of his own.
    int gramuk = 0;
    for (const CreatureRecord& c : m51->creatures) {
        EXPECT_TRUE(c.ID < 51 || c.ID == 87) << c.ID;
        EXPECT_EQ(m51->map.Cells[c.X + 100 * c.Y].Barrier, 0) << "kind " << c.ID << " stands in a rock";
        EXPECT_NE(c.ID, 17);
        EXPECT_NE(c.ID, 23);
        if (c.ID == 87) {
            ++gramuk;
            EXPECT_TRUE(c.Script.empty());
        }
    }
    EXPECT_EQ(gramuk, 1);
}

} // namespace
