// The timed title sequence of the start-up: the maker's logo and name over the rising
// stars, then the lit landscape and the game's title, washed out to white.
#pragma once

namespace qv {

// The sequence's length in milliseconds after its one-second pause.
inline constexpr int INTRO_LENGTH_MS = 37500;

// Plays the sequence; Esc, Space or the left or right mouse button held ends it at once.
// Leaves the title music playing, the star field empty and the input flushed. Always 0.
int Intro();

} // namespace qv
