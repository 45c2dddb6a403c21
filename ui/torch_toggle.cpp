#include "ui/torch_toggle.h"

#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "shell/framework/tw_framework.h"
#include "ui/message_log.h"

namespace qv {

bool Torch_Toggle() {
    if (!Player) return false;
    // The count is asked first: with no torch there is nothing the shield hand could block.
    if (Player->Torches <= 0) {
        Play_Notice();
        return true;
    }
    if (Slot_Filled(SLOT_OFF_HAND)) {
        Add_Message(Slot_Item(SLOT_OFF_HAND).Description == "Lantern"
                        ? "You cannot equip a torch while holding a lantern."
                        : "You cannot equip a torch while holding a shield.",
                    MSG_WARN);
        Play_Notice();
        return false;
    }
    if (CheckBit(Player->Light, ENT_LIGHT_TORCH))
        Player->TorchOff();
    else
        Player->TorchOn();
    return true;
}

} // namespace qv
