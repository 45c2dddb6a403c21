// The game windows played on the shipped map "35" with the premade fighter, by clicks as a
// player gives them: the travel chest opened from the map, an item taken into the pack,
// the helm refused in the shield hand while the torch burns and put back on the head, a
// stack split through the slider, every window opened and closed through the heads-up
// buttons, and a full frame with the heads-up display and the pack matching its stored
// picture (golden/hud_pack_35.png under the build folder).
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "magic/spell_windows.h"
#include "persistence/map_load.h"
#include "platform/fs.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/sys.h"
#include "render/game_screen.h"
#include "script/quest_journal.h"
#include "shell/framework/tw_framework.h"
#include "shell/system.h"
#include "tests/play/play_run.h"
#include "tests/support/content_skip.h"
#include "tests/support/golden_picture.h"
#include "tests/support/scheduled_input.h"
#include "ui/held_item.h"
#include "ui/item_tooltip.h"
#include "ui/menu_controls.h"
#include "ui/message_log.h"
#include "ui/pointer.h"
#include "ui/slot_clicks.h"
#include "ui/windows.h"
#include "world/map_model.h"
#include "world/object_use.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace qv;
namespace fs = plat::fs;
namespace gfx = plat::gfx;

constexpr int CHEST_TILE = 17332; // the travel chest, north of the fighter

// The heads-up buttons: columns of 40 from x 588, the upper row above y 36.
constexpr int Button_X(int column) {
    return 588 + 40 * column + 12;
}
constexpr int UPPER_ROW = 17;
constexpr int LOWER_ROW = 52;

// The centre of a pack cell (slots 1 to 69) of the pack window at (15, 30).
constexpr int Pack_X(int slot) {
    return 15 + 21 + 42 * ((slot - 1) % 7);
}
constexpr int Pack_Y(int slot) {
    return 30 + 21 + 42 * ((slot - 1) / 7);
}

// The slider's knob at rest and its track.
constexpr int KNOB_X = 285;
constexpr int KNOB_Y = 298;

// One frame of the main loop as far as these windows take part in it: the pointer, the open
// container, the player's presses on his slots and on the map, the heads-up buttons, the
// frame, and the tooltip of the slot under the pointer.
void Main_Frame() {
    Pointer.UpdatePointer();
    if (GUI_Container) GUI_Container->Do_Functions();
    const int slot = Tooltip_Slot();
    if (Pointer.M1 == MOUSE_HIT) {
        if (slot > 0)
            Slot_Left_Press(slot);
        else if (Pointer.Focus == FOCUS_MAP && HL_Tile != 0)
            Obj_Action();
    }
    if (Pointer.M3 == MOUSE_HIT && slot > 0) Slot_Middle_Press(slot);
    Check_Menu_Controls();
    Draw_Game_Screen();
    Slot_Tooltip();
    Sys->Xflip();
}

class Player_Hands {
public:
    explicit Player_Hands(qvtest::ScheduledInput& in) : in_(in) {}
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) Main_Frame();
    }
    // The left button pressed at (x, y) in the next frame and let go in the one after.
    void Click(int x, int y) {
        in_.Click(in_.Frame() + 1, x, y);
        Run(3);
    }
    void Move(int x, int y) {
        in_.At(in_.Frame() + 1).Move(x, y);
        Run(2);
    }

private:
    qvtest::ScheduledInput& in_;
};

int First_Empty_Pack_Slot() {
    for (int s = 1; s <= 69; ++s)
        if (!Slot_Filled(s)) return s;
    return 0;
}

bool Logged(const std::string& text) {
    for (const auto& line : Message_List)
        if (line->TextLine == text) return true;
    return false;
}

TEST(PlayWindows, TheChestThePackTheEquipmentAndEveryButtonOnMap35) {
    QV_SKIP_WITHOUT_CONTENT(qvtest::Game_Built()) << "the game folder is not built";
    qvtest::GameRun run(35);
    ASSERT_TRUE(run.in_game_folder);
    ASSERT_TRUE(qvtest::Quick_Start());
    ASSERT_TRUE(Player);
    ASSERT_EQ(Map_Filename, "35");
    ASSERT_EQ(Player->Tile, 17532);
    run.clock.Set(60'000);
    Sys->MilliStart = 60'000;
    Sys->TGTicks = 0;
    plat::sys::SeedRnd(35);
    // The new game stands him ready; the windows open only for a ready player.
    ASSERT_EQ(Player->Action, ACTION_READY);

    qvtest::ScheduledInput in;
    Player_Hands hands(in);

    // The chest: found under the pointer a little above its cell, then clicked.
    int chest_x = 0, chest_y = 0;
    for (int y = PLAYER_SCREEN_Y - 26; y >= PLAYER_SCREEN_Y - 70 && chest_x == 0; y -= 4) {
        hands.Move(PLAYER_SCREEN_X, y);
        if (HL_Tile == CHEST_TILE) chest_x = PLAYER_SCREEN_X, chest_y = y;
    }
    ASSERT_NE(chest_x, 0) << "the chest is never under the pointer";
    hands.Click(chest_x, chest_y);
    ASSERT_TRUE(GUI_Container);
    ASSERT_TRUE(Selected_Ext_Tile);
    EXPECT_EQ(Selected_Ext_Tile->Tile, CHEST_TILE);
    ASSERT_TRUE(Selected_Ext_Tile->Item[1]);
    EXPECT_EQ(Selected_Ext_Tile->Item[1]->Description, "Bread");

    // The pack through its button; the bread taken into the hand and dropped into the pack.
    hands.Click(Button_X(1), UPPER_ROW);
    ASSERT_TRUE(GUI_Inventory);
    hands.Run(10); // the opening outline
    const int SLOTx = GUI_Container->SLOTx, SLOTy = GUI_Container->SLOTy;
    hands.Click(SLOTx + 21 + 42, SLOTy + 21); // chest slot 1
    ASSERT_TRUE(Held_Item);
    EXPECT_EQ(Held_Item->Description, "Bread");
    EXPECT_TRUE(Selected_Ext_Tile->Item[1]->Description.empty());
    const int free_slot = First_Empty_Pack_Slot();
    ASSERT_GT(free_slot, 0);
    hands.Click(Pack_X(free_slot), Pack_Y(free_slot));
    EXPECT_FALSE(Held_Item);
    EXPECT_EQ(Slot_Item(free_slot).Description, "Bread");

    // The chest closed by its close button.
    hands.Click(GUI_Container->x + 210, GUI_Container->y + 8);
    EXPECT_FALSE(GUI_Container);

    // The equipment window beside the pack.
    hands.Click(Button_X(2), UPPER_ROW);
    ASSERT_TRUE(GUI_Paperdoll);
    hands.Run(10);
    const auto slot_at = [](int slot) {
        const TSlotLayout& s = Slot_Layout[static_cast<std::size_t>(slot - 71)];
        return std::make_pair(static_cast<int>(GUI_Paperdoll->x) + s.x + 21,
                              static_cast<int>(GUI_Paperdoll->y) + s.y + 21);
    };
    // The buckler off the shield hand into the pack, so the torch can burn.
    ASSERT_EQ(Slot_Item(82).Item_Category, IC_SHIELD);
    hands.Click(slot_at(82).first, slot_at(82).second);
    ASSERT_TRUE(Held_Item);
    const std::string buckler = Held_Item->Description;
    const int buckler_slot = First_Empty_Pack_Slot();
    hands.Click(Pack_X(buckler_slot), Pack_Y(buckler_slot));
    EXPECT_EQ(Slot_Item(buckler_slot).Description, buckler);
    const int torches = Player->Torches;
    hands.Click(Button_X(0), UPPER_ROW);
    EXPECT_EQ(CheckBit(Player->Light, ENT_LIGHT_TORCH), 1);

    // The helm refused in the shield hand, with the torch's message, then worn again.
    const std::string helm = Slot_Item(72).Description;
    ASSERT_FALSE(helm.empty());
    hands.Click(slot_at(72).first, slot_at(72).second);
    ASSERT_TRUE(Held_Item);
    hands.Click(slot_at(82).first, slot_at(82).second);
    EXPECT_TRUE(Logged("You are currently using a torch and cannot use a shield at the same time."));
    ASSERT_TRUE(Held_Item);
    EXPECT_EQ(Held_Item->Description, helm);
    EXPECT_FALSE(Slot_Filled(82));
    hands.Click(slot_at(72).first, slot_at(72).second);
    EXPECT_FALSE(Held_Item);
    EXPECT_EQ(Slot_Item(72).Description, helm);
    hands.Click(Button_X(0), UPPER_ROW);
    EXPECT_EQ(CheckBit(Player->Light, ENT_LIGHT_TORCH), 0);
    EXPECT_LE(Player->Torches, torches);

    // A stack split: the middle button on the two healing elixirs, the slider's knob moved
    // to one, OK.
    ASSERT_EQ(Slot_Item(1).Quantity, 2);
    const std::string elixir = Slot_Item(1).Description;
    {
        const int f = in.Frame();
        in.At(f + 1).Move(Pack_X(1), Pack_Y(1)).Press(3);
        in.At(f + 2).Release(3);
        in.At(f + 4).Move(KNOB_X, KNOB_Y).Press();
        in.At(f + 5).Move(KNOB_X + 150, KNOB_Y);
        in.At(f + 6).Release();
        in.At(f + 8).KeyDown('O');
        in.At(f + 9).KeyUp('O');
        hands.Run(3);
    }
    ASSERT_TRUE(Held_Item);
    EXPECT_EQ(Held_Item->Description, elixir);
    EXPECT_EQ(Held_Item->Quantity, 1);
    EXPECT_EQ(Slot_Item(1).Quantity, 1);
    const int half_slot = First_Empty_Pack_Slot();
    hands.Click(Pack_X(half_slot), Pack_Y(half_slot));
    EXPECT_FALSE(Held_Item);
    EXPECT_EQ(Slot_Item(half_slot).Quantity, 1);

    // Every window opened and closed through its button.
    hands.Click(Button_X(3), UPPER_ROW);
    EXPECT_TRUE(GUI_Stats);
    hands.Run(10);
    hands.Click(Button_X(3), UPPER_ROW);
    EXPECT_FALSE(GUI_Stats);
    hands.Click(Button_X(0), LOWER_ROW);
    EXPECT_TRUE(GUI_Spell);
    hands.Click(Button_X(0), LOWER_ROW);
    EXPECT_FALSE(GUI_Spell);
    hands.Click(Button_X(4), LOWER_ROW);
    EXPECT_EQ(Sys->WINDOW_OPTIONS, 1);
    hands.Click(Button_X(4), LOWER_ROW);
    EXPECT_EQ(Sys->WINDOW_OPTIONS, 0);
    {
        // The journal is a screen of its own: a key turns its one page and closes it.
        bool journal = false;
        in.OnFrame([&](int) { journal = journal || GUI_Journal == 1; });
        const int f = in.Frame();
        in.Click(f + 1, Button_X(4), UPPER_ROW);
        in.At(f + 4).Type('x');
        hands.Run(4);
        in.OnFrame(nullptr);
        EXPECT_TRUE(journal);
        EXPECT_EQ(GUI_Journal, 0);
    }
    hands.Click(Button_X(2), UPPER_ROW);
    EXPECT_FALSE(GUI_Paperdoll);
    hands.Click(Button_X(1), UPPER_ROW);
    EXPECT_FALSE(GUI_Inventory);

    // The heads-up display with the pack open, drawn in full, the pointer resting on the
    // side panel.
    hands.Click(Button_X(1), UPPER_ROW);
    ASSERT_TRUE(GUI_Inventory);
    hands.Move(700, 300);
    hands.Run(12);
    gfx::SetRasterEnabled(true);
    Pointer.UpdatePointer();
    Draw_Game_Screen();
    EXPECT_TRUE(qvtest::FrameMatchesGolden("hud_pack_35"));
}

} // namespace
