#include "world/map_geometry.h"

#include "platform/pixmap.h"
#include "render/game_screen.h"
#include "shell/startup_assets.h"
#include "world/map_model.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace qv {

const std::array<std::array<std::pair<int, int>, 9>, 2> Neighbour_Offsets = {{
    {{{0, 0}, {0, -2}, {0, -1}, {1, 0}, {0, 1}, {0, 2}, {-1, 1}, {-1, 0}, {-1, -1}}},
    {{{0, 0}, {0, -2}, {1, -1}, {1, 0}, {1, 1}, {0, 2}, {0, 1}, {-1, 0}, {0, -1}}},
}};

namespace {

// Red channel of the mouse map at a pixel; 0 (the cell's own diamond) without a picture.
int MouseMapRed(int x, int y) {
    if (!MouseMap) return 0;
    return static_cast<int>((plat::ReadPixel(*MouseMap, x, y) >> 16) & 0xff);
}

// How the mouse map moves a point of the box it falls in: the box's own diamond (0) or
// the neighbour up-left (1), up-right (2), down-right (3) or down-left (4).
int Corner_Of_Red(int red) {
    switch (red) {
    case 50:
        return 1;
    case 100:
        return 2;
    case 150:
        return 3;
    case 200:
        return 4;
    default:
        return 0;
    }
}

// The cell of a point from its box and the corner it lies in.
int Cell_Of_Box(int px, int py, int corner, int odd) {
    static constexpr int SHIFT_X[] = {0, -26, 26, 26, -26};
    static constexpr int SHIFT_Y[] = {0, -13, -13, 13, 13};
    const int cx = (px / CELL_W) * CELL_W + SHIFT_X[corner];
    const int cy = (py / CELL_H) * CELL_H + SHIFT_Y[corner];
    int column = cx / CELL_W + Global_Map_HandleX + 3;
    const int row = cy / ROW_H + Global_Map_HandleY;
    if (odd == 1 && row % 2 == 0) column += 1;
    return TileAt(column, row);
}

int TileFromPixel(int px, int py, int odd) {
    return Cell_Of_Box(px, py, Corner_Of_Red(MouseMapRed(std::abs(px % CELL_W), std::abs(py % CELL_H))), odd);
}

// The corners of every point of a box, read from the mouse map once: a line of sight
// looks up dozens of points, and reading the picture for each was most of its cost. Kept
// with the picture it was read from (held, so that its place cannot be taken by another)
// and that picture's count of changes; it is read again when either differs.
class TCorner_Table {
public:
    const std::uint8_t* Get() {
        const plat::Pixmap* now = MouseMap.get();
        if (!filled_ || now != source_.get() || (now && now->version != version_)) Fill();
        return corners_.data();
    }

private:
    void Fill() {
        source_ = MouseMap;
        version_ = source_ ? source_->version : 0;
        for (int y = 0; y < CELL_H; ++y)
            for (int x = 0; x < CELL_W; ++x)
                corners_[static_cast<std::size_t>(y) * CELL_W + x] =
                    static_cast<std::uint8_t>(Corner_Of_Red(MouseMapRed(x, y)));
        filled_ = true;
    }
    plat::PixmapPtr source_;
    std::uint64_t version_ = 0;
    bool filled_ = false;
    std::array<std::uint8_t, static_cast<std::size_t>(CELL_W) * CELL_H> corners_{};
};

// Centre of a cell in the view frame.
void CellCentre(int tile, int& x, int& y) {
    const int column = TileColumn(tile);
    const int row = TileRow(tile);
    x = (column - Global_Map_HandleX - 3) * CELL_W;
    if ((row - Global_Map_HandleY) % 2 != 0) x += (Global_Map_HandleY % 2 == 0) ? ODD_ROW_SHIFT : -ODD_ROW_SHIFT;
    y = (row - Global_Map_HandleY) * ROW_H;
    x += CELL_W / 2;
    y += CELL_H / 2;
}

// The corners of the mouse map as the lines of sight read them.
const std::uint8_t* Corners() {
    static TCorner_Table table;
    return table.Get();
}

// The cell a line of sight samples at a pixel, the corners read from the table.
int Sampled_Cell(int px, int py, const std::uint8_t* corners, int odd) {
    const int corner = corners[static_cast<std::size_t>(std::abs(py % CELL_H)) * CELL_W + std::abs(px % CELL_W)];
    return Cell_Of_Box(px, py, corner, odd);
}

// A line between two cell centres as the walk sees it: for a steep line x and y swapped,
// so that u runs along the longer extent and v along the shorter.
struct Sight_Line {
    bool steep;
    int u0, v0;
    int dmajor, dminor;
    int su, sv;
};

Sight_Line Line_Between(int from, int to) {
    int x0, y0, x1, y1;
    CellCentre(from, x0, y0);
    CellCentre(to, x1, y1);
    Sight_Line l{};
    l.steep = std::abs(y1 - y0) > std::abs(x1 - x0);
    if (l.steep) {
        std::swap(x0, y0);
        std::swap(x1, y1);
    }
    l.u0 = x0;
    l.v0 = y0;
    l.dmajor = std::abs(x1 - x0);
    l.dminor = std::abs(y1 - y0);
    l.su = x0 < x1 ? 1 : -1;
    l.sv = y0 < y1 ? 1 : -1;
    return l;
}

// Whether a sampled cell bars the line in the mode; a sample off the map lies outside
// every wall and does not.
bool Bars(int cell, int mode) {
    if (!ValidTile(cell)) return false;
    const int barrier = Map_Tile[cell].Barrier;
    return mode == 0 ? barrier == BARRIER_WALL : barrier != BARRIER_FREE;
}

// The first sample of a line lies one pixel from the centre of `from`, at one of its
// eight neighbouring pixels: one step along the longer extent, and one along the shorter
// when the line rises more than half a pixel in that step. The pixel's number is
// (dy + 1) x 3 + (dx + 1), 4 (the centre itself) unused.
int First_Sample_Pixel(const Sight_Line& l) {
    const int rise = 2 * l.dminor >= l.dmajor + 1 ? l.sv : 0;
    const int dx = l.steep ? rise : l.su, dy = l.steep ? l.su : rise;
    return (dy + 1) * 3 + (dx + 1);
}

} // namespace

int Neighbour_Tile(int tile, int d) {
    if (d < 0 || d > 8) return tile;
    const auto& [dc, dr] = Neighbour_Offsets[RowParity(tile)][d];
    return tile + TileAt(dc, dr);
}

std::int64_t Distance_Squared(int a, int b) {
    return Distance_Squared(Distance_Place_Of(a), Distance_Place_Of(b));
}

int Distance(int a, int b) {
    return Distance_Of_Squared(Distance_Squared(a, b));
}

int GetTileFromPixel(int px, int py) {
    return TileFromPixel(px, py, std::abs(Global_Map_HandleY) % 2);
}

int LineOfSight(int from, int to, int mode) {
    const int odd = std::abs(Global_Map_HandleY) % 2;
    const Sight_Line l = Line_Between(from, to);
    const int dmajor = l.dmajor, dminor = l.dminor;
    if (dmajor == 0) return 0;
    const std::uint8_t* corners = Corners();
    // The line is walked as Bresenham's, one pixel of the major axis a step, and looked at
    // every fifteenth step from the first. Only those samples are visited: after n steps
    // the walk stands n along the major axis and, on the minor, at the one whole number of
    // steps that keeps its error within half a pixel either way, the quotient
    // (2 n minor + major - 1) / (2 major), carried from sample to sample.
    const long long divisor = 2LL * dmajor;
    const long long advance = 30LL * dminor;
    const long long advance_whole = advance / divisor, advance_rest = advance % divisor;
    const long long numerator = 2LL * dminor + dmajor - 1;
    long long whole = numerator / divisor, rest = numerator % divisor;
    for (int n = 1; n <= dmajor; n += 15) {
        const int u = l.u0 + l.su * n;
        const int v = l.v0 + l.sv * static_cast<int>(whole);
        whole += advance_whole;
        rest += advance_rest;
        if (rest >= divisor) {
            rest -= divisor;
            ++whole;
        }
        const int c = l.steep ? Sampled_Cell(v, u, corners, odd) : Sampled_Cell(u, v, corners, odd);
        if (c != to && Bars(c, mode)) return 1;
    }
    return 0;
}

TSight_From::TSight_From(int from, int mode) : from_(from) {
    const int odd = std::abs(Global_Map_HandleY) % 2;
    const std::uint8_t* corners = Corners();
    int x, y;
    CellCentre(from, x, y);
    for (int k = 0; k < 9; ++k) {
        if (k == 4) continue;
        first_[static_cast<std::size_t>(k)] = Sampled_Cell(x + k % 3 - 1, y + k / 3 - 1, corners, odd);
        if (Bars(first_[static_cast<std::size_t>(k)], mode)) blocked_ |= 1u << k;
    }
    if (blocked_ != ALL_BLOCKED) return;
    // Every first sample bars: only the cell itself and those of the first samples, where a
    // line's own end does not count, can be seen.
    farthest_ = 0;
    for (int k = 0; k < 9; ++k)
        if (k != 4) farthest_ = std::max(farthest_, Distance(from, first_[static_cast<std::size_t>(k)]));
}

bool TSight_From::Blocked_At_First_Sample(int to) const {
    if (blocked_ == 0) return false;
    const Sight_Line l = Line_Between(from_, to);
    if (l.dmajor == 0) return false;
    const int k = First_Sample_Pixel(l);
    return (blocked_ >> k & 1u) != 0 && first_[static_cast<std::size_t>(k)] != to;
}

int GetFreeSquareNear(int tile) {
    const int column = TileColumn(tile);
    const int row = TileRow(tile);
    for (const auto& [dc, dr] : Neighbour_Offsets[RowParity(tile)]) {
        const int candidate = TileAt(column + dc, row + dr);
        // Off the map is never free; a cell outside 0 to 19,999 is not read.
        if (!ValidTile(candidate)) continue;
        const TTile& cell = Map_Tile[candidate];
        if (cell.Barrier == 0 && cell.Tile_Code == 0 && cell.Obj == 0) return candidate;
    }
    return 0;
}

} // namespace qv
