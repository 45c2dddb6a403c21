// Named particle effects on the map (blood, smoke, sparkles, floating numbers...) and
// the equipment layers drawn over the player.
#pragma once

#include "animation/map_particle.h"

#include <memory>
#include <string>
#include <vector>

namespace qv {

// The particles running on the current map; they belong to the map and are emptied when
// another map loads or the game ends (the projectiles in flight live in line_plot.h).
extern std::vector<std::shared_ptr<Tfx>> FX_List;

// Variants of "Colored Smoke": its colour.
enum : int {
    SMOKE_PLAGUE = 1, // green: poison spray and the plague trap
    SMOKE_ACID = 2,   // orange: acid, poison gas and disease
    SMOKE_GREY = 4,   // pale grey: breakage and a falling portcullis
    SMOKE_FIRE = 5,   // dark: fire and blasts
};
// Variants of "Gibs".
enum : int { GIBS_GREEN = 1 };

// Starts the named effect at a map tile, but only within 8 columns and 17 rows of the
// player; first drops the particles outside that reach, and marks the tile with TILE_FX.
// The named effects' particles are not made yet: a call makes none (effect_log.h records
// the calls).
int Add_Effect(const std::string& name, int tile, int variant);

// Recomputes the equipment layers drawn over the player.
int Overlay_Update();

// Drops every map effect, projectile and screen particle; the view slide back to rest.
void Reset_Animation_State();

} // namespace qv
