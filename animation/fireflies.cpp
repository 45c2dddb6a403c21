// Fireflies over the grass of an outdoor night.
#include "animation/controller_blocks.h"
#include "animation/effects.h"
#include "content/catalogue.h"
#include "creatures/entity.h"
#include "platform/sys.h"
#include "shell/system.h"
#include "world/map_model.h"

namespace qv {

namespace {

// Half past eight in the evening to nine minutes past seven in the morning.
constexpr int NIGHT_FIRST = 750;
constexpr int NIGHT_LAST = 1389;
constexpr int ONE_IN = 10;

} // namespace

void Night_Fireflies(const TEntity& player) {
    if (Sys->Cycle < NIGHT_FIRST || Sys->Cycle > NIGHT_LAST) return;
    if (Sys->Map_Outdoors == 0 || Sys->AtmosSound == "sfx_desert") return;
    if (plat::sys::Rand(1, ONE_IN) != 1) return;
    const int c = player.Tile % MAP_WIDTH;
    const int r = player.Tile / MAP_WIDTH;
    // From 5 columns left to 6 right and 13 rows above to 14 below; the column is drawn
    // first. Near the map's sides the column runs over into the next row, as it always has.
    const int column = c - 6 + plat::sys::Rand(1, 12);
    const int row = r - 14 + plat::sys::Rand(1, 28);
    const int t = column + MAP_WIDTH * row;
    // Both ends of the map are left out, and everything beyond them.
    if (t <= 0 || t >= MAP_TILES - 1) return;
    if (FLOOR_SOFT.Has(Map_Tile[t].Base)) Add_Effect("FireFly", t, 0);
}

} // namespace qv
