#include "shell/program/main_loop.h"

#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "items/item.h"
#include "magic/spell.h"
#include "magic/spell_windows.h"
#include "shell/sound_effects.h"
#include "shell/system.h"
#include "turns/use_item.h"
#include "ui/equipment_window.h"
#include "ui/held_item.h"
#include "ui/pointer.h"

#include <cstddef>
#include <memory>

namespace qv {

namespace {

// The whole stack goes into the hand and a blank item takes its place.
void Take_Whole(std::size_t slot) {
    Held_Item = Player_Inventory[slot];
    Player_Inventory[slot] = std::make_shared<TItem>();
}

// One unit into the hand: the item itself when it is the last one, else a copy of one.
void Take_One(std::size_t slot) {
    TItem& item = *Player_Inventory[slot];
    if (item.Quantity == 1) {
        Take_Whole(slot);
        return;
    }
    auto one = std::make_shared<TItem>();
    one->Clone(item);
    one->Quantity = 1;
    Held_Item = std::move(one);
    item.Quantity -= 1;
}

} // namespace

void Right_Press() {
    if (!Sys || !Player) return;
    if (Pointer.M2 != MOUSE_HIT || Player->Action != ACTION_READY || Held_Item) return;
    Sys->ConstWalk = 0;
    // The player is ready, so no cast is under way: a record left by a refused cast (Shift,
    // mana) or by a script's early end would otherwise keep this click off the item.
    Casting_Spell = nullptr;
    const int s = HL_Slot;
    const int q = Sys->SelectQuickSpell;
    if (q >= 0 && q < static_cast<int>(Player->Readied_Spell.size())) {
        const std::size_t quick = static_cast<std::size_t>(q);
        if (!Player->Readied_Spell[quick].empty())
            TSpell::New_Spell(Player->Readied_Spell[quick], Player->Readied_Spell_Level[quick], s);
    }
    // A refused cast may have shown a message box: the player and the pack are read anew.
    if (Casting_Spell || s <= 0 || !Player || s >= static_cast<int>(Player_Inventory.size())) return;
    const std::size_t slot = static_cast<std::size_t>(s);
    if (!Player_Inventory[slot]) Player_Inventory[slot] = std::make_shared<TItem>();
    const TItem& item = *Player_Inventory[slot];
    if (!item.Script.empty()) {
        Use_Item(s);
        return;
    }
    if (item.Item_Category == IC_REAGENT || item.Item_Category == IC_REACTANT) {
        if (!GUI_Mixer) TMixer::Create();
        Take_One(slot);
    } else if (!item.Description.empty()) {
        if (!GUI_Paperdoll && item.Item_Category <= IC_RING) TPaperdoll::Create(15, 20);
        if (item.Description == "Empty Flask")
            Take_One(slot);
        else
            Take_Whole(slot);
    } else {
        return;
    }
    SFX("SFX_Pickup");
    Player->Update_Stats();
}

} // namespace qv
