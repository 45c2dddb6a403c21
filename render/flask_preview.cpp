// While left Shift is held with a fire flask in the weapon hand, the floor shows in light
// red where the flask's fire would spread if it were thrown at the tile under the pointer.
#include "creatures/entity_support.h"
#include "platform/gfx.h"
#include "render/floor_pass.h"
#include "shell/system.h"
#include "ui/pointer.h"
#include "world/area_pattern.h"
#include "world/map_model.h"

#include <array>
#include <string_view>

namespace qv {

namespace {

struct TFlask {
    std::string_view Description;
    int Radius;
};
// The incinerator fuel's further fires and blasts are not shown: only its central fire.
constexpr std::array<TFlask, 4> FIRE_FLASKS = {{
    {"Demon Oil I", 1},
    {"Demon Oil II", 2},
    {"Demon Oil III", 3},
    {"Flask of Incinerator Fuel", 3},
}};

// The fire's radius of the item's own name, identified or not; 0 for anything else.
int Flask_Radius(std::string_view description) {
    for (const TFlask& f : FIRE_FLASKS)
        if (description == f.Description) return f.Radius;
    return 0;
}

// The pattern reaches two rows and one column from its centre: a centre further than
// that off the map can tint nothing (and its sums could run out of range).
constexpr int PATTERN_REACH = 201;

} // namespace

void Cell_Flask_Tint(const TView_Cell& cell) {
    if (!Sys || Sys->ForceAttack == 0) return;
    const int r = Flask_Radius(Slot_Item(SLOT_WEAPON).Description);
    if (r == 0) return;
    const int centre = Pointer.Tile;
    if (centre < -PATTERN_REACH || centre > MAP_TILES - 1 + PATTERN_REACH) return;
    for (int t : Area_Pattern(centre, r)) {
        // An entry of 0 or less is no tile, so the map's first cell is never tinted.
        if (t > 0 && t == cell.Cell_Tile) {
            plat::gfx::SetColor(255, 100, 100);
            return;
        }
    }
}

} // namespace qv
