/*
 * Sells goods from the merchant's slots to the player and describes scrolls and potions before a
 * purchase. Trade_Buy settles the count, the price, the player's consent, his gold and a free pack
 * slot in that order, and only then moves gold and goods, so a refusal at any step leaves both
 * sides as they were. Both functions take a slot number of the open merchant and do nothing for an
 * empty slot.
 */
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "dialogue/merchant_stock.h"
#include "dialogue/merchant_table.h"
#include "dialogue/trade_mode.h"
#include "magic/spell.h"
#include "platform/audio.h"
#include "shell/item_sounds.h"
#include "shell/startup_assets.h"
#include "ui/message_box.h"
#include "ui/message_log.h"
#include "ui/potion_descriptions.h"
#include "ui/range_selector.h"
#include "ui/windows.h"

namespace qv {

namespace {

constexpr int FLARE_TORCH = 1;            // the torch button of the menu bar
constexpr std::size_t SCROLL_PREFIX = 10; // "Scroll of "
constexpr int LAST_PACK_SLOT = 69;        // bought items go into the pack proper only

// Slots beyond the present size of Player_Inventory are passed over, so the result can be used as
// an index. 0 means a full pack, as the search starts at 1.
int First_Free_Pack_Slot() {
    for (int s = 1; s <= LAST_PACK_SLOT; ++s)
        if (static_cast<std::size_t>(s) < Player_Inventory.size() && !Slot_Filled(s)) return s;
    return 0;
}

std::string Added_Line(int count, const std::string& description) {
    return std::to_string(count) + " " + description + (count > 1 ? "s" : "") + " added to inventory.";
}

} // namespace

void Trade_Buy(int slot, const TMerchantRow& row) {
    if (!Merchant || slot < 0 || slot >= MERCHANT_SLOTS) return;
    auto& held = Merchant->item[static_cast<std::size_t>(slot)];
    // This second pointer keeps the item reachable after held, a reference to the merchant's slot,
    // is set to null.
    const TItemPtr item = held;
    if (!item) return;
    Merchant_Says(row, ": I'll make you a great deal on that!");
    bool refused = false;
    bool stack = false;
    int count = 0;
    long long price = item->Cost(static_cast<float>(Player->NET_SKILL[SK_MERCANTILE]));
    // A Quantity of 0 marks a single item outside any stack: count stays 0 and the price stands as
    // it is. For a stack the price so far is that of one piece, and it is multiplied once the
    // count is known.
    if (item->Quantity > 0) {
        count = item->Quantity == 1 ? 1 : Range_Selector(item, static_cast<int>(price), RANGE_BUY);
        if (count <= 0) {
            refused = true;
        } else {
            price *= count;
            stack = true;
        }
    }
    int target = 0;
    if (!refused) {
        const std::string total = std::to_string(price);
        const std::string text = count > 1
                                     ? std::string(row.Merchant_Name) + ": It'll be ^" + total + " ^gold for these " +
                                           std::to_string(count) + " " + item->Description +
                                           "s. Are you interested in purchasing them?"
                                     : std::string(row.Merchant_Name) + ": My price for this " + item->Description +
                                           " is ^" + total + " ^gold. Are you interested in purchasing it?";
        // Only the second button declines: Esc buys.
        if (MSGBox(text, "Yes", "No") == 2) refused = true;
    }
    if (!refused) {
        // Too little gold ends the purchase here with its own reply, while a full pack goes on to
        // the common refusal below.
        if (Player->Gold < price) {
            Merchant_Refuses(row, ": Hey, you don't have enough gold to purchase this item!");
            return;
        }
        target = First_Free_Pack_Slot();
        if (target == 0) {
            Add_Message("Your inventory is full!", MSG_WARN);
            if (SFX_Notice) plat::audio::PlaySound(SFX_Notice);
            refused = true;
        }
    }
    if (refused) {
        Merchant_Says(row, ": I'm sure we can find something that better suits you.");
        return;
    }

    // From here on nothing can refuse. The price is no more than the player's gold, and target is
    // a free slot.
    EQP_SFX(item);
    Player->GoldTransaction(static_cast<int>(-price));
    Merchant->Gold += static_cast<int>(price);
    Merchant_Says(row, ": Thank you!");
    auto& pack = Player_Inventory[static_cast<std::size_t>(target)];
    if (!stack) {
        // A single torch raises the player's torch counter and takes up no pack slot.
        if (item->Description == "Torch") {
            ++Player->Torches;
            LowAlphaFlare[FLARE_TORCH] = 1.0f;
        } else {
            pack = item;
        }
        Add_Message(item->Description + " added to inventory.", MSG_EVENT);
        held = nullptr;
        return;
    }
    if (count == item->Quantity) {
        pack = item;
        held = nullptr;
    } else {
        // The part needs an object of its own, or both slots would share one Quantity. Buying 50
        // of 300 arrows leaves 250 with the merchant, and the clone's Quantity is then set to 50.
        item->Quantity -= count;
        auto part = std::make_shared<TItem>();
        part->Clone(*item);
        part->Quantity = count;
        pack = part;
    }
    Add_Message(Added_Line(count, item->Description), MSG_EVENT);
}

void Trade_Inspect(int slot) {
    if (!Merchant || slot < 0 || slot >= MERCHANT_SLOTS) return;
    const TItemPtr item = Merchant->item[static_cast<std::size_t>(slot)];
    if (!item) return;
    // "Scroll of Haste" is looked up as "Haste". The length is tested first because substr throws
    // when it starts past the end.
    if (item->Item_Category == IC_SCROLL) {
        const std::string name =
            item->Description.size() > SCROLL_PREFIX ? item->Description.substr(SCROLL_PREFIX) : std::string();
        Add_Message(".: " + name + " :.", MSG_STORY);
        // A scroll that names no spell has only its name to show.
        if (const auto spell = TSpell::Fetch_Spell(name, 1)) Add_Message(spell->description, MSG_INFO);
    } else if (item->Item_Category == IC_POTION) {
        Show_Potion_Description(item->Description);
    }
}

} // namespace qv
