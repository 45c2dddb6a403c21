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
    SMOKE_BLUE = 3,   // blue: a burst body and a spoiled brew
    SMOKE_GREY = 4,   // pale grey: breakage and a falling portcullis
    SMOKE_FIRE = 5,   // dark: fire and blasts
    SMOKE_FROST = 6,  // pale yellow-white: cold
};
// Variants of "Gibs".
enum : int { GIBS_GREEN = 1 };
// Variants of "Blood": the red of the living is the default.
enum : int { BLOOD_GREEN = 1, BLOOD_GREY = 2 };

// Starts the named effect ("Blood", "Sparks", "Flare", ...) at a map tile, but only on the map
// and within 8 columns and 17 rows of the player: first drops the particles outside that
// reach, marks the tile with TILE_FX and appends the effect's particles to FX_List. The
// variant picks the colour, the number shown or the strength of the effects that have them.
// An unknown name is reported in the message log. Always 0; effect_log.h records the calls.
int Add_Effect(const std::string& name, int tile, int variant);
// The names Add_Effect knows, in the order it tries them (for the content check).
std::vector<std::string> Named_Effect_Names();

// Recomputes the equipment layers drawn over the player.
int Overlay_Update();

// Drops every map effect and projectile; the view slide back to rest.
void Reset_Animation_State();
// The screen particles and the equipment layers live for the run: a map load, a new game
// and a loaded game leave them, and Overlay_Update brings the layers up to the new
// equipment. This puts them back as the program starts them; only the tests call it.
void Reset_Animation_Run_State();

} // namespace qv
