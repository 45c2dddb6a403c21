#include "turns/use_item.h"

#include "animation/effects.h"
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "script/script.h"
#include "turns/turn_stages.h"
#include "ui/message_log.h"

#include <memory>

namespace qv {

int Use_Item(int slot) {
    // Held for the whole use: the script may replace the item in its slot.
    const std::shared_ptr<TEntity> player = Player;
    const TItemPtr item = Slot_Ptr(slot);
    if (!player || !item) return 0;
    if (player->Ability_ID(item->Rarity) == 0) {
        Add_Message("This item is strange to you. You must have it identified before you can use it.", MSG_EVENT);
        Play_Notice();
        return 0;
    }
    if (!item->Script.empty()) Parse_Script(item->Script, player->Tile, slot, 1);
    // The script may have ended the game and begun another: the player is read anew.
    if (Player) Player->Update_Stats();
    Advance_Stage();
    return 0;
}

int Reduce_Quantity(int slot) {
    if (slot < 0 || slot >= static_cast<int>(Player_Inventory.size())) return 0;
    TItemPtr& item = Player_Inventory[static_cast<std::size_t>(slot)];
    if (!item) return 0;
    item->Quantity = Sub(item->Quantity, 1);
    // Emptied at 0 and below: an item that does not stack is made with no count, and the
    // one use it has must take it away rather than leave it at -1 for ever.
    if (item->Quantity > 0) return 0;
    Add_Message("That was your last " + item->Description + "!", MSG_WARN);
    Play_Notice();
    item = std::make_shared<TItem>();
    if (Player) Player->Update_Stats();
    Overlay_Update();
    return 0;
}

} // namespace qv
