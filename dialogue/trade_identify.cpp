/*
 * Sells the player the knowledge of an unidentified item for a fee. The offer and the gold test
 * come before any change; after them the item and its namesakes in the pack become known and the
 * fee passes to the merchant.
 */
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "dialogue/merchant_stock.h" // Merchant
#include "dialogue/merchant_table.h"
#include "dialogue/trade_mode.h"
#include "ui/message_box.h"
#include "ui/message_log.h"

namespace qv {

namespace {

constexpr int LAST_PACK_SLOT = 69; // the pack proper, without the gold cell, gear and quick slots

} // namespace

void Trade_Identify(int slot, const TMerchantRow& row) {
    const TItemPtr item = Slot_Ptr(slot);
    if (!item || !Merchant) return;
    // Half the value of one, whatever the stack holds.
    const int fee = static_cast<int>(static_cast<double>(item->Value) * 0.5);
    // The fee is cut to whole gold: a Value of 25 costs 12, and a Value of 1 costs 0.
    const int answer =
        MSGBox(std::string(row.Merchant_Name) + ": You don't know what that is, eh? I'll tell you what it is for ^" +
                   std::to_string(fee) + " ^gold. ",
               "OK", "No Thanks");
    if (answer != 1) {
        Merchant_Says(row, ": Hey, you don't need to know what it is to sell it to me. I'll still make you an offer "
                           "for it.");
        return;
    }
    if (Player->Gold < fee) {
        Merchant_Refuses(row, ": Sorry, you don't have enough gold.");
        return;
    }
    // The item is marked by itself because its slot may lie outside the 1 to 69 that the loop
    // covers.
    item->Rarity = 1;
    for (int s = 1; s <= LAST_PACK_SLOT; ++s) {
        const TItemPtr other = Slot_Ptr(s);
        if (other && other->Description == item->Description) other->Rarity = 1;
    }
    Player->Gold -= fee;
    Merchant->Gold += fee;
    std::string paid = "-";
    paid += std::to_string(fee);
    paid += " gold pieces.";
    Add_Message(paid, MSG_INFO);
    Merchant_Says(row, ": Thank you!");
}

} // namespace qv
