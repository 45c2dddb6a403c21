// The options menu of a running game: game options, save, load, exit to the main menu and
// return, over the live game screen. Esc and the heads-up options button only request it
// (Sys.WINDOW_OPTIONS); the main loop calls Options_Menu while the request stands.
#pragma once

namespace qv {

// Opens the menu when the player stands ready, at least 60 frames after a creature last
// began an attack and with an empty hand (a held item refuses the request with a
// warning); runs it until it closes, or returns right after a save or a load. Always 0.
int Options_Menu();

// The message of a request refused for the item on the pointer.
inline constexpr const char* OPTIONS_HELD_ITEM_MESSAGE =
    "You must drop any item currently held before you can access the Options Menu.";
// The frames the menu waits after a creature began an attack.
inline constexpr int OPTIONS_ATTACK_WAIT = 60;

} // namespace qv
