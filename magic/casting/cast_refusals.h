// Refusals that the start of a cast and Portal's start share.
#pragma once

namespace qv {

// The notice sound and "Unable to cast! The power of the spell exceeds your available Mana
// Points."
void Refuse_For_Mana();

} // namespace qv
