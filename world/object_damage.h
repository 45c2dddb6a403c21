// Damage to breakable map objects, by the force of the blow, the kind of attack and the
// material of the object (known by its picture).
#pragma once

#include "world/map_model.h"

#include <array>
#include <memory>

namespace qv {

// Kinds of attack on an object.
enum : int {
    OBJ_HIT_HEAVY = 1, // cleaving or bludgeoning weapons, trained bare hands
    OBJ_HIT_LIGHT = 2, // any other weapon
    OBJ_HIT_FIRE = 3,  // burning cells, fire spells
    OBJ_HIT_BLAST = 4, // explosions, blast spells, Demon Oil in the hand
    OBJ_HIT_FIST = 5,  // untrained bare hands
};

// Damages the object of record ext (null: nothing). An object whose condition falls
// below 1 breaks the way its tile code says; one that holds may spring its trap. A record
// that the break removes stays valid for the caller. Always 0.
// The tile of the object that shakes after a bash, and the frame count when it began.
extern std::array<int, 2> Tile_Shake;

int TileTrauma(const std::shared_ptr<TTInfo>& ext, float force, int kind);

} // namespace qv
