// Free floor around the player, for the scenes that tests and benchmarks put creatures
// and effects into.
#pragma once

#include "creatures/entity.h"
#include "world/map_geometry.h"
#include "world/map_model.h"

#include <vector>

namespace qvtest {

// Free floor cells (no object, no barrier, nobody on them) whose column lies within
// `columns` and row within `rows` of the player, row by row from the top.
inline std::vector<int> Free_Tiles_Around_Player(int columns, int rows) {
    using namespace qv;
    std::vector<int> out;
    for (int dy = -rows; dy <= rows; ++dy)
        for (int dx = -columns; dx <= columns; ++dx) {
            if (dx == 0 && dy == 0) continue;
            const int col = Player->X + dx, row = Player->Y + dy;
            if (col < 0 || col > 99 || row < 0 || row > 199) continue;
            const int t = TileAt(col, row);
            const TTile& cell = Map_Tile[t];
            if (cell.Base == 0 || cell.Obj != 0 || cell.Barrier != BARRIER_FREE) continue;
            if (CheckBit(cell.Flag, TILE_OCCUPIED)) continue;
            out.push_back(t);
        }
    return out;
}

} // namespace qvtest
