/*
 * Moves items between the slots of Player_Inventory and the single Held_Item. A left press with an
 * empty hand takes the slot's item or, through Split_Stack, part of its stack; with a full hand it
 * first passes the equipment rules, then places, merges or exchanges. The slots are handled by
 * reference, so assigning to one changes the inventory itself. The player's stats are recounted
 * after an item moves, because worn items feed them.
 */
#include "ui/slot_clicks.h"

#include "animation/effects.h"
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "shell/framework/tw_framework.h"
#include "shell/item_sounds.h"
#include "shell/name_tables.h"
#include "shell/sound_effects.h"
#include "shell/system.h"
#include "ui/held_item.h"
#include "ui/message_log.h"
#include "ui/range_selector.h"

#include <algorithm>

namespace qv {

namespace {

constexpr int BOW_WEAPONS = 20; // the skill of the weapons that need both hands

// Slot 70 lies between the pack and the equipment and is refused, as is a number past the
// inventory's current size, so Slot can index without a check of its own.
bool Is_Slot(int slot) {
    return slot >= 1 && slot <= SLOT_LAST && slot != 70 && slot < static_cast<int>(Player_Inventory.size());
}

// A null entry is filled with a blank item first, so callers may read through the pointer;
// category 0 marks a slot as empty.
TItemPtr& Slot(int slot) {
    auto& item = Player_Inventory[static_cast<std::size_t>(slot)];
    if (!item) item = std::make_shared<TItem>();
    return item;
}

void Refuse(const char* message) {
    Add_Message(message, MSG_WARN);
    Play_Notice();
}

// The equipment rules, all run in order, each telling its own refusal; whether any refused.
bool Refused(int slot, const TItem& held) {
    bool refused = false;
    const bool worn = slot >= 71 && slot <= 84;
    // A wrong category refuses without a message. Worn slots index the table from 1: slot 76 reads
    // entry 6.
    if (worn && Accepted_Item[static_cast<std::size_t>(slot - 70)] != held.Item_Category) refused = true;
    if (slot == SLOT_OFF_HAND && Slot_Item(SLOT_WEAPON).Skill_Req == BOW_WEAPONS) {
        Refuse("You are currently using a two-handed weapon and cannot use a shield at the same time.");
        refused = true;
    }
    if (slot == SLOT_OFF_HAND && Player && CheckBit(Player->Light, ENT_LIGHT_TORCH) == 1) {
        Refuse("You are currently using a torch and cannot use a shield at the same time.");
        refused = true;
    }
    if (slot == SLOT_WEAPON && !Slot_Item(SLOT_OFF_HAND).Description.empty() && held.Skill_Req == BOW_WEAPONS) {
        Refuse("You are currently holding a shield and cannot use a two-handed weapon at the same time.");
        refused = true;
    }
    if (worn && Player && Player->Ability_ID(held.Rarity) == 0) {
        Refuse("You cannot equip or use an unknown item.");
        refused = true;
    }
    return refused;
}

} // namespace

// The hand must be empty on entry, as both presses ensure, because Held_Item is overwritten.
void Split_Stack(int slot) {
    if (!Is_Slot(slot)) return;
    TItemPtr& item = Slot(slot);
    const int count = Range_Selector(item, 0, RANGE_SPLIT);
    if (count <= 0) return;
    // The slider offers no more than the stack; a count beyond it takes the whole stack.
    const int taken = std::min(count, item->Quantity);
    // The part is a separate object; sharing the slot's item would let one Quantity serve both
    // hand and slot. Taking 2 of 5 leaves 3, and taking all 5 puts a blank item in the slot.
    auto part = std::make_shared<TItem>();
    part->Clone(*item);
    part->Quantity = taken;
    Held_Item = std::move(part);
    item->Quantity -= taken;
    if (item->Quantity <= 0) item = std::make_shared<TItem>();
    SFX("SFX_Pickup");
    if (Player) Player->Update_Stats();
}

void Slot_Left_Press(int HL_Slot) {
    if (!Is_Slot(HL_Slot)) return;
    TItemPtr& item = Slot(HL_Slot);
    if (!Held_Item) {
        if (item->Item_Category == 0) return;
        if (Sys && Sys->ForceAttack != 0 && item->Quantity > 1) {
            Split_Stack(HL_Slot);
            return;
        }
        Held_Item = item;
        item = std::make_shared<TItem>();
        SFX("SFX_Pickup");
        if (Player) Player->Update_Stats();
        return;
    }
    if (Refused(HL_Slot, *Held_Item)) return;
    if (item->Item_Category == 0) {
        item = Held_Item;
        EQP_SFX(item);
        Held_Item = nullptr;
    } else if (item->Description == Held_Item->Description) {
        // When either item cannot combine, nothing moves and the hand keeps its item.
        if (item->Combinable == 1 && Held_Item->Combinable == 1) {
            item->Quantity = Add(item->Quantity, Held_Item->Quantity); // held at the largest count
            // The merged stack takes the lower Rarity: 3 joined with 1 becomes 1.
            item->Rarity = std::min(item->Rarity, Held_Item->Rarity);
            Held_Item = nullptr;
            EQP_SFX(item);
        }
    } else {
        TItemPtr was = item;
        item = Held_Item;
        Held_Item = std::move(was);
        EQP_SFX(item);
    }
    if (Player) Player->Update_Stats();
    Overlay_Update();
}

void Slot_Middle_Press(int HL_Slot) {
    if (Held_Item || !Is_Slot(HL_Slot)) return;
    if (Slot_Item(HL_Slot).Quantity > 1) Split_Stack(HL_Slot);
}

} // namespace qv
