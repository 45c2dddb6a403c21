// Portal: an anchor set, the way back on this map and from another, an arrival that finds
// its cell taken, and the start the spell book asks for.
#include "magic/casting/portal_cast.h"
#include "persistence/map_load.h"
#include "render/game_screen.h"
#include "tests/spells/casting_fixture.h"
#include "world/map_geometry.h"
#include "world/walking.h"

namespace {

using namespace qv;

// Puts Portal's recall, set and start through their cases against the fixture's live globals. Each
// test writes anchors straight into the player's three Portal arrays, runs a hand-made spell
// record through the whole cast, then reads back his place, the cell barriers, the turn counter,
// the log, the sounds and the effects. The last test stops earlier and checks only whether the
// cast may begin. The map's file name decides between a recall on this map and one that loads
// another, so the constructor fixes it before every test.
class PortalCasts : public qvtest::CastingTest {
protected:
    PortalCasts() {
        Map_Filename = "35";
        Map_Name = "Vela";
    }
    // The record is built by hand, not fetched from the spell table, so Difficulty 3 is set here
    // and fixes the price: 3 x k x 2, which is 12 mana at level 2. Cast_Spell works on the global
    // Casting_Spell, so the record must be in place before the call.
    static void Cast_Portal(const char* name, int k) {
        Casting_Spell = std::make_shared<TSpell>();
        Casting_Spell->Name = name;
        Casting_Spell->Level = k;
        Casting_Spell->Difficulty = 3;
        Cast_Spell(0);
    }
    // The level is the index into all three arrays, and no bound is checked here, so k must be one
    // they hold. The tests change tile and map file to steer a recall; the name matters only where
    // an anchor is set anew.
    static void Anchor(int k, int tile, const std::string& map, const std::string& name = "Somewhere") {
        const auto i = static_cast<std::size_t>(k);
        Player->Portal_Tile[i] = tile;
        Player->Portal_MapFile[i] = map;
        Player->Portal_MapName[i] = name;
    }
};

TEST_F(PortalCasts, SetStoresThisPlaceInTheAnchorOfItsLevelOnly) {
    MovePlayer(5050);
    // Anchors 2 and 3 both start filled with another place, so the test can tell an overwritten
    // anchor from one left alone. Anchor 1 is never written and must stay empty.
    Anchor(2, 777, "22", "Old Place");
    Anchor(3, 888, "22", "Other");
    Cast_Portal("Portal Set", 2);
    EXPECT_EQ(Player->Portal_Tile[2], 5050);
    EXPECT_EQ(Player->Portal_MapFile[2], "35");
    EXPECT_EQ(Player->Portal_MapName[2], "Vela");
    EXPECT_EQ(Player->Portal_Tile[3], 888);
    EXPECT_TRUE(Player->Portal_MapFile[1].empty());
    EXPECT_TRUE(
        Logged("A Portal has been set for this location. You may Recall it at any time by casting 'Portal' again."));
    EXPECT_TRUE(Sounded("SFX_Positive"));
    EXPECT_EQ(EffectsNamed("Shower", 5050), 1);
    // Level 2 at difficulty 3 costs 3 x 2 x 2 = 12.
    EXPECT_EQ(Player->Current_MP, 200 - 12);
    EXPECT_FALSE(Casting_Spell);
}

TEST_F(PortalCasts, RecallOnThisMapMovesThePlayerAndPassesATurn) {
    Anchor(2, 5050, "35");
    MovePlayer(5060);
    Map_Tile[5050].Tile_Code = 14; // a floor trigger where he stood: still his to stand on
    // The counter is compared as a difference, because the fixture's starting value is of no
    // interest here.
    const int turns = Sys->TGTurns;
    Cast_Portal("Portal Recall", 2);
    EXPECT_EQ(Player->X, 50);
    EXPECT_EQ(Player->Y, 50);
    EXPECT_EQ(Player->Tile, 5050);
    // The view follows the player: its handle lies 8 columns and 18 rows before his cell, so 50 -
    // 8 = 42 and 50 - 18 = 32.
    EXPECT_EQ(Global_Map_HandleX, 42);
    EXPECT_EQ(Global_Map_HandleY, 32);
    // The barrier has to travel with him. A mark left on 5060 would block an empty cell, and a
    // missing one on 5050 would let others walk into him.
    EXPECT_EQ(Map_Tile[5060].Barrier, BARRIER_FREE);
    EXPECT_EQ(Map_Tile[5050].Barrier, BARRIER_PLAYER);
    EXPECT_EQ(Player->AreaTile[0], 5050);
    EXPECT_EQ(Sys->TGTurns - turns, 1);
    EXPECT_TRUE(Sounded("SFX_Portal"));
    EXPECT_EQ(EffectsNamed("Port", 5050), 1);
    EXPECT_FALSE(Casting_Spell);
}

// A creature standing on the anchor would share the player's cell: he arrives next to it.
TEST_F(PortalCasts, RecallOntoATakenCellArrivesOnTheFirstFreeOneNearIt) {
    Anchor(1, 5050, "35");
    MovePlayer(5070);
    AddCreature(5050);
    Cast_Portal("Portal Recall", 1);
    EXPECT_NE(Player->Tile, 5050);
    // 52 pixels is the distance to a straight neighbour, and a diagonal one is nearer, so this
    // limit accepts one step in any direction and no cell two columns off.
    EXPECT_EQ(Distance(Player->Tile, 5050) <= 52, true);
    EXPECT_EQ(Map_Tile[Player->Tile].Barrier, BARRIER_PLAYER);
    EXPECT_EQ(Map_Tile[5070].Barrier, BARRIER_FREE);

    // Everything around taken: he stays, and no turn passes.
    MovePlayer(5070);
    for (int d = 0; d <= 8; ++d) Map_Tile[Neighbour_Tile(5050, d)].Barrier = BARRIER_WALL;
    // Read again here because the recall above may already have moved the counter.
    const int turns = Sys->TGTurns;
    Cast_Portal("Portal Recall", 1);
    EXPECT_EQ(Player->Tile, 5070);
    EXPECT_EQ(Map_Tile[5070].Barrier, BARRIER_PLAYER);
    EXPECT_EQ(Sys->TGTurns, turns);
}

TEST_F(PortalCasts, AnAnchorOffTheMapCountsAsNotSet) {
    // One tile below zero and two past the end of the map, so both ends of the range are tried.
    for (const int tile : {-5, 20000, 123456}) {
        Anchor(4, tile, "35");
        EXPECT_FALSE(Portal_Anchor_Set(*Player, 4)) << tile;
        // He is put back on 5060 for each tile, so a recall that wrongly moved him in one round
        // cannot hide in the next.
        MovePlayer(5060);
        Cast_Portal("Portal Recall", 4);
        EXPECT_EQ(Player->Tile, 5060) << tile;
    }
    // The same level with a tile on the map counts as set, which shows that the tile alone caused
    // the refusals above.
    Anchor(4, 5050, "35");
    EXPECT_TRUE(Portal_Anchor_Set(*Player, 4));
    Anchor(4, 5050, "");
    EXPECT_FALSE(Portal_Anchor_Set(*Player, 4));
    // Levels 0 and 7 lie just outside 1 to 6 and must answer false, whatever the arrays hold.
    EXPECT_FALSE(Portal_Anchor_Set(*Player, 0));
    EXPECT_FALSE(Portal_Anchor_Set(*Player, 7));
}

TEST_F(PortalCasts, RecallFromAnotherMapLoadsItThereWithoutAnExtraTurn) {
    // A named local, so it lives until the test ends and covers the map load inside the cast.
    const qvtest::MapCache cache({"22"});
    Anchor(2, 5050, "22");
    const int turns = Sys->TGTurns;
    Cast_Portal("Portal Recall", 2);
    EXPECT_EQ(Map_Filename, "22");
    EXPECT_EQ(Player->Tile, 5050); // placed by Player_Port_To, not by the map's own position
    EXPECT_EQ(Player_Port_To, 0);
    // A recall on the same map passes exactly one turn; one that loads a map adds none.
    EXPECT_EQ(Sys->TGTurns, turns);
    EXPECT_TRUE(Sounded("SFX_Portal"));
    EXPECT_EQ(EffectsNamed("Port", 5050), 1);
}

// The book's OK begins the cast only where a right click could: the player's stage, ready,
// not paralysed; and with the mana for 3 x k x 2.
TEST_F(PortalCasts, TheBookBeginsPortalOnlyAsTheRightClickWouldCast) {
    // The three rows refused for the player's state carry 100 mana, so mana cannot be the cause.
    // The rows at 12 and 11 stand on either side of the price of a level 2 cast.
    const struct {
        const char* what;
        int stage, action, paralysed, mana;
        bool begun;
        bool refused_for_mana;
    } rows[] = {
        {"ready in the player's stage", 1, ACTION_READY, 0, 12, true, false},
        {"mid-step", 1, ACTION_WALK, 0, 100, false, false},
        {"paralysed", 1, ACTION_READY, 3, 100, false, false},
        {"the creatures' stage", 2, ACTION_READY, 0, 100, false, false},
        {"one mana short", 1, ACTION_READY, 0, 11, false, true},
    };
    for (const auto& r : rows) {
        Forget();
        Casting_Spell = nullptr;
        Sys->STAGE = r.stage;
        // An arbitrary tick that Event_Point must repeat below, which shows that the cast is timed
        // from the moment it begins.
        Sys->TGTicks = 900;
        Player->Action = r.action;
        Player->Effect[EFF_PARALYZED] = r.paralysed;
        Player->Current_MP = r.mana;
        EXPECT_EQ(Begin_Portal_Cast("Portal Recall", 2), r.begun) << r.what;
        // A refusal must leave the action as it was; a walk cut short here would strand the player
        // in mid-step.
        EXPECT_EQ(Player->Action, r.begun ? ACTION_CAST : r.action) << r.what;
        if (r.begun) {
            ASSERT_TRUE(Casting_Spell);
            EXPECT_EQ(Casting_Spell->Name, "Portal Recall");
            EXPECT_EQ(Casting_Spell->Level, 2);
            EXPECT_EQ(Casting_Spell->Difficulty, 3);
            EXPECT_EQ(Casting_Spell->Realm, 0);
            EXPECT_EQ(Player->Event_Point, 900);
        } else {
            EXPECT_FALSE(Casting_Spell) << r.what;
        }
        EXPECT_EQ(Logged("Unable to cast! The power of the spell exceeds your available Mana Points."),
                  r.refused_for_mana)
            << r.what;
        // Only the lack of mana is announced. The refusals for stage, action and paralysis make no
        // notice.
        EXPECT_EQ(Notice_Heard(), r.refused_for_mana) << r.what;
    }
}

} // namespace
