// Ending the running game for the main menu.
#pragma once

namespace qv {

// Closes the game windows, drops the player, the hand, the map's lists, the story tables,
// the play time and the map's names, clears the pointer and the keys and empties the
// working cache. The save slots are not touched.
void Clear_Game();

} // namespace qv
