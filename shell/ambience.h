// The map's ambient loop and its local sound emitters; the operations themselves are
// methods of the system object (Load_Atmosphere, Adjust_Atmosphere_Volume,
// TriggerLocalSound). These helpers serve the map loader.
#pragma once

#include <string>

namespace qv {

class TSystem;

// The emitter kind (1 to 9) of a tile code, 0 when the code is no emitter: a cell whose
// Tile_Code is TCODE_SOUND - 1 + n is an emitter of kind n.
int Emitter_Kind(int tileCode);
// The sound file of an emitter kind ("sound/local_tavern.wav" for kind 1), "" for no kind.
std::string Local_Sound_File(int kind);
// Loads the sound of the tile code's emitter kind, without the loop flag, unless the
// kind holds one already; other tile codes are left alone.
void Load_Local_Sound(TSystem& sys, int tileCode);
// Stops every emitter channel 1 to 19 that exists and forgets it and its kind's sound;
// a kind without a channel keeps its sound (the map loader, before a new map's header).
void Release_Local_Sounds(TSystem& sys);

} // namespace qv
