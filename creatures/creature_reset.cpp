/*
 * Returns the creature state to a blank start: no player, no creatures, a pack of blank items.
 */
#include "creatures/entity.h"
#include "creatures/entity_support.h"

namespace qv {

void Reset_Creature_State() {
    Player = nullptr;
    Entity_List.clear();
    Player_Inventory.assign(PLAYER_INVENTORY_ENTRIES, nullptr);
    // Each slot gets an item of its own, so none is null or shared.
    for (TItemPtr& slot : Player_Inventory) slot = std::make_shared<TItem>();
}

} // namespace qv
