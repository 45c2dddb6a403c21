// Sales, purchases, identification and inspection through the real offer boxes and the
// quantity slider, answered as a player answers them.
#include "dialogue/trade_mode.h"
#include "magic/spell.h"
#include "script/script.h"
#include "shell/system.h"
#include "tests/dialogue/trade_fixture.h"
#include "tests/support/scheduled_input.h"
#include "ui/windows.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;

// Drives the trade functions as a player would and checks what each deal leaves behind. A test
// places items in the global pack and the merchant's stock, schedules keys and mouse moves on a
// ScheduledInput, then calls one Trade_ function, which consumes that input while its boxes are
// open. Input therefore has to be scheduled before the call. Afterwards the test compares both
// purses, the cells and the message log. Tests that loop over rows restore this shared state at
// the top of each pass, because one fixture serves the whole table.
constexpr int KNOB_X = 285; // the slider's knob at rest, and its track
constexpr int KNOB_Y = 298;

// Gives each test a merchant with 5000 gold and a player with 1000. Merchant is a global, so the
// destructor clears it and no later test finds this one's stock.
class Deals : public qvtest::TradeTest {
protected:
    Deals() {
        Merchant = std::make_shared<TMerchant>();
        Merchant->Gold = 5000;
        Player->Gold = 1000;
    }
    ~Deals() override { Merchant = nullptr; }

    // Pack and Stock return references to the cells, so a test can both place an item and see
    // which object a deal left there.
    static TItemPtr& Pack(int s) { return Player_Inventory[static_cast<std::size_t>(s)]; }
    static TItemPtr& Stock(int s) { return Merchant->item[static_cast<std::size_t>(s)]; }
    static void Mercantile(int m) { Player->NET_SKILL[SK_MERCANTILE] = m; }
    // The next offer box answered with a typed key (27 for Esc).
    static void Answer(qvtest::ScheduledInput& in, int key) { in.NextModal().At(0).Type(key); }
    // The slider, opened within the first frames, set to p pixels along its track and
    // confirmed with O.
    static void Slide(qvtest::ScheduledInput& in, int p, int from = 4) {
        // Press, drag, release and confirm each get a frame of their own. Sales schedule the
        // offer's answer before the slider and keep the default start; the arrow purchase starts
        // at 0 and schedules its answer after the slider.
        in.At(from).Move(KNOB_X, KNOB_Y).Press();
        in.At(from + 1).Move(KNOB_X + p, KNOB_Y);
        in.At(from + 2).Release();
        in.At(from + 3).KeyDown('O');
    }
};

TEST_F(Deals, SellPricesByMercantileAndForUnrecognisedItems) {
    // At Mercantile 0 a recognised item pays half its value rounded down, so 7 gives 3, yet value
    // 1 still pays 1. The unrecognised rows fit 15 percent rounded down with no such minimum: 20
    // gives 3, 10 gives 1, and 6 gives 0.9, hence nothing.
    const struct {
        int value;
        int mercantile;
        int rarity; // 5: not recognised
        int paid;
    } rows[] = {
        {100, 0, 1, 50}, {100, 10, 1, 75}, {100, 20, 1, 100}, {100, 30, 1, 124}, {100, 40, 1, 149},
        {7, 0, 1, 3},    {1, 0, 1, 1},     {20, 0, 5, 3},     {10, 0, 5, 1},     {6, 0, 5, 0},
    };
    for (const auto& r : rows) {
        Message_List.clear();
        // Cell 1 is emptied on each pass because the sold item is expected there, in the first
        // free cell.
        Stock(1) = nullptr;
        Player->Gold = 1000;
        Merchant->Gold = 5000;
        Mercantile(r.mercantile);
        const TItemPtr sold = Pack(4) = Item("Iron Mace", IC_WEAPON, r.value);
        sold->Rarity = r.rarity;
        // Whether the player recognises the item decides both the key that answers the box, y or
        // o, and the last argument of Trade_Sell.
        const int known = Player->Ability_ID(sold->Rarity);
        plat::input::ResetInput();
        qvtest::ScheduledInput in;
        Answer(in, known ? 'y' : 'o');
        Trade_Sell(4, Row("farwick"), known);
        const std::string at = "value " + std::to_string(r.value) + " at " + std::to_string(r.mercantile);
        EXPECT_EQ(Player->Gold, 1000 + r.paid) << at;
        EXPECT_EQ(Merchant->Gold, 5000 - r.paid) << at;
        // The pointers are compared: the merchant receives the very item that was in the pack, not
        // a copy.
        EXPECT_EQ(Stock(1), sold) << at;
        // A sale leaves the item at rarity 1, even in the rows that began at 5.
        EXPECT_EQ(sold->Rarity, 1) << at;
        EXPECT_TRUE(Pack(4)->Description.empty()) << at;
        EXPECT_TRUE(
            Logged_In_Order({"Iron Mace removed from inventory.", "Farwick: Pleasure doing business with you!"}))
            << at;
        EXPECT_EQ(Count_Of("gold piece"), r.paid > 0 ? 1 : 0) << at << ": a sale for nothing moves no coins";
    }
}

TEST_F(Deals, TheMerchantsGoldAndRoomAndTrade) {
    // Price 50 at Mercantile 0.
    const struct {
        int gold;
        bool sold;
    } purses[] = {{50, true}, {49, false}};
    // A purse of exactly the price is enough; one coin less is not.
    for (const auto& p : purses) {
        Message_List.clear();
        Stock(1) = nullptr;
        Merchant->Gold = p.gold;
        Pack(4) = Item("Iron Mace", IC_WEAPON, 100);
        qvtest::ScheduledInput in;
        Answer(in, 'y');
        Trade_Sell(4, Row("farwick"), 1);
        EXPECT_EQ(Stock(1) != nullptr, p.sold) << p.gold;
        EXPECT_EQ(Count_Of("I do not have enough gold"), p.sold ? 0 : 1) << p.gold;
        // Lack of gold is found before the offer, so no box opens and the scheduled y goes unused.
        EXPECT_EQ(in.ModalsOpened(), p.sold ? 1 : 0);
    }

    // Not his trade, no gold and no room: three refusals, in order, and no offer.
    Message_List.clear();
    Merchant->Gold = 0;
    // Cells 1 to 69 are full while 70 stays empty. The overstocked refusal and the untouched cell
    // 70 show that a sale does not use that cell.
    for (int s = 1; s <= 69; ++s) Stock(s) = Item("Stock", IC_MISC, 1);
    Stock(70) = nullptr;
    Pack(4) = Item("Healing Elixir I", IC_POTION, 100);
    qvtest::ScheduledInput in;
    Trade_Sell(4, Row("farwick"), 1);
    EXPECT_EQ(in.ModalsOpened(), 0);
    EXPECT_TRUE(Logged_In_Order({"Farwick: I'm sorry, I generally don't purchase that type of merchandise.",
                                 "Farwick: I wish I could do more business with you, but I do not have enough gold.",
                                 "Farwick: I'm sorry- I am overstocked right now"}));
    EXPECT_EQ(Pack(4)->Description, "Healing Elixir I");
    EXPECT_FALSE(Stock(70));

    Message_List.clear();
    // The purse is still empty and the stock still full here. This item draws the "important" line
    // in place of the one about merchandise he does not buy, and the gold refusal still follows.
    Pack(5) = Item("Quest Letter", IC_NOTE, 0);
    Trade_Sell(5, Row("farwick"), 1);
    EXPECT_TRUE(Logged_In_Order({"Farwick: Hmm, that item looks important.", "Farwick: I wish I could"}));
    EXPECT_EQ(Count_Of("generally don't purchase"), 0) << "one refusal line of the two first checks";
}

TEST_F(Deals, EscInTheOfferSellsAndNoDeclines) {
    Pack(4) = Item("Iron Mace", IC_WEAPON, 100);
    {
        // The block ends this input's life before the next one is set up. The refused mace stays
        // in cell 4 and serves the second attempt.
        qvtest::ScheduledInput in;
        Answer(in, 'n');
        Trade_Sell(4, Row("farwick"), 1);
    }
    EXPECT_EQ(Pack(4)->Description, "Iron Mace");
    EXPECT_TRUE(Logged_In_Order({"Farwick: Sure, I'll make you an offer on that...",
                                 "Farwick: Hmm, you'll get no better deal from any other merchant."}));
    plat::input::ResetInput();
    qvtest::ScheduledInput in;
    Answer(in, 27);
    Trade_Sell(4, Row("farwick"), 1);
    // Esc counts as acceptance: value 100 at half price pays 50, taking the player from 1000 to
    // 1050.
    EXPECT_TRUE(Pack(4)->Description.empty());
    EXPECT_EQ(Player->Gold, 1050);
}

TEST_F(Deals, PartOfAStackSoldThroughTheSlider) {
    const struct {
        // The amount is the knob's share of the track: 69 / 230 x 10 = 3 picks, which at 5 each
        // pay 15. In the fourth row ten picks would cost 50 against a purse of 20; nothing is
        // sold, though four could be paid for.
        int p; // along the slider's track, of 230 for all 10
        int merchant_gold;
        int left;         // in the pack afterwards
        const char* line; // logged
    } rows[] = {
        {69, 5000, 7, "3 Lock Picks removed from inventory."},
        {23, 5000, 9, "1 Lock Pick removed from inventory."},
        {230, 5000, 0, "10 Lock Picks removed from inventory."},
        {230, 20, 10, "Porter: Oh, I'm sorry. I can't afford all of those right now."},
        {0, 5000, 10, ""},
    };
    for (const auto& r : rows) {
        Message_List.clear();
        Stock(1) = nullptr;
        Merchant->Gold = r.merchant_gold;
        Player->Gold = 0;
        const TItemPtr picks = Pack(6) = Item("Lock Pick", IC_LOCKPICK, 10, 10);
        plat::input::ResetInput();
        qvtest::ScheduledInput in;
        Answer(in, 'y');
        Slide(in, r.p);
        Trade_Sell(6, Row("porter"), 1);
        const int sold = 10 - r.left;
        EXPECT_TRUE(Logged_In_Order({r.line})) << r.p;
        EXPECT_EQ(Player->Gold, 5 * sold) << r.p;
        if (r.left == 0) {
            EXPECT_TRUE(Pack(6)->Description.empty());
        } else {
            // After a partial sale the pack keeps its original object with a lower quantity.
            EXPECT_EQ(Pack(6), picks);
            EXPECT_EQ(picks->Quantity, r.left);
        }
        if (sold > 0) {
            ASSERT_TRUE(Stock(1));
            // The merchant's stack is a separate object, even in the row where all ten are sold.
            EXPECT_NE(Stock(1), picks);
            EXPECT_EQ(Stock(1)->Quantity, sold);
        } else {
            EXPECT_FALSE(Stock(1));
        }
    }
}

TEST_F(Deals, TheQuestsOfTheMithrilBarTheSextantAndTheRestoration) {
    // Quest 4 active: handed in for 375, no box, the merchant's purse and stock untouched.
    Sys->Quest[4] = QUEST_ACTIVE;
    Pack(3) = Item("Bar of Mithril", IC_MISC, 400);
    {
        qvtest::ScheduledInput in;
        Trade_Sell(3, Row("farwick"), 1);
        // An active quest bypasses the offer: no box opens, and the reward leaves the merchant's
        // 5000 as it was.
        EXPECT_EQ(in.ModalsOpened(), 0);
    }
    EXPECT_EQ(Sys->Quest[4], QUEST_DONE);
    EXPECT_TRUE(Pack(3)->Description.empty());
    EXPECT_EQ(Player->Gold, 1375);
    EXPECT_EQ(Merchant->Gold, 5000);
    EXPECT_FALSE(Stock(1));
    EXPECT_TRUE(Logged_In_Order({"Bar of Mithril removed from inventory.", "375 gold pieces have been added",
                                 "Farwick: Thank you for retrieving this for me!"}));
    EXPECT_EQ(Count_Of("Pleasure doing business"), 0);

    // Quest 4 not active: 2 at once, even declined; 9 after a sale.
    Sys->Quest[4] = 0;
    Pack(3) = Item("Bar of Mithril", IC_MISC, 400);
    {
        qvtest::ScheduledInput in;
        Answer(in, 'n');
        Trade_Sell(3, Row("farwick"), 1);
    }
    // Declining still moves the quest to 2 and leaves the bar in the pack, so the next block sells
    // it without placing it again. State 2 does not trigger the reward path: the bar gets an
    // ordinary offer and ends in his stock.
    EXPECT_EQ(Sys->Quest[4], 2);
    {
        qvtest::ScheduledInput in;
        Answer(in, 'y');
        Trade_Sell(3, Row("farwick"), 1);
    }
    EXPECT_EQ(Sys->Quest[4], QUEST_DONE);
    EXPECT_EQ(Stock(1)->Description, "Bar of Mithril");

    // The sextant, with the quest given and before it was.
    for (const int state : {QUEST_ACTIVE, 0}) {
        // Unlike the bar, the sextant goes through an offer in both states, and the sale finishes
        // the quest either way.
        Sys->Quest[11] = state;
        Pack(3) = Item("Antique Sextant", IC_MISC, 60);
        qvtest::ScheduledInput in;
        Answer(in, 'y');
        Trade_Sell(3, Row("porter"), 1);
        EXPECT_EQ(Sys->Quest[11], QUEST_DONE) << state;
        EXPECT_TRUE(Pack(3)->Description.empty()) << state;
    }

    Sys->Quest[18] = QUEST_ACTIVE;
    Pack(3) = Item("Potion of Absolute Restoration", IC_POTION, 300);
    qvtest::ScheduledInput in;
    Answer(in, 'y');
    Trade_Sell(3, Row("gamfari"), 1);
    // This quest ends as removed, not as done like the two above.
    EXPECT_EQ(Sys->Quest[18], QUEST_REMOVED);
}

TEST_F(Deals, BuyPricesAndThePurse) {
    // The price starts at twice the value of 100 and falls with skill, passing below the value
    // itself between 28 (101) and 29 (98). The last two rows test the purse at exactly the price
    // and one coin short.
    const struct {
        int mercantile;
        int gold;
        int price;
        bool bought;
    } rows[] = {
        {0, 1000, 200, true}, {10, 1000, 164, true}, {20, 1000, 129, true}, {28, 1000, 101, true},
        {29, 1000, 98, true}, {0, 200, 200, true},   {0, 199, 200, false},
    };
    for (const auto& r : rows) {
        Message_List.clear();
        Pack(1) = std::make_shared<TItem>();
        Mercantile(r.mercantile);
        Player->Gold = r.gold;
        // He starts with nothing, so his gold afterwards must equal the price.
        Merchant->Gold = 0;
        const TItemPtr mace = Stock(5) = Item("Iron Mace", IC_WEAPON, 100);
        plat::input::ResetInput();
        qvtest::ScheduledInput in;
        Answer(in, 'y');
        Trade_Buy(5, Row("farwick"));
        const std::string at = std::to_string(r.mercantile) + " with " + std::to_string(r.gold);
        EXPECT_TRUE(Logged_In_Order({"Farwick: I'll make you a great deal on that!"})) << at;
        if (r.bought) {
            EXPECT_EQ(Player->Gold, r.gold - r.price) << at;
            EXPECT_EQ(Merchant->Gold, r.price) << at;
            EXPECT_EQ(Pack(1), mace) << at;
            EXPECT_FALSE(Stock(5)) << at;
            EXPECT_TRUE(Logged_In_Order({"Farwick: Thank you!", "Iron Mace added to inventory."})) << at;
        } else {
            EXPECT_EQ(Player->Gold, r.gold) << at;
            EXPECT_EQ(Stock(5), mace) << at;
            EXPECT_TRUE(Logged_In_Order({"Farwick: Hey, you don't have enough gold to purchase this item!"})) << at;
            // The line about lacking gold stands alone; the closing line of a declined offer must
            // not follow it.
            EXPECT_EQ(Count_Of("better suits you"), 0) << at;
        }
    }
}

TEST_F(Deals, EscBuysNoDeclinesAndArrowsComeApartFromALikeStack) {
    Stock(2) = Item("Iron Mace", IC_WEAPON, 100);
    {
        qvtest::ScheduledInput in;
        Answer(in, 'n');
        Trade_Buy(2, Row("farwick"));
    }
    EXPECT_TRUE(Stock(2));
    EXPECT_TRUE(Logged_In_Order({"Farwick: I'm sure we can find something that better suits you."}));
    {
        plat::input::ResetInput();
        qvtest::ScheduledInput in;
        Answer(in, 27);
        Trade_Buy(2, Row("farwick"));
    }
    EXPECT_FALSE(Stock(2));
    EXPECT_EQ(Pack(1)->Description, "Iron Mace");

    // Cell 1 holds the mace just bought and cell 2 the player's own arrows, so cell 3 is the first
    // free one for the purchase.
    const TItemPtr own = Pack(2) = Item("Arrow", IC_QUIVER, 3, 40);
    const TItemPtr arrows = Stock(16) = Item("Arrow", IC_QUIVER, 3, 320);
    Player->Gold = 100;
    {
        plat::input::ResetInput();
        qvtest::ScheduledInput in;
        // 320 x 15 / 230 is 20.9, cut to 20 arrows.
        Slide(in, 15, 0); // 20 of 320
        Answer(in, 'y');
        Trade_Buy(16, Row("farwick"));
    }
    EXPECT_EQ(arrows->Quantity, 300);
    // The merchant keeps the same stack object with 300 left; the 20 bought appear as a stack of
    // their own.
    EXPECT_EQ(Stock(16), arrows);
    EXPECT_EQ(own->Quantity, 40) << "a bought stack never joins a like one";
    ASSERT_EQ(Pack(3)->Description, "Arrow");
    EXPECT_EQ(Pack(3)->Quantity, 20);
    EXPECT_EQ(Player->Gold, 80) << "arrows are 1 each";
    EXPECT_TRUE(Logged_In_Order({"20 Arrows added to inventory."}));

    // The slider cancelled: the closing line only, no offer.
    Message_List.clear();
    plat::input::ResetInput();
    qvtest::ScheduledInput in;
    in.At(2).KeyDown('C');
    Trade_Buy(16, Row("farwick"));
    // For a stack the slider comes before the offer, so cancelling it means no box is ever shown.
    EXPECT_EQ(in.ModalsOpened(), 0);
    EXPECT_EQ(arrows->Quantity, 300);
    EXPECT_TRUE(Logged_In_Order({"Farwick: I'm sure we can find something that better suits you."}));
}

TEST_F(Deals, TorchesAndAFullPack) {
    const TItemPtr torch = Stock(3) = Item("Torch", IC_TORCH, 2);
    Player->Torches = 2;
    // Set to 0 first, so that the 1 checked below can only come from the purchase.
    LowAlphaFlare[1] = 0;
    {
        qvtest::ScheduledInput in;
        Answer(in, 'y');
        Trade_Buy(3, Row("porter"));
    }
    EXPECT_EQ(Player->Torches, 3);
    EXPECT_EQ(LowAlphaFlare[1], 1.0f);
    EXPECT_FALSE(Stock(3));
    // A bought torch raises the player's torch count and takes up no pack cell.
    for (int s = 1; s <= 92; ++s) EXPECT_TRUE(Pack(s)->Description.empty()) << s;
    EXPECT_TRUE(Logged_In_Order({"Porter: Thank you!", "Torch added to inventory."}));

    // The pack's last cell, 69, takes a purchase; the first quick slot, 70, never does.
    for (int s = 1; s <= 68; ++s) Pack(s) = Item("Stone", IC_MISC, 1);
    {
        const TItemPtr mace = Stock(4) = Item("Iron Mace", IC_WEAPON, 2);
        qvtest::ScheduledInput in;
        Answer(in, 'y');
        Trade_Buy(4, Row("porter"));
        EXPECT_EQ(Pack(69), mace);
        EXPECT_FALSE(Stock(4));
    }
    Pack(69) = Item("Stone", IC_MISC, 1);
    ASSERT_TRUE(Pack(70)->Description.empty());
    // A full pack refuses the torch as well, although a torch would not need a cell. Torch count
    // and gold must both stay as they were.
    for (const char* name : {"Torch", "Iron Mace"}) {
        Message_List.clear();
        Stock(3) = Item(name, std::string(name) == "Torch" ? IC_TORCH : IC_WEAPON, 2);
        const int gold = Player->Gold;
        qvtest::ScheduledInput in;
        Answer(in, 'y');
        Trade_Buy(3, Row("porter"));
        EXPECT_TRUE(Stock(3)) << name;
        EXPECT_EQ(Player->Torches, 3) << name;
        EXPECT_EQ(Player->Gold, gold) << name;
        EXPECT_TRUE(Logged_In_Order(
            {"Your inventory is full!", "Porter: I'm sure we can find something that better suits you."}))
            << name;
    }
}

TEST_F(Deals, IdentificationForAFee) {
    // The fee is half the value rounded down, so value 1 costs nothing and works with an empty
    // purse. For value 100 a purse of 50 suffices and 49 does not. Esc declines here, whereas in
    // the buying and selling offers it accepts.
    const struct {
        int value;
        int gold;
        int answer;
        bool identified;
        const char* line;
    } rows[] = {
        {1, 0, 'o', true, "-0 gold pieces. Farwick: Thank you!"},
        {100, 50, 'o', true, "-50 gold pieces. Farwick: Thank you!"},
        {100, 49, 'o', false, "Farwick: Sorry, you don't have enough gold."},
        {100, 1000, 'n', false, "Farwick: Hey, you don't need to know what it is to sell it to me."},
        {100, 1000, 27, false, "Farwick: Hey, you don't need to know what it is to sell it to me."},
    };
    for (const auto& r : rows) {
        Message_List.clear();
        Player->Gold = r.gold;
        Merchant->Gold = 10;
        // Three rings of one name: the one asked about, a second in the pack, and one beyond the
        // pack cells. Identification reaches the first two only.
        for (int s : {3, 8, 71}) {
            Pack(s) = Item("Odd Ring", IC_RING, r.value);
            Pack(s)->Rarity = 5;
        }
        // A ring of another name shows that matching goes by name, not by category or value.
        Pack(4) = Item("Other Ring", IC_RING, r.value);
        Pack(4)->Rarity = 5;
        plat::input::ResetInput();
        qvtest::ScheduledInput in;
        Answer(in, r.answer);
        Trade_Identify(3, Row("farwick"));
        const int fee = r.value / 2;
        EXPECT_TRUE(Logged_In_Order({r.line})) << r.value << " " << r.gold;
        EXPECT_EQ(Pack(3)->Rarity, r.identified ? 1 : 5);
        EXPECT_EQ(Pack(8)->Rarity, r.identified ? 1 : 5) << "a pack copy";
        EXPECT_EQ(Pack(71)->Rarity, 5) << "the worn one is not asked about";
        EXPECT_EQ(Pack(4)->Rarity, 5);
        EXPECT_EQ(Player->Gold, r.identified ? r.gold - fee : r.gold);
        EXPECT_EQ(Merchant->Gold, r.identified ? 10 + fee : 10);
    }
}

TEST_F(Deals, AppraisalAndInspection) {
    Pack(2) = Item("Iron Mace", IC_WEAPON, 10);
    Pack(3) = Item("Torch", IC_TORCH, 2);
    Trade_Appraise(2, Row("farwick"));
    Trade_Appraise(3, Row("farwick"));
    EXPECT_TRUE(Logged_In_Order({"Farwick: That's a fine Iron Mace. You lookin' to sell it?",
                                 "Farwick: That's a fine item but I usually don't buy that sorta thing."}));

    // The spell table has to be loaded before a scroll is inspected, or Fireball could not be
    // found.
    ASSERT_TRUE(Read_Spell_Table().ok);
    Message_List.clear();
    Stock(1) = Item("Scroll of Fireball", IC_SCROLL, 50);
    Stock(2) = Item("Scroll of Nothing Known", IC_SCROLL, 50);
    Stock(3) = Item("Iron Mace", IC_WEAPON, 50);
    Trade_Inspect(1);
    const auto fireball = TSpell::Fetch_Spell("Fireball", 1);
    ASSERT_TRUE(fireball);
    // The heading is the scroll's name without "Scroll of ", in the story style; at least one line
    // in the info style follows.
    EXPECT_EQ(Log().front(), (std::pair<std::string, int>{".: Fireball :.", MSG_STORY}));
    EXPECT_GT(Log().size(), 1u);
    EXPECT_EQ(Log()[1].second, MSG_INFO);
    Message_List.clear();
    Trade_Inspect(2);
    Trade_Inspect(3);
    // An unknown spell logs its heading alone, and the mace logs nothing, so two inspections leave
    // a single line.
    EXPECT_EQ(Log(), (std::vector<std::pair<std::string, int>>{{".: Nothing Known :.", MSG_STORY}}));
}

} // namespace
