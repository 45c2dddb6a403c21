#include "world/map_geometry.h"

#include "platform/pixmap.h"
#include "render/game_screen.h"
#include "shell/startup_assets.h"
#include "world/map_model.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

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

int TileFromPixel(int px, int py, int odd) {
    int cx = (px / CELL_W) * CELL_W;
    int cy = (py / CELL_H) * CELL_H;
    switch (MouseMapRed(std::abs(px % CELL_W), std::abs(py % CELL_H))) {
    case 50:
        cx -= 26;
        cy -= 13;
        break;
    case 100:
        cx += 26;
        cy -= 13;
        break;
    case 150:
        cx += 26;
        cy += 13;
        break;
    case 200:
        cx -= 26;
        cy += 13;
        break;
    default:
        break;
    }
    int column = cx / CELL_W + Global_Map_HandleX + 3;
    const int row = cy / ROW_H + Global_Map_HandleY;
    if (odd == 1 && row % 2 == 0) column += 1;
    return TileAt(column, row);
}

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

} // namespace

int Neighbour_Tile(int tile, int d) {
    if (d < 0 || d > 8) return tile;
    const auto& [dc, dr] = Neighbour_Offsets[RowParity(tile)][d];
    return tile + TileAt(dc, dr);
}

std::int64_t Distance_Squared(int a, int b) {
    auto pixel = [](int t, std::int64_t& x, std::int64_t& y) {
        const std::int64_t column = TileColumn(t);
        const std::int64_t row = TileRow(t);
        x = column * CELL_W + (row % 2 != 0 ? ODD_ROW_SHIFT : 0);
        y = row * ROW_H;
    };
    std::int64_t ax, ay, bx, by;
    pixel(a, ax, ay);
    pixel(b, bx, by);
    const std::int64_t dx = std::llabs(bx - ax);
    const std::int64_t dy = std::llabs(by - ay);
    // On the map the sum stays far inside 32 bits; wider arithmetic only keeps indices
    // off the map from overflowing.
    return dx * dx + (2 * dy) * (2 * dy);
}

int Distance(int a, int b) {
    const double root = std::sqrt(static_cast<double>(Distance_Squared(a, b)));
    if (root >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(root);
}

int GetTileFromPixel(int px, int py) {
    return TileFromPixel(px, py, std::abs(Global_Map_HandleY) % 2);
}

int LineOfSight(int from, int to, int mode) {
    const int odd = std::abs(Global_Map_HandleY) % 2;
    int x0, y0, x1, y1;
    CellCentre(from, x0, y0);
    CellCentre(to, x1, y1);
    const bool steep = std::abs(y1 - y0) > std::abs(x1 - x0);
    if (steep) {
        std::swap(x0, y0);
        std::swap(x1, y1);
    }
    const int dmajor = std::abs(x1 - x0);
    const int dminor = std::abs(y1 - y0);
    const int su = x0 < x1 ? 1 : -1;
    const int sv = y0 < y1 ? 1 : -1;
    // The line is walked as Bresenham's, one pixel of the major axis a step, and looked at
    // every fifteenth step from the first. Only those samples are visited: after n steps
    // the walk stands n along the major axis and, on the minor, at the one whole number of
    // steps that keeps its error within half a pixel either way.
    const long long major = dmajor, minor = dminor;
    for (int n = 1; n <= dmajor; n += 15) {
        const int u = x0 + su * n;
        const int v = y0 + sv * static_cast<int>((2 * n * minor + major - 1) / (2 * major));
        const int c = steep ? TileFromPixel(v, u, odd) : TileFromPixel(u, v, odd);
        if (c == to) continue;
        // A sample off the map lies outside every wall: it does not block.
        if (!ValidTile(c)) continue;
        const int barrier = Map_Tile[c].Barrier;
        if (mode == 0 ? barrier == BARRIER_WALL : barrier != BARRIER_FREE) return 1;
    }
    return 0;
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
