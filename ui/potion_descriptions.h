// What the game tells of a potion a merchant offers: its name and a fixed description of
// its effect, in the message log.
#pragma once

#include <string>

namespace qv {

// Logs the framed name, then the potion's description, or for a potion without one that
// it is rare or unique. Always 0.
int Show_Potion_Description(const std::string& name);

} // namespace qv
