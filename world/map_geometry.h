// Map geometry: the staggered grid of 52 x 26 pixel diamonds, odd rows half a cell to
// the right. Cell index t = column + 100 x row.
#pragma once

#include "world/map_model.h"

#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>

namespace qv {

// The cell in pixels: a diamond CELL_W wide and CELL_H high. Rows lie ROW_H apart, so the
// diamonds of neighbouring rows interlock, and odd rows sit ODD_ROW_SHIFT to the right.
inline constexpr int CELL_W = 52;
inline constexpr int CELL_H = 26;
inline constexpr int ROW_H = CELL_H / 2;
inline constexpr int ODD_ROW_SHIFT = CELL_W / 2;
// The Distance of a straight neighbour, the farther of the two kinds: the cells within it
// of a cell are that cell and its eight neighbours.
inline constexpr int NEIGHBOUR_DISTANCE = CELL_W;

// Directions 1 to 8; the opposite of d is d + 4 or d - 4.
enum : int {
    DIR_N = 1,
    DIR_NE = 2,
    DIR_E = 3,
    DIR_SE = 4,
    DIR_S = 5,
    DIR_SW = 6,
    DIR_W = 7,
    DIR_NW = 8,
};

// (column delta, row delta): the cell itself, then the neighbours in direction order;
// index 0 for cells on even rows, 1 for odd rows.
extern const std::array<std::array<std::pair<int, int>, 9>, 2> Neighbour_Offsets;

// Row parity of a tile (0 even, 1 odd), with the row taken by truncating division.
inline int RowParity(int tile) {
    const int row = TileRow(tile);
    return row % 2 != 0 ? 1 : 0;
}

// The neighbour of a tile in direction d (1 to 8), by the cell-delta table; d 0 is the
// tile itself. May lie off the map: callers check with ValidTile.
int Neighbour_Tile(int tile, int d);

// A cell's place as Distance measures it: across in pixels as drawn, down in pixels
// doubled (rows lie half a cell apart but count as whole ones).
struct Distance_Place {
    std::int64_t x;
    std::int64_t y;
};
inline Distance_Place Distance_Place_Of(int tile) {
    const std::int64_t column = TileColumn(tile);
    const std::int64_t row = TileRow(tile);
    return {column * CELL_W + (row % 2 != 0 ? ODD_ROW_SHIFT : 0), row * CELL_H};
}
// The square of the distance before its root is taken, whole: Distance(a, b) < d exactly
// when Distance_Squared(a, b) < d * d (for d of 0 or more). On the map the sum stays far
// inside 32 bits; wider arithmetic only keeps indices off the map from overflowing.
inline std::int64_t Distance_Squared(const Distance_Place& a, const Distance_Place& b) {
    const std::int64_t dx = b.x - a.x, dy = b.y - a.y;
    return dx * dx + dy * dy;
}
std::int64_t Distance_Squared(int a, int b);
// The distance from its square: the whole part of the root, at most INT_MAX.
inline int Distance_Of_Squared(std::int64_t squared) {
    const double root = std::sqrt(static_cast<double>(squared));
    if (root >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(root);
}
// Pixel distance between two cells: straight neighbours 52, diagonal ones 36.
int Distance(int a, int b);

// The cell under a pixel of the view frame (pixel 0, 0 is the corner of the picture of
// cell Global_Map_HandleX + 3, Global_Map_HandleY).
int GetTileFromPixel(int px, int py);

// 1 when the line between the two cell centres is blocked, 0 when clear. Mode 0: only
// BARRIER_WALL blocks; any other mode: every barrier but BARRIER_FREE.
int LineOfSight(int from, int to, int mode);

// The lines of sight from one cell in one mode, as LineOfSight walks them, with the first
// sample of each known at once: that sample lies on one of the eight pixels around the
// cell's centre, and where the cell there bars the mode every line through that pixel is
// blocked (unless it ends on that cell). A creature cut off this way, as one off the view's
// left or top edge can be, where the pixels fold back onto the view, learns that for all of
// its rivals at the price of eight samples. Good while the map, the view and the mouse
// map stay as they were when it was made.
class TSight_From {
public:
    TSight_From(int from, int mode);
    // True when LineOfSight(from, to, mode) is 1 by its first sample; false says nothing.
    bool Blocked_At_First_Sample(int to) const;
    // Whether any line is blocked at its first sample.
    bool Any_Blocked() const { return blocked_ != 0; }
    // No cell farther than this (in Distance) can be in sight: INT_MAX unless every first
    // sample bars.
    int Farthest_In_Sight() const { return farthest_; }

private:
    static constexpr unsigned ALL_BLOCKED = 0x1ef; // the eight pixels, the centre (4) left out
    int from_;
    std::array<int, 9> first_{}; // by pixel: (dy + 1) x 3 + (dx + 1) around the centre
    unsigned blocked_ = 0;
    int farthest_ = INT_MAX;
};

// The first of the cell and its eight neighbours whose Barrier, Tile_Code and Obj are all
// 0; 0 when none is.
int GetFreeSquareNear(int tile);

} // namespace qv
