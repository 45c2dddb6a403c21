// Trading with Farwick in the shipped game, as init_trade opens it, by clicks as a player
// gives them: part of his arrows bought through the slider, a dagger sold, a torch he does
// not buy refused, the screen left by its button, its frame looked at pixel by pixel
// (golden/trade_screen_35.png under the build folder), and a second visit that finds stock
// and gold as they were left.
#include "dialogue/trade_mode.h"
#include "platform/pixmap.h"
#include "tests/play/talk_play.h"
#include "tests/support/golden_picture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using namespace qv;
namespace gfx = plat::gfx;

using qvtest::Cell_X;
using qvtest::Cell_Y;
using qvtest::First_Empty_Pack_Slot;
using qvtest::Logged;

int Brightness(const plat::Pixmap& pm, int x, int y) {
    const std::uint32_t p = plat::ReadPixel(pm, x, y);
    return static_cast<int>(((p >> 16) & 255) + ((p >> 8) & 255) + (p & 255));
}

// How many of the pixels of a box differ between two frames.
int Differing(const plat::Pixmap& a, const plat::Pixmap& b, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            n += (plat::ReadPixel(a, x, y) & 0xffffff) != (plat::ReadPixel(b, x, y) & 0xffffff);
    return n;
}

TEST(PlayTrade, FarwickSellsArrowsBuysADaggerRefusesATorchAndRemembers) {
    if (!qvtest::Game_Built()) GTEST_SKIP() << "the game folder is not built";
    qvtest::GameRun run(35);
    ASSERT_TRUE(run.in_game_folder);
    ASSERT_TRUE(qvtest::Quick_Start());
    ASSERT_TRUE(Player);
    ASSERT_EQ(Map_Filename, "35");
    run.clock.Set(60'000);
    Sys->MilliStart = 60'000;
    Sys->TGDays = 1;
    Player->Gold = 500;

    const int dagger_slot = First_Empty_Pack_Slot();
    ASSERT_GT(dagger_slot, 0);
    Player_Inventory[static_cast<std::size_t>(dagger_slot)] = TItem::Forge_Item("Iron Dagger", 0);
    const int torch_slot = First_Empty_Pack_Slot();
    Player_Inventory[static_cast<std::size_t>(torch_slot)] = TItem::Forge_Item("Torch", 0);
    ASSERT_TRUE(Slot_Filled(dagger_slot) && Slot_Filled(torch_slot));
    const TItemPtr dagger = Slot_Ptr(dagger_slot);
    const int mercantile = Player->NET_SKILL[SK_MERCANTILE];

    plat::PixmapPtr open_frame, closed_frame;
    int arrows_left = -1;
    {
        plat::input::ResetInput();
        qvtest::ScheduledInput in;
        qvtest::Farwick_Visit(in, 0, dagger_slot, torch_slot);
        in.OnFrame([&](int frame) {
            if (frame == 16) arrows_left = Merchant && Merchant->item[16] ? Merchant->item[16]->Quantity : -1;
            if (frame != 38) return;
            gfx::SetRasterEnabled(true);
            Draw_Game_Screen();
            open_frame = qvtest::GrabFrame();
            Sys->WINDOW_TRADE = 0;
            Draw_Game_Screen();
            closed_frame = qvtest::GrabFrame();
            Sys->WINDOW_TRADE = 1;
            gfx::SetRasterEnabled(false);
        });
        Parse_Script("init_trade farwick", 0, 0, 0);
        in.OnFrame(nullptr);
        EXPECT_GE(in.Frame(), 43);
    }
    EXPECT_FALSE(Merchant);
    EXPECT_EQ(Sys->WINDOW_TRADE, 0);
    EXPECT_EQ(arrows_left, 300);

    int arrows = 0;
    for (int s = 1; s <= 69; ++s)
        if (Slot_Item(s).Description == "Arrow") arrows += Slot_Item(s).Quantity;
    EXPECT_GE(arrows, 20);
    EXPECT_FALSE(Slot_Filled(dagger_slot));
    EXPECT_EQ(Slot_Item(torch_slot).Description, "Torch");
    const int paid = std::max(1, dagger->Worth(static_cast<float>(mercantile)));
    EXPECT_EQ(Player->Gold, 500 - 20 + paid);
    EXPECT_TRUE(Logged("Farwick: I just got some new items recently."));
    EXPECT_TRUE(Logged("20 Arrows added to inventory."));
    EXPECT_TRUE(Logged("Iron Dagger removed from inventory."));
    EXPECT_TRUE(Logged("Farwick: I'm sorry, I generally don't purchase that type of merchandise."));
    EXPECT_TRUE(Logged("Farwick: Thank you for your business!"));

    // The frame of the open screen against the same frame without it.
    ASSERT_TRUE(open_frame && closed_frame);
    plat::fs::CreateDir(QV_BINARY_DIR "/golden", true);
    EXPECT_TRUE(plat::SavePixmapPNG(*open_frame, QV_BINARY_DIR "/golden/trade_screen_35.png"));
    EXPECT_GT(Differing(*open_frame, *closed_frame, 321, 21, 469, 449), 148 * 428 * 9 / 10) << "the panel";
    EXPECT_GT(Differing(*open_frame, *closed_frame, 6, 21, 319, 459), 300 * 420 * 9 / 10) << "the player's grid";
    EXPECT_GT(Differing(*open_frame, *closed_frame, 476, 21, 789, 459), 300 * 420 * 9 / 10) << "the merchant's grid";
    // A grid line at x 57 is darker than the cell beside it; the sold dagger shows in
    // Farwick's cell 35, and cell 40 beyond his stock is as plain as any empty cell.
    EXPECT_LT(Brightness(*open_frame, 57, 200), Brightness(*open_frame, 60, 200));
    EXPECT_LT(Brightness(*open_frame, 527, 200), Brightness(*open_frame, 530, 200));
    int icon = 0;
    for (int d = -12; d <= 12; ++d)
        icon += plat::ReadPixel(*open_frame, Cell_X(35, 485) + d, Cell_Y(35)) !=
                plat::ReadPixel(*open_frame, Cell_X(40, 485) + d, Cell_Y(40));
    EXPECT_GT(icon, 5) << "an icon in cell 35";
    // The purses: white figures at y 434 over the dark copy, left of x 290 and 760.
    int white = 0;
    for (int y = 434; y < 446; ++y)
        for (int x = 740; x < 780; ++x) white += Brightness(*open_frame, x, y) > 700;
    EXPECT_GT(white, 5) << "the merchant's purse";

    // The next day he has nothing new, and stock and gold are as left.
    Sys->TGDays = 2;
    Message_List.clear();
    int gold = -1, arrows_then = -1;
    std::string cell35;
    {
        plat::input::ResetInput();
        qvtest::ScheduledInput in;
        in.OnFrame([&](int frame) {
            if (frame != 2 || !Merchant) return;
            gold = Merchant->Gold;
            arrows_then = Merchant->item[16] ? Merchant->item[16]->Quantity : -1;
            cell35 = Merchant->item[35] ? Merchant->item[35]->Description : "";
        });
        in.At(4).KeyDown(27);
        Parse_Script("init_trade farwick", 0, 0, 0);
        in.OnFrame(nullptr);
    }
    EXPECT_TRUE(Logged("Farwick: I don't believe I've gotten any new inventory since your last visit"));
    EXPECT_EQ(gold, 1300 + 20 - paid);
    EXPECT_EQ(arrows_then, 300);
    EXPECT_EQ(cell35, "Iron Dagger");
}

} // namespace
