// The ways between the shipped maps, played as a player plays them: the pointer put where
// a portal's picture shows on the screen (the frame drawn with the rasteriser, with and
// without the portal's picture), the left button held there until the map changes, and the
// same way back; the map edges that lead somewhere walked off and walked back over.
#include "animation/map_slide.h"
#include "content/catalogue.h"
#include "creatures/entity.h"
#include "creatures/entity_list.h"
#include "persistence/map_load.h"
#include "platform/gfx.h"
#include "platform/pixmap.h"
#include "platform/sys.h"
#include "render/game_screen.h"
#include "script/script.h"
#include "shell/program/main_loop.h"
#include "shell/system.h"
#include "tests/play/play_run.h"
#include "tests/play/play_screen.h"
#include "tests/play/shipped_maps.h"
#include "tests/support/content_skip.h"
#include "tests/support/golden_picture.h"
#include "tests/support/scheduled_input.h"
#include "ui/pointer.h"
#include "world/map_geometry.h"
#include "world/map_model.h"
#include "world/walking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace qv;
using qvtest::Screen_X;
using qvtest::Screen_Y;

// A held button walks a step in about 38 frames; a portal or an edge is taken within a few
// steps of a click near it.
constexpr int HOLD_LIMIT = 300;

struct Point {
    int x = 0, y = 0;
};

class PlayPortals : public ::testing::Test {
protected:
    void SetUp() override {
        QV_SKIP_WITHOUT_CONTENT(qvtest::Game_Built()) << "the game folder is not built";
        ASSERT_TRUE(run_.in_game_folder);
        ASSERT_TRUE(qvtest::Quick_Start());
        ASSERT_TRUE(Player);
        run_.clock.Set(60'000);
        Sys->MilliStart = 60'000;
        Sys->TGTicks = 0;
        plat::sys::SeedRnd(35);
        in_ = std::make_unique<qvtest::ScheduledInput>();
    }
    void TearDown() override { plat::gfx::SetRasterEnabled(false); }

    static void Play(int frames) {
        for (int i = 0; i < frames; ++i) Main_Loop_Pass();
    }

    // The creatures of the map hold their places in peace, out of his way.
    static void Calm_Creatures() {
        for (const auto& e : Entity_List) {
            e->Alignment = ALIGN_FRIENDLY;
            e->Mobility = MOBILITY_HOLD;
        }
    }

    // The portcullises that quests raise (the Citadel's, before its gate) stand raised: the
    // test takes the ways between the maps, not the quests that open them.
    static void Raise_Portcullises() {
        for (int t = 0; t < static_cast<int>(Map_Tile.size()); ++t)
            if (OBJ_PORTCULLIS_DOWN.Has(Map_Tile[static_cast<std::size_t>(t)].Obj))
                Parse_Script("toggle_port " + std::to_string(t), Player->Tile, 0, 0);
    }

    // The player put on a tile, ready, the game drawn there.
    void Stand_On(int tile) {
        Raise_Portcullises();
        Parse_Script("move_player " + std::to_string(tile), Player->Tile, 0, 0);
        ASSERT_EQ(Player->Tile, tile);
        // Ready, with no step of an earlier walk still sliding: on a way within one map the
        // slide would settle him a cell off when it ends.
        Player->Action = ACTION_READY;
        Player->Travel_Dir = 0;
        MapSlideX = 0.0f;
        MapSlideY = 0.0f;
        Calm_Creatures();
        Play(2);
    }

    // The screen pixels where the object of `tile` shows in the frame as drawn now: those
    // that change when its picture is taken away, and only when: a flame or water that moves
    // from one frame to the next would otherwise count as part of the object.
    static std::vector<Point> Where_It_Shows(int tile) {
        plat::gfx::SetRasterEnabled(true);
        Draw_Game_Screen();
        const plat::PixmapPtr with = qvtest::GrabFrame();
        Draw_Game_Screen();
        const plat::PixmapPtr with_again = qvtest::GrabFrame();
        const int obj = Map_Tile[tile].Obj;
        Map_Tile[tile].Obj = 0;
        Draw_Game_Screen();
        const plat::PixmapPtr without = qvtest::GrabFrame();
        Map_Tile[tile].Obj = obj;
        Draw_Game_Screen();
        plat::gfx::SetRasterEnabled(false);
        std::vector<Point> shown;
        // The map view: left of the side panel, above the message log.
        for (int y = 0; y < 450; ++y)
            for (int x = 0; x < 570; ++x) {
                const std::uint32_t a = with->At(x, y) & 0xFFFFFFu, b = with_again->At(x, y) & 0xFFFFFFu;
                if (a == b && a != (without->At(x, y) & 0xFFFFFFu)) shown.push_back({x, y});
            }
        return shown;
    }

    // The left button held at (x, y) until the map changes (or the limit passes), then let go.
    void Hold_At(int x, int y) {
        const std::string map = Map_Filename;
        in_->At(in_->Frame()).Move(x, y);
        Play(1);
        in_->At(in_->Frame()).Press();
        for (int i = 0; i < HOLD_LIMIT && Map_Filename == map; ++i) Play(1);
        in_->At(in_->Frame()).Release();
        Play(2);
        Calm_Creatures();
    }

    // Through the portal on `tile` from `from`, clicked in the middle of where it shows.
    ::testing::AssertionResult Through(int from, int tile, const std::string& target, int arrival) {
        Stand_On(from);
        const std::vector<Point> shown = Where_It_Shows(tile);
        if (shown.empty()) return ::testing::AssertionFailure() << "nothing of the portal shows from " << from;
        long sx = 0, sy = 0;
        for (const Point& p : shown) {
            sx += p.x;
            sy += p.y;
        }
        const int n = static_cast<int>(shown.size());
        Hold_At(static_cast<int>(sx / n), static_cast<int>(sy / n));
        if (Map_Filename != target || (arrival > 0 && Player->Tile != arrival))
            return ::testing::AssertionFailure()
                   << "from " << from << " through " << tile << ": on \"" << Map_Filename << "\" at " << Player->Tile
                   << ", not on \"" << target << "\" at " << arrival;
        return ::testing::AssertionSuccess();
    }

    qvtest::GameRun run_{35};
    std::unique_ptr<qvtest::ScheduledInput> in_;
};

constexpr int LEURIK_STAIR = 2270, LEURIK_LANDING = 2370;
constexpr int CELLAR_STAIR = 9542, CELLAR_LANDING = 9742;

TEST_F(PlayPortals, DownTheStairOf35AndUpAgainWhereverTheCellarStairShows) {
    ASSERT_TRUE(Through(LEURIK_LANDING, LEURIK_STAIR, "25_basement", CELLAR_LANDING));
    EXPECT_EQ(Player->Action, ACTION_READY);

    // From the landing every part of the stair that shows leads up: its picture lies
    // straight ahead of him, a row of points across it and down it from its top.
    Stand_On(CELLAR_LANDING);
    const std::vector<Point> shown = Where_It_Shows(CELLAR_STAIR);
    ASSERT_GT(shown.size(), 400u) << "the stair shows from its landing";
    Point low = shown.front(), high = shown.front();
    for (const Point& p : shown) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    std::vector<Point> clicks;
    for (int k = 1; k <= 3; ++k)
        for (int j = 1; j <= 3; ++j) {
            const Point want{low.x + (high.x - low.x) * k / 4, low.y + (high.y - low.y) * j / 4};
            // The shown point nearest to the spot.
            Point best = shown.front();
            long best_d = -1;
            for (const Point& p : shown) {
                const long d = static_cast<long>(p.x - want.x) * (p.x - want.x) + (p.y - want.y) * (p.y - want.y);
                if (best_d < 0 || d < best_d) {
                    best_d = d;
                    best = p;
                }
            }
            clicks.push_back(best);
        }
    for (const Point& p : clicks) {
        ASSERT_EQ(Map_Filename, "25_basement");
        Stand_On(CELLAR_LANDING);
        Hold_At(p.x, p.y);
        EXPECT_EQ(Map_Filename, "35") << "a click at (" << p.x << ", " << p.y << ") on the stair";
        EXPECT_EQ(Player->Tile, LEURIK_LANDING) << p.x << " " << p.y;
        if (Map_Filename == "35") {
            ASSERT_TRUE(Through(LEURIK_LANDING, LEURIK_STAIR, "25_basement", CELLAR_LANDING));
        }
    }
}

TEST_F(PlayPortals, ThroughEveryPortalAndEdgeOfTheShippedMapsAndBack) {
    const std::vector<std::string> stems = qvtest::Shipped_Map_Stems();
    ASSERT_FALSE(stems.empty());
    int ways = 0;
    for (const std::string& stem : stems) {
        Player_Port_To = 0;
        Load_Dungeon_Level(stem, 1);
        ASSERT_EQ(Map_Filename, stem);
        Calm_Creatures();
        // Portals: each taken from the cell where the way back arrives, and that way back
        // taken from where this one arrives.
        for (const qvtest::Portal& p : qvtest::Portals_Here()) {
            ASSERT_GT(p.arrival, 0) << stem << " " << p.tile;
            Player_Port_To = 0;
            Load_Dungeon_Level(p.target, 1);
            ASSERT_EQ(Map_Filename, p.target) << stem << " " << p.tile;
            // The way back is the one that puts him nearest this portal: a map with several
            // stairs into its own interiors holds several ways to itself.
            // The way back is a portal of the target, or else an object whose script travels
            // (the Spire's return portal).
            qvtest::Portal back;
            for (const auto& ways : {qvtest::Portals_Here(), qvtest::Travel_Objects_Here()}) {
                for (const qvtest::Portal& q : ways)
                    if (q.target == stem &&
                        (back.target.empty() || Distance(q.arrival, p.tile) < Distance(back.arrival, p.tile)))
                        back = q;
                if (!back.target.empty()) break;
            }
            ASSERT_EQ(back.target, stem) << "no way back from \"" << p.target << "\" to \"" << stem << "\"";
            Load_Dungeon_Level(stem, 1);
            EXPECT_TRUE(Through(back.arrival, p.tile, p.target, p.arrival)) << stem;
            EXPECT_TRUE(Through(p.arrival, back.tile, stem, back.arrival)) << stem;
            ++ways;
        }
        // Edges: a free cell on the arrival line of this map's side, the step off the map
        // toward the edge, and the step back from where the neighbour puts him.
        const std::pair<const std::string*, int> edges[] = {{&Border_Map_West, DIR_W},
                                                            {&Border_Map_East, DIR_E},
                                                            {&Border_Map_North, DIR_N},
                                                            {&Border_Map_South, DIR_S}};
        for (const auto& [border, dir] : edges) {
            const std::string neighbour = *border;
            if (neighbour.empty()) continue;
            // Where this map is arrived at from the neighbour over this edge.
            const int column = dir == DIR_W ? 2 : dir == DIR_E ? 98 : -1;
            const int row = dir == DIR_N ? 6 : dir == DIR_S ? 194 : -1;
            // The middle one of the free cells there whose neighbour toward the edge is free.
            std::vector<int> line;
            for (int t = 0; t < MAP_TILES; ++t)
                if ((column < 0 || TileColumn(t) == column) && (row < 0 || TileRow(t) == row) &&
                    Map_Tile[t].Barrier == BARRIER_FREE && qvtest::Neighbour(t, dir) >= 0 &&
                    Map_Tile[qvtest::Neighbour(t, dir)].Barrier == BARRIER_FREE)
                    line.push_back(t);
            const int from = line.empty() ? -1 : line[line.size() / 2];
            ASSERT_GE(from, 0) << "no way to the " << dir << " edge of \"" << stem << "\"";
            Stand_On(from);
            const int x = Screen_X(qvtest::Neighbour(from, dir)), y = Screen_Y(qvtest::Neighbour(from, dir));
            Hold_At(x, y);
            ASSERT_EQ(Map_Filename, neighbour) << "off the " << dir << " edge of \"" << stem << "\" from " << from;
            const int opposite = dir <= 4 ? dir + 4 : dir - 4;
            const int arrived = Player->Tile;
            const int next = qvtest::Neighbour(arrived, opposite);
            ASSERT_GE(next, 0);
            Stand_On(arrived);
            Hold_At(Screen_X(next), Screen_Y(next));
            EXPECT_EQ(Map_Filename, stem) << "back over the edge of \"" << neighbour << "\" from " << arrived;
            ++ways;
            if (Map_Filename != stem) Load_Dungeon_Level(stem, 1);
        }
    }
    // The stair of Leurik's home, the cellar's stair, and the pass between "34" and "35" both
    // ways.
    EXPECT_GE(ways, 4);
}

} // namespace
