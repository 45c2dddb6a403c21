// Saving the current map into the working cache, so that it is found again as the player
// left it and so that a saved game carries it.
#pragma once

namespace qv {

// Writes the automap, creature and map files of the current map into the cache. Always 0.
int Save_World();

// The same, telling whether all three files were written in full.
bool Save_World_Files();

} // namespace qv
