// Using up the player's items.
#pragma once

namespace qv {

// One fewer of the item in that slot of Player_Inventory; the last one empties the slot
// with a message.
int Reduce_Quantity(int slot);

} // namespace qv
