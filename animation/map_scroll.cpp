// The map sliding under the player during his step: the map moves opposite to him, 52
// pixels a column and 13 a row, the fog with it and the background half as far; when the
// slide has covered the way to the next cell the view handle moves one cell.
#include "animation/controller_blocks.h"
#include "animation/map_slide.h"
#include "creatures/entity.h"
#include "render/game_screen.h"
#include "world/automap.h"
#include "world/map_geometry.h"

#include <array>
#include <cstdlib>

namespace qv {

namespace {

// One direction's row of the scrolling: the factors of Bump added to the slide (and the
// fog) and to the background per pass, the test that completes the step, and the handle's
// move on an even and an odd row.
struct TScroll {
    float slide_x;
    float slide_y;
    float back_x;
    float back_y;
    enum { Y_AT_LEAST, Y_AT_MOST, X_AT_LEAST, X_AT_MOST } test;
    float limit;
    int even_dx, even_dy;
    int odd_dx, odd_dy;
};

constexpr std::array<TScroll, 9> SCROLL = {{
    {},
    {0.0f, 1.0f, 0.0f, 0.5f, TScroll::Y_AT_LEAST, 26.0f, 0, -2, 0, -2},   // north
    {-2.0f, 1.0f, -1.0f, 0.5f, TScroll::Y_AT_LEAST, 13.0f, 0, -1, 1, -1}, // north-east
    {-2.0f, 0.0f, -1.0f, 0.0f, TScroll::X_AT_MOST, -52.0f, 1, 0, 1, 0},   // east
    {-2.0f, -1.0f, -1.0f, -0.5f, TScroll::X_AT_MOST, -26.0f, 0, 1, 1, 1}, // south-east
    {0.0f, -1.0f, 0.0f, -0.5f, TScroll::Y_AT_MOST, -26.0f, 0, 2, 0, 2},   // south
    {2.0f, -1.0f, 1.0f, -0.5f, TScroll::Y_AT_MOST, -13.0f, -1, 1, 0, 1},  // south-west
    {2.0f, 0.0f, 1.0f, 0.0f, TScroll::X_AT_LEAST, 52.0f, -1, 0, -1, 0},   // west
    {2.0f, 1.0f, 1.0f, 0.5f, TScroll::Y_AT_LEAST, 13.0f, -1, -1, 0, -1},  // north-west
}};

} // namespace

bool Scroll_Step(const TEntity& player) {
    const int d = player.Travel_Dir;
    if (d < DIR_N || d > DIR_NW) return false;
    const TScroll& s = SCROLL[d];
    // Each sum is a single-precision value, as the length of a step depends on it.
    const float sx = s.slide_x * Bump;
    const float sy = s.slide_y * Bump;
    MapSlideX = MapSlideX + sx;
    GFX_Offset_X = GFX_Offset_X + sx;
    MapSlideY = MapSlideY + sy;
    GFX_Offset_Y = GFX_Offset_Y + sy;
    PALX_X = PALX_X + s.back_x * Bump;
    PALX_Y = PALX_Y + s.back_y * Bump;

    bool complete = false;
    switch (s.test) {
    case TScroll::Y_AT_LEAST:
        complete = MapSlideY >= s.limit;
        break;
    case TScroll::Y_AT_MOST:
        complete = MapSlideY <= s.limit;
        break;
    case TScroll::X_AT_LEAST:
        complete = MapSlideX >= s.limit;
        break;
    case TScroll::X_AT_MOST:
        complete = MapSlideX <= s.limit;
        break;
    }
    if (!complete) return false;
    // The handle row has the parity of the player's row.
    const bool odd = std::abs(Global_Map_HandleY) % 2 == 1;
    Global_Map_HandleX += odd ? s.odd_dx : s.even_dx;
    Global_Map_HandleY += odd ? s.odd_dy : s.even_dy;
    return true;
}

} // namespace qv
