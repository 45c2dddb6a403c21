// The trade screen run as the game runs it: its frame loop driven by scheduled input, the
// merchant's file across visits and days, and the hover test at its strict edges.
#include "dialogue/trade_mode.h"
#include "platform/fs.h"
#include "platform/input.h"
#include "shell/system.h"
#include "tests/dialogue/trade_fixture.h"
#include "tests/support/scheduled_input.h"
#include "ui/equipment_window.h"
#include "ui/pointer.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;

class TradeScreen : public qvtest::TradeTest {
protected:
    // One visit on that day, left with Esc on its third frame; during it `during` sees the
    // merchant once, on the second frame.
    void Visit(const std::string& key, int day, const std::function<void()>& during = {}) {
        Sys->TGDays = day;
        plat::input::ResetInput();
        qvtest::ScheduledInput in;
        if (during)
            in.OnFrame([&](int frame) {
                if (frame == 1) during();
            });
        in.At(3).KeyDown(plat::input::KEY_ESCAPE);
        EXPECT_EQ(Trade_Mode(key), 0);
        EXPECT_FALSE(Merchant);
        EXPECT_FALSE(Trade_Menu);
        EXPECT_FALSE(Inventory_Window);
        EXPECT_EQ(Sys->WINDOW_TRADE, 0);
    }
    static std::optional<TMerchantFile> File(const std::string& key) {
        return Load_Merchant_File(MerchantStockFile(key));
    }
    static bool Restocked() { return Count_Of("I just got some new items recently.") == 1; }
    static bool Kept() { return Count_Of("I don't believe I've gotten any new inventory since your last visit") == 1; }
};

TEST_F(TradeScreen, AKeyOfNoMerchantOpensNothing) {
    for (const char* key : {"Farwick", "../slot1/savename", "", "tmp"}) {
        Message_List.clear();
        plat::input::ResetInput();
        qvtest::ScheduledInput in;
        EXPECT_EQ(Trade_Mode(key), 0);
        EXPECT_EQ(in.Frame(), 0) << key;
        EXPECT_EQ(Sys->WINDOW_TRADE, 0);
        EXPECT_FALSE(Merchant);
        ASSERT_EQ(Log().size(), 1u) << key;
        EXPECT_EQ(Log()[0].second, MSG_WARN);
    }
    EXPECT_EQ(plat::fs::ReadDir(MapStateCache()), std::vector<std::string>{});
}

TEST_F(TradeScreen, VisitsAcrossTheDays) {
    // A first visit on day 1 stamps 0, so day 4 restocks.
    Visit("farwick", 1, [] {
        EXPECT_EQ(Sys->WINDOW_TRADE, 1);
        EXPECT_EQ(Merchant->Gold, 1300);
        EXPECT_TRUE(Trade_Menu);
        EXPECT_TRUE(Inventory_Window);
    });
    EXPECT_TRUE(Restocked());
    EXPECT_TRUE(Logged_In_Order({"Farwick: I just got some new items", "Farwick: Thank you for your business!"}));
    auto file = File("farwick");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->stamp, 0);
    EXPECT_EQ(file->gold, 1300);
    EXPECT_EQ(file->items.size(), 34u);

    // A second visit keeps stock and gold; what was bought leaves a hole that the next
    // visit closes up, the others in their old order.
    std::vector<std::string> order;
    Message_List.clear();
    Visit("farwick", 2, [&] {
        Merchant->Gold = 999;
        Merchant->item[2] = nullptr;
        for (int s = 1; s <= 69; ++s)
            if (Merchant->item[static_cast<std::size_t>(s)])
                order.push_back(Merchant->item[static_cast<std::size_t>(s)]->Description);
    });
    EXPECT_TRUE(Kept());
    Message_List.clear();
    Visit("farwick", 3, [&] {
        EXPECT_EQ(Merchant->Gold, 999);
        for (std::size_t k = 0; k < order.size(); ++k) {
            ASSERT_TRUE(Merchant->item[k + 1]) << k;
            EXPECT_EQ(Merchant->item[k + 1]->Description, order[k]) << k;
        }
        EXPECT_FALSE(Merchant->item[order.size() + 1]);
    });
    EXPECT_TRUE(Kept());
    EXPECT_EQ(File("farwick")->stamp, 3) << "s + 3 keeps and stamps s + 3";
    Message_List.clear();
    Visit("farwick", 4);
    EXPECT_TRUE(Kept());
    Message_List.clear();
    Visit("farwick", 7);
    EXPECT_TRUE(Restocked());
    EXPECT_EQ(File("farwick")->stamp, 7);
    EXPECT_EQ(File("farwick")->gold, 1300);

    // The first visit on day 1 and a visit on day 4.
    Message_List.clear();
    Visit("porter", 1);
    Message_List.clear();
    Visit("porter", 4);
    EXPECT_TRUE(Restocked());
}

TEST_F(TradeScreen, ABoughtOutMerchantAndABrokenFile) {
    Visit("porter", 0, [] {
        for (auto& item : Merchant->item) item = nullptr;
    });
    const std::string path = MerchantStockFile("porter");
    EXPECT_EQ(plat::fs::FileSize(path), 12);
    Message_List.clear();
    Visit("porter", 0, [] {
        for (const auto& item : Merchant->item) EXPECT_FALSE(item);
    });
    EXPECT_TRUE(Kept());

    // A count no writer gave: no file, and the merchant restocks with his line.
    qvtest::WriteFile(path, std::string("\0\0\0\0\xf4\x01\0\0\x10\0\0\0", 12));
    Message_List.clear();
    Visit("porter", 0, [] { EXPECT_EQ(Merchant->Gold, 650); });
    EXPECT_TRUE(Restocked());
    ASSERT_TRUE(File("porter"));
    EXPECT_EQ(File("porter")->items.size(), 25u);
}

TEST_F(TradeScreen, AFileThatCannotBeWrittenKeepsWhatStoodThere) {
    // A folder where the file should go: the rename over it fails.
    const std::string path = MerchantStockFile("eeru");
    plat::fs::CreateDir(path);
    qvtest::WriteFile(path + "/keep", "x");
    Visit("eeru", 0);
    EXPECT_EQ(plat::fs::FileType(path), 2);
    EXPECT_EQ(qvtest::ReadFileText(path + "/keep"), "x");
    EXPECT_TRUE(Logged_In_Order({"Eeru: Thank you for your business!", "The merchant's ledger could not be written"}));
    EXPECT_EQ(Count_Of("The merchant's ledger could not be written"), 1);
    int harm = 0;
    for (const auto& [text, style] : Log()) harm += style == MSG_HARM ? 1 : 0;
    EXPECT_GE(harm, 1) << "the refusal is told as harm";
}

TEST_F(TradeScreen, TheLeaveButtonAndAHeldClick) {
    Sys->TGDays = 0;
    plat::input::ResetInput();
    qvtest::ScheduledInput in;
    // A press at the button's edge and a held button do nothing; a press inside leaves.
    in.At(1).Move(400, 443).Press();
    in.At(2).Move(400, 430);
    in.At(4).Release();
    in.At(6).Press();
    EXPECT_EQ(Trade_Mode("krista"), 0);
    EXPECT_EQ(in.Frame(), 7);
}

TEST_F(TradeScreen, TheEquipmentButtonAndAClickInTheFrameOfEsc) {
    bool open_while_trading = false;
    Player_Inventory[71] = Item("Iron Helm", IC_HELM, 40); // worn
    plat::input::ResetInput();
    qvtest::ScheduledInput in;
    in.OnFrame([&](int frame) {
        if (frame == 4) open_while_trading = GUI_Paperdoll != nullptr;
    });
    in.Click(1, 400, 353); // the equipment button
    // The worn helm sold in the frame that Esc closes the screen: the click still counts.
    in.At(12).Move(35 + 35 + 20, 40 + 31 + 20).KeyDown(plat::input::KEY_ESCAPE).Press();
    in.NextModal().At(1).Type('y');
    Sys->TGDays = 0;
    EXPECT_EQ(Trade_Mode("erik"), 0);
    EXPECT_TRUE(open_while_trading);
    EXPECT_FALSE(GUI_Paperdoll) << "the exit closes the equipment window";
    EXPECT_TRUE(Player_Inventory[71]->Description.empty());
    EXPECT_TRUE(Logged_In_Order({"Iron Helm removed from inventory.", "Erik: Pleasure doing business with you!",
                                 "Erik: Thank you for your business!"}));
}

TEST_F(TradeScreen, HoverAtTheStrictEdges) {
    Merchant = std::make_shared<TMerchant>();
    const struct {
        int x, y, focus;
        int slot, area;
    } rows[] = {
        {15, 31, 0, 0, TRADE_AREA_NONE},        {16, 31, 0, 1, TRADE_AREA_PLAYER},
        {16, 30, 0, 0, TRADE_AREA_NONE},        {56, 31, 0, 1, TRADE_AREA_PLAYER},
        {57, 31, 0, 2, TRADE_AREA_PLAYER},      {58, 73, 0, 9, TRADE_AREA_PLAYER},
        {307, 448, 0, 70, TRADE_AREA_PLAYER},   {308, 448, 0, 0, TRADE_AREA_NONE},
        {307, 449, 0, 0, TRADE_AREA_NONE},      {485, 100, 0, 0, TRADE_AREA_NONE},
        {486, 31, 0, 1, TRADE_AREA_MERCHANT},   {777, 448, 0, 70, TRADE_AREA_MERCHANT},
        {778, 448, 0, 0, TRADE_AREA_NONE},      {343, 343, 0, 0, TRADE_AREA_EQUIPMENT},
        {452, 364, 0, 0, TRADE_AREA_EQUIPMENT}, {342, 350, 0, 0, TRADE_AREA_NONE},
        {400, 365, 0, 0, TRADE_AREA_NONE},      {400, 421, 0, 0, TRADE_AREA_LEAVE},
        {400, 442, 0, 0, TRADE_AREA_LEAVE},     {400, 443, 0, 0, TRADE_AREA_NONE},
        {600, 500, 86, 86, TRADE_AREA_PLAYER}, // a quick slot, below the band
    };
    for (const auto& r : rows) {
        Pointer.X = r.x;
        Pointer.Y = r.y;
        Pointer.Focus = r.focus;
        Trade_Slot = 0;
        Trade_Area = TRADE_AREA_NONE;
        Trade_Hover();
        EXPECT_EQ(Trade_Slot, r.slot) << r.x << ", " << r.y;
        EXPECT_EQ(Trade_Area, r.area) << r.x << ", " << r.y;
    }

    // With the equipment window at (35, 40) its slots stand for the player's side, and the
    // rest of the band counts as his side with no slot.
    TPaperdoll::Create(35.0f, 40.0f);
    ASSERT_TRUE(GUI_Paperdoll);
    GUI_Paperdoll->x = 35.0f;
    GUI_Paperdoll->y = 40.0f;
    const struct {
        int x, y, slot;
    } worn[] = {{71, 72, 71}, {70, 72, 0}, {111, 112, 71}, {112, 112, 0}, {16, 31, 0}, {290, 440, 0}};
    for (const auto& r : worn) {
        Pointer.X = r.x;
        Pointer.Y = r.y;
        Pointer.Focus = 0;
        Trade_Slot = 0;
        Trade_Area = TRADE_AREA_NONE;
        Trade_Hover();
        EXPECT_EQ(Trade_Slot, r.slot) << r.x << ", " << r.y;
        EXPECT_EQ(Trade_Area, TRADE_AREA_PLAYER) << r.x << ", " << r.y;
    }
    TPaperdoll::Close();
    Merchant = nullptr;
}

} // namespace
