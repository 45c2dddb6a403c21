// Small helpers shared by the creature rules: safe reads of the player's slots and of
// map cells, the refusal sound, and integer arithmetic that cannot overflow.
#pragma once

#include "items/item.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace qv {

struct TTile;

// Pack and equipment slots by number.
enum : int {
    SLOT_QUIVER = 71,
    SLOT_HELM = 72,
    SLOT_CLOAK = 73,
    SLOT_AMULET = 74,
    SLOT_TORSO = 75,
    SLOT_WEAPON = 76,
    SLOT_LEGS = 79,
    SLOT_OFF_HAND = 82,
    SLOT_BOOTS = 83,
    SLOT_LAST_WORN = 83,
    SLOT_LAST = 92,
};

// The pack, equipment and quick slots (index 0 is no slot). Every entry holds an item; an
// empty slot holds a blank one, never null.
inline constexpr int PLAYER_INVENTORY_ENTRIES = 93;
extern std::vector<TItemPtr> Player_Inventory;

// Cell deltas of the own tile and the neighbours in directions 1 to 8, for a being on an
// even row (0) and on an odd row (1).
constexpr std::array<std::array<int, 9>, 2> ZONE_DELTAS = {{
    {0, -200, -100, 1, 100, 200, 99, -1, -101},
    {0, -200, -99, 1, 101, 200, 100, -1, -100},
}};

// The item in slot i of Player_Inventory; a blank item when the pack has no such slot
// or the slot holds none.
const TItem& Slot_Item(int slot);
// The same slot as a shared item, or null.
TItemPtr Slot_Ptr(int slot);
// Whether slot i holds an item (a non-empty Description).
bool Slot_Filled(int slot);

// The cell at tile t, or null off the map.
TTile* Cell(int t);

// "+n", as the log shows a gain. Built by appending: GCC 12 mistakes the usual
// "+" + std::to_string(n) for an overlapping copy and warns in optimised builds.
inline std::string Plus(int n) {
    std::string text(1, '+');
    text += std::to_string(n);
    return text;
}

// The notice sound that goes with a refusal, played on a fresh channel.
void Play_Notice();

// a + b, a x b and a - b held within the int range.
inline int Sat(std::int64_t v) {
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}
inline int Add(int a, int b) {
    return Sat(static_cast<std::int64_t>(a) + b);
}
inline int Sub(int a, int b) {
    return Sat(static_cast<std::int64_t>(a) - b);
}
inline int Mul(int a, int b) {
    return Sat(static_cast<std::int64_t>(a) * b);
}

} // namespace qv
