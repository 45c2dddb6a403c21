#include "ui/held_item.h"

namespace qv {

TItemPtr Held_Item;

} // namespace qv
