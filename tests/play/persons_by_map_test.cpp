// Every quest's persons and places stand where its journal text and the world's plan put
// them: a table of (quest, person, kind, map) and of (quest, place, map, what marks it), each
// row read from the shipped map and creature files of the game folder. A map's rows are one
// test; a map not shipped yet, or shipped as bare ground for its neighbours' edges, is
// skipped with its rows named. Rows that another branch's map or tree closes wait in the
// pending list below; a pending row that holds fails, so that the list is struck as the
// world grows.
#include "persistence/formats/map_entity_file.h"
#include "persistence/formats/map_file.h"
#include "platform/fs.h"
#include "platform/stream.h"
#include "tests/play/play_run.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace qv;

struct PersonRow {
    int quest;
    const char* person;
    int kind;
    const char* stem;
};

// A place is a map object: on its tile (0: anywhere on the map) with every mark given
// (an empty text or a 0 number asks nothing): words of its description, words of its
// script, an item in one of its slots, its lock and the value of its slider.
struct PlaceRow {
    int quest;
    const char* place;
    const char* stem;
    int tile;
    const char* description;
    const char* script;
    const char* item;
    int lock;
    int value;
};

// The persons the journal texts name, and the creatures a quest sends the player to fight.
const PersonRow PERSONS[] = {
    {1, "Maddock", 51, "35"},
    {2, "Warden Grisel, the cemetery director", 73, "35"},
    {3, "Lilith", 66, "44"},
    {4, "Farwick, the blacksmith", 57, "35"},
    {5, "Abygale of the magick shop", 53, "35"},
    {7, "the Hive Queen", 11, "34"},
    {9, "Gruzz", 96, "52"},
    {11, "Garrett of the Owl's Roost", 79, "35"},
    {14, "Leurik", 92, "35"},
    {14, "a basement Salamander", 1, "25_basement"},
    {17, "Marta of the Lonely Spirits", 74, "32"},
    {18, "Eleanor of the Bethel", 55, "14"},
    {18, "Brother Aldwin, the sick man", 58, "14"},
    {19, "Father Michael", 52, "zivadozi"},
    {19, "The Captain of Zivadozi", 71, "zivadozi"},
    {20, "Erubor", 83, "shadowmirk_l1"},
    {21, "Tobin, the brother", 72, "22"},
    {21, "the stockade's goblins", 9, "22"},
    {22, "Mary", 95, "35"},
    {24, "Erik of Bordertown Arms", 56, "14"},
    {24, "Gunther, the metal smith", 62, "32"},
    {25, "Oolaseph, the talking tree", 69, "34"},
    {29, "Omar the giant", 68, "43"},
    {45, "Phillip the boatman", 70, "14"},
    {45, "a Fungal Slime of the marshes", 5, "14"},
    {47, "Bertram, the shady man", 76, "32"},
    {49, "Dorn, the Giant Chieftain", 85, "43"},
    {58, "Vekkar of the magick shop", 65, "32"},
    {61, "Penelope", 81, "32"},
    {63, "Krista of the Bordertown tavern", 63, "14"},
    {64, "William of the council", 93, "32"},
    {64, "a mercenary", 14, "32"},
    {65, "Hesham, the alchemist of the crypt", 67, "35"},
};

const PlaceRow PLACES[] = {
    {1, "the clearing where you woke", "35", 17532, "clearing", "quest 1 1", "", 0, 0},
    {2, "the crypt door of Eversleep", "35", 8186, "crypt", "unlocked_with (Crypt Key)", "", 60, 0},
    {2, "the casket with the amulet", "35", 0, "", "", "Strange Amulet", 0, 0},
    {4, "Farwick's smithy", "35", 0, "Farwick's smithy", "", "", 0, 0},
    {4, "the bar in Elderhollow's cellar", "34", 0, "", "", "Bar of Mithril", 0, 0},
    {5, "Abygale's shop", "35", 0, "Abygale's shop", "", "", 0, 0},
    {6, "the flooded lower halls", "35", 0, "", "quest 6 1", "", 0, 0},
    {6, "the Secondary Water Gate lever", "35", 0, "", "quest 6 9", "", 0, 0},
    {8, "lockbox 26", "ug_reposit", 0, "", "unlocked_with (Amulet Passkey 26)", "Courier's Dispatch", 95, 0},
    {8, "the Repository door", "32", 0, "", "unlocked_with (Repository Key)", "", 40, 0},
    {9, "Gruzz's buried prize", "51", 0, "", "quest 9 9", "Blue Goblin Key", 0, 0},
    {11, "the Owl's Roost Tavern", "35", 0, "Owl's Roost", "", "", 0, 0},
    {11, "the lost sextant", "14", 0, "", "", "Antique Sextant", 0, 0},
    {14, "Leurik's home", "35", 0, "Leurik's home", "", "", 0, 0},
    {14, "the stair to his basement", "35", 2270, "25_basement", "", "", 0, 0},
    {17, "the note in Krista's tavern", "14", 0, "", "", "Note from the Lonely Spirits", 0, 0},
    {18, "the potion in the Bethel", "14", 0, "", "", "Potion of Absolute Restoration", 0, 0},
    {19, "Father Michael's letter in lockbox 26", "ug_reposit", 0, "", "", "Father Michael's Letter", 0, 0},
    {22, "Bradon's remains", "34", 0, "", "", "Bradon's Wedding Band", 0, 0},
    {23, "the woodcutter's chest", "34", 6958, "", "", "Thornwood Blade", 99, 37},
    {23, "the woodcutter's journal", "34", 0, "", "", "Woodcutter's Journal", 0, 0},
    {25, "the oasis spring", "51", 0, "", "give_item (Purest Water)", "", 0, 0},
    {52, "the vault of Lorus", "to", 3472, "", "", "Greatbow of Lorus", 99, 146},
    {52, "the rubbing by the ossuary's entrance", "to", 0, "", "", "Ossuary Rubbing", 0, 0},
    {58, "the acorn of the last Burley Oak", "44", 0, "", "", "Acorn of the Burley Oak", 0, 0},
    {56, "the Crux of Ages in its vault", "goblin_cit_l1", 0, "", "", "Crux of Ages", 0, 0},
    {56, "the vault door", "goblin_cit_l1", 0, "", "cond_item (Crux of Ages) ; quest 56 1", "", 0, 0},
    {56, "the portal in the Goblin Citadel", "goblin_cit_l2", 3153, "bs", "", "", 0, 0},
    {59, "the Citadel's locked chest", "goblin_cit_l1", 6742, "", "", "Warlord's Cleaver", 99, 88},
    {61, "the caravan's wreck", "52", 0, "", "", "Caravan Letter", 0, 0},
    {62, "the mercenaries' chest", "32", 0, "", "", "Divine Ore", 0, 0},
    {63, "Krista's brother's room", "35", 0, "", "", "Krista's Locket", 0, 0},
    {64, "the mercenaries' orders", "32", 0, "", "", "Mercenary Orders", 0, 0},
    {65, "the larvae of the Hive", "34", 0, "", "", "Hive Larvae", 0, 0},
    {65, "the crypt of Hesham's workshop", "35", 0, "crypt", "", "", 0, 0},
};

// Rows that wait for a map or tree built on another branch, by the row's words
// ("quest: person or place"); struck when the map lands.
const std::set<std::string> PENDING = {};

std::string Shipped(const std::string& stem, const char* ending) {
    return std::string(QV_GAME_DIR) + "/data/" + stem + ending;
}

plat::LEStream Reader(const std::string& path) {
    auto bytes = std::make_shared<const plat::Bytes>(plat::LoadBytes(path).value_or(plat::Bytes{}));
    return plat::LEStream(std::make_shared<plat::MemoryStream>(bytes));
}

bool Has(const std::string& text, const char* words) {
    return *words == '\0' || text.find(words) != std::string::npos;
}

bool Marks(const MapObject& o, const PlaceRow& p) {
    if (p.tile != 0 && o.Tile != p.tile) return false;
    if (!Has(o.Description, p.description) || !Has(o.Script, p.script)) return false;
    if ((p.lock != 0 && o.Lock != p.lock) || (p.value != 0 && o.Value != p.value)) return false;
    if (*p.item == '\0') return true;
    for (const TItemPtr& item : o.Item)
        if (item && item->Description == p.item) return true;
    return false;
}

std::vector<std::string> Stems() {
    std::set<std::string> stems;
    for (const PersonRow& r : PERSONS) stems.insert(r.stem);
    for (const PlaceRow& r : PLACES) stems.insert(r.stem);
    return {stems.begin(), stems.end()};
}

class PersonsByMap : public ::testing::TestWithParam<std::string> {};

TEST_P(PersonsByMap, EveryQuestsPersonsAndPlacesStandOnTheirMap) {
    const std::string& stem = GetParam();
    std::vector<std::string> rows;
    for (const PersonRow& r : PERSONS)
        if (r.stem == stem) rows.push_back(std::to_string(r.quest) + ": " + r.person);
    for (const PlaceRow& r : PLACES)
        if (r.stem == stem) rows.push_back(std::to_string(r.quest) + ": " + r.place);
    if (!qvtest::Game_Built()) GTEST_SKIP() << "the game folder is not built";
    std::string list;
    for (const std::string& r : rows) list += "\n  quest " + r;
    if (plat::fs::FileType(Shipped(stem, ".map")) != plat::fs::FILETYPE_FILE)
        GTEST_SKIP() << "map \"" << stem << "\" is not shipped yet; its rows wait:" << list;
    auto map_in = Reader(Shipped(stem, ".map"));
    const MapFile map = Read_MapFile(map_in, MapVariant::Shipped);
    auto ent_in = Reader(Shipped(stem, ".ent"));
    const std::vector<CreatureRecord> creatures = Read_MapEntityFile(ent_in, MapVariant::Shipped);
    // A map that stands only so that its neighbours' edges lead somewhere holds nothing yet.
    if (map.Objects.empty() && creatures.empty())
        GTEST_SKIP() << "map \"" << stem << "\" is still bare ground; its rows wait:" << list;

    const auto judge = [&](const std::string& row, bool holds, const std::string& want) {
        if (PENDING.count(row)) {
            EXPECT_FALSE(holds) << "quest " << row << " holds on \"" << stem << "\" now: strike it from PENDING";
            return;
        }
        EXPECT_TRUE(holds) << "quest " << row << ": " << want << " on \"" << stem << "\"";
    };
    for (const PersonRow& r : PERSONS) {
        if (r.stem != stem) continue;
        bool placed = false;
        for (const CreatureRecord& c : creatures) placed = placed || c.ID == r.kind;
        judge(std::to_string(r.quest) + ": " + r.person, placed, "no creature of kind " + std::to_string(r.kind));
    }
    for (const PlaceRow& r : PLACES) {
        if (r.stem != stem) continue;
        bool found = false;
        for (const MapObject& o : map.Objects) found = found || Marks(o, r);
        judge(std::to_string(r.quest) + ": " + r.place, found,
              std::string("no object") + (r.tile ? " on " + std::to_string(r.tile) : "") + " marked as asked");
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, PersonsByMap, ::testing::ValuesIn(Stems()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = "Map_" + info.param;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

// No row stands twice, and every pending row is a row of the tables.
TEST(PersonsByMapTable, PendingRowsAreRowsOfTheTables) {
    std::set<std::string> rows;
    for (const PersonRow& r : PERSONS) EXPECT_TRUE(rows.insert(std::to_string(r.quest) + ": " + r.person).second);
    for (const PlaceRow& r : PLACES) EXPECT_TRUE(rows.insert(std::to_string(r.quest) + ": " + r.place).second);
    for (const std::string& p : PENDING) EXPECT_TRUE(rows.count(p)) << p;
}

} // namespace
