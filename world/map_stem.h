// Map names that come from data (a portal's target, a destination) become file paths.
#pragma once

#include "persistence/formats/map_stem_rule.h"

#include <string>

namespace qv {

// Loads the map of that name with Load_Dungeon_Level; a name that is no map stem is
// treated as a map that is not found: the loader's message, and the current map stays.
int Load_Map_By_Name(const std::string& name, int mode);

} // namespace qv
