// The item tooltip: the panel beside the pointer that describes the item under it, and the
// moment the player comes to know an item, when his identification ability suffices.
#pragma once

#include "items/item.h"

namespace qv {

// Draws the panel for one item in this frame (nothing for a null or empty item, or while an
// item is in the hand); showPrice not 0 adds the merchant's price. An item the player can
// identify becomes identified for good (Rarity 1). Leaves GameFont set and the alpha 1.
// Always 0.
int Attach_Query_To_Mouse(const TItemPtr& item, int showPrice);

// The slot of Player_Inventory whose item the main loop describes after drawing the frame:
// the equipment or quick slot under the pointer (focus 71 to 92), or the pack cell under it
// while the pointer is over the pack window; 0 for none (the gold cell and beyond included).
int Tooltip_Slot();
// The main loop's tooltip: Attach_Query_To_Mouse for the item of Tooltip_Slot, if any.
void Slot_Tooltip();

} // namespace qv
