/*
 * Calls QuickTravel in the situations that refuse a trip and in those that allow one, and checks
 * what is left behind: the log, the frames presented, the player's tile, the turn count and the
 * menu flag. The tests work on the global player, map and Sys, so the loops set back what the
 * previous call may have changed. A trip within the loaded map moves the player and his view at no
 * cost in turns, while a trip to another map goes through a map load and needs a saved map in the
 * cache.
 */
#include "tests/world/play_fixture.h"
#include "world/quick_travel.h"

namespace {

using namespace qv;

class QuickTravelTest : public qvtest::PlayTest {
protected:
    QuickTravelTest() {
        Sys->QuickTravel = 0x1fe; // every destination unlocked
        Sys->QTMenu = 1;
        // Map "14" is neither the city map "52" nor the map of a destination used below ("35" and
        // "22"), so a trip from here changes maps unless a test sets another name.
        Map_Filename = "14";
    }
};

constexpr const char* CITY =
    "It is too dangerous to Quick Travel within Crakamir. You must make your way to the Southern Gate or use a "
    "Goblin teleporter.";
constexpr const char* CRUCIBLE = "You cannot Quick Travel while carrying the Ceramic Crucible.";
constexpr const char* DUNGEON =
    "You cannot Quick Travel while inside a dungeon. Find the exit and then you may Quick Travel.";
constexpr const char* ENEMIES = "You cannot Quick Travel when enemies are near!";
constexpr const char* OVERBURDENED = "You cannot Quick Travel when you are overburdened!";
constexpr const char* POISONED = "You cannot Quick Travel while poisoned! Seek aid before traveling.";

// Each row drops the obstacle that won in the row above and keeps the rest, so the message shows
// which check comes first. The third row has the crucible, a dungeon, an enemy, the weight and the
// poison all at once, and the single line logged must be CRUCIBLE.
TEST_F(QuickTravelTest, RefusalOrder) {
    enum Bad { CITY_MAP = 1, CARRIES = 2, INDOORS = 4, ENEMY = 8, HEAVY = 16, POISON = 32, LOCKED = 64 };
    const struct {
        int bad;
        const char* message; // nullptr: refused without a word
    } cases[] = {
        {LOCKED | CITY_MAP | CARRIES | INDOORS | ENEMY | HEAVY | POISON, nullptr},
        {CITY_MAP | CARRIES | INDOORS | ENEMY | HEAVY | POISON, CITY},
        {CARRIES | INDOORS | ENEMY | HEAVY | POISON, CRUCIBLE},
        {INDOORS | ENEMY | HEAVY | POISON, DUNGEON},
        {ENEMY | HEAVY | POISON, ENEMIES},
        {HEAVY | POISON, OVERBURDENED},
        {POISON, POISONED},
    };
    for (const auto& c : cases) {
        // Takes away the creature of the row before, which would otherwise still refuse the rows
        // for weight and poison.
        ClearWorldKeepPlayer();
        Message_List.clear();
        Sys->QTMenu = 1;
        // Clearing bit 6 turns 0x1fe into 0x1be, which locks just the destination asked for below.
        Sys->QuickTravel = (c.bad & LOCKED) ? 0x1fe & ~(1 << 6) : 0x1fe;
        Map_Filename = (c.bad & CITY_MAP) ? "52" : "14";
        Player_Inventory[40]->Description = (c.bad & CARRIES) ? "Ceramic Crucible" : "";
        Sys->Map_Outdoors = (c.bad & INDOORS) ? 0 : 1;
        // Tile 5053, three columns away in the same row, is well within the eight columns that
        // count as near.
        if (c.bad & ENEMY) AddCreature(Player->Tile + 3);
        Player->FLAG_OVERBURD = (c.bad & HEAVY) ? 1 : 0;
        Player->Effect[3] = (c.bad & POISON) ? 5 : 0;
        const int frames = Frames();
        QuickTravel(6);
        // Whatever the obstacle, a refusal closes the menu, presents no frame and leaves the
        // player on his tile.
        EXPECT_EQ(Sys->QTMenu, 0);
        EXPECT_EQ(Frames(), frames);
        EXPECT_EQ(Player->Tile, 5050);
        if (c.message) {
            EXPECT_EQ(Log(), (std::vector<std::string>{c.message}));
            EXPECT_EQ(Message_List.front()->style, std::string(c.message) == CITY ? MSG_HARM : MSG_WARN);
        } else {
            EXPECT_TRUE(Log().empty());
        }
    }
}

// The reach is longer in rows than in columns: 8 columns or 24 rows away still refuses, 9 or 25
// does not. Alignments 0 and 2 refuse the trip, alignment 1 does not.
TEST_F(QuickTravelTest, WhoCountsAsNear) {
    // Player at column 50, row 50.
    const struct {
        int dx, dy, alignment;
        bool refused;
    } cases[] = {
        {8, 0, 0, true},   {9, 0, 0, false},   {-9, 0, 0, false}, {0, 24, 2, true},
        {0, 25, 0, false}, {0, -25, 0, false}, {1, 0, 1, false}, // a friendly person beside him
    };
    for (const auto& c : cases) {
        ClearWorldKeepPlayer();
        // A trip that is not refused can change the player's tile and the map name, so both are
        // set again before distances are taken from 5050.
        MovePlayer(5050);
        Message_List.clear();
        Map_Filename = "14";
        AddCreature(TileAt(50 + c.dx, 50 + c.dy), c.alignment);
        QuickTravel(6);
        EXPECT_EQ(Logged(ENEMIES), c.refused) << c.dx << "," << c.dy;
    }
}

TEST_F(QuickTravelTest, CrucibleInAnySlotButNotSlotZero) {
    for (int slot : {0, 1, 69, 76, 92}) {
        ClearWorldKeepPlayer();
        MovePlayer(5050);
        Message_List.clear();
        Map_Filename = "14";
        // Fresh items in all slots remove the crucible of the pass before, so a refusal can come
        // from the tested slot alone.
        for (auto& s : Player_Inventory) s = std::make_shared<TItem>();
        Player_Inventory[slot]->Description = "Ceramic Crucible";
        QuickTravel(6);
        EXPECT_EQ(Logged(CRUCIBLE), slot != 0) << slot;
    }
}

TEST_F(QuickTravelTest, WithinTheMap) {
    qvtest::MapInView view;
    view.Floor_Under_Player();
    Map_Filename = "35";
    const int frames = Frames();
    const int turns = Sys->TGTurns;
    QuickTravel(1); // Aridell, 4071 on map "35"
    EXPECT_EQ(Log(), (std::vector<std::string>{"Quick Traveling to Aridell..."}));
    EXPECT_EQ(Frames() - frames, 15);
    EXPECT_EQ(view.Map_Frames_Presented(), 15) << "the travel's frames show the map he leaves";
    EXPECT_EQ(Player->Tile, 4071);
    EXPECT_EQ(Player->X, 71);
    EXPECT_EQ(Player->Y, 40);
    EXPECT_EQ(Player->AreaTile[0], 4071);
    // The view's corner follows him to the new tile: 71 - 8 = 63 and 40 - 18 = 22.
    EXPECT_EQ(Global_Map_HandleX, 63);
    EXPECT_EQ(Global_Map_HandleY, 22);
    // The player's mark has to move with him, or the tile he left would stay blocked.
    EXPECT_EQ(Map_Tile[5050].Barrier, BARRIER_FREE);
    EXPECT_EQ(Map_Tile[4071].Barrier, BARRIER_PLAYER);
    EXPECT_EQ(Map_Filename, "35");
    EXPECT_EQ(Sys->TGTurns, turns);
    EXPECT_EQ(Sys->QTMenu, 1);
}

TEST_F(QuickTravelTest, ToAnotherMap) {
    // The cache must live until the trip is over, because its destructor clears SavePath.
    const qvtest::MapCache cache({"22"});
    // An open container and an open pack give the trip two windows to close.
    Selected_Ext_Tile = AddObject(4848, TCODE_CHEST, 27);
    TContainer::Create(1);
    GUI_Inventory = std::make_shared<TInventory>();
    const int frames = Frames();
    const int turns = Sys->TGTurns;
    QuickTravel(6); // Vela, 13484 on map "22"
    // The travel's own line and frames, then the map load's plaque frame and its line.
    EXPECT_EQ(Log(), (std::vector<std::string>{"Quick Traveling to Vela...", "Entering ''"}));
    EXPECT_EQ(Frames() - frames, 15 + 1);
    EXPECT_EQ(GUI_Container, nullptr);
    EXPECT_EQ(GUI_Inventory, nullptr);
    // The destination the travel passed on, as the loaded map placed the player by it.
    EXPECT_EQ(Player->Tile, 13484);
    EXPECT_EQ(Map_Filename, "22");
    // Changing maps costs one turn and leaves the menu closed; the trip within the map costs none
    // and leaves the flag at 1.
    EXPECT_EQ(Sys->TGTurns - turns, 1);
    EXPECT_EQ(Sys->QTMenu, 0);
}

TEST_F(QuickTravelTest, NoSuchDestination) {
    // With -1 all bits are set, so 0 and 9 must be turned down for their range and not for a
    // locked bit. The menu still closes, without a message.
    Sys->QuickTravel = -1;
    for (int dest : {0, 9, -3}) {
        Sys->QTMenu = 1;
        QuickTravel(dest);
        EXPECT_EQ(Sys->QTMenu, 0);
    }
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(Map_Filename, "14");
}

} // namespace
