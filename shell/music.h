// Music beyond the system object's own operations: the two steps of every main-loop
// frame that fade the combat music out and the returning map music in.
#pragma once

namespace qv {

// Called by the main loop right after Sys->SoundEngine_Update(): while the combat music
// plays and no creature but a friendly one is near the player, it fades out and gives
// way to the map music; the map music after a Resume_Sound fades in from 0.
void Music_Fade_Steps();

} // namespace qv
