// The player's torch as the heads-up button and the torch key both handle it: no torch to
// light, a lantern or a shield in the way, or the torch lit or put out.
#pragma once

namespace qv {

// Refuses with the notice sound when the player carries no torch, and with a warning and
// the notice sound while the shield hand holds something; otherwise lights the torch, or
// puts out the one that burns. The number of torches carried never changes. False when
// the shield hand was in the way: the button then spends no action.
bool Torch_Toggle();

} // namespace qv
