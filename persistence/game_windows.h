// Closing the six game windows before the running game is replaced or ended.
#pragma once

namespace qv {

// Closes each open one in this order, by its own closing where it has one: the container,
// the spell book, the mixer, the statistics, the pack and the equipment window.
void Close_Game_Windows();

} // namespace qv
