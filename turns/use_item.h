// Using up the player's items.
#pragma once

namespace qv {

// The player uses the item in that slot of Player_Inventory: refused with a message when he
// does not know it, else its script runs on the slot and the action is used up. Always 0.
int Use_Item(int slot);

// One fewer of the item in that slot of Player_Inventory; the last one empties the slot
// with a message.
int Reduce_Quantity(int slot);

} // namespace qv
