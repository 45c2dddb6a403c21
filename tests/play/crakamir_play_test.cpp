// Crakamir in the running game. Gruzz's errands and Gramuk's key, answered through their
// shipped trees; and on the shipped Northern Sands the places of the goblin events: the
// obelisk's curse (its fire and its three hackers on their cells), the oasis spring's one
// flask, the keyhole stone that raises the Citadel's portcullis, Gramuk's death and the
// Dirachnid's, which ends every creature of the map and leaves the Silver Key, and Gramuk's
// chest, which that key opens.
#include "content/catalogue.h"
#include "creatures/entity.h"
#include "script/script.h"
#include "shell/system.h"
#include "tests/play/talk_play.h"
#include "tests/play/tree_answers.h"
#include "ui/container_window.h"
#include "world/map_model.h"
#include "world/object_use.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace qv;

constexpr int GRAMUK = 87, GRUZZ = 96, DIRACHNID = 17, GOBLIN_HACKER = 9;
constexpr int KEY_SOLD = 87; // Gramuk's flag slot: the silver key sold
constexpr int OBELISK = 4035, FIRE_CENTRE = 4235, SPRING = 9876, STONE = 2246, PORTCULLIS = 1650;
constexpr int GRAMUKS_CHEST = 11620, GRAMUKS_CELL = 12020;
const char* const GOBLIN_KEYS[] = {"Gold Goblin Key", "Blue Goblin Key", "Green Goblin Key", "Red Goblin Key"};

class PlayCrakamir : public qvtest::TalkPlay {
protected:
    static void Go(const std::string& stem) { qvtest::Go_To_Map(stem); }
    static void Empty_Pack() { qvtest::Empty_Pack(); }
    // Stands the player on `at` and clicks the object of `tile`, as a player beside it does.
    static void Use(int tile, int at) {
        Parse_Script("move_player " + std::to_string(at), Player->Tile, 0, 0);
        ASSERT_EQ(Player->Tile, at);
        HL_Tile = tile;
        Obj_Action();
    }
    static bool Hacker_On(int cell) {
        for (const TEntityPtr& e : Entity_List.Snapshot())
            if (e && e->ID == GOBLIN_HACKER && e->Tile == cell) return true;
        return false;
    }
    static int Count_Of_Kind(int kind) {
        int n = 0;
        for (const TEntityPtr& e : Entity_List.Snapshot()) n += e && e->ID == kind;
        return n;
    }
};

TEST_F(PlayCrakamir, GruzzsErrandsAndGramuksKey) {
    struct Case {
        const char* what;
        const char* map;
        int person;
        std::vector<std::pair<int, int>> quests; // slot, value set before
        int gold;
        std::vector<std::string> picks;
        std::string refused; // the pick that must not be offered, "" for none
        std::vector<std::pair<int, int>> after;
        int gold_after;
        int silver_keys;
    };
    const std::vector<Case> cases = {
        {"Gruzz tells of his buried prize",
         "52",
         GRUZZ,
         {{9, 0}},
         0,
         {"Do you know anything", "You look like a goblin"},
         "",
         {{9, 1}},
         0,
         0},
        {"the prize's way is told again only once given",
         "52",
         GRUZZ,
         {{9, 0}},
         0,
         {"Do you know anything", "Where was your buried prize"},
         "Where was your buried prize",
         {{9, 0}},
         0,
         0},
        {"Gruzz tells the cleaver's pin",
         "52",
         GRUZZ,
         {{59, 0}},
         0,
         {"Do you know anything", "Is there anything in the Citadel"},
         "",
         {{59, 1}},
         0,
         0},
        {"Gruzz names the four keys",
         "52",
         GRUZZ,
         {{55, 0}},
         0,
         {"Do you know anything", "How would I get into"},
         "",
         {{55, 1}},
         0,
         0},
        {"after Erubor the keys are told again and the quest stays active",
         "52",
         GRUZZ,
         {{55, 1}},
         0,
         {"Do you know anything", "How would I get into"},
         "",
         {{55, 1}},
         0,
         0},
        {"once the gate is open the keys are not offered",
         "52",
         GRUZZ,
         {{55, 9}},
         0,
         {"Do you know anything", "How would I get into"},
         "How would I get into",
         {{55, 9}},
         0,
         0},
        {"999 gold buy nothing",
         "51",
         GRAMUK,
         {{KEY_SOLD, 0}},
         999,
         {"What do you keep", "A thousand gold"},
         "",
         {{KEY_SOLD, 0}},
         999,
         0},
        {"1000 gold buy the silver key",
         "51",
         GRAMUK,
         {{KEY_SOLD, 0}},
         1000,
         {"What do you keep", "A thousand gold"},
         "",
         {{KEY_SOLD, 2}},
         0,
         1},
        {"the key is sold once",
         "51",
         GRAMUK,
         {{KEY_SOLD, 2}},
         5000,
         {"What do you keep"},
         "What do you keep",
         {{KEY_SOLD, 2}},
         5000,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Go(c.map);
        ASSERT_EQ(Map_Filename, c.map);
        Empty_Pack();
        for (const auto& [slot, value] : c.quests) Sys->Quest[slot] = value;
        Player->Gold = c.gold;
        EXPECT_EQ(qvtest::Answer_By_Tree(c.person, c.picks), c.refused);
        for (const auto& [slot, value] : c.after) EXPECT_EQ(Sys->Quest[slot], value) << "slot " << slot;
        EXPECT_EQ(Player->Gold, c.gold_after);
        EXPECT_EQ(qvtest::Pack_Count("Silver Key"), c.silver_keys);
        EXPECT_EQ(qvtest::Pack_Count("Red Goblin Key"), 0) << "the red key stays in the chest";
    }
    // Either threat turns him against the player.
    for (const std::vector<std::string>& threat :
         {std::vector<std::string>{"Hand over your keys"},
          std::vector<std::string>{"What do you keep", "Why pay, when I could take it"}}) {
        Sys->Quest[KEY_SOLD] = 0;
        const TEntityPtr gramuk = qvtest::Person_Of_Kind(GRAMUK);
        ASSERT_TRUE(gramuk);
        gramuk->Alignment = ALIGN_FRIENDLY;
        EXPECT_EQ(qvtest::Answer_By_Tree(GRAMUK, threat), "");
        EXPECT_EQ(gramuk->Alignment, ALIGN_HOSTILE) << threat.back();
    }
}

// Gramuk sells the silver key of his chest: what the buyer takes from it then is no theft
// before his eyes, while without the sale it is.
TEST_F(PlayCrakamir, TakingFromGramuksChestIsNoCrimeOnceHeSoldTheKey) {
    Go("51");
    Empty_Pack();
    Parse_Script("give_item (Silver Key)", Player->Tile, 0, 0);
    Use(GRAMUKS_CHEST, GRAMUKS_CHEST + 200);
    ASSERT_TRUE(GUI_Container && Selected_Ext_Tile && Selected_Ext_Tile->Tile == GRAMUKS_CHEST);
    const TTInfoPtr chest = Selected_Ext_Tile;
    const auto red = std::find_if(chest->Item.begin(), chest->Item.end(),
                                  [](const TItemPtr& i) { return i && i->Description == "Red Goblin Key"; });
    ASSERT_NE(red, chest->Item.end());
    const TItem key = **red;
    constexpr int SPARE = 7;
    ASSERT_TRUE(!chest->Item[SPARE] || chest->Item[SPARE]->Description.empty());
    const struct {
        int sold; // Gramuk's flag slot before the taking
        int crime;
    } cases[] = {{0, 1}, {1, 1}, {2, 0}};
    for (const auto& c : cases) {
        Sys->Quest[KEY_SOLD] = c.sold;
        chest->Item[SPARE] = std::make_shared<TItem>(key);
        Player->CommitedCrime = 0;
        GUI_Container->Xfer_Item(1, SPARE);
        EXPECT_TRUE(chest->Item[SPARE]->Description.empty()) << "taken, key sold " << c.sold;
        EXPECT_EQ(Player->CommitedCrime, c.crime) << "key sold " << c.sold;
    }
    TContainer::Close();
}

TEST_F(PlayCrakamir, TheGoblinEventsOfTheNorthernSandsWorkWhereTheMapPutsThem) {
    in_->SetPatience(100000); // the curse and the deaths draw frames of their own
    Go("51");
    ASSERT_EQ(Map_Filename, "51");
    Empty_Pack();
    // The oasis spring gives one flask a game.
    Use(SPRING, SPRING + 200);
    Use(SPRING, SPRING + 200);
    EXPECT_EQ(qvtest::Pack_Count("Purest Water"), 1);
    EXPECT_EQ(Sys->Quest[73], 2);

    // The obelisk, touched from the fire's centre: the dry grass burns and three hackers
    // stand up on their cells.
    ASSERT_EQ(Count_Of_Kind(GOBLIN_HACKER), 3) << "the map's own";
    Use(OBELISK, FIRE_CENTRE);
    EXPECT_TRUE(qvtest::Logged("Infidel!"));
    EXPECT_EQ(Count_Of_Kind(GOBLIN_HACKER), 6);
    for (const int cell : {3732, 3837, 5139}) EXPECT_TRUE(Hacker_On(cell)) << cell;
    EXPECT_TRUE(std::any_of(Fire_List.begin(), Fire_List.end(), [](const TFire_TilePtr& f) {
        return f && f->Tile == FIRE_CENTRE;
    })) << "the grass round the obelisk takes the fire";

    // The keyhole stone takes the four keys and raises the portcullis before the gate.
    for (const char* key : GOBLIN_KEYS) Parse_Script(std::string("give_item (") + key + ")", Player->Tile, 0, 0);
    ASSERT_TRUE(OBJ_PORTCULLIS_DOWN.Has(Map_Tile[PORTCULLIS].Obj));
    ASSERT_NE(Map_Tile[PORTCULLIS].Barrier, 0);
    Use(STONE, STONE + 200);
    for (const char* key : GOBLIN_KEYS) EXPECT_EQ(qvtest::Pack_Count(key), 0) << key;
    EXPECT_EQ(Sys->Quest[55], 9);
    EXPECT_FALSE(OBJ_PORTCULLIS_DOWN.Has(Map_Tile[PORTCULLIS].Obj));
    EXPECT_EQ(Map_Tile[PORTCULLIS].Barrier, 0);

    // Gramuk's death makes the Dirachnid on his cell; its death ends every creature of the
    // map and leaves the silver key where it fell.
    Sys->Narrative_Exp[76] = 1; // seen: their boxes would wait for a click
    Sys->Narrative_Exp[77] = 1;
    const TEntityPtr gramuk = qvtest::Person_Of_Kind(GRAMUK);
    ASSERT_TRUE(gramuk);
    ASSERT_EQ(gramuk->Tile, GRAMUKS_CELL);
    gramuk->Trauma(gramuk->Current_HP + 50, DMG_PHYSICAL, 1);
    gramuk->Death();
    const TEntityPtr dirachnid = qvtest::Person_Of_Kind(DIRACHNID);
    ASSERT_TRUE(dirachnid);
    EXPECT_EQ(dirachnid->Tile, GRAMUKS_CELL);
    dirachnid->Trauma(dirachnid->Current_HP + 50, DMG_PHYSICAL, 1);
    dirachnid->Death();
    EXPECT_TRUE(Entity_List.Snapshot().empty()) << Entity_List.Snapshot().size() << " creatures left";
    bool key_left = false;
    for (const TTInfoPtr& r : Ext_Tile_List)
        if (r && std::abs(r->Tile % 100 - GRAMUKS_CELL % 100) <= 2 && std::abs(r->Tile / 100 - GRAMUKS_CELL / 100) <= 4)
            for (const auto& item : r->Item) key_left = key_left || (item && item->Description == "Silver Key");
    EXPECT_TRUE(key_left);

    // The silver key opens Gramuk's chest, which holds the red goblin key.
    Parse_Script("give_item (Silver Key)", Player->Tile, 0, 0);
    const TTInfoPtr chest = TTInfo::Get(GRAMUKS_CHEST);
    ASSERT_TRUE(chest);
    ASSERT_GT(chest->Lock, 0);
    Use(GRAMUKS_CHEST, GRAMUKS_CHEST + 200);
    EXPECT_EQ(chest->Lock, 0);
    EXPECT_EQ(qvtest::Pack_Count("Silver Key"), 0) << "the key is used up in the lock";
    EXPECT_TRUE(std::any_of(chest->Item.begin(), chest->Item.end(),
                            [](const TItemPtr& i) { return i && i->Description == "Red Goblin Key"; }));
    ASSERT_TRUE(GUI_Container) << "the chest opened";
    TContainer::Close();
}

} // namespace
