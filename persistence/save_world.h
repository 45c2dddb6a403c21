// Saving the current map into the working cache, so that it is found again as the player
// left it and so that a saved game carries it.
#pragma once

#include "platform/stream.h"

#include <string>

namespace qv {

// Writes the automap, creature and map files of the current map into the cache. Always 0.
int Save_World();

// The same, telling whether all three files, and every map state still kept in memory,
// are now in the cache. A map whose files could not be written is reported in the log and
// kept in memory, where the map loader finds it, until a later write succeeds.
bool Save_World_Files();

// Lets every creature in its dying animation die now, its death script, drops and blast
// included, and again for those that these deaths leave dying, so that none is written with
// no hit points and comes back alive. A saved game does this before it takes the player and
// the game state, which the deaths can change (a blast hurts him, a script sets a quest).
void Complete_Deaths();

// A map's three files as the saver puts them together.
struct MapStateBytes {
    plat::Bytes Automap, Creatures, Map;
};
// The state of a map that the cache could not take yet; null when there is none.
const MapStateBytes* Unwritten_Map_State(const std::string& stem);
// Writes every state kept in memory into the cache; true when none is left.
bool Write_Unwritten_Maps();
// Forgets the kept state of one map (reset to its shipped files).
void Forget_Unwritten_Map(const std::string& stem);
// Forgets every kept state: part of the game reset.
void Reset_Unwritten_Maps();

} // namespace qv
