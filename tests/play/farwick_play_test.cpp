// One visit to Farwick the smith in the shipped game, played as a player plays it from the
// premade fighter on map "35": he walks up to him, clicking open the smithy's door on the
// way, clicks him, reads his first-meeting statement, answers him, asks to trade and trades
// (part of the arrows through the slider, a dagger sold, a torch he does not buy refused),
// leaves the screen and then the conversation by END. The game is saved, cleared and loaded;
// the smith greets him as one met before, with nothing new in stock and stock and gold as
// they were left. Four nights at the inn later he has restocked.
#include "dialogue/merchant_stock.h"
#include "persistence/clear_game.h"
#include "persistence/load_game.h"
#include "persistence/save_folder.h"
#include "persistence/save_game.h"
#include "tests/play/talk_play.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace qv;
using qvtest::FARWICK;

class PlayFarwick : public qvtest::TalkPlay {
protected:
    // His stock and gold as his file keeps them between visits.
    static std::optional<TMerchantFile> His_File() { return Load_Merchant_File(MerchantStockFile("farwick")); }

    // The descriptions and quantities of a file's items, in slot order.
    static std::vector<std::pair<std::string, int>> Stock(const TMerchantFile& file) {
        std::vector<std::pair<std::string, int>> out;
        for (const auto& item : file.items) out.emplace_back(item->Description, item->Quantity);
        return out;
    }

    // A visit that notes his stock and gold as the screen's first frame shows them, then
    // leaves by the button.
    std::function<void(int)> Look_And_Leave() {
        seen_gold_ = -1;
        seen_stock_.clear();
        return [this](int t) {
            if (Merchant) {
                seen_gold_ = Merchant->Gold;
                for (int s = 1; s <= MERCHANT_LAST_STOCK; ++s)
                    if (const auto& item = Merchant->item[static_cast<std::size_t>(s)])
                        seen_stock_.emplace_back(item->Description, item->Quantity);
            }
            in_->Click(t + 3, qvtest::LEAVE_X, qvtest::LEAVE_Y);
        };
    }

    // Saved into slot 3 through the save dialog under the name, as a player saves.
    static void Save_Into_Slot_3(const std::string& name) {
        qvtest::ScheduledInput in;
        in.Click(1, qvtest::ROW_X, qvtest::Row_Y(3));
        int f = 4;
        for (char c : name + "\r") in.At(f++).Type(static_cast<unsigned char>(c));
        Save_Game(0);
    }

    // The conversation's schedule again, after the dialogs' own.
    void New_Schedule() {
        plat::input::ResetInput();
        in_ = std::make_unique<qvtest::ScheduledInput>();
        in_->SetPatience(200);
        plat::gfx::StartDrawLog();
    }

    int seen_gold_ = -1;
    std::vector<std::pair<std::string, int>> seen_stock_;
};

TEST_F(PlayFarwick, MetTradedSavedLoadedRememberedAndRestockedFourDaysOn) {
    TEntityPtr farwick = Person(FARWICK);
    ASSERT_TRUE(farwick) << "Farwick lives in the village of map 35";
    const int first_day = Sys->TGDays;
    ASSERT_LE(first_day, 2) << "a new game starts on its first days";

    // What he will be offered: a dagger he buys and a torch he does not.
    const int dagger_slot = qvtest::First_Empty_Pack_Slot();
    ASSERT_GT(dagger_slot, 0);
    Player_Inventory[static_cast<std::size_t>(dagger_slot)] = TItem::Forge_Item("Iron Dagger", 0);
    const int torch_slot = qvtest::First_Empty_Pack_Slot();
    Player_Inventory[static_cast<std::size_t>(torch_slot)] = TItem::Forge_Item("Torch", 0);
    ASSERT_TRUE(Slot_Filled(dagger_slot) && Slot_Filled(torch_slot));
    const TItemPtr dagger = Slot_Ptr(dagger_slot);
    const int paid = std::max(1, dagger->Worth(static_cast<float>(Player->NET_SKILL[SK_MERCANTILE])));
    const int gold_before = Player->Gold;
    ASSERT_GE(gold_before, qvtest::ARROWS_BOUGHT) << "the fighter can pay for his arrows";
    const int arrows_before = qvtest::Pack_Count("Arrow");

    // 1. He walks up to the smith, clicks him and answers him; the trade response opens the
    // screen, and the farewell leaves by END.
    // Up the road from the start to the smithy, 126 rows north, where the smith works
    // behind his shut door: the fighter clicks it open and walks in. He is never put
    // beside him.
    may_put_beside_ = false;
    TTInfoPtr door;
    for (const TTInfoPtr& r : Ext_Tile_List)
        if (r->Description == "the door of Farwick's smithy") door = r;
    ASSERT_TRUE(door) << "the smithy has its door";
    ASSERT_EQ(door->State, STATE_CLOSED);
    ASSERT_EQ(Map_Tile[static_cast<std::size_t>(door->Tile)].Barrier, BARRIER_WALL);
    const int walked = Walk_Up_To(*farwick);
    EXPECT_GE(walked, 50) << "the fighter walked up the road";
    ASSERT_TRUE(In_Reach(*farwick)) << "he walked up to him, from " << Player->Tile << " to " << farwick->Tile;
    EXPECT_EQ(doors_opened_, std::vector<int>{door->Tile}) << "by the smithy's door, clicked open";
    EXPECT_EQ(door->State, STATE_OPEN);
    Answer({"You keep glancing", "Cellars aren't my line", "Let me see what you have", "Farewell, Farwick."},
           [&](int t) { qvtest::Farwick_Visit(*in_, t, dagger_slot, torch_slot); });
    try {
        Talk_To(*farwick);
    } catch (const qvtest::ScreenStillOpen&) {
        FAIL() << "a response was never offered; offered: " << ::testing::PrintToString(offered_)
               << "; shown: " << ::testing::PrintToString(shown_);
    }
    EXPECT_TRUE(Shown("Mind the sparks, stranger!")) << "his first-meeting statement";
    EXPECT_TRUE(Shown("Sharp eyes."));
    EXPECT_TRUE(Shown("Fair enough."));
    EXPECT_TRUE(Shown("Use it well,")) << "his trade response, after the screen";
    EXPECT_TRUE(Shown("Safe roads, " + Player->Name + "."));
    EXPECT_TRUE(ended_) << "the conversation was left by END";
    EXPECT_EQ(Sys->WINDOW_TRADE, 0);
    EXPECT_FALSE(Merchant);
    EXPECT_EQ(Sys->NPCHistory[FARWICK - 50], 1);

    // What the visit did: 20 arrows bought into the pack, the dagger sold, the torch kept.
    EXPECT_EQ(qvtest::Pack_Count("Arrow"), arrows_before + qvtest::ARROWS_BOUGHT);
    EXPECT_FALSE(Slot_Filled(dagger_slot));
    EXPECT_EQ(Slot_Item(torch_slot).Description, "Torch");
    EXPECT_EQ(Player->Gold, gold_before - qvtest::ARROWS_BOUGHT + paid);
    EXPECT_TRUE(qvtest::Logged("Farwick: I just got some new items recently."));
    EXPECT_TRUE(qvtest::Logged("20 Arrows added to inventory."));
    EXPECT_TRUE(qvtest::Logged("Iron Dagger removed from inventory."));
    EXPECT_TRUE(qvtest::Logged("Farwick: I'm sorry, I generally don't purchase that type of merchandise."));
    EXPECT_TRUE(qvtest::Logged("Farwick: Thank you for your business!"));
    const auto left = His_File();
    ASSERT_TRUE(left) << "his file is in the working cache";
    EXPECT_EQ(left->stamp, 0) << "a first visit on day " << first_day;
    EXPECT_EQ(left->gold, 1300 + qvtest::ARROWS_BOUGHT - paid);
    ASSERT_GE(left->items.size(), 16u);
    EXPECT_EQ(left->items[15]->Description, "Arrow");
    EXPECT_EQ(left->items[15]->Quantity, 320 - qvtest::ARROWS_BOUGHT);
    EXPECT_EQ(left->items.back()->Description, "Iron Dagger") << "what he bought stands after his stock";

    // 2. Saved, cleared, loaded through the dialogs.
    const int player_gold = Player->Gold;
    in_.reset();
    plat::input::ResetInput();
    Save_Into_Slot_3("At the smithy");
    ASSERT_TRUE(SaveSlot_Used(3));
    Clear_Game();
    ASSERT_FALSE(Player);
    ASSERT_FALSE(His_File()) << "a clear empties the working cache";
    plat::input::ResetInput();
    {
        qvtest::ScheduledInput in;
        in.Click(1, qvtest::ROW_X, qvtest::Row_Y(3));
        ASSERT_EQ(Load_Game(), 1);
    }
    ASSERT_TRUE(Player);
    ASSERT_EQ(Map_Filename, "35");
    EXPECT_EQ(Player->Gold, player_gold);
    New_Schedule();
    farwick = Person(FARWICK);
    ASSERT_TRUE(farwick) << "the loaded map holds him";

    // 3. Talked to again: he remembers him, has nothing new, and his stock and gold are
    // as they were left.
    shown_.clear();
    Message_List.clear();
    Answer({"Let me see what you have", "Farewell, Farwick."}, Look_And_Leave());
    Talk_To(*farwick);
    EXPECT_TRUE(Shown("Back again, " + Player->Name + "?")) << "branch 1, his later-meeting opening";
    EXPECT_FALSE(Shown("Mind the sparks"));
    EXPECT_TRUE(ended_);
    EXPECT_TRUE(qvtest::Logged(
        "Farwick: I don't believe I've gotten any new inventory since your last visit, but please take a look."));
    EXPECT_EQ(seen_gold_, left->gold);
    EXPECT_EQ(seen_stock_, Stock(*left));

    // 4. Four nights at the inn: four game days after the first visit he has restocked.
    in_.reset();
    for (int night = 0; night < 4; ++night) {
        plat::input::ResetInput();
        qvtest::ScheduledInput in;
        in.NextModal().At(1).Type('i'); // "I'll take it"
        Parse_Script("rent_room 0 " + std::to_string(Player->Tile), Player->Tile, 0, 0);
    }
    EXPECT_EQ(Sys->TGDays, first_day + 4);
    New_Schedule();
    Player->Action = ACTION_READY;
    shown_.clear();
    Message_List.clear();
    Answer({"Let me see what you have", "Farewell, Farwick."}, Look_And_Leave());
    Talk_To(*Person(FARWICK));
    EXPECT_TRUE(qvtest::Logged("Farwick: I just got some new items recently."));
    EXPECT_EQ(seen_gold_, 1300);
    ASSERT_GE(seen_stock_.size(), 16u);
    EXPECT_EQ(seen_stock_[15], (std::pair<std::string, int>{"Arrow", 320}));
    const auto restocked = His_File();
    ASSERT_TRUE(restocked);
    EXPECT_EQ(restocked->stamp, first_day + 4);
}

} // namespace
