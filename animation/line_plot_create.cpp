// The launch of a projectile: its line from the shooter to the target tile. The look of
// each kind (picture, speed, spin, glow and launch sound) is not chosen yet: a projectile
// made here has no picture and Speed 0 until its kind's look is given.
#include "animation/line_plot.h"

#include "creatures/entity.h"
#include "render/game_screen.h"
#include "shell/framework/tw_framework.h"
#include "world/map_model.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace qv {

namespace {

struct TPixel {
    int x = 0;
    int y = 0;
};

// The middle of a cell's top edge in the view's pixels at this moment, without the view's
// shift and slide: odd rows of the view lie half a cell right of even ones when the
// view's first row is even, half a cell left when it is odd.
TPixel Cell_Point(int column, int row) {
    const int hx = Global_Map_HandleX, hy = Global_Map_HandleY;
    int shift = 0;
    if ((row - hy) % 2 != 0) shift = hy % 2 == 0 ? 26 : -26;
    return {52 * (column - hx - 3) + 26 + shift, 13 * (row - hy)};
}

} // namespace

int TLinePlot::Create(const std::shared_ptr<TEntity>& attacker, int target_tile, const std::string&) {
    if (!attacker) return 0;
    TPixel s = Cell_Point(attacker->X, attacker->Y);
    s.y -= 13; // from above the shooter's head, so the line never has length 0
    TPixel e = Cell_Point(TileColumn(target_tile), TileRow(target_tile));
    auto p = std::make_shared<TLinePlot>();
    p->OriginEnt = attacker;
    const int dx = e.x - s.x, dy = e.y - s.y;
    p->Angle =
        static_cast<float>(std::atan2(static_cast<double>(dx), static_cast<double>(-dy)) * 180.0 / std::numbers::pi);
    p->Steep = std::abs(dy) > std::abs(dx) ? 1 : 0;
    if (p->Steep != 0) {
        std::swap(s.x, s.y);
        std::swap(e.x, e.y);
    }
    p->DeltaX = std::abs(e.x - s.x);
    p->DeltaY = std::abs(e.y - s.y);
    p->DeltaError = p->DeltaY;
    p->x = s.x;
    p->y = s.y;
    p->XStep = s.x < e.x ? 1 : -1;
    p->YStep = s.y < e.y ? 1 : -1;
    p->EndX = e.x;
    p->CurrentTile = std::clamp(attacker->Tile, 0, MAP_TILES - 1);
    SetBit(Map_Tile[p->CurrentTile].Flag, TILE_PROJECTILE);
    Projectile_List.push_back(std::move(p));
    return 0;
}

} // namespace qv
