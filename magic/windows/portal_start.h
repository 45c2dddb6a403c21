// How the spell book begins a cast of the Portal spell: the book only chooses which of the
// two casts and the anchor; whether the player may begin it belongs to casting.
#pragma once

#include <string>

namespace qv {

// Begins the player's cast `name` ("Portal Set" or "Portal Recall") with the anchor
// `level` (1 to 6) as its casting level. Always 0.
int Begin_Portal_Cast(const std::string& name, int level);

} // namespace qv
