#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "dialogue/npc_interact.h"
#include "items/item.h"
#include "shell/system.h"

namespace qv {

namespace {

constexpr int QUESTS = 100;

// The quest's state, or nothing for a number outside the table.
bool Quest_State(int n, int& state) {
    if (n < 1 || n > QUESTS || !Sys) return false;
    state = Sys->Quest[static_cast<std::size_t>(n)];
    return true;
}

bool Carried(const std::string& description) {
    // The hand is no slot: the item held there does not count.
    for (std::size_t s = 1; s <= SLOT_LAST && s < Player_Inventory.size(); ++s) {
        const TItemPtr& item = Player_Inventory[s];
        if (item && item->Description == description) return true;
    }
    return false;
}

} // namespace

bool Branch_Visible(const TBranch& b) {
    int state = 0;
    if (b.QuestNum_Req > 0 && (!Quest_State(b.QuestNum_Req, state) || state != b.QuestLev_Req)) return false;
    if (b.QuestNum_Deny > 0 && (!Quest_State(b.QuestNum_Deny, state) || state == b.QuestLev_Deny)) return false;
    if (!b.Item_Req.empty() && !Carried(b.Item_Req)) return false;
    return true;
}

} // namespace qv
