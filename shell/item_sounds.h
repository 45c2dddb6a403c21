// The sound of an item arriving at the player's hand: in a pack or equipment slot, a
// container, the mixer, or through a sale.
#pragma once

#include "items/item.h"

#include <string>
#include <vector>

namespace qv {

// The sound names the item's arrival plays, in order: mostly one, none for an unknown
// thrown weapon, two for a weapon that is also an oil or a fuel by name.
std::vector<std::string> EQP_SFX_Names(const TItem& item);
// Plays those names through SFX.
void EQP_SFX(const TItem& item);
// The same for a slot's item; no item counts as the blank item of an empty slot.
void EQP_SFX(const TItemPtr& item);

} // namespace qv
