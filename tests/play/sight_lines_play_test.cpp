// A shot passes trees and bushes and stops at walls, on every shipped map: for every tree,
// bush or wall with open floor on both sides of it (west and east, or north and south), the
// game's line of sight from the one side to the other, with the view on the shooter as the
// game puts it, is clear across the tree or bush and blocked by the wall. A tree marked as a
// wall made nearly every arrow and spell in the woods "This target is obscured!".
#include "content/catalogue.h"
#include "persistence/map_load.h"
#include "render/game_screen.h"
#include "render/object_pictures.h"
#include "tests/play/play_run.h"
#include "tests/play/shipped_maps.h"
#include "tests/support/content_skip.h"
#include "world/map_geometry.h"
#include "world/map_model.h"
#include "world/walking.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace qv;

bool Plant(int obj) {
    return (obj > OBJ_SHEET_C_LAST && obj <= OBJ_TREE_LAST) || OBJ_BURNS_AWAY.Has(obj);
}

// The line from the cell before `across` to the cell after it in direction d, both open
// floor, with the view handle where the game puts it for a player on the first; -1 when
// either side is not open floor.
int Sight_Across(int across, int d) {
    const int from = qvtest::Neighbour(across, d > 4 ? d - 4 : d + 4), to = qvtest::Neighbour(across, d);
    if (from < 0 || to < 0 || Map_Tile[from].Barrier != BARRIER_FREE || Map_Tile[to].Barrier != BARRIER_FREE) return -1;
    Global_Map_HandleX = TileColumn(from) - 8;
    Global_Map_HandleY = TileRow(from) - 18;
    return LineOfSight(from, to, 0);
}

TEST(PlaySightLines, TreesAndBushesLetAShotPassAndWallsStopItOnEveryShippedMap) {
    QV_SKIP_WITHOUT_CONTENT(qvtest::Game_Built()) << "the game folder is not built";
    qvtest::GameRun run(35);
    ASSERT_TRUE(run.in_game_folder);
    ASSERT_TRUE(qvtest::Quick_Start());

    const std::vector<std::string> stems = qvtest::Shipped_Map_Stems();
    ASSERT_FALSE(stems.empty());
    int plants_tried = 0, walls_tried = 0, plants_on_35 = 0;
    for (const std::string& stem : stems) {
        Player_Port_To = 0;
        Load_Dungeon_Level(stem, 0);
        ASSERT_EQ(Map_Filename, stem);
        std::ostringstream faults;
        int failures = 0;
        for (int t = 0; t < MAP_TILES; ++t) {
            const TTile& cell = Map_Tile[t];
            const bool plant = Plant(cell.Obj);
            const bool wall = OBJ_WALL.Has(cell.Obj) && cell.Barrier == BARRIER_WALL;
            if (!plant && !wall) continue;
            for (const int d : {DIR_E, DIR_S}) {
                const int blocked = Sight_Across(t, d);
                if (blocked < 0) continue;
                (plant ? plants_tried : walls_tried) += 1;
                if (plant && stem == "35") ++plants_on_35;
                if (blocked == (plant ? 0 : 1)) continue;
                if (++failures <= 40)
                    faults << " (" << TileColumn(t) << "," << TileRow(t) << ") " << (plant ? "plant " : "wall ")
                           << cell.Obj << (d == DIR_E ? " west-east" : " north-south");
            }
        }
        EXPECT_EQ(failures, 0) << "map \"" << stem << "\": " << failures
                               << " lines across a tree, bush or wall go wrong:" << faults.str();
    }
    // Enough of both kinds stood between open floor to prove the rule.
    EXPECT_GT(plants_on_35, 50);
    EXPECT_GT(plants_tried, 500);
    EXPECT_GT(walls_tried, 100);
}

// Where a new game starts on "35", the creatures of the waking clearing stand among bushes
// and trees; from every open cell within 200 pixels of the start, a bow or a spell reaches
// each of them that is in view (at most 7 columns and 22 rows away). With the trees as walls
// 111 of these 132 lines were blocked.
TEST(PlaySightLines, TheCreaturesOfTheWakingClearingCanBeShotFromAroundTheStart) {
    QV_SKIP_WITHOUT_CONTENT(qvtest::Game_Built()) << "the game folder is not built";
    qvtest::GameRun run(35);
    ASSERT_TRUE(run.in_game_folder);
    ASSERT_TRUE(qvtest::Quick_Start());
    Player_Port_To = 0;
    Load_Dungeon_Level("35", 0);
    ASSERT_EQ(Map_Filename, "35");
    constexpr int START = 17532, CREATURES[] = {16525, 16739, 18323, 17848};
    int lines = 0;
    for (int from = 0; from < MAP_TILES; ++from) {
        if (!qvtest::Standable(from) || Distance(from, START) > 200) continue;
        Global_Map_HandleX = TileColumn(from) - 8;
        Global_Map_HandleY = TileRow(from) - 18;
        for (const int to : CREATURES) {
            const int columns = TileColumn(to) - TileColumn(from), rows = TileRow(to) - TileRow(from);
            if (columns < -7 || columns > 7 || rows < -22 || rows > 22) continue;
            ++lines;
            EXPECT_EQ(LineOfSight(from, to, 0), 0) << "from (" << TileColumn(from) << "," << TileRow(from) << ") to ("
                                                   << TileColumn(to) << "," << TileRow(to) << ")";
        }
    }
    EXPECT_EQ(lines, 132);
}

} // namespace
