// The developer's one-line script console: a line typed over the game screen runs as an
// event script on the player's tile when Return is pressed.
#pragma once

namespace qv {

// Runs the console's own frame loop until Return (which runs a line that is not empty)
// or Esc; nothing else of the game moves meanwhile.
void Developer_Console();

} // namespace qv
