// The item carried on the pointer: it lives nowhere else while it is carried.
#pragma once

#include "items/item.h"

namespace qv {

// Null when the hand is empty.
extern TItemPtr Held_Item;

} // namespace qv
