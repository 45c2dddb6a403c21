// Commands of keyed locks and of the player's neighbourhood: a key that the player carries
// opens the selected object's lock and is used up, and the player's neighbouring cells are
// worked out again after a script has moved him.
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "items/item.h"
#include "script/script_registry.h"
#include "ui/message_log.h"
#include "world/alter_map.h"
#include "world/map_model.h"

#include <algorithm>
#include <string>

namespace qv {

namespace {

constexpr int KEY_EXPERIENCE = 50;

// The first slot, from 0 up, whose item is described exactly as the key (capitals
// counting), -1 for none. The hand is not searched.
int Key_Slot(const std::string& key) {
    const int slots = std::min<int>(SLOT_LAST + 1, static_cast<int>(Player_Inventory.size()));
    for (int i = 0; i < slots; ++i) {
        const TItemPtr& item = Player_Inventory[static_cast<std::size_t>(i)];
        if (item && item->Description == key) return i;
    }
    return -1;
}

// Nothing selected, an open lock, no key named or no key carried: silently nothing. An
// empty name would match the first empty slot and open the lock for no key at all.
ScriptStep Unlocked_With(ScriptRun& run) {
    const std::string& key = run.Word(1);
    const TTInfoPtr record = Selected_Ext_Tile;
    if (!record || record->Lock <= 0 || key.empty()) return ScriptStep::Next;
    const int slot = Key_Slot(key);
    if (slot < 0) return ScriptStep::Next;
    Add_Message("The " + key + " released the lock!", MSG_STORY);
    Add_Message(key + " removed from inventory.", MSG_INFO);
    // The whole stack goes; the statistics are worked out again by whoever started the use.
    Player_Inventory[static_cast<std::size_t>(slot)] = std::make_shared<TItem>();
    Alter_Map(MAP_UNLOCK, record->Tile, record);
    if (Player) Player->Gain_Experience(KEY_EXPERIENCE);
    return ScriptStep::Next;
}

ScriptStep Update_Zones(ScriptRun&) {
    if (Player) Player->UpdateZones();
    return ScriptStep::Next;
}

} // namespace

void Bind_Key_Commands(ScriptCommandTable& table) {
    table.Bind("unlocked_with", Unlocked_With);
    table.Bind("updatezones", Update_Zones);
}

} // namespace qv
