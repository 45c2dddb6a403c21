/*
 * Reads the player's slots and map cells by number, turning an index out of range into a blank
 * item or null, and plays the refusal sound if it is loaded.
 */
#include "creatures/entity_support.h"

#include "platform/audio.h"
#include "shell/startup_assets.h"
#include "world/map_model.h"

namespace qv {

std::vector<TItemPtr> Player_Inventory;

const TItem& Slot_Item(int slot) {
    // Static, so the reference handed out for an empty slot outlives the call.
    static const TItem blank;
    const TItemPtr p = Slot_Ptr(slot);
    return p ? *p : blank;
}

TItemPtr Slot_Ptr(int slot) {
    if (slot < 0 || slot >= static_cast<int>(Player_Inventory.size())) return nullptr;
    return Player_Inventory[slot];
}

bool Slot_Filled(int slot) {
    return !Slot_Item(slot).Description.empty();
}

TTile* Cell(int t) {
    if (!ValidTile(t) || t >= static_cast<int>(Map_Tile.size())) return nullptr;
    return &Map_Tile[t];
}

void Play_Notice() {
    if (SFX_Notice) plat::audio::PlaySound(SFX_Notice);
}

} // namespace qv
