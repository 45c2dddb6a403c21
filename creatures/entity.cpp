/*
 * Defines the shared player and creature list, and works out which of eight directions leads from
 * one map cell to another.
 */
#include "creatures/entity.h"

#include "world/map_geometry.h"
#include "world/map_model.h"

#include <cmath>
#include <numbers>

namespace qv {

std::shared_ptr<TEntity> Player;
TEntityList Entity_List;

namespace {

int PixelX(int column, int row) {
    return column * CELL_W + (row % 2 != 0 ? ODD_ROW_SHIFT : 0);
}

} // namespace

int Direction_Toward(int column, int row, int t, int h) {
    const int tc = TileColumn(t);
    const int tr = TileRow(t);
    const double dy = static_cast<double>(row) * ROW_H - static_cast<double>(tr) * ROW_H;
    const double dx = static_cast<double>(PixelX(column, row)) - static_cast<double>(PixelX(tc, tr)) + h;
    // The differences run from target to start, so the half turn added gives 0 to 360. A target
    // straight right yields 360 and direction 3, one straight below 90 and direction 5.
    const int a = static_cast<int>(std::atan2(dy, dx) * 180.0 / std::numbers::pi + 180.0);
    // The eight sectors of the screen angle; the first and the last make one direction.
    if (a < 12) return 3;
    if (a < 50) return 4;
    if (a < 129) return 5;
    if (a < 167) return 6;
    if (a < 191) return 7;
    if (a < 230) return 8;
    if (a < 310) return 1;
    if (a < 348) return 2;
    return 3;
}

} // namespace qv
