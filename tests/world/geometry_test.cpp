#include "tests/world/world_fixture.h"
#include "world/map_geometry.h"

#include <climits>
#include <set>
#include <utility>

namespace {

using namespace qv;
using qvtest::AsciiMap;

class Geometry : public qvtest::WorldTest {};

TEST(TileIndex, ColumnRowAndBack) {
    const struct {
        int tile, column, row;
    } cases[] = {
        {0, 0, 0},        // the first tile
        {99, 99, 0},      // the last column of row 0
        {100, 0, 1},      // row 1, odd
        {5050, 50, 50},   // the middle
        {5151, 51, 51},   // an odd row
        {12345, 45, 123}, // an odd row
        {19900, 0, 199},  // the last row
        {19999, 99, 199}, // the last tile
        {20000, 0, 200},  // one row below the map
        {-1, -1, 0},      // below 0 both truncate toward zero
        {-100, 0, -1},    // row -1
        {-101, -1, -1},   // row -1, column -1
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TileColumn(c.tile), c.column) << c.tile;
        EXPECT_EQ(TileRow(c.tile), c.row) << c.tile;
        EXPECT_EQ(TileAt(c.column, c.row), c.tile) << c.column << "," << c.row;
    }
    // A column outside 0 to 99 lands on a neighbouring row.
    EXPECT_EQ(TileAt(100, 0), 100);
    EXPECT_EQ(TileAt(-1, 1), 99);
    static_assert(TileAt(99, 199) == MAP_TILES - 1 && TileRow(MAP_TILES) == MAP_HEIGHT);
}

TEST_F(Geometry, DistanceTable) {
    const struct {
        int a, b, expected;
    } cases[] = {
        {5050, 5050, 0},   // itself
        {5050, 5051, 52},  // east
        {5050, 5049, 52},  // west
        {5050, 4850, 52},  // north (two rows up)
        {5050, 5250, 52},  // south
        {5050, 4949, 36},  // north-west on an even row
        {5050, 4950, 36},  // north-east
        {5150, 5050, 36},  // from an odd row: north-west
        {5150, 5051, 36},  // north-east
        {5150, 5251, 36},  // south-east
        {0, 99, 5148},     // across one row
        {0, 19900, 5174},  // row 0 to row 199 of one column
        {5050, 5052, 104}, // two columns
        {5050, 4651, 116}, // far: dx 52, dy 52 -> sqrt(2704 + 10816)
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Distance(c.a, c.b), c.expected) << c.a << " to " << c.b;
        EXPECT_EQ(Distance(c.b, c.a), c.expected) << c.b << " to " << c.a;
    }
}

TEST_F(Geometry, DistanceOffTheMapDoesNotOverflow) {
    EXPECT_GT(Distance(-2000000000, 2000000000), 0);
}

TEST_F(Geometry, TileFromPixelCornerCodes) {
    const struct {
        int hx, hy, px, py, expected;
    } cases[] = {
        {0, 0, 26, 13, 3},      // centre of the picture of view cell (3, 0)
        {0, 0, 54, 28, 103},    // red 50 in the second box: the odd row below
        {0, 2, 102, 28, 304},   // red 100: up and to the right
        {0, 2, 50, 24, 303},    // red 150: down and to the right
        {0, 2, 54, 24, 303},    // red 200: down and to the left
        {10, 31, 54, 28, 3214}, // odd handle row: even rows shift one column
        {10, 31, 26, 13, 3113}, // own diamond on the handle row
        // Left of and above the origin: truncating division, absolute remainders.
        {0, 0, 2, 2, -97},  // red 50 at the origin's corner: row -1
        {0, 0, -10, 13, 3}, // |-10 mod 52| = 10 lies in the diamond of the first box
        {0, 0, -60, 13, 2}, // one box further left
        {0, 0, 26, -13, 3}, // py -13: box 0, remainder 13, inside
    };
    for (const auto& c : cases) {
        Global_Map_HandleX = c.hx;
        Global_Map_HandleY = c.hy;
        EXPECT_EQ(GetTileFromPixel(c.px, c.py), c.expected) << c.px << "," << c.py << " handle " << c.hx << "," << c.hy;
    }
}

TEST_F(Geometry, TileFromPixelWithoutMouseMapUsesTheBox) {
    MouseMap = nullptr;
    EXPECT_EQ(GetTileFromPixel(2, 2), 3);
}

TEST_F(Geometry, NeighbourStepsByRowParity) {
    const int even[] = {5050, 4850, 4950, 5051, 5150, 5250, 5149, 5049, 4949};
    const int odd[] = {5150, 4950, 5051, 5151, 5251, 5350, 5250, 5149, 5050};
    for (int d = 0; d <= 8; ++d) {
        EXPECT_EQ(Neighbour_Tile(5050, d), even[d]) << d;
        EXPECT_EQ(Neighbour_Tile(5150, d), odd[d]) << d;
    }
}

class Sight : public qvtest::WorldTest {
protected:
    Sight() {
        Global_Map_HandleX = 40;
        Global_Map_HandleY = 40;
    }
};

TEST_F(Sight, ItselfIsClearInEveryMode) {
    Map_Tile[5050].Barrier = 1;
    for (int mode = 0; mode < 3; ++mode) EXPECT_EQ(LineOfSight(5050, 5050, mode), 0);
}

TEST_F(Sight, WallsAndModes) {
    // A line of eight cells along row 50.
    const AsciiMap map{44, 50, {"a.....b"}};
    map.Lay();
    const int a = map.Find('a'), b = map.Find('b');
    EXPECT_EQ(LineOfSight(a, b, 0), 0);

    Map_Tile[b].Barrier = BARRIER_WALL; // the target never blocks
    EXPECT_EQ(LineOfSight(a, b, 0), 0);
    EXPECT_EQ(LineOfSight(a, b, 1), 0);
    Map_Tile[b].Barrier = 0;

    Map_Tile[a].Barrier = BARRIER_WALL; // a wall on the start blocks
    EXPECT_EQ(LineOfSight(a, b, 0), 1);
    Map_Tile[a].Barrier = BARRIER_PLAYER; // the player's own mark blocks in mode 1 only
    EXPECT_EQ(LineOfSight(a, b, 0), 0);
    EXPECT_EQ(LineOfSight(a, b, 1), 1);
    Map_Tile[a].Barrier = 0;

    const int mid = a + 3;
    for (int barrier : {2, 3, 4, 5, 6}) {
        Map_Tile[mid].Barrier = barrier;
        EXPECT_EQ(LineOfSight(a, b, 0), 0) << barrier;
        EXPECT_EQ(LineOfSight(a, b, 1), 1) << barrier;
        EXPECT_EQ(LineOfSight(a, b, 2), 1) << barrier;
    }
    Map_Tile[mid].Barrier = BARRIER_WALL;
    EXPECT_EQ(LineOfSight(a, b, 0), 1);
    EXPECT_EQ(LineOfSight(b, a, 0), 1);
}

TEST_F(Sight, SteepLinesAreWalkedAlongTheirRows) {
    // Column 50, rows 44 to 60: a mostly vertical line.
    const int a = TileAt(50, 44), b = TileAt(50, 60);
    EXPECT_EQ(LineOfSight(a, b, 0), 0);
    Map_Tile[TileAt(50, 52)].Barrier = BARRIER_WALL;
    EXPECT_EQ(LineOfSight(a, b, 0), 1);
}

// The cells every pixel of the line lies in, and those of every fifteenth pixel, found
// with the same Bresenham walk in the view frame.
void CellsOnLine(int from, int to, std::set<int>& all, std::set<int>& sampled) {
    auto centre = [](int t, int& x, int& y) {
        const int c = TileColumn(t), r = TileRow(t);
        // Rows of the other parity than the view's first lie half a cell to the right of it,
        // or, when that row is odd, to the left.
        const int shift = Global_Map_HandleY % 2 == 0 ? 26 : -26;
        x = (c - Global_Map_HandleX - 3) * 52 + ((r - Global_Map_HandleY) % 2 != 0 ? shift : 0) + 26;
        y = (r - Global_Map_HandleY) * 13 + 13;
    };
    int x0, y0, x1, y1;
    centre(from, x0, y0);
    centre(to, x1, y1);
    const bool steep = std::abs(y1 - y0) > std::abs(x1 - x0);
    if (steep) {
        std::swap(x0, y0);
        std::swap(x1, y1);
    }
    int err = 0, u = x0, v = y0, n = 0;
    const int dmajor = std::abs(x1 - x0), dminor = std::abs(y1 - y0);
    while (u != x1) {
        ++n;
        u += x0 < x1 ? 1 : -1;
        err += dminor;
        if (2 * err > dmajor) {
            v += y0 < y1 ? 1 : -1;
            err -= dmajor;
        }
        const int cell = steep ? GetTileFromPixel(v, u) : GetTileFromPixel(u, v);
        all.insert(cell);
        if (n % 15 == 1) sampled.insert(cell);
    }
}

TEST_F(Sight, CellsBetweenSamplesAreNotTested) {
    // Search a shallow diagonal for a cell the line crosses only between two samples.
    int from = 0, to = 0, skipped = -1, tested = -1;
    for (int dc = 3; dc < 9 && skipped < 0; ++dc)
        for (int dr = 1; dr < 9 && skipped < 0; ++dr) {
            std::set<int> all, sampled;
            from = TileAt(45, 45);
            to = from + TileAt(dc, dr);
            CellsOnLine(from, to, all, sampled);
            for (int cell : all)
                if (!sampled.count(cell) && cell != to) skipped = cell;
            for (int cell : sampled)
                if (cell != to && cell != from) tested = cell;
        }
    ASSERT_GE(skipped, 0);
    ASSERT_GE(tested, 0);
    Map_Tile[skipped].Barrier = BARRIER_WALL;
    EXPECT_EQ(LineOfSight(from, to, 0), 0);
    Map_Tile[tested].Barrier = BARRIER_WALL;
    EXPECT_EQ(LineOfSight(from, to, 0), 1);
}

// The rule as the walk above states it: blocked when a sampled cell other than the target,
// on the map, bars the mode.
int Sight_By_Samples(int from, int to, int mode) {
    std::set<int> all, sampled;
    CellsOnLine(from, to, all, sampled);
    for (int cell : sampled) {
        if (cell == to || !ValidTile(cell)) continue;
        const int barrier = Map_Tile[cell].Barrier;
        if (mode == 0 ? barrier == BARRIER_WALL : barrier != BARRIER_FREE) return 1;
    }
    return 0;
}

TEST_F(Sight, EveryLineAsItsSamplesSayWhateverTheViewAndTheMouseMap) {
    // Walls and lesser barriers scattered over the middle of the map; lines of every
    // direction and length up to 20 columns and 40 rows, from views of both row parities,
    // one of them off the map's corner.
    unsigned seed = 77;
    auto next = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % static_cast<unsigned>(n));
    };
    for (int r = 20; r < 180; ++r)
        for (int c = 10; c < 90; ++c) {
            const int roll = next(40);
            Map_Tile[TileAt(c, r)].Barrier = roll == 0 ? BARRIER_WALL : roll == 1 ? 2 : BARRIER_FREE;
        }
    const struct { int hx, hy; } views[] = {{40, 80}, {37, 81}, {-3, -7}, {60, 141}};
    int blocked = 0, clear = 0;
    auto check_lines = [&](int lines) {
        for (const auto& v : views) {
            Global_Map_HandleX = v.hx;
            Global_Map_HandleY = v.hy;
            for (int i = 0; i < lines; ++i) {
                const int from = TileAt(30 + next(40), 60 + next(80));
                const int to = from + TileAt(next(41) - 20, next(81) - 40);
                for (int mode = 0; mode < 2; ++mode) {
                    const int want = Sight_By_Samples(from, to, mode);
                    ASSERT_EQ(LineOfSight(from, to, mode), want)
                        << from << " to " << to << " mode " << mode << " view " << v.hx << "," << v.hy;
                    ++(want ? blocked : clear);
                }
            }
        }
    };
    check_lines(400);
    EXPECT_GT(blocked, 300);
    EXPECT_GT(clear, 300);
    // A mouse map changed in place, and another put in its place, are what the lines
    // read from then on.
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 26; ++x) plat::WritePixel(*MouseMap, x, y, 0xff000000u);
    check_lines(100);
    MouseMap = qvtest::MakeMouseMap();
    for (int y = 13; y < 26; ++y)
        for (int x = 26; x < 52; ++x) plat::WritePixel(*MouseMap, x, y, 0xff000000u | (50u << 16));
    check_lines(100);
    MouseMap = nullptr;
    check_lines(100);
}

TEST_F(Sight, SamplesOffTheMapAreNotRead) {
    // A view handle far outside the map makes the samples land off it: no read, clear.
    Global_Map_HandleX = -500;
    Global_Map_HandleY = -900;
    EXPECT_EQ(LineOfSight(0, 19999, 1), 0);
    EXPECT_EQ(LineOfSight(-5000, 25000, 1), 0);
}

// Left of and above the view's origin the pixels fold back onto the view (the division
// truncates and the remainder is taken whole), so a line's first sample can land on a cell
// other than its start: then one wall there blinds a creature in every direction.
TEST_F(Sight, TheFirstSamplesOfEveryLineFromACell) {
    // View 40, 40: column 42 of row 50 has its centre at x = -26, whose neighbouring pixels
    // fold onto the box of column 43; column 50 of row 50 lies well inside the view.
    const int folded = TileAt(42, 50), east_of_it = TileAt(43, 50), west = TileAt(35, 50);
    const int inside = TileAt(50, 50), far_inside = TileAt(58, 60);
    EXPECT_EQ(LineOfSight(folded, west, 0), 0);
    EXPECT_FALSE(TSight_From(folded, 0).Any_Blocked());
    EXPECT_EQ(TSight_From(folded, 0).Farthest_In_Sight(), INT_MAX);

    // A wall east of it hides the cells to its west, though none lies between.
    Map_Tile[east_of_it].Barrier = BARRIER_WALL;
    EXPECT_EQ(LineOfSight(folded, west, 0), 1);
    const TSight_From blind(folded, 0);
    EXPECT_TRUE(blind.Blocked_At_First_Sample(west));
    EXPECT_EQ(blind.Farthest_In_Sight(), 52);
    // A line that ends on the wall is not blocked by it, nor one that ends where it starts.
    EXPECT_EQ(LineOfSight(folded, east_of_it, 0), 0);
    EXPECT_FALSE(blind.Blocked_At_First_Sample(east_of_it));
    EXPECT_FALSE(blind.Blocked_At_First_Sample(folded));
    // Mode 0 sees past lesser barriers, the others do not.
    Map_Tile[east_of_it].Barrier = BARRIER_LOW;
    EXPECT_FALSE(TSight_From(folded, 0).Any_Blocked());
    EXPECT_TRUE(TSight_From(folded, 1).Blocked_At_First_Sample(west));

    // Inside the view the first samples lie on the start: a wall there blocks every line.
    Map_Tile[inside].Barrier = BARRIER_WALL;
    const TSight_From walled(inside, 0);
    EXPECT_TRUE(walled.Blocked_At_First_Sample(far_inside));
    EXPECT_EQ(LineOfSight(inside, far_inside, 0), 1);
    EXPECT_EQ(walled.Farthest_In_Sight(), 0);
}

TEST_F(Sight, WhatTheFirstSamplesTellHoldsForEveryLine) {
    // Walls thick around the view's origin and lines from cells on both sides of the fold,
    // from views of both row parities, with the mouse map changed and without it: a line
    // said to be blocked by its first sample is blocked, and nothing farther than the
    // farthest cell in sight is in sight.
    unsigned seed = 5;
    auto next = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % static_cast<unsigned>(n));
    };
    int said = 0, cut_off = 0, lines = 0;
    auto check = [&](int hx, int hy) {
        Global_Map_HandleX = hx;
        Global_Map_HandleY = hy;
        for (int r = hy - 20; r < hy + 30; ++r)
            for (int c = hx - 10; c < hx + 20; ++c)
                if (ValidTile(TileAt(c, r)))
                    Map_Tile[TileAt(c, r)].Barrier = next(4) == 0 ? BARRIER_WALL : next(6) == 0 ? 2 : 0;
        for (int i = 0; i < 300; ++i) {
            const int from = TileAt(hx - 6 + next(14), hy - 12 + next(24));
            for (int mode = 0; mode < 2; ++mode) {
                const TSight_From sight(from, mode);
                if (sight.Farthest_In_Sight() != INT_MAX) ++cut_off;
                for (int j = 0; j < 20; ++j) {
                    const int to = from + TileAt(next(21) - 10, next(41) - 20);
                    const int line = LineOfSight(from, to, mode);
                    ++lines;
                    if (sight.Blocked_At_First_Sample(to)) {
                        ++said;
                        ASSERT_EQ(line, 1) << from << " to " << to << " mode " << mode << " view " << hx << "," << hy;
                    }
                    if (line == 0) {
                        ASSERT_LE(Distance(from, to), sight.Farthest_In_Sight())
                            << from << " to " << to << " mode " << mode << " view " << hx << "," << hy;
                    }
                }
            }
        }
    };
    for (const auto& v : {std::pair{40, 60}, std::pair{33, 71}}) check(v.first, v.second);
    for (int y = 0; y < 26; ++y)
        for (int x = 0; x < 52; ++x)
            if ((x * 7 + y * 3) % 5 == 0)
                plat::WritePixel(*MouseMap, x, y, 0xff000000u | ((50u * (1 + (x + y) % 4)) << 16));
    check(50, 90);
    check(47, 101);
    MouseMap = nullptr;
    check(20, 130);
    // The samples did speak, for lines of both kinds, and some cells saw almost nothing.
    EXPECT_GT(said, lines / 20);
    EXPECT_GT(cut_off, 20);
}

TEST_F(Geometry, FreeSquareNear) {
    // Centre 5050 (even row); neighbours N 4850, NE 4950, E 5051, ...
    EXPECT_EQ(GetFreeSquareNear(5050), 5050);
    Map_Tile[5050].Obj = 1;
    EXPECT_EQ(GetFreeSquareNear(5050), 4850);
    Map_Tile[4850].Tile_Code = 4;
    EXPECT_EQ(GetFreeSquareNear(5050), 4950);
    Map_Tile[4950].Barrier = 4;
    EXPECT_EQ(GetFreeSquareNear(5050), 5051);
    for (int d = 3; d <= 8; ++d) Map_Tile[Neighbour_Tile(5050, d)].Barrier = 1;
    EXPECT_EQ(GetFreeSquareNear(5050), 0);
    // Odd row 71: N 6950, NE 7051, E 7151, SE 7251.
    Map_Tile[7151].Barrier = 1;
    EXPECT_EQ(GetFreeSquareNear(7150), 7150);
    Map_Tile[7150].Obj = 9;
    Map_Tile[6950].Barrier = 1;
    EXPECT_EQ(GetFreeSquareNear(7150), 7051);
    Map_Tile[7051].Tile_Code = 2;
    EXPECT_EQ(GetFreeSquareNear(7150), 7251);
}

TEST_F(Geometry, FreeSquareNearTheEdges) {
    // Only cell 0 qualifies among the candidates of 100 (odd row, column 0): no answer.
    for (int t = 1; t < 400; ++t) Map_Tile[t].Obj = 1;
    EXPECT_EQ(GetFreeSquareNear(100), 0);
    // Candidates past the top and bottom are skipped, never read.
    Map_Tile[0].Obj = 1;
    EXPECT_EQ(GetFreeSquareNear(0), 0);
    EXPECT_EQ(GetFreeSquareNear(50), 0);
    for (int t = 19600; t < 20000; ++t) Map_Tile[t].Barrier = 1;
    EXPECT_EQ(GetFreeSquareNear(19999), 0);
    EXPECT_EQ(GetFreeSquareNear(-5), 0);
    EXPECT_EQ(GetFreeSquareNear(30000), 0);
    // Column 99 reaches the next row's first column, as the plain sums say.
    for (int t : {5099, 4899, 4999}) Map_Tile[t].Obj = 1;
    EXPECT_EQ(GetFreeSquareNear(5099), 5100);
}

} // namespace
