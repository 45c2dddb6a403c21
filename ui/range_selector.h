// The modal quantity slider over the drawn game screen: a knob on a track chooses a
// whole number from 0 to a maximum, with OK and Cancel.
#pragma once

#include "items/item.h"

namespace qv {

// The four uses of the slider.
enum : int {
    RANGE_SELL = 1,  // selling part of a stack: the price asked, the total shown
    RANGE_BUY = 2,   // buying part of a merchant's stack: the same
    RANGE_PIN = 3,   // the pin of a slider lock, 0 to 200
    RANGE_SPLIT = 4, // taking part of a stack from a pack slot
};

// Runs the slider from 0 to the item's Quantity (200 without an item) and returns the
// number chosen with OK (or the O key), 0 for Cancel, the C key and Esc. unitPrice is the
// price of one in gold, shown in modes 1 and 2.
int Range_Selector(const TItemPtr& item, int unitPrice, int mode);

} // namespace qv
