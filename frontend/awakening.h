// The short night storm a new game opens with: lightning, rain and a figure that fades
// into a white-out, 210 frames that no input can skip.
#pragma once

namespace qv {

// Pauses the music and ambience the first map started, plays the 30 black frames, the
// whoosh and the 180 frames of the storm, then resumes the sound and rings the chimes.
void Awakening_Sequence();

} // namespace qv
