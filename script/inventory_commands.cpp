// Commands that give the player items and take items and gold away.
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "items/item.h"
#include "script/item_piles.h"
#include "script/script_registry.h"
#include "ui/message_log.h"
#include "world/map_model.h"

#include <limits>
#include <string>

namespace qv {

namespace {

constexpr int PACK_FIRST = 1;
constexpr int PACK_LAST = 69;

bool Has_Slot(int slot) {
    return slot >= 0 && slot < static_cast<int>(Player_Inventory.size());
}

TItemPtr& Slot(int slot) {
    return Player_Inventory[static_cast<std::size_t>(slot)];
}

// A name that no master item has still gives an item, a "Widget", so that the slot never
// holds nothing; the name is logged.
TItemPtr Forged(const ScriptRun& run, const std::string& name) {
    TItemPtr item = TItem::Forge_Item(name, 0);
    if (item) return item;
    Script_Error(run, "no item is named \"" + name + "\".");
    item = TItem::Forge_Item("Widget", 0);
    return item ? item : std::make_shared<TItem>();
}

// With a full pack the item goes onto a pile beside the player, the nearest square without
// an object or tile code; the player's own square is never used.
ScriptStep Give_Item(ScriptRun& run) {
    const std::string& name = run.Word(1);
    for (int s = PACK_FIRST; s <= PACK_LAST && Has_Slot(s); ++s) {
        if (!SlotEmpty(Slot(s))) continue;
        Slot(s) = Forged(run, name);
        Add_Message(name + " has been added to your inventory.", MSG_STORY);
        return ScriptStep::Next;
    }
    Add_Message("Your inventory is full.", MSG_HARM);
    if (!Player) return ScriptStep::Next;
    const int square = Nearest_Pile_Square(TileAt(Player->X, Player->Y), PileSquare::NoObject, true);
    if (square > 0) Build_Pile(square, name, TCODE_CONTAINER, PILE_ITEM_TEXT);
    return ScriptStep::Next;
}

// Entry 0 never holds an item, so a script that belongs to no item removes nothing.
ScriptStep Remove(ScriptRun& run) {
    if (run.slot == 0 || !Script_Index(run, run.slot, 1, SLOT_LAST) || !Has_Slot(run.slot)) return ScriptStep::Next;
    Slot(run.slot) = std::make_shared<TItem>();
    return ScriptStep::Next;
}

// The gold is not tested: scripts put "cond_gold" before it.
ScriptStep Remove_Gold(ScriptRun& run) {
    const int n = run.Number(1);
    if (!Player) return ScriptStep::Next;
    Player->GoldTransaction(n == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -n);
    return ScriptStep::Next;
}

// Every slot bearing the name is emptied; with none the script ends, so the command serves
// as the condition of a reward.
ScriptStep Remove_Item(ScriptRun& run) {
    const std::string& name = run.Word(1);
    bool removed = false;
    for (int s = 1; s <= SLOT_LAST && Has_Slot(s); ++s) {
        const TItemPtr& item = Slot(s);
        if ((item ? item->Description : std::string()) == name) {
            Slot(s) = std::make_shared<TItem>();
            removed = true;
            Add_Message(name + " has been removed from your inventory.", MSG_INFO);
        }
        if (Player) Player->Update_Stats();
    }
    return removed ? ScriptStep::Next : ScriptStep::End;
}

} // namespace

void Bind_Inventory_Commands(ScriptCommandTable& table) {
    table.Bind("give_item", Give_Item);
    table.Bind("remove", Remove);
    table.Bind("remove_gold", Remove_Gold);
    table.Bind("remove_item", Remove_Item);
}

} // namespace qv
