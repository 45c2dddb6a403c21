// Map names that come from data (a portal's target, a destination) become file paths.
#pragma once

#include <string>

namespace qv {

// A map stem is letters, digits, "_" and "-" only, and not empty.
bool ValidMapStem(const std::string& name);

// Loads the map of that name with Load_Dungeon_Level; a name that is no map stem is
// treated as a map that is not found: the loader's message, and the current map stays.
int Load_Map_By_Name(const std::string& name, int mode);

} // namespace qv
