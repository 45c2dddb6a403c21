// Fixtures of the game window tests: a player with a blank pack, items made in place and
// the pointer set as one frame's update would leave it.
#pragma once

#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "items/item.h"
#include "tests/ui/ui_fixture.h"
#include "ui/message_log.h"
#include "ui/pointer.h"

#include <string>
#include <vector>

namespace qvtest {

inline qv::TItemPtr Item(const std::string& name, int category, int quantity = 1, int combinable = 0) {
    auto item = std::make_shared<qv::TItem>();
    item->Description = name;
    item->Item_Category = category;
    item->Quantity = quantity;
    item->Combinable = combinable;
    item->Rarity = 1; // known to a player of no lore
    return item;
}

// A player of no skills with every pack, equipment and quick slot blank.
inline void Blank_Player() {
    qv::Player = std::make_shared<qv::TEntity>();
    qv::Player_Inventory.assign(qv::PLAYER_INVENTORY_ENTRIES, nullptr);
    for (auto& slot : qv::Player_Inventory) slot = std::make_shared<qv::TItem>();
}

// The pointer at (x, y) with that focus, the left button pressed in this frame or not.
inline void Point(int x, int y, int focus, bool press) {
    qv::Pointer.X = x;
    qv::Pointer.Y = y;
    qv::Pointer.Focus = focus;
    qv::Pointer.M1 = press ? qv::MOUSE_HIT : qv::MOUSE_UP;
}

// The log's texts, oldest first.
inline std::vector<std::string> Log() {
    std::vector<std::string> out;
    for (auto it = qv::Message_List.rbegin(); it != qv::Message_List.rend(); ++it) out.push_back((*it)->TextLine);
    return out;
}

} // namespace qvtest
