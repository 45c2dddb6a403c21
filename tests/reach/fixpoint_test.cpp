// The fixpoint on a small world built here: two rooms of map "35" with a door between them,
// and the keys, picks, pins, gates and travel scripts that open the way, one at a time; and
// the claims of the Citadel's chapter on such worlds: the four goblin keys, the Dirachnid's
// end of its map, the one Crux of Ages.
#include "tools/reach/claims.h"
#include "tools/reach/fixpoint.h"

#include "items/item.h"
#include "persistence/formats/tile_codes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace qv::reach {
namespace {

// Builds tiny worlds in memory, runs the fixpoint on them and checks which tiles, quests, events
// and findings come out. Walls makes a solid map, Room carves floor into it, and Record and its
// helpers put things on tiles; Rooms joins these into map "35" and hands it to a callback that
// changes one detail. A tile number is row * 100 + column, so START is 1515, DOOR 1521 and BEYOND
// 1525. The claims tests pass the same world and its facts on to Check_World.
constexpr int START = Tile_Of(15, 15);
constexpr int DOOR = Tile_Of(21, 15);   // in the wall column 21 between the rooms
constexpr int BEYOND = Tile_Of(25, 15); // in the second room
constexpr int CHEST = Tile_Of(12, 12);
constexpr int LEVER = Tile_Of(12, 16);
constexpr int TRIGGER = Tile_Of(15, 17);

// Both corners are included. Only the barrier is cleared, so cells outside the rectangle keep the
// wall that Walls gave them.
void Room(WorldMap& m, int c0, int r0, int c1, int r1) {
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) m.file.Cells[Tile_Of(c, r)].Barrier = 0;
}

// The start is split back into column and row: 1515 gives X 15 and Y 15. No floor exists yet, so
// the caller must carve a room round the start.
WorldMap Walls(const std::string& stem, int start) {
    WorldMap m;
    m.stem = m.file.Header.Map_Filename = stem;
    m.file.Header.Start_X = start % 100;
    m.file.Header.Start_Y = start / 100;
    m.file.Cells.assign(MAP_FILE_CELLS, MapCell{});
    for (MapCell& c : m.file.Cells) c.Barrier = 1;
    // One source line for each cell, so this must stay as long as Cells.
    m.cell_line.assign(MAP_FILE_CELLS, 0);
    return m;
}

// Writes the tile code into the cell and adds the object with its source line, keeping Objects and
// object_line the same length. The returned reference points into the vector: a later Record on
// the same map may reallocate it, so finish with one object before adding the next.
MapObject& Record(WorldMap& m, int tile, int code) {
    m.file.Cells[tile].Tile_Code = static_cast<std::uint8_t>(code);
    MapObject o;
    o.Tile = tile;
    m.file.Objects.push_back(o);
    m.object_line.push_back(0);
    return m.file.Objects.back();
}

// Fills slot 0 only, replacing what was there. The item is known by its Description alone.
void Holds(MapObject& o, const std::string& item) {
    o.Item[0] = std::make_shared<TItem>();
    o.Item[0]->Description = item;
}

// Lock 99 marks the lock as a slider, and Value then holds its pin. The cast keeps eight bits, so
// a pin must be at most 255.
void Slider(MapObject& door, int pin) {
    door.Lock = 99;
    door.Value = static_cast<std::uint8_t>(pin);
}

// A slider door the "Brass Key" opens (its pin is no 0, which a cancelled slider opens).
void Keyed(MapObject& door) {
    // No quest text in these tests tells 77, which leaves the key as the only way through.
    Slider(door, 77);
    door.Script = "unlocked_with (Brass Key)";
}

// Quest 90 with the text, given by a trigger in the first room.
void Journal(World& w, const std::string& text) {
    // The text alone tells nothing until the quest is given, so the trigger stands where the
    // player can walk to it without passing the door.
    w.quest_texts[90] = text;
    Record(w.maps["35"], TRIGGER, TCODE_FLOOR_TRIGGER).Script = "quest 90 1";
}

// Map 35: the first room (the start), the wall with its door, the second room.
World Rooms(std::function<void(World&, MapObject& door)> change) {
    World w;
    WorldMap m = Walls("35", START);
    // The two rooms leave column 21 uncarved. The door's own cell keeps its barrier too, so the
    // way through depends on the door record, or on a script that opens the cell.
    Room(m, 10, 10, 20, 20);
    Room(m, 22, 10, 30, 20);
    MapObject& door = Record(m, DOOR, TCODE_DOOR);
    door.State = 1;
    w.maps["35"] = m;
    // The map was copied into the world above, so the callback must get the door of that copy;
    // changing the local one would have no effect.
    change(w, w.maps["35"].file.Objects.back());
    return w;
}

// Each row changes the same two rooms in one way and says whether the far room can then be walked.
TEST(ReachFixpoint, ADoorOpensOnlyForTheKeyPickOrPinThatComesToHand) {
    const struct {
        const char* name;
        std::function<void(World&, MapObject&)> change;
        bool beyond;
    } cases[] = {
        {"an unlocked door", [](World&, MapObject&) {}, true},
        {"a lock and no pick", [](World&, MapObject& d) { d.Lock = 50; }, false},
        {"a lock and a pick in a chest",
         [](World& w, MapObject& d) {
             d.Lock = 50;
             Holds(Record(w.maps["35"], CHEST, TCODE_CHEST), "Lock Pick");
         },
         true},
        {"a lock and a pick in a locked chest",
         [](World& w, MapObject& d) {
             d.Lock = 50;
             MapObject& chest = Record(w.maps["35"], CHEST, TCODE_CHEST);
             // The only pick lies in a chest that itself needs a pick, so neither lock can yield
             // first.
             chest.Lock = 40;
             Holds(chest, "Lock Pick");
         },
         false},
        {"a slider at pin 0, which a cancelled slider opens", [](World&, MapObject& d) { d.Lock = 99; }, true},
        {"a slider without its pin", [](World&, MapObject& d) { Slider(d, 42); }, false},
        {"a slider whose pin a given quest's text tells",
         [](World& w, MapObject& d) {
             // The door is set before Journal adds its record, since that may move the objects and
             // leave `d` dangling.
             Slider(d, 42);
             Journal(w, "The door opens at pin 42.");
         },
         true},
        {"a slider whose pin the journal holds only inside a longer number",
         [](World& w, MapObject& d) {
             Slider(d, 42);
             // The digits 42 do stand inside 142, so a plain substring search would wrongly open
             // the door.
             Journal(w, "The door opens at pin 142.");
         },
         false},
        {"a key in a chest",
         [](World& w, MapObject& d) {
             Keyed(d);
             Holds(Record(w.maps["35"], CHEST, TCODE_CHEST), "Brass Key");
         },
         true},
        {"a key behind the door it opens",
         [](World& w, MapObject& d) {
             Keyed(d);
             Holds(Record(w.maps["35"], BEYOND, TCODE_CHEST), "Brass Key");
         },
         false},
        {"a gate a lever raises",
         [](World& w, MapObject&) {
             // The door record goes, with its source line and its tile code, and leaves a bare
             // wall cell at 1521 for toggle_port to open. Clearing the objects also ends the door
             // reference, which is why the parameter has no name.
             WorldMap& m = w.maps["35"];
             m.file.Objects.clear();
             m.object_line.clear();
             m.file.Cells[DOOR].Tile_Code = 0;
             Record(m, LEVER, 0).Script = "toggle_switch ; toggle_port " + std::to_string(DOOR);
         },
         true},
        {"a gate nobody raises",
         [](World& w, MapObject&) {
             // The same bare wall without the lever, which shows that the lever's script is what
             // opens it.
             WorldMap& m = w.maps["35"];
             m.file.Objects.clear();
             m.object_line.clear();
             m.file.Cells[DOOR].Tile_Code = 0;
         },
         false},
    };
    for (const auto& c : cases) {
        const Facts f = Run_Fixpoint(Rooms(c.change));
        // Without this, a run that walked nowhere would satisfy the rows that expect false.
        EXPECT_TRUE(f.Walked("35", START)) << c.name;
        EXPECT_EQ(f.Walked("35", BEYOND), c.beyond) << c.name;
    }
}

TEST(ReachFixpoint, TravelLandsWhereTheScriptMovesThePlayer) {
    World w = Rooms([](World& w, MapObject&) {
        Record(w.maps["35"], TRIGGER, TCODE_FLOOR_TRIGGER).Script =
            "screen_fade_out ; map_port b ; move_player 1005 ; screen_fade_in";
        // The header's start is 5050, in a room walled off from the landing tile. Only a run that
        // ignored move_player and used the header would walk there.
        WorldMap b = Walls("b", Tile_Of(50, 50));
        Room(b, 3, 8, 8, 12);    // round 1005, where the script puts him
        Room(b, 50, 50, 52, 52); // round the start, never walked to
        w.maps["b"] = b;
    });
    const Facts f = Run_Fixpoint(w);
    EXPECT_TRUE(f.maps.count("b"));
    EXPECT_TRUE(f.Walked("b", 1005));
    // The far corner of the landing room: walking must spread from 1005, not just mark that one
    // tile.
    EXPECT_TRUE(f.Walked("b", Tile_Of(8, 12)));
    EXPECT_FALSE(f.Walked("b", Tile_Of(50, 50)));
}

TEST(ReachFixpoint, AnAnswerFiresOnceItsItemAndQuestTestsCanHold) {
    World w = Rooms([](World& w, MapObject& d) {
        Keyed(d);
        WorldMap& m = w.maps["35"];
        CreatureRecord person;
        // The creature's ID is the key of its tree in w.trees below; the two must agree for its
        // answers to be heard.
        person.ID = 63;
        person.X = 14;
        person.Y = 14;
        m.creatures.push_back(person);
        m.creature_line.push_back(0);
        TreeBranch gives, thanks, never, coin;
        gives.branch.Script = "quest 91 1 ; give_item (Brass Key)";
        thanks.branch.Item_Req = "Brass Key";
        thanks.branch.QuestNum_Req = 91;
        thanks.branch.QuestLev_Req = 1;
        thanks.branch.Script = "remove_item (Brass Key) ; quest 91 9";
        // Quest 91 takes the values 1 and 9 but not 5. A test for "at least 5" would let this
        // answer through at 9, so the requirement has to match exactly.
        never.branch.QuestNum_Req = 91;
        never.branch.QuestLev_Req = 5;
        never.branch.Script = "quest 92 9";
        coin.branch.Item_Req = "Silver Coin";
        coin.branch.Script = "quest 93 9";
        w.trees[63] = {gives, thanks, never, coin};
    });
    const Facts f = Run_Fixpoint(w);
    EXPECT_TRUE(f.persons.count(63));
    EXPECT_TRUE(f.Quest(91, 9));
    EXPECT_FALSE(f.Quest(92, 9)); // its quest test never holds
    EXPECT_FALSE(f.Quest(93, 9)); // nobody gives the coin it asks for
    // The "thanks" answer takes the key away again, yet the door still counts as passable: what
    // once came to hand stays usable.
    EXPECT_TRUE(f.Walked("35", BEYOND));
}

// The keyhole stone raises the Citadel's gate only when all four goblin keys are carried.
TEST(ReachFixpoint, TheKeyholeStonePassesOnlyWithAllFourGoblinKeys) {
    const std::vector<std::string> keys = {"Gold Goblin Key", "Blue Goblin Key", "Green Goblin Key", "Red Goblin Key"};
    // Runs five times: 0 to 3 leave out that key, and 4 matches no index, so all four are placed.
    for (std::size_t missing = 0; missing <= keys.size(); ++missing) {
        const std::string name = missing < keys.size() ? "without the " + keys[missing] : "with all four";
        World w = Rooms([&](World& w, MapObject&) {
            WorldMap& m = w.maps["35"];
            m.file.Objects.clear();
            m.object_line.clear();
            m.file.Cells[DOOR].Tile_Code = 0;
            Record(m, LEVER, 0).Script = "cond_special 4 ; toggle_port " + std::to_string(DOOR);
            MapObject& chest = Record(m, CHEST, TCODE_CHEST);
            for (std::size_t k = 0; k < keys.size(); ++k)
                if (k != missing) {
                    // Key k goes into slot k, so the missing one leaves its slot empty.
                    chest.Item[k] = std::make_shared<TItem>();
                    chest.Item[k]->Description = keys[k];
                }
        });
        const Facts f = Run_Fixpoint(w);
        const bool all = missing == keys.size();
        EXPECT_TRUE(f.events.count(4)) << name; // the stone is reached and used either way
        // No script here names quest 55; its 9 comes from the fixpoint's own handling of special 4
        // when the keys are complete.
        EXPECT_EQ(f.Quest(55, 9), all) << name;
        EXPECT_EQ(f.Walked("35", BEYOND), all) << name;
    }
}

// Map "35" leads by a trigger to a room of map "51", where Gramuk stands with `person`;
// the person gives quest 90 and finishes it. `elsewhere` puts a second giver of both on 35.
World Gramuks_Sands(int person, bool on_51, bool elsewhere) {
    World w = Rooms([](World& w, MapObject& d) {
        d.State = 0;
        Record(w.maps["35"], TRIGGER, TCODE_FLOOR_TRIGGER).Script = "map_port 51 ; move_player 1005";
        WorldMap sands = Walls("51", Tile_Of(5, 10));
        Room(sands, 3, 8, 8, 12);
        w.maps["51"] = sands;
    });
    w.kinds = {{87, "Gramuk"}, {person, "Gruzz"}, {63, "Krista"}};
    w.quest_texts[90] = "Gruzz has a task for you.";
    w.quest_place[90] = {"shell/name_tables.cpp", 90};
    const auto stand = [&](const std::string& stem, int kind, int column, int row) {
        WorldMap& m = w.maps.at(stem);
        CreatureRecord c;
        c.ID = kind;
        c.X = column;
        c.Y = row;
        m.creatures.push_back(c);
        m.creature_line.push_back(40 + static_cast<int>(m.creatures.size()));
        m.source = {"content/maps/" + stem + ".tmx", 2};
    };
    stand("51", 87, 4, 9);
    if (on_51)
        stand("51", person, 6, 11);
    else
        stand("35", person, 13, 13);
    TreeBranch gives, finishes;
    gives.branch.Script = "quest 90 1";
    finishes.branch.QuestNum_Req = 90;
    finishes.branch.QuestLev_Req = 1;
    finishes.branch.Script = "quest 90 9";
    w.trees[person] = {gives, finishes};
    if (elsewhere) {
        stand("35", 63, 14, 14);
        // The same two answers from someone on map 35 let the quest be given and finished without
        // anyone on 51.
        w.trees[63] = {gives, finishes};
    }
    return w;
}

TEST(ReachClaims, TheDirachnidsDeathNamesThePersonOfItsMapWhomAQuestNeeds) {
    const struct {
        const char* name;
        bool on_51, elsewhere;
        std::vector<std::string> want;
    } cases[] = {
        {"the quest's only giver beside Gramuk",
         true,
         false,
         {"content/maps/51.tmx:42: event 20 kills Gruzz (kind 96) on 51, whom quest 90 needs (the Dirachnid's "
          "death kills every creature of its map)"}},
        {"the giver far from Gramuk", false, false, {}},
        {"a second giver on another map", true, true, {}},
    };
    for (const auto& c : cases) {
        const World w = Gramuks_Sands(96, c.on_51, c.elsewhere);
        const Facts f = Run_Fixpoint(w);
        // No script in this world names event 20. If it had not happened, the rows that want no
        // finding would pass for the wrong reason.
        ASSERT_TRUE(f.events.count(20)) << c.name;
        ASSERT_TRUE(f.Quest(90, 9)) << c.name; // the whole world still holds the quest
        std::vector<std::string> got;
        // The rules are empty, and a world this small may draw other findings, so only those keyed
        // to event 20 are compared.
        for (const Finding& finding : Check_World(w, f, Rules{}))
            if (finding.key.starts_with("event 20")) got.push_back(finding.Text());
        EXPECT_EQ(got, c.want) << c.name;
    }
}

TEST(ReachClaims, TheCruxOfAgesPlacedTwiceIsNamedWhereTheSecondLies) {
    for (const int placed : {1, 2}) {
        World w = Rooms([&](World& w, MapObject&) {
            WorldMap& m = w.maps["35"];
            m.source = {"content/maps/35.tmx", 2};
            Holds(Record(m, CHEST, TCODE_CHEST), "Crux of Ages");
            // The line belongs to the record just added, so it must be set before the next Record
            // call.
            m.object_line.back() = 30;
            if (placed == 2) {
                // This chest is in the second room, behind the unlocked door.
                Holds(Record(m, BEYOND, TCODE_CHEST), "Crux of Ages");
                m.object_line.back() = 31;
            }
        });
        SheetItem crux;
        crux.name = "Crux of Ages";
        crux.rarity = 9;
        crux.place = {"content/embedded/master_item_sheet.csv", 93};
        w.items[crux.name] = crux;
        std::vector<std::string> got;
        for (const Finding& finding : Check_World(w, Run_Fixpoint(w), Rules{}))
            if (finding.key.starts_with("item Crux of Ages")) got.push_back(finding.Text());
        const std::vector<std::string> want =
            placed == 1 ? std::vector<std::string>{}
                        : std::vector<std::string>{
                              "content/maps/35.tmx:31: item Crux of Ages: more than one in the world (2 placed)"};
        EXPECT_EQ(got, want) << placed;
    }
}

} // namespace
} // namespace qv::reach
