/*
 * Checks the worn armour, then the off hand, for a piece whose required skill the player has at
 * net zero.
 */
#include "turns/armor_check.h"

#include "creatures/entity.h"
#include "creatures/entity_support.h"

#include <array>

namespace qv {

int Check_For_Armor_Skill() {
    // The slots below are indexed unchecked, so a short inventory must end here.
    if (!Player || Player_Inventory.size() < PLAYER_INVENTORY_ENTRIES) return 0;
    // Helm, cloak, torso, belt, gauntlets, legs, boots.
    constexpr std::array<int, 7> ARMOUR_SLOTS = {72, 73, 75, 77, 78, 79, 83};
    const auto needs = [](int slot, int skill) {
        const auto& item = Player_Inventory[slot];
        return item && !item->Description.empty() && item->Skill_Req == skill;
    };
    const auto& ns = Player->NET_SKILL;
    bool light = false;
    for (int slot : ARMOUR_SLOTS) {
        if (needs(slot, SK_HEAVY_ARMOR) && ns[SK_HEAVY_ARMOR] == 0) return 2;
        // Only noted, since a later slot can still return 2: light helm, then heavy boots.
        if (needs(slot, SK_LIGHT_ARMOR) && ns[SK_LIGHT_ARMOR] == 0) light = true;
    }
    if (needs(SLOT_OFF_HAND, SK_SHIELDS) && ns[SK_SHIELDS] == 0) return 2;
    return light ? 1 : 0;
}

} // namespace qv
