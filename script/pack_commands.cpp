// Commands that change what the player carries: every item of one description renamed,
// everything taken away, and a drunk potion leaving its flask behind.
#include "animation/effects.h"
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "items/item.h"
#include "script/script_registry.h"
#include "ui/held_item.h"

#include <algorithm>
#include <limits>
#include <string>

namespace qv {

namespace {

const std::string EMPTY_FLASK = "Empty Flask";
constexpr int PACK_LAST = 69; // the pack grid is slots 1 to 69

// Slots 1 to 92: entry 0 is no slot of the pack.
int Slots_End() {
    return std::min<int>(SLOT_LAST + 1, static_cast<int>(Player_Inventory.size()));
}

ScriptStep Rename_Item(ScriptRun& run) {
    const std::string& from = run.Word(1);
    const std::string& to = run.Word(2);
    for (int i = 1; i < Slots_End(); ++i) {
        const TItemPtr& item = Player_Inventory[static_cast<std::size_t>(i)];
        if (item && item->Description == from) item->Description = to;
    }
    return ScriptStep::Next;
}

ScriptStep Strip_Items(ScriptRun&) {
    for (int i = 1; i < Slots_End(); ++i) Player_Inventory[static_cast<std::size_t>(i)] = std::make_shared<TItem>();
    if (!Player) return ScriptStep::Next;
    Player->TorchOff();
    Player->Torches = 0;
    Overlay_Update();
    Player->Update_Stats();
    return ScriptStep::Next;
}

// The first empty pack-grid slot, 0 for none.
int Free_Pack_Slot() {
    for (int i = 1; i <= PACK_LAST && i < Slots_End(); ++i) {
        const TItemPtr& item = Player_Inventory[static_cast<std::size_t>(i)];
        if (!item || item->Description.empty()) return i;
    }
    return 0;
}

// One unit of the item whose script runs is used up; the flask goes into its slot when
// none is left, else onto the flasks carried (and then the script ends there), else into
// the hand. A script of no item (slot 0) changes nothing: entry 0 never holds an item.
ScriptStep To_Flask(ScriptRun& run) {
    if (run.slot == 0 || !Script_Index(run, run.slot, 1, SLOT_LAST)) return ScriptStep::Next;
    if (run.slot >= Slots_End()) return ScriptStep::Next;
    TItemPtr& item = Player_Inventory[static_cast<std::size_t>(run.slot)];
    if (!item) item = std::make_shared<TItem>();
    if (item->Quantity > std::numeric_limits<int>::min()) --item->Quantity;
    TItemPtr flask = TItem::Forge_Item(EMPTY_FLASK, 0);
    if (!flask) {
        Script_Error(run, "no item is named \"" + EMPTY_FLASK + "\".");
        return ScriptStep::Next;
    }
    if (item->Quantity < 1) {
        item = std::move(flask);
        return ScriptStep::Next;
    }
    for (int i = 1; i < Slots_End(); ++i) {
        const TItemPtr& other = Player_Inventory[static_cast<std::size_t>(i)];
        if (other && other->Description == EMPTY_FLASK) {
            if (other->Quantity < std::numeric_limits<int>::max()) ++other->Quantity;
            return ScriptStep::End;
        }
    }
    if (!Held_Item) {
        Held_Item = std::move(flask);
    } else if (const int free = Free_Pack_Slot()) {
        // The hand is taken (a script of no item's use): the flask goes into the pack
        // rather than over the held item.
        Player_Inventory[static_cast<std::size_t>(free)] = std::move(flask);
    }
    return ScriptStep::Next;
}

} // namespace

void Bind_Pack_Commands(ScriptCommandTable& table) {
    table.Bind("rename_item", Rename_Item);
    table.Bind("strip_items", Strip_Items);
    table.Bind("to_flask", To_Flask);
}

} // namespace qv
