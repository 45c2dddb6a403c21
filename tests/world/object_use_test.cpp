/*
 * Checks what happens when the player uses the object under the pointer. A test places a record,
 * points HL_Tile at it and calls Obj_Action, which turns the player, selects the record and then,
 * depending on distance, sight, traps, locks and the tile code, reads, opens or refuses. Results
 * are read from the message log, the record and its cell, GUI_Container and the count of actions
 * passed. Answers to message boxes must be queued before the use, since the box is opened and
 * closed inside that call.
 */
#include "tests/support/scheduled_input.h"
#include "tests/world/play_fixture.h"
#include "world/locks.h"
#include "world/map_geometry.h"
#include "world/object_use.h"

namespace {

using namespace qv;

// Keeps the steps shared by the tests: placing an object under the pointer, using it and answering
// the question it may raise.
class ObjectUse : public qvtest::PlayTest {
protected:
    // The player at 5050; objects are placed by tile.
    TTInfoPtr Object(int tile, int code, int obj = 27) {
        auto r = AddObject(tile, code, obj);
        // Obj_Action takes no argument and goes by HL_Tile, so the object placed last is the one
        // that gets used, until a test points elsewhere.
        HL_Tile = tile;
        return r;
    }
    void Use() { Obj_Action(); }
    // The next message box is answered by a click on its first ("Yes") or second ("No")
    // button.
    void Answer(int button) { input_.NextModal().Click(0, button == 1 ? 336 : 464, 370); }
    qvtest::ScheduledInput input_;
};

TEST_F(ObjectUse, DistancesDecideLookOrUse) {
    // Cells of the map are never 53, 199 or 200 pixels apart: 52 is the last distance at
    // which an object is used, 73 the first at which it is only looked at, 198 the last
    // and 208 the first that is too far to read.
    ASSERT_EQ(Distance(5050, 5051), 52);
    ASSERT_EQ(Distance(5050, 5251), 73);
    ASSERT_EQ(Distance(5050, 5751), 198);
    ASSERT_EQ(Distance(5050, 5850), 208);
    // The rows give whether the text can be read and whether the object is really used. Tile 5251,
    // at 73 pixels, is the middle case: the text is shown, but no script runs.
    const struct {
        int tile;
        bool read, used;
    } cases[] = {{5051, true, true}, {5251, true, false}, {5751, true, false}, {5850, false, false}};
    for (const auto& c : cases) {
        ClearWorldKeepPlayer();
        Message_List.clear();
        Sys->QuickTravel = 0;
        Player->Facing = 0;
        auto statue = Object(c.tile, 0, 120);
        statue->Description = "a statue";
        statue->Description2 = "Here lies no one.";
        // The script sets bit 2 of QuickTravel, which serves as the sign that the object was used
        // and not just looked at.
        statue->Script = "activate_qt 2";
        // The count runs on through all the rows, so each row compares it with its own start.
        const int actions = Actions();
        Use();
        if (c.read) {
            EXPECT_EQ(Log()[0], "You see a statue") << c.tile;
            EXPECT_EQ(Log()[1], "Here lies no one.") << c.tile;
        } else {
            EXPECT_EQ(Log(), (std::vector<std::string>{
                                 "You are too far away to make out what it says. Move a little closer."}));
        }
        EXPECT_EQ(CheckBit(Sys->QuickTravel, 2), c.used ? 1 : 0) << c.tile;
        EXPECT_EQ(Actions() - actions, c.used ? 1 : 0) << c.tile;
        EXPECT_NE(Player->Facing, 0) << "the player turns toward the object whatever happens";
        EXPECT_EQ(Selected_Ext_Tile, statue);
    }
}

TEST_F(ObjectUse, ObscuredByAWallOnly) {
    auto r = Object(5053, 0, 120);
    r->Description = "a statue";
    Map_Tile[5052].Barrier = BARRIER_LOW; // not a wall: no hindrance to the eye
    Use();
    EXPECT_EQ(Log()[0], "You see a statue");
    Message_List.clear();
    Map_Tile[5052].Barrier = BARRIER_WALL;
    // Facing is reset so that DIR_E below can only come from the second use: the player turns even
    // toward an object that cannot be seen.
    Player->Facing = 0;
    Use();
    EXPECT_EQ(Log(), (std::vector<std::string>{"Object is obscured."}));
    EXPECT_EQ(Player->Facing, DIR_E);
}

TEST_F(ObjectUse, Inscriptions) {
    // Without its second text an inscription is read from afar: its script, or the
    // erased-text message, and never an action.
    for (int code : {TCODE_READ_DECAL, TCODE_READ_OBJECT}) {
        ClearWorldKeepPlayer();
        Message_List.clear();
        Sys->QuickTravel = 0;
        // At 73 pixels this cell is too far for an ordinary use, yet an inscription without a
        // second text runs its script from here.
        auto sign = Object(5251, code);
        sign->Script = "activate_qt 4";
        Use();
        EXPECT_EQ(CheckBit(Sys->QuickTravel, 4), 1);
        // With neither a second text nor a script, only the erased-text message is left to show.
        sign->Script.clear();
        Message_List.clear();
        Use();
        EXPECT_EQ(Log(), (std::vector<std::string>{"Time has erased what was once written here."}));
        EXPECT_EQ(Actions(), 0);
    }
    // With its second text it is an object like any other: read, and its script runs only
    // from next to it.
    ClearWorldKeepPlayer();
    Message_List.clear();
    Sys->QuickTravel = 0;
    auto sign = Object(5251, TCODE_READ_OBJECT);
    sign->Description2 = "Beware.";
    sign->Script = "activate_qt 4";
    Use();
    EXPECT_EQ(Log(), (std::vector<std::string>{"Beware."}));
    // The bit was cleared above, so 0 shows that the second text took away the inscription's right
    // to run its script from afar.
    EXPECT_EQ(CheckBit(Sys->QuickTravel, 4), 0);
}

TEST_F(ObjectUse, KegIsOnlyLookedAt) {
    auto keg = Object(5051, TCODE_KEG, 3);
    keg->Description = "a powder keg";
    // The script and the trap are there to be ignored: the keg is next to the player, where
    // another object would be used.
    keg->Script = "activate_qt 5";
    keg->Trap = 1;
    Use();
    EXPECT_EQ(Log(), (std::vector<std::string>{"You see a powder keg"}));
    EXPECT_EQ(CheckBit(Sys->QuickTravel, 5), 0);
    EXPECT_EQ(keg->Trap, 1);
    EXPECT_EQ(Actions(), 0);
}

TEST_F(ObjectUse, UnknownTrapOnAnUnlockedChest) {
    MovePlayer(2020);
    auto chest = Object(2021, TCODE_CHEST, 27);
    chest->State = STATE_CLOSED;
    chest->Trap = 1;
    Player->Action = ACTION_READY;
    Use();
    EXPECT_EQ(chest->Trap, 0);
    EXPECT_TRUE(Logged("A trap has been sprung! [Stinger Dart]"));
    // The trap does not stop the use: the chest still opens afterwards, and its picture changes
    // from 27 to 28.
    EXPECT_EQ(chest->State, STATE_OPEN);
    EXPECT_EQ(Map_Tile[2021].Obj, 28);
    EXPECT_NE(GUI_Container, nullptr) << "hurt by the dart, the player may still open the window";
    EXPECT_EQ(GUI_Container->Kind, 1);
    // Springing the trap and opening the chest in one use come to two actions in all.
    EXPECT_EQ(Actions(), 2);
}

TEST_F(ObjectUse, KnownTrapDeclined) {
    auto chest = Object(5051, TCODE_CHEST);
    chest->State = STATE_CLOSED;
    chest->Trap = 2;
    chest->Discovered = 1;
    chest->Lock = 20;
    // The second button is "No". Declining to disarm ends the whole use, so the lock is never
    // reached, the trap stays and no action passes.
    Answer(2);
    Use();
    EXPECT_TRUE(Log().empty()) << "the lock is not even described";
    EXPECT_EQ(chest->Trap, 2);
    EXPECT_EQ(chest->State, STATE_CLOSED);
    EXPECT_EQ(Actions(), 0);
}

TEST_F(ObjectUse, KnownTrapOnALockedObjectFailedDisarm) {
    MovePlayer(2020);
    auto chest = Object(2021, TCODE_CHEST);
    chest->State = STATE_CLOSED;
    chest->Trap = 1;
    chest->Discovered = 1;
    chest->Lock = 20;
    Player->Action = ACTION_HURT;
    plat::sys::ScriptedRandom rng({100}); // the disarm roll fails (chance 0 without the skill)
    Answer(1);
    Use();
    EXPECT_TRUE(Logged("FAILED!"));
    EXPECT_TRUE(Logged("A trap has been sprung! [Stinger Dart]"));
    // The failed disarm springs the trap and ends the use there. The lock is neither described nor
    // changed, and the chest stays shut, though two actions have passed.
    EXPECT_FALSE(Logged(Lock_Tier_Message(20)));
    EXPECT_EQ(chest->Trap, 0);
    EXPECT_EQ(chest->Lock, 20);
    EXPECT_EQ(chest->State, STATE_CLOSED);
    EXPECT_EQ(Actions(), 2);
}

TEST_F(ObjectUse, LockedWithoutLockpicks) {
    auto door = Object(5051, TCODE_DOOR, 40);
    door->State = STATE_CLOSED;
    door->Lock = 12;
    Map_Tile[5051].Barrier = 1;
    // No answer is queued, because without lockpicks the lock is described but no question is
    // asked. The attempt still costs an action.
    Use();
    EXPECT_EQ(Log(), (std::vector<std::string>{"[LOCKED] It looks like a simple, iron notched-bolt lock."}));
    EXPECT_EQ(door->State, STATE_CLOSED);
    EXPECT_EQ(Actions(), 1);
}

TEST_F(ObjectUse, DeveloperModeClearsEveryLock) {
    Sys->DEVHELP = 1;
    // Lock 0 is among the rows because the message appears even when there was nothing to unlock.
    // In each case the door opens within the same use.
    for (int lock : {0, 30, 99}) {
        ClearWorldKeepPlayer();
        Message_List.clear();
        auto door = Object(5051, TCODE_DOOR, 40);
        door->State = STATE_CLOSED;
        door->Lock = lock;
        Use();
        EXPECT_EQ(door->Lock, 0);
        EXPECT_EQ(door->State, STATE_OPEN) << lock;
        EXPECT_EQ(Log(), (std::vector<std::string>{"Developer Mode LOCKED OBJECT UNLOCKED!"}));
    }
}

TEST_F(ObjectUse, Sconces) {
    // Decals 15 and 16 are empty sconces, 17 and 18 the same two with a torch in them. Placing a
    // torch adds 2 to the decal and taking it subtracts 2: 16 with two torches becomes 18 with one
    // left. The direction matters as well: 15 takes a torch when it lies to the west but not to
    // the east, southeast or south. A null message marks a use that changes nothing.
    const struct {
        int decal;
        int dir; // where the sconce lies from the player
        int torches;
        int decal_after, torches_after;
        const char* message;
    } cases[] = {
        {15, DIR_E, 1, 15, 1, nullptr},
        {15, DIR_SE, 1, 15, 1, nullptr},
        {15, DIR_S, 1, 15, 1, nullptr},
        {15, DIR_W, 1, 17, 0, "A torch was removed from your inventory and placed in the sconce."},
        {15, DIR_W, 0, 15, 0, nullptr},
        {16, DIR_W, 1, 16, 1, nullptr},
        {16, DIR_N, 2, 18, 1, "A torch was removed from your inventory and placed in the sconce."},
        {17, DIR_E, 0, 17, 0, nullptr},
        {17, DIR_N, 0, 15, 1, "Torch added to inventory."},
        {18, DIR_SW, 0, 18, 0, nullptr},
        {18, DIR_NE, 3, 16, 4, "Torch added to inventory."},
    };
    for (const auto& c : cases) {
        ClearWorldKeepPlayer();
        Message_List.clear();
        // The flare value outlives a row, so it is cleared for the check at the end of the loop.
        LowAlphaFlare[1] = 0;
        const int tile = Player->AreaTile[c.dir];
        Object(tile, TCODE_SCONCE, 0);
        Map_Tile[tile].Obj_Decal = c.decal;
        // A sconce holding a torch starts with its cell lit, so that taking the torch has a light
        // to put out.
        if (c.decal >= 17) SetBit(Map_Tile[tile].Light, LIGHT_WARM);
        Player->Torches = c.torches;
        Use();
        EXPECT_EQ(Map_Tile[tile].Obj_Decal, c.decal_after) << c.decal << " dir " << c.dir;
        EXPECT_EQ(Player->Torches, c.torches_after) << c.decal << " dir " << c.dir;
        EXPECT_EQ(CheckBit(Map_Tile[tile].Light, LIGHT_WARM), c.decal_after >= 17 ? 1 : 0);
        if (c.message)
            EXPECT_EQ(Log(), (std::vector<std::string>{c.message}));
        else
            EXPECT_TRUE(Log().empty());
        // Only taking a torch out sets the flare to 1. Placing one, or a use that does nothing,
        // leaves it at 0.
        EXPECT_EQ(LowAlphaFlare[1], c.decal >= 17 && c.message ? 1.0f : 0.0f);
        EXPECT_EQ(Actions(), 0);
    }
}

TEST_F(ObjectUse, Doors) {
    auto door = Object(5051, TCODE_DOOR, 40);
    door->State = STATE_CLOSED;
    Map_Tile[5051].Barrier = 1;
    Use();
    EXPECT_EQ(door->State, STATE_OPEN);
    // The cell's barrier follows the door: 1 while closed, 0 while open.
    EXPECT_EQ(Map_Tile[5051].Barrier, 0);
    EXPECT_EQ(Actions(), 1);
    // A creature in the doorway.
    SetBit(Map_Tile[5051].Flag, TILE_OCCUPIED);
    Use();
    EXPECT_EQ(Log().back(), "You cannot close the door because the doorway is blocked!");
    EXPECT_EQ(door->State, STATE_OPEN);
    Map_Tile[5051].Flag = 0;
    // The player in the doorway.
    MovePlayer(5051);
    // The occupied flag is cleared so that only the player's own position can keep the door from
    // closing. That case has its own message.
    Map_Tile[5051].Flag = 0;
    Use();
    EXPECT_EQ(Log().back(), "You are standing in the doorway and cannot close the door!");
    EXPECT_EQ(door->State, STATE_OPEN);
    // Still the one action of the opening: the two refused attempts to close the door cost
    // nothing.
    EXPECT_EQ(Actions(), 1);
    MovePlayer(5050);
    Use();
    EXPECT_EQ(door->State, STATE_CLOSED);
    EXPECT_EQ(Map_Tile[5051].Barrier, 1);
    // Closing the door from the next cell succeeds and passes the second action.
    EXPECT_EQ(Actions(), 2);
}

TEST_F(ObjectUse, ChestsAndContainers) {
    auto chest = Object(5051, TCODE_CHEST, 27);
    chest->State = STATE_OPEN;
    Map_Tile[5051].Obj = 28;
    Use(); // an open chest whose window is closed: it closes
    EXPECT_EQ(chest->State, STATE_CLOSED);
    EXPECT_EQ(Map_Tile[5051].Obj, 27);
    EXPECT_EQ(GUI_Container, nullptr);
    EXPECT_EQ(Actions(), 1);
    chest->State = STATE_BROKEN;
    // A broken chest opens its window but keeps its state, since it can no longer be closed.
    Use();
    ASSERT_NE(GUI_Container, nullptr);
    EXPECT_EQ(chest->State, STATE_BROKEN);
    // The window is dropped by hand, so that a later check cannot pass on one left from here.
    GUI_Container = nullptr;

    // Kind 0 stands for no window at all. Obj 161 gives a window of kind 2 while the player is
    // hurt and none during a melee action, so the player's action decides as well as the object.
    const struct {
        int code, obj, action, kind;
    } cases[] = {
        {TCODE_LOOT, 56, ACTION_READY, 1},      {TCODE_CONTAINER, 160, ACTION_READY, 1},
        {TCODE_CONTAINER, 161, ACTION_HURT, 2}, {TCODE_CONTAINER, 161, ACTION_MELEE, 0},
        {TCODE_REMAINS, 0, ACTION_READY, 1},
    };
    for (const auto& c : cases) {
        ClearWorldKeepPlayer();
        GUI_Container = nullptr;
        // Decal 62 marks barrel debris, which keeps the disease roll of a corpse out of the row
        // with remains.
        Map_Tile[5051].Base_Decal = 62;
        Object(5051, c.code, c.obj);
        Player->Action = c.action;
        Use();
        if (c.kind) {
            ASSERT_NE(GUI_Container, nullptr) << c.code;
            EXPECT_EQ(GUI_Container->Kind, c.kind) << c.code;
        } else {
            EXPECT_EQ(GUI_Container, nullptr);
        }
    }
}

TEST_F(ObjectUse, CorpsesMayPassOnDisease) {
    {
        plat::sys::ScriptedRandom rng({1});
        Map_Tile[5051].Base_Decal = 62; // a broken barrel's debris: never
        Object(5051, TCODE_REMAINS, 0);
        Use();
        EXPECT_FALSE(Logged("This corpse is rife with disease!"));
        // Checking the draws as well as the message shows that debris is never rolled for, not
        // just that the roll came out well.
        for (const auto& asked : rng.Asked()) EXPECT_NE(asked, (std::pair<int, int>{1, 15}));
    }
    ClearWorldKeepPlayer();
    plat::sys::ScriptedRandom rng({1});
    // This time no debris decal is set, so the remains count as a corpse. The first draw is from 1
    // to 15, and the scripted 1 brings the disease.
    Object(5051, TCODE_REMAINS, 0);
    Use();
    EXPECT_TRUE(Logged("This corpse is rife with disease!"));
    EXPECT_EQ(rng.Asked().front(), (std::pair<int, int>{1, 15}));
}

TEST_F(ObjectUse, QuestHooks) {
    const struct {
        const char* map;
        int tile, quest;
    } hooks[] = {{"34", 6958, 23}, {"to", 3472, 52}, {"goblin_cit_l1", 6742, 59}};
    for (const auto& h : hooks) {
        ClearWorldKeepPlayer();
        // The player stands on the cell just before the object's, close enough to use it.
        MovePlayer(h.tile - 1);
        Map_Filename = h.map;
        Sys->Quest[h.quest] = 1;
        Object(h.tile, 0, 120);
        Use();
        // Using the object on its own map moves the quest from 1 to 9. Both the map name and the
        // tile must match, as the second use on another map shows.
        EXPECT_EQ(Sys->Quest[h.quest], 9) << h.map;
        // Another map, the same tile: nothing.
        Sys->Quest[h.quest] = 1;
        Map_Filename = "elsewhere";
        Use();
        EXPECT_EQ(Sys->Quest[h.quest], 1) << h.map;
    }
}

TEST_F(ObjectUse, NoRecordUnderThePointer) {
    HL_Tile = 5051;
    Player->Facing = 0;
    Use();
    // With no record on the cell the selection is null and no action passes, but the player still
    // turns toward the pointer.
    EXPECT_EQ(Selected_Ext_Tile, nullptr);
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(Player->Facing, DIR_E);
    EXPECT_EQ(Actions(), 0);
}

} // namespace
