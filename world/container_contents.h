// The contents of a container, made when the player first opens it: the shipped maps and
// the drop commands fill its slots with placeholders that only name what is to come.
#pragma once

#include "items/item.h"

namespace qv {

// A slot item that still names what the slot is to receive: a description and no category.
inline bool Is_Placeholder(const TItemPtr& item) {
    return item && !item->Description.empty() && item->Item_Category == 0;
}

// Turns the placeholders of the record in Selected_Ext_Tile into items: slot 0 "Empty"
// empties slot 0, "Random" draws the contents by the kind of its cell (and for one kind
// its object picture), any other text is an item name for every placeholder slot (a name
// no master item carries becomes a "Widget"). Always 0; nothing happens without a record.
int Generate_Contents();

} // namespace qv
