#include "turns/use_item.h"

#include "animation/effects.h"
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "platform/audio.h"
#include "shell/startup_assets.h"
#include "ui/message_log.h"

namespace qv {

// A stand-in until using items lands.
int Use_Item(int) {
    return 0;
}

int Reduce_Quantity(int slot) {
    if (slot < 0 || slot >= static_cast<int>(Player_Inventory.size())) return 0;
    TItemPtr& item = Player_Inventory[slot];
    if (!item) return 0;
    item->Quantity -= 1;
    if (item->Quantity > 0) return 0;
    Add_Message("That was your last " + item->Description + "!", MSG_WARN);
    if (SFX_Notice) plat::audio::PlaySound(SFX_Notice);
    item = std::make_shared<TItem>();
    if (Player) Player->Update_Stats();
    Overlay_Update();
    return 0;
}

} // namespace qv
