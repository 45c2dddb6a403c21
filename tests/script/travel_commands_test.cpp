// The player moved by scripts: placed or teleported within the map, and a map that cannot
// be found.
#include "creatures/entity.h"
#include "render/game_screen.h"
#include "script/script.h"
#include "shell/system.h"
#include "tests/script/script_fixture.h"
#include "ui/message_log.h"
#include "world/map_model.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace qv;
using qvtest::HERO_TILE;

class TravelCommands : public qvtest::ScriptTest {
protected:
    // The hero's tile starts out blocked by the player, so ExpectAt can see it being freed. With
    // one round per turn and the count at 0, a single action shows up as a RoundCount of 1.
    TravelCommands() {
        Map_Tile[HERO_TILE].Barrier = BARRIER_PLAYER;
        Sys->STAGE = 1;
        Sys->RoundCount = 0;
        Player->RoundsPerTurn = 1;
    }
    // A tile number is row * 100 + column, so 7018 is column 18, row 70, and the map handles
    // become 10 and 52. The position is kept in several places, and a move has to change them all
    // together, along with the barriers of the old and the new tile.
    static void ExpectAt(int tile, int column, int row) {
        EXPECT_EQ(Player->X, column);
        EXPECT_EQ(Player->Y, row);
        EXPECT_EQ(Player->Tile, tile);
        EXPECT_EQ(Player->AreaTile[0], tile);
        EXPECT_EQ(Global_Map_HandleX, column - 8);
        EXPECT_EQ(Global_Map_HandleY, row - 18);
        EXPECT_EQ(Map_Tile[static_cast<std::size_t>(tile)].Barrier, BARRIER_PLAYER);
        EXPECT_EQ(Map_Tile[HERO_TILE].Barrier, BARRIER_FREE);
    }
};

TEST_F(TravelCommands, MovePlayerPlacesHimWithoutAnAction) {
    Player->Action = ACTION_HURT;
    // The destination starts with another barrier value, so finding BARRIER_PLAYER there proves
    // that the move overwrote it.
    Map_Tile[7018].Barrier = BARRIER_PLAYER_PASS;
    Run("move_player 7018 ; quest 99 2");
    ExpectAt(7018, 18, 70);
    EXPECT_EQ(Player->Action, ACTION_HURT);
    EXPECT_EQ(Sys->RoundCount, 0);
    EXPECT_TRUE(Log().empty());
    EXPECT_TRUE(Sounds().empty());
    EXPECT_EQ(Sys->Quest[99], 2);
}

TEST_F(TravelCommands, PortToTeleportsAsTheActionOfTheStage) {
    // Starting from ACTION_HURT makes the reset to ACTION_READY visible; move_player leaves the
    // same state alone.
    Player->Action = ACTION_HURT;
    Run("port_to 5050");
    ExpectAt(5050, 50, 50);
    EXPECT_EQ(Player->Action, ACTION_READY);
    EXPECT_EQ(Sys->RoundCount, 1); // one action of the stage
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"SFX_Portal"}));
}

TEST_F(TravelCommands, ATileOffTheMapMovesNobody) {
    // One number lies above the range and one below it. Each logs its own error under its
    // command's name, and the quest command behind them still runs.
    Run("move_player 20000 ; port_to -1 ; quest 99 2");
    EXPECT_EQ(Player->Tile, HERO_TILE);
    EXPECT_EQ(Map_Tile[HERO_TILE].Barrier, BARRIER_PLAYER);
    EXPECT_EQ(Sys->RoundCount, 0);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Script Error! move_player: 20000 is out of range.",
                                                 "Script Error! port_to: -1 is out of range."}));
    EXPECT_EQ(Sys->Quest[99], 2);
}

TEST_F(TravelCommands, AMapThatIsNotFoundLeavesThePlayerWhereHeIs) {
    Run("map_port nosuch ; quest 99 2");
    EXPECT_EQ(Player->Tile, HERO_TILE);
    const auto texts = Texts();
    // The script gives the name without its ending, and the message shows ".map" added. The text
    // is searched for, so other messages may stand beside it.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Critical error... 'nosuch.map' was not found!"), texts.end());
    EXPECT_EQ(Sys->Quest[99], 2);
}

} // namespace
