/*
 * Settles the sale of one inventory slot to the current merchant and words his answer to an
 * appraisal. A sale first runs through the refusals, which share one flag so that no offer follows
 * once one of them has struck. Then the player is asked, and only after that do the item and the
 * gold change sides. The shared Merchant, Player_Inventory and Sys->Quest are all written here, so
 * a sale can also close a quest.
 */
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "dialogue/merchant_stock.h"
#include "dialogue/merchant_table.h"
#include "dialogue/trade_mode.h"
#include "script/script.h"
#include "shell/item_sounds.h"
#include "shell/system.h"
#include "ui/message_box.h"
#include "ui/message_log.h"
#include "ui/range_selector.h"

namespace qv {

namespace {

// What the merchant pays for one whose value he can tell.
constexpr float Unidentified_Factor = 0.3f;

// These numbers index Sys->Quest. The script text at the end of Trade_Sell spells out 18 again, so
// a change to QUEST_RESTORATION must be made there too.
constexpr int QUEST_MITHRIL = 4;
constexpr int QUEST_SEXTANT = 11;
constexpr int QUEST_RESTORATION = 18;
constexpr int MITHRIL_REWARD = 375;

// The slot gets a fresh item, not null, and whoever still holds the old pointer keeps the old
// item. Trade_Sell relies on that when it passes the same object to the merchant.
void Empty_Slot(int slot) {
    Player_Inventory[static_cast<std::size_t>(slot)] = std::make_shared<TItem>();
}

// Stock slots count from 1, which leaves 0 free to mean that the shelves are full.
int First_Free_Stock_Slot() {
    for (int s = 1; s <= MERCHANT_LAST_STOCK; ++s)
        if (!Merchant->item[static_cast<std::size_t>(s)]) return s;
    return 0;
}

std::string Removed_Line(int count, const std::string& description) {
    return std::to_string(count) + " " + description + (count > 1 ? "s" : "") + " removed from inventory.";
}

} // namespace

void Trade_Sell(int slot, const TMerchantRow& row, int known) {
    TItemPtr item = Slot_Ptr(slot);
    if (!item || item->Description.empty() || !Merchant) return;
    bool refused = false;
    const float m = static_cast<float>(Player->NET_SKILL[SK_MERCANTILE]);
    int price = std::max(item->Worth(m), 1);

    // Farwick's lost bar is handed in, not sold; offering it at all tells him it exists.
    if (item->Description == "Bar of Mithril" && row.key == "farwick") {
        if (Sys->Quest[QUEST_MITHRIL] == QUEST_ACTIVE) {
            FinishQuest(QUEST_MITHRIL);
            Add_Message(item->Description + " removed from inventory.", MSG_EVENT);
            Empty_Slot(slot);
            Player->GoldTransaction(MITHRIL_REWARD);
            Merchant_Says(row, ": Thank you for retrieving this for me!");
            refused = true;
        } else {
            Sys->Quest[QUEST_MITHRIL] = 2;
        }
    }
    if (!refused && item->Value == 0) {
        Merchant_Refuses(row, ": Hmm, that item looks important. I think you should just hang on to it.");
        refused = true;
    }
    // The slot is read again because a hand-in has just replaced its content, while item still
    // points at the bar.
    const TItem& now = Slot_Item(slot);
    if (!Merchant_Buys(row, now.Group(), now.Description)) {
        if (!refused)
            Merchant_Refuses(row, ": I'm sorry, I generally don't purchase that type of merchandise. I'm sure you can "
                                  "find another merchant who will buy it.");
        refused = true;
    }
    // This tests the price of one at full value. The total for a stack is tested once the count is
    // known.
    if (Merchant->Gold < price) {
        Merchant_Refuses(row, ": I wish I could do more business with you, but I do not have enough gold. Come back "
                              "next week.");
        refused = true;
    }
    const int target = First_Free_Stock_Slot();
    if (target == 0) {
        Merchant_Refuses(row, ": I'm sorry- I am overstocked right now and cannot purchase any more. Come back next "
                              "week after I have a chance to sell some of my inventory.");
        refused = true;
    }
    if (refused) return;

    int answer = 0;
    // An item the player does not recognise brings 0.3 of its price, cut to whole gold: 25 becomes
    // 7.
    if (known == 0) {
        price = static_cast<int>(static_cast<double>(price) * static_cast<double>(Unidentified_Factor));
        answer =
            MSGBox(std::string(row.Merchant_Name) + ": That item really isn't worth much to me, but I'll give you ^" +
                       std::to_string(price) + " ^gold for it.",
                   "OK", "No Thanks");
    } else {
        Merchant_Says(row, ": Sure, I'll make you an offer on that...");
        answer = MSGBox(std::string(row.Merchant_Name) + " offers you ^" + std::to_string(price) + " ^gold for this " +
                            item->Description + ". Is this an acceptable offer?",
                        "Yes", "No");
    }
    // Only the second button declines: Esc sells.
    if (answer == 2) {
        Merchant_Says(row, ": Hmm, you'll get no better deal from any other merchant.");
        return;
    }

    // Nothing is stored through this reference until the count and the purse have passed, so a
    // cancelled selection leaves the stock slot empty.
    auto& bought = Merchant->item[static_cast<std::size_t>(target)];
    if (item->Quantity > 0) {
        const int count = item->Quantity == 1 ? 1 : Range_Selector(item, price, RANGE_SELL);
        if (count <= 0) return;
        // The product is taken in long long since count times price may not fit an int; 12 at 40
        // gold make 480.
        const long long total = static_cast<long long>(count) * price;
        if (Merchant->Gold < total) {
            Merchant_Refuses(row, ": Oh, I'm sorry. I can't afford all of those right now.");
            return;
        }
        price = static_cast<int>(total);
        Add_Message(Removed_Line(count, item->Description), MSG_EVENT);
        // The merchant needs an object of his own, or lowering the player's Quantity would lower
        // his as well.
        auto part = std::make_shared<TItem>();
        part->Clone(*item);
        part->Quantity = count;
        bought = part;
        item->Quantity -= count;
        if (item->Quantity <= 0) Empty_Slot(slot);
    } else {
        if (item->Description == "Antique Sextant") {
            if (Sys->Quest[QUEST_SEXTANT] == QUEST_ACTIVE)
                FinishQuest(QUEST_SEXTANT);
            else
                Sys->Quest[QUEST_SEXTANT] = QUEST_DONE;
        }
        Add_Message(item->Description + " removed from inventory.", MSG_EVENT);
        bought = item;
        Empty_Slot(slot);
        bought->Rarity = 1;
    }

    EQP_SFX(bought);
    Merchant->Gold -= price;
    Player->GoldTransaction(price);
    Merchant_Says(row, ": Pleasure doing business with you!");
    // The hand-in above returns before this point, so a bar that was bought closes the quest
    // without the reward.
    if (row.Merchant_Name == "Farwick" && bought->Description == "Bar of Mithril")
        Sys->Quest[QUEST_MITHRIL] = QUEST_DONE;
    if (Sys->Quest[QUEST_RESTORATION] == QUEST_ACTIVE && bought->Description == "Potion of Absolute Restoration")
        Parse_Script("kill_quest 18", 0, 0, 0);
}

// Only a log line comes of this: it applies the same Merchant_Buys test as a sale but moves no
// item or gold.
void Trade_Appraise(int slot, const TMerchantRow& row) {
    const TItem& item = Slot_Item(slot);
    if (!Merchant_Buys(row, item.Group(), item.Description))
        Merchant_Says(row, ": That's a fine item but I usually don't buy that sorta thing.");
    else
        Merchant_Says(row, ": That's a fine " + item.Description + ". You lookin' to sell it?");
}

} // namespace qv
