// The modal quantity slider over the drawn game screen.
#pragma once

#include "items/item.h"

namespace qv {

// Runs the slider; with no item the scale is 0 to 200. Mode 3 asks for a locking pin.
// OK gives the value set, Cancel and Esc give 0.
int Range_Selector(const TItemPtr& item, int unitPrice, int mode);

} // namespace qv
