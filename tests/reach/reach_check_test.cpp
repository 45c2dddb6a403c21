// The reachability check on the shipped world, and on copies of it broken one way each:
// every break fails the check with its file and line. Lines are found in the sources
// here, independently of the check's own reading of them.
#include "tools/reach/reach.h"

#include "tools/reach/claims.h"
#include "tools/reach/fixpoint.h"

#include "items/item.h"
#include "tools/common/records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace qv::reach {
namespace {

const std::string SOURCE = QV_SOURCE_DIR;

const World& Shipped() {
    static const World world = [] {
        std::vector<std::string> errors;
        World w = Load_World({SOURCE, QV_GAME_DIR, std::string(QV_BINARY_DIR) + "/content"}, errors);
        EXPECT_TRUE(errors.empty()) << errors.front();
        return w;
    }();
    return world;
}

const Rules& ShippedRules() {
    static const Rules rules = [] {
        std::vector<std::string> errors;
        Rules r = Load_Rules(SOURCE + "/tools/reach", "tools/reach", errors);
        EXPECT_TRUE(errors.empty());
        return r;
    }();
    return rules;
}

std::string GapText() {
    std::string text;
    EXPECT_TRUE(tools::ReadTextFile(SOURCE + "/tools/reach/expected_gaps.txt", text));
    return text;
}

std::vector<std::string> Failures(const World& world, const std::string& gap_text = GapText()) {
    std::vector<std::string> errors;
    const auto gaps = Read_Gaps(gap_text, "tools/reach/expected_gaps.txt", errors);
    EXPECT_TRUE(errors.empty());
    return Check(world, ShippedRules(), gaps).failures;
}

// The line of a source file that first holds `needle`, counted from 1.
int LineOf(const std::string& file, const std::string& needle) {
    std::string text;
    EXPECT_TRUE(tools::ReadTextFile(SOURCE + "/" + file, text)) << file;
    const auto lines = tools::TextLines(text);
    for (std::size_t n = 0; n < lines.size(); ++n)
        if (lines[n].find(needle) != std::string::npos) return static_cast<int>(n + 1);
    ADD_FAILURE() << file << " holds no " << needle;
    return 0;
}

// The <object> line of the record or creature on a tile, by its point in Tiled's pixels.
int ObjectLine(const std::string& stem, int tile) {
    const int c = tile % 100, r = tile / 100;
    const int x = 52 * c + 26 + (r % 2 ? 26 : 0), y = 13 * r + 13;
    return LineOf("content/maps/" + stem + ".tmx", "x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\"");
}

// The CSV line of a row of the Barrier layer: the layer, its <data>, then one line a row.
int CellLine(const std::string& stem, int tile) {
    return LineOf("content/maps/" + stem + ".tmx", "name=\"Barrier\"") + 2 + tile / 100;
}

MapObject& Object(World& w, const std::string& stem, int tile) {
    for (MapObject& o : w.maps.at(stem).file.Objects)
        if (o.Tile == tile) return o;
    throw std::runtime_error("no record on " + stem + " " + std::to_string(tile));
}

void Slot(MapObject& o, int slot, const std::string& name) {
    o.Item[static_cast<std::size_t>(slot)] = std::make_shared<TItem>();
    o.Item[static_cast<std::size_t>(slot)]->Description = name;
}

TEST(ReachCheck, ShippedWorldHoldsWithOnlyItsListedGaps) {
    const auto failures = Failures(Shipped());
    EXPECT_TRUE(failures.empty()) << failures.front();
}

TEST(ReachCheck, FixpointOfTheShippedWorldReachesWhatItsMapsPromise) {
    const Facts f = Run_Fixpoint(Shipped());
    // 34 through the pass off 35's west edge, 44 off 34's west edge, the basement through the
    // stair in Leurik's home, 14 off 35's south edge and 32 off 14's east edge (the check
    // itself asks for every map).
    for (const char* stem : {"25_basement", "34", "35", "44", "14", "32"}) {
        EXPECT_TRUE(f.maps.count(stem)) << stem;
    }
    // The Hive's queen drops her stinger, her brood's egg sacs hold the larvae, Elderhollow's
    // cellar the bar; Lilith asks for the stinger and Oolaseph for the water.
    EXPECT_TRUE(f.Has("Hive Queen's Stinger"));
    EXPECT_TRUE(f.Has("Hive Larvae"));
    EXPECT_TRUE(f.Has("Bar of Mithril"));
    EXPECT_TRUE(f.Has("Bradon's Wedding Band"));
    EXPECT_TRUE(f.Quest(7, 1));
    EXPECT_TRUE(f.Quest(25, 1));
    // The start cell's trigger gives quest 1; the Woodcutter's Journal gives 23, whose text
    // gives the pin of chest 6958, which finishes it.
    EXPECT_TRUE(f.Quest(1, 1));
    EXPECT_TRUE(f.Quest(23, 1));
    EXPECT_TRUE(f.Quest(23, 9));
    EXPECT_TRUE(f.Has("Thornwood Blade"));
    // Four salamanders of the basement count quest 68 up to 4, and no further.
    EXPECT_TRUE(f.Quest(68, 4));
    EXPECT_FALSE(f.Quest(68, 5));
    // The chest of the class items, and Porter's stock through his tree.
    EXPECT_TRUE(f.Has("Scroll of Fire Dart"));
    EXPECT_TRUE(f.merchants.count("porter"));
    EXPECT_TRUE(f.Has("Map of Divezuduv"));
    // The crypt's key comes from the warden or from Leurik, and its lock yields to a pick.
    EXPECT_TRUE(f.Has("Crypt Key"));
    EXPECT_TRUE(f.Walked("35", 8186));
    // Below it the casket holds the amulet; Grimmhold's flooded halls give quest 6, and the
    // water gate on the maintenance level (its door opened by the locker's Iron Key or a pick)
    // finishes it and raises the sluices of the pass.
    EXPECT_TRUE(f.Has("Strange Amulet"));
    EXPECT_TRUE(f.Quest(6, 1));
    EXPECT_TRUE(f.Quest(6, 9));
    EXPECT_TRUE(f.Has("Krista's Locket"));
    EXPECT_TRUE(f.Has("Easter Egg"));
}

struct Break {
    const char* name;
    std::function<void(World&)> change;
    std::function<std::string()> failure; // the whole line the check must give
    std::string extra_gaps = "";
    std::size_t count = 1; // of all the failures
};

TEST(ReachCheck, EachBrokenWorldFailsWithItsFileAndLine) {
    const std::string gaps = GapText();
    const int gap_lines = static_cast<int>(tools::TextLines(gaps).size());
    const std::vector<Break> breaks = {
        {"a map reached only from itself",
         [](World& w) {
             WorldMap island = w.maps.at("25_basement");
             island.stem = island.file.Header.Map_Filename = "island";
             island.source = {"content/maps/island.tmx", 2};
             for (MapObject& o : island.file.Objects)
                 if (o.Description == "35") {
                     o.Description = "island";
                     o.Description2 = "9742";
                 }
             w.maps["island"] = island;
         },
         [] { return std::string("content/maps/island.tmx:2: map island is not reached"); }},
        {"an edge cell whose arrival is a wall",
         [](World& w) { w.maps.at("34").file.Cells[Tile_Of(98, 24)].Barrier = 1; },
         [] {
             return "content/maps/35.tmx:" + std::to_string(CellLine("35", 2400)) +
                    ": map 35 edge cell 2400 has no walkable arrival on 34 (arrival 2498)";
         },
         "", 2}, // the west band is two columns wide: 2401 lands there too
        {"a key no container holds", [](World& w) { Object(w, "35", 3958).Script = "unlocked_with (Bone Key)"; },
         [] {
             return "content/maps/35.tmx:" + std::to_string(ObjectLine("35", 3958)) +
                    ": key Bone Key of 35 3958 comes to hand nowhere";
         }},
        {"a quest whose 9 no script sets",
         [](World& w) {
             w.quest_texts[99] = "Find what was lost.";
             w.quest_place[99] = {"shell/name_tables.cpp", 500};
             Object(w, "35", 17532).Script += " ; quest 99 1";
         },
         [] { return std::string("shell/name_tables.cpp:500: quest 99 never reaches 9"); }},
        {"a fourth Easter Egg", // eggs in the mossy chest of "35" until the world holds four
         [](World& w) {
             int eggs = 0;
             for (const auto& [stem, m] : w.maps)
                 for (const MapObject& o : m.file.Objects)
                     for (const auto& item : o.Item) eggs += item && item->Description == "Easter Egg";
             for (int s = 0; eggs < 4; ++s, ++eggs) Slot(Object(w, "35", 15020), s, "Easter Egg");
         },
         [] { // the fourth found is the one of the last map in stem order: Whistling Cave's nest
             return "content/maps/52.tmx:" + std::to_string(ObjectLine("52", 3214)) +
                    ": item Easter Egg: more than three in the world (4 placed)";
         }},
        {"a goblin key in a merchant's stock",
         [](World& w) { w.merchants.at("porter").stock.push_back("Red Goblin Key"); },
         [] {
             return "dialogue/merchant_table.cpp:" +
                    std::to_string(LineOf("dialogue/merchant_table.cpp", "{\"porter\",")) +
                    ": item Red Goblin Key is sold by porter";
         }},
        {"a gated passage made a code-6 portal", [](World& w) { Object(w, "35", 2270).Script = "cond_quest 26 2"; },
         [] {
             return "content/maps/35.tmx:" + std::to_string(ObjectLine("35", 2270)) +
                    ": portal 35 2270 is gated by its script, but a code-6 portal always travels (make it a usable "
                    "object whose script travels)";
         }},
        {"a tree response naming a missing item",
         [](World& w) {
             for (TreeBranch& b : w.trees.at(64))
                 if (b.branch.BRANCH_ID == 2) b.branch.Script += " ; give_item (Porter's Lost Ring)";
         },
         [] {
             return "content/dialogue/64.txt:" + std::to_string(LineOf("content/dialogue/64.txt", "branch 2 ")) +
                    ": name: \"give_item\": no item is named \"Porter's Lost Ring\"";
         }},
        {"a fixed tile moved by one cell",
         [](World& w) {
             WorldMap& m = w.maps.at("35");
             Object(w, "35", 17332).Tile = 17333;
             std::swap(m.file.Cells[17332], m.file.Cells[17333]);
         },
         [] {
             return "content/maps/35.tmx:" + std::to_string(CellLine("35", 17332)) +
                    ": fixed tile 35 17332 chest (no object record)";
         }},
        {"a neighbour that does not lead back", [](World& w) { w.maps.at("34").file.Header.Border_Map_East.clear(); },
         [] {
             return "content/maps/35.tmx:" + std::to_string(LineOf("content/maps/35.tmx", "\"Border_Map_West\"")) +
                    ": map 35 has 34 to the west, but 34 does not lead back (its header names \"\")";
         }},
        {"a portal to a map that is not shipped", [](World& w) { Object(w, "35", 2270).Description = "35_cellar"; },
         [] {
             return "content/maps/35.tmx:" + std::to_string(ObjectLine("35", 2270)) +
                    ": portal 35 2270 leads to 35_cellar, which is not shipped";
         },
         "", 2}, // and the basement below it is reached no more
        {"a toll answer whose threat is empty",
         [](World& w) {
             TreeBranch pay;
             pay.branch.Script = "cond_special 2";
             pay.place = {"content/dialogue/59.txt", 9};
             w.trees[59] = {pay};
         },
         [] {
             return std::string("content/dialogue/59.txt:9: the toll's answer turns nobody hostile before event 2 "
                                "(\"npc_disp_change 59 2 ; npc_disp_change 78 2\" must come first)");
         }},
        {"an expected gap that is already closed", [](World&) {},
         [gap_lines] {
             return "tools/reach/expected_gaps.txt:" + std::to_string(gap_lines + 2) +
                    ": map 34 is not reached (this gap is closed: strike it from the list)";
         },
         "[34] Eastern Tangletree\nmap 34 is not reached\n"},
    };
    for (const Break& b : breaks) {
        World world = Shipped();
        b.change(world);
        const auto failures = Failures(world, gaps + b.extra_gaps);
        const std::string want = b.failure();
        std::string got;
        for (const std::string& f : failures) got += "\n  " + f;
        EXPECT_NE(std::find(failures.begin(), failures.end(), want), failures.end())
            << b.name << ": wanted\n  " << want << "\ngot" << got;
        // One break, one failure: nothing else the world promised is lost on the way.
        EXPECT_EQ(failures.size(), b.count) << b.name << got;
    }
}

// The lack is a failure of its own: the world one egg short, its nest on "52" emptied.
TEST(ReachCheck, AWorldAnEggShortNamesTheLack) {
    World world = Shipped();
    int emptied = 0;
    for (auto& item : Object(world, "52", 3214).Item)
        if (item && item->Description == "Easter Egg") {
            item = nullptr;
            ++emptied;
        }
    ASSERT_EQ(emptied, 1);
    const auto failures = Failures(world);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("item Easter Egg: fewer than three in the world (2 placed)"), std::string::npos)
        << failures[0];
}

TEST(ReachCheck, EdgeArrivalsKeepTheRowParityAndTheBandsOfTheGame) {
    const struct {
        int column, row;
        Side side;
        int arrival;
    } cases[] = {
        {10, 3, Side::North, 19510}, {10, 2, Side::North, 19410}, {10, 4, Side::North, -1},
        {10, 197, Side::South, 510}, {10, 198, Side::South, 610}, {10, 196, Side::South, -1},
        {0, 50, Side::West, 5098},   {1, 51, Side::West, 5198},   {2, 50, Side::West, -1},
        {99, 50, Side::East, 5002},  {98, 50, Side::East, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Edge_Arrival(Tile_Of(c.column, c.row), c.side), c.arrival) << c.column << "," << c.row;
}

TEST(ReachCheck, AGapListRefusesAGapOutsideAGroup) {
    std::vector<std::string> errors;
    const auto gaps =
        Read_Gaps("# list\nmap 14 is not reached\n[14] Bordertown\nquest 45 never becomes 1\n[]\n", "gaps.txt", errors);
    ASSERT_EQ(gaps.size(), 1u);
    EXPECT_EQ(gaps[0].closed_by, "14");
    EXPECT_EQ(gaps[0].where.Text(), "gaps.txt:4");
    EXPECT_EQ(errors, (std::vector<std::string>{"gaps.txt:2: a gap stands in the group of the map that closes it",
                                                "gaps.txt:5: a group is [MAP] and a name"}));
}

} // namespace
} // namespace qv::reach

namespace qv::reach {
namespace {

// The claims of one changed world that its fixpoint does not move: the shipped world's
// fixpoint serves them all, run once.
std::vector<std::string> Claims_Of(const World& changed) {
    static const Facts facts = Run_Fixpoint(Shipped());
    std::vector<std::string> out;
    for (const Finding& f : Check_World(changed, facts, ShippedRules())) out.push_back(f.Text());
    return out;
}

bool Holds(const std::vector<std::string>& claims, const std::string& want) {
    return std::find(claims.begin(), claims.end(), want) != claims.end();
}

TEST(ReachCheck, EveryWordThatWaitsOnAConditionGatesACodeSixPortal) {
    const std::string want = "content/maps/35.tmx:" + std::to_string(ObjectLine("35", 2270)) +
                             ": portal 35 2270 is gated by its script, but a code-6 portal always travels (make it a "
                             "usable object whose script travels)";
    const struct {
        const char* script;
        bool gated;
    } rows[] = {
        {"cond_quest 26 2", true},
        {"cond_not_quest 26 9", true},
        {"cond_item (Crypt Key)", true},
        {"cond_gold 10", true},
        {"cond_health 5", true},
        {"cond_mana 5", true},
        {"cond_special 1", true},
        {"cond_spot 5", true},
        {"cond_state 1", true},
        {"cond_detected", true},
        {"condition 26 2", true},
        {"remove_item (Crypt Key)", true},
        // What only travels or tells, and words that hold "cond" elsewhere than at their head.
        {"", false},
        {"message(A second condition awaits.) ; sound (trap_click)", false},
        {"give_item (Crypt Key)", false},
    };
    World world = Shipped();
    for (const auto& row : rows) {
        Object(world, "35", 2270).Script = row.script;
        EXPECT_EQ(Holds(Claims_Of(world), want), row.gated) << "\"" << row.script << "\"";
    }
}

// What the world needs kept is refused by every merchant and, where only an event counts
// it, refused when dropped; the shipped sheet holds both, and each change of it is named.
TEST(ReachCheck, WhatTheWorldNeedsCanBeNeitherSoldNorDropped) {
    const auto shipped = Claims_Of(Shipped());
    for (const std::string& c : shipped)
        EXPECT_TRUE(c.find("can be sold") == std::string::npos && c.find("can be dropped") == std::string::npos) << c;
    const std::string sheet = "content/embedded/master_item_sheet.csv:";
    auto line = [&](const char* name) { return std::to_string(LineOf(sheet.substr(0, sheet.size() - 1), name)); };
    const struct {
        const char* item;
        int value, category;
        std::string want;
    } rows[] = {
        {"Easter Egg", 10, IC_QUEST,
         sheet + line("\"Easter Egg\"") +
             ": item Easter Egg can be sold (Value 10, not 0; needed by an event's count)"},
        {"Easter Egg", 0, IC_MISC,
         sheet + line("\"Easter Egg\"") + ": item Easter Egg can be dropped (category 18, not 25)"},
        {"Hive Larvae", 0, IC_MISC,
         sheet + line("\"Hive Larvae\"") + ": item Hive Larvae can be dropped (category 18, not 25)"},
        {"Red Goblin Key", 0, IC_KEY,
         sheet + line("\"Red Goblin Key\"") + ": item Red Goblin Key can be dropped (category 26, not 25)"},
        // An answer's hand-in and a door's key: sold, they are gone at the merchant's restock.
        {"Bradon's Wedding Band", 60, IC_RING,
         sheet + line("\"Bradon's Wedding Band\"") +
             ": item Bradon's Wedding Band can be sold (Value 60, not 0; "
             "needed at content/dialogue/95.txt:" +
             std::to_string(LineOf("content/dialogue/95.txt", "item Bradon's Wedding Band") - 2) + ")"},
    };
    World world = Shipped();
    for (const auto& row : rows) {
        SheetItem& item = world.items.at(row.item);
        const SheetItem shipped_item = item;
        item.value = row.value;
        item.category = row.category;
        const auto claims = Claims_Of(world);
        item = shipped_item;
        std::string got;
        for (const std::string& c : claims)
            if (c.find("can be") != std::string::npos) got += "\n  " + c;
        EXPECT_TRUE(Holds(claims, row.want)) << row.item << ": wanted\n  " << row.want << "\ngot" << got;
    }
}

} // namespace
} // namespace qv::reach
