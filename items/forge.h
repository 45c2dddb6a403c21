// The forge: gold piles, fresh copies of master items by name, and random loot whose tier
// rises with the player's level and with the container under the pointer. Every random
// number it takes is one draw of the platform's generator, in a fixed order and number.
#pragma once

#include "items/item.h"

#include <memory>
#include <string>

namespace qv {

// What random loot takes from the running game: the player's level and the object picture
// shown on the cell under the pointer. Read only for the empty name.
struct LootOrigin {
    int Level = 0;
    int Container_Obj = 0;
};

// Slots of a tier row; one draw from 0 to LOOT_TIER_SLOTS - 1 picks one.
inline constexpr int LOOT_TIER_SLOTS = 10;

// The tier 1 to 4 held in slot `slot` (0 to 9) of the row for the level sum (the level
// plus the container bonus); a slot outside the row gives 0.
int Loot_Tier(int level_sum, int slot);

// The grade of a random piece of loot of rarity 1 to 4 by a draw from 1 to 10: 0 poor,
// 1 to 4 the plus grades; -1 for a rarity or draw outside the table.
int Loot_Grade(int rarity, int draw);

// The rules of TItem::Forge_Item with the running game's part given.
std::shared_ptr<TItem> Forge_Item_From(const std::string& name, int n, const LootOrigin& origin);

} // namespace qv
