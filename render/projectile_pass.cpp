// The projectiles over a view cell. They have no motion of their own: every cell that
// carries a projectile's mark, as the object pass reaches it, runs one flight pass over
// all of them.
#include "animation/line_plot.h"
#include "render/object_pass.h"
#include "shell/framework/tw_framework.h"
#include "world/map_model.h"

namespace qv {

void Cell_Projectiles(const TObject_Cell& cell) {
    // A cell without a projectile costs this one test.
    if (CheckBit(Map_Tile[cell.Cell_Tile].Flag, TILE_PROJECTILE) == 0) return;
    TLinePlot::Draw();
}

} // namespace qv
