// The player's hands on his items, played on the shipped map "35" with the premade fighter
// by scheduled clicks and keys: "x" and "i" opening and closing the character windows, the
// bandage taken from the travel chest into the pack, the bow taken up by the right button
// (which opens the equipment window) and tried on the hands under the equipment rules,
// swaps, a stack split and merged back through the quantity slider, and the right button's
// other uses: a scripted item, single flasks and ingredients, the readied quick spell.
//
// The frame is played here in the main loop's order by a small frame function, as far as
// these controls take part in it; the map's own click is the object use alone.
#include "animation/animation_controller.h"
#include "animation/overlay_layers.h"
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "items/item.h"
#include "magic/spell.h"
#include "magic/spell_windows.h"
#include "persistence/map_load.h"
#include "platform/input.h"
#include "render/game_screen.h"
#include "shell/program/main_loop.h"
#include "shell/system.h"
#include "tests/play/play_run.h"
#include "tests/play/play_screen.h"
#include "tests/support/content_skip.h"
#include "tests/support/scheduled_input.h"
#include "turns/entity_turn.h"
#include "ui/dialog_form.h"
#include "ui/held_item.h"
#include "ui/item_tooltip.h"
#include "ui/message_log.h"
#include "ui/pointer.h"
#include "ui/slot_clicks.h"
#include "ui/windows.h"
#include "world/map_model.h"
#include "world/object_use.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace qv;
using qvtest::Pack_X;
using qvtest::Pack_Y;
using qvtest::Slot_Centre;
namespace input = plat::input;

constexpr int CHEST_TILE = 17332; // the travel chest, north of the fighter

// The slider's knob at rest, and its OK and Cancel buttons.
constexpr int KNOB_X = 285;
constexpr int KNOB_Y = 298;
constexpr int OK_X = FIRST_BUTTON.x + 60, OK_Y = FIRST_BUTTON.y + 15;
constexpr int CANCEL_X = SECOND_BUTTON.x + 60, CANCEL_Y = SECOND_BUTTON.y + 15;

// One frame of the game: the main loop's own pass.
void Main_Frame() {
    Main_Loop_Pass();
}

class Player_Hands {
public:
    explicit Player_Hands(qvtest::ScheduledInput& in) : in_(in) {}
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) Main_Frame();
    }
    // The button pressed at (x, y) in the next frame and let go in the one after.
    void Click(int x, int y, int button = 1) {
        const int f = in_.Frame();
        in_.At(f + 1).Move(x, y).Press(button);
        in_.At(f + 2).Release(button);
        Run(3);
    }
    void Click(std::pair<int, int> at, int button = 1) { Click(at.first, at.second, button); }
    void Right_Click(std::pair<int, int> at) { Click(at, 2); }
    void Move(int x, int y) {
        in_.At(in_.Frame() + 1).Move(x, y);
        Run(2);
    }
    void Type(int c) {
        in_.At(in_.Frame() + 1).Type(c);
        Run(2);
    }

private:
    qvtest::ScheduledInput& in_;
};

std::pair<int, int> Pack(int slot) {
    return {Pack_X(slot), Pack_Y(slot)};
}

// The log's lines, oldest first.
std::vector<std::string> Log() {
    std::vector<std::string> lines;
    for (auto it = Message_List.rbegin(); it != Message_List.rend(); ++it) lines.push_back((*it)->TextLine);
    return lines;
}

// A fresh master item of that name, as a stack of n, in the slot.
TItemPtr Put(int slot, const std::string& name, int n) {
    TItemPtr item = TItem::Forge_Item(name, 0);
    EXPECT_TRUE(item) << name;
    if (!item) return nullptr;
    item->Quantity = n;
    Player_Inventory[static_cast<std::size_t>(slot)] = item;
    return item;
}

// Which of the three character windows are open, as "pack stats doll" with "-" for closed.
std::string Windows_Open() {
    return std::string(GUI_Inventory ? "pack" : "-") + " " + (GUI_Stats ? "stats" : "-") + " " +
           (GUI_Paperdoll ? "doll" : "-");
}

TEST(PlaySlotClicks, TheHandsOnThePackTheEquipmentAndTheCharacterWindowsOnMap35) {
    QV_SKIP_WITHOUT_CONTENT(qvtest::Game_Built()) << "the game folder is not built";
    qvtest::GameRun run(35);
    ASSERT_TRUE(run.in_game_folder);
    ASSERT_TRUE(qvtest::Quick_Start());
    ASSERT_TRUE(Player);
    ASSERT_EQ(Map_Filename, "35");
    ASSERT_EQ(Player->Tile, 17532);
    ASSERT_EQ(Player->Action, ACTION_READY);
    ASSERT_EQ(Windows_Open(), "- - -");

    // The fighter's identification: Lore 0 + Intelligence 9 / 5 + Wisdom 10 / 10 + 25 = 27,
    // above the thresholds of rarities 1 (19) and 2 (25), not of 3 (30).
    ASSERT_EQ(Player->Ability_ID(2), 1);
    ASSERT_EQ(Player->Ability_ID(3), 0);
    // The pack holds slots 1 to 9 (two healing elixirs, bread, dried meat, bandages).
    ASSERT_FALSE(Slot_Filled(10));
    const TItemPtr bow = Put(11, "Yew Short Bow", 1);         // rarity 2, Bow Weapons
    const TItemPtr flasks = Put(12, "Empty Flask", 3);        // no script
    const TItemPtr belladonna = Put(13, "Belladonna", 5);     // a reagent
    const TItemPtr acid = Put(14, "Acid", 1);                 // a reactant
    const TItemPtr amulet = Put(85, "Amulet of Sunlight", 1); // rarity 3: unknown to him
    ASSERT_TRUE(bow && flasks && belladonna && acid && amulet);
    ASSERT_EQ(bow->Skill_Req, 20);
    Player->Update_Stats();

    qvtest::ScheduledInput in;
    Player_Hands hands(in);
    hands.Run(2);

    // "x" with every window closed opens the pack, then the statistics beside it, then the
    // equipment, a frame shown after each: three frames of its own and then the pass's.
    {
        in.At(in.Frame() + 1).Type('x');
        hands.Run(1); // the key arrives as this frame is shown
        std::vector<std::string> shown;
        std::vector<std::pair<int, int>> stats_at;
        in.OnFrame([&](int) {
            shown.push_back(Windows_Open());
            if (GUI_Stats) stats_at.emplace_back(GUI_Stats->x, GUI_Stats->y);
        });
        const int ticks = Sys->TGTicks;
        hands.Run(1);
        in.OnFrame(nullptr);
        EXPECT_EQ(shown, (std::vector<std::string>{"pack - -", "pack stats -", "pack stats doll", "pack stats doll"}));
        EXPECT_EQ(Sys->TGTicks, ticks + 4);
        ASSERT_GE(stats_at.size(), 1u);
        EXPECT_EQ(stats_at[0], std::make_pair(330, 20)); // placed beside the pack alone
        ASSERT_TRUE(GUI_Paperdoll);
        EXPECT_EQ(GUI_Paperdoll->x, 325.0f);
        EXPECT_EQ(GUI_Paperdoll->y, 50.0f);
    }
    // "x" again closes all three at once; the capital letters do nothing.
    hands.Type('x');
    EXPECT_EQ(Windows_Open(), "- - -");
    hands.Type('X');
    hands.Type('I');
    EXPECT_EQ(Windows_Open(), "- - -");
    // "x" with only the statistics window open closes it and opens nothing.
    TStats::Create();
    hands.Type('x');
    EXPECT_EQ(Windows_Open(), "- - -");
    // "i" in two successive frames opens and closes the pack, and leaves the others alone.
    TStats::Create();
    {
        const int f = in.Frame();
        in.At(f + 1).Type('i');
        in.At(f + 2).Type('i');
        hands.Run(2);
        EXPECT_EQ(Windows_Open(), "pack stats -");
        hands.Run(1);
        EXPECT_EQ(Windows_Open(), "- stats -");
    }
    TStats::Close();

    // The right button over a wearable item in a quick slot with every window closed opens
    // the equipment window at (15, 20) and takes the item. The amulet slot refuses the
    // unknown amulet; the quick slot takes it back without a test, and "x" closes the
    // equipment window, the only one open.
    hands.Right_Click(Slot_Centre(85));
    ASSERT_TRUE(GUI_Paperdoll);
    EXPECT_EQ(GUI_Paperdoll->x, 15.0f);
    EXPECT_EQ(GUI_Paperdoll->y, 20.0f);
    EXPECT_EQ(Held_Item, amulet);
    EXPECT_FALSE(Slot_Filled(85));
    hands.Run(10);
    Message_List.clear();
    hands.Click(Slot_Centre(74));
    EXPECT_EQ(Log(), (std::vector<std::string>{"You cannot equip or use an unknown item."}));
    EXPECT_EQ(Message_List.front()->style, MSG_WARN);
    EXPECT_EQ(Held_Item, amulet);
    EXPECT_FALSE(Slot_Filled(74));
    hands.Click(Slot_Centre(85));
    EXPECT_EQ(Player_Inventory[85], amulet);
    EXPECT_FALSE(Held_Item);
    hands.Type('x');
    ASSERT_EQ(Windows_Open(), "- - -");

    // The travel chest opened from the map, the pack by "i"; the chest's bandage taken by
    // the chest's own click, then put down into the first empty pack cell.
    int chest_x = 0, chest_y = 0;
    for (int y = PLAYER_SCREEN_Y - 26; y >= PLAYER_SCREEN_Y - 70 && chest_x == 0; y -= 4) {
        hands.Move(PLAYER_SCREEN_X, y);
        if (HL_Tile == CHEST_TILE) chest_x = PLAYER_SCREEN_X, chest_y = y;
    }
    ASSERT_NE(chest_x, 0) << "the chest is never under the pointer";
    hands.Click(chest_x, chest_y);
    ASSERT_TRUE(GUI_Container);
    ASSERT_TRUE(Selected_Ext_Tile && Selected_Ext_Tile->Item[2]);
    ASSERT_EQ(Selected_Ext_Tile->Item[2]->Description, "Bandage");
    const TItemPtr bandage = Selected_Ext_Tile->Item[2];
    hands.Type('i');
    ASSERT_EQ(Windows_Open(), "pack - -");
    hands.Run(10); // the pack's opening outline
    hands.Click(GUI_Container->SLOTx + 21 + 2 * 42, GUI_Container->SLOTy + 21);
    ASSERT_EQ(Held_Item, bandage);
    hands.Click(Pack(10));
    EXPECT_FALSE(Held_Item);
    EXPECT_EQ(Player_Inventory[10], bandage);
    hands.Click(GUI_Container->x + 210, GUI_Container->y + 8); // the chest's close button
    ASSERT_FALSE(GUI_Container);

    // The right button over the bow in the pack: the equipment window opens beside the pack
    // and the bow comes into the hand.
    hands.Right_Click(Pack(11));
    ASSERT_TRUE(GUI_Paperdoll);
    EXPECT_EQ(Held_Item, bow);
    EXPECT_FALSE(Slot_Filled(11));
    hands.Run(10);
    const TItemPtr sword = Player_Inventory[76], buckler = Player_Inventory[82];
    ASSERT_EQ(sword->Description, "Iron Long Sword");
    ASSERT_EQ(buckler->Description, "Wooden Buckler");

    // The weapon hand refuses the bow beside the buckler; the second weapon slot takes it.
    Message_List.clear();
    hands.Click(Slot_Centre(76));
    EXPECT_EQ(Log(), (std::vector<std::string>{
                         "You are currently holding a shield and cannot use a two-handed weapon at the same time."}));
    EXPECT_EQ(Message_List.front()->style, MSG_WARN);
    EXPECT_EQ(Held_Item, bow);
    EXPECT_EQ(Player_Inventory[76], sword);
    hands.Click(Slot_Centre(84));
    EXPECT_EQ(Player_Inventory[84], bow);
    EXPECT_FALSE(Held_Item);

    // The buckler off into the pack; the bow from the second slot swapped with the sword.
    // Taken off, its 4 pounds leave the carried weight at once (the hand is not counted),
    // while the figure goes on wearing it until it is put down.
    ASSERT_EQ(buckler->Weight, 4.0);
    const float carried = Player->Current_Weight;
    ASSERT_EQ(COL_Shield, OFF_SHIELD);
    hands.Click(Slot_Centre(82));
    EXPECT_EQ(Held_Item, buckler);
    EXPECT_FLOAT_EQ(Player->Current_Weight, carried - 4.0f);
    EXPECT_EQ(COL_Shield, OFF_SHIELD);
    hands.Click(Pack(11));
    EXPECT_EQ(Player_Inventory[11], buckler);
    EXPECT_EQ(COL_Shield, 0);
    hands.Click(Slot_Centre(84));
    EXPECT_EQ(Held_Item, bow);
    hands.Click(Slot_Centre(76));
    EXPECT_EQ(Player_Inventory[76], bow);
    EXPECT_EQ(Held_Item, sword);

    // With the bow in the weapon hand the shield hand refuses the sword: silently for its
    // category, aloud for the two-handed bow.
    Message_List.clear();
    hands.Click(Slot_Centre(82));
    EXPECT_EQ(Log(), (std::vector<std::string>{
                         "You are currently using a two-handed weapon and cannot use a shield at the same time."}));
    EXPECT_EQ(Held_Item, sword);
    EXPECT_FALSE(Slot_Filled(82));

    // Everything back as it was: the sword swapped in for the bow, the bow into the pack,
    // the buckler onto the shield hand.
    hands.Click(Slot_Centre(76));
    EXPECT_EQ(Player_Inventory[76], sword);
    EXPECT_EQ(Held_Item, bow);
    hands.Click(Pack(16));
    hands.Click(Pack(11));
    hands.Click(Slot_Centre(82));
    EXPECT_EQ(Player_Inventory[82], buckler);
    EXPECT_EQ(Player_Inventory[16], bow);
    EXPECT_FALSE(Held_Item);

    // A split with left Shift held on the two elixirs: the knob dragged 150 of the track's
    // 230 pixels chooses 2 x 150 / 230 = 1, taken with OK. The hand holds a new item of one,
    // the slot keeps its own of one; put back onto it, the two merge into the slot's item.
    const TItemPtr elixirs = Player_Inventory[1];
    ASSERT_EQ(elixirs->Description, "Healing Elixir I");
    ASSERT_EQ(elixirs->Quantity, 2);
    {
        const int f = in.Frame();
        in.At(f + 1).KeyDown(input::KEY_LSHIFT).Move(Pack_X(1), Pack_Y(1)).Press();
        in.At(f + 2).Release().KeyUp(input::KEY_LSHIFT);
        // Each press a frame after the move that brings the pointer there, and the drag's
        // move a frame after its press, as a hand makes them.
        in.At(f + 3).Move(KNOB_X, KNOB_Y);
        in.At(f + 4).Press();
        in.At(f + 5).Move(KNOB_X + 150, KNOB_Y);
        in.At(f + 6).Release();
        in.At(f + 7).Move(OK_X, OK_Y);
        in.At(f + 8).Press();
        in.At(f + 9).Release();
        hands.Run(3);
    }
    ASSERT_TRUE(Held_Item);
    EXPECT_NE(Held_Item, elixirs);
    EXPECT_EQ(Held_Item->Description, "Healing Elixir I");
    EXPECT_EQ(Held_Item->Quantity, 1);
    EXPECT_EQ(Player_Inventory[1], elixirs);
    EXPECT_EQ(elixirs->Quantity, 1);
    hands.Click(Pack(1));
    EXPECT_FALSE(Held_Item);
    EXPECT_EQ(Player_Inventory[1], elixirs);
    EXPECT_EQ(elixirs->Quantity, 2);

    // The middle button splits as well: Cancel takes nothing; the knob at the track's far
    // end takes the whole stack, a copy of it, and leaves the slot empty.
    {
        const int f = in.Frame();
        in.At(f + 1).Move(Pack_X(1), Pack_Y(1)).Press(3);
        in.At(f + 2).Release(3);
        in.At(f + 3).Move(CANCEL_X, CANCEL_Y).Press();
        in.At(f + 4).Release();
        hands.Run(3);
    }
    EXPECT_FALSE(Held_Item);
    EXPECT_EQ(elixirs->Quantity, 2);
    {
        const int f = in.Frame();
        in.At(f + 1).Move(Pack_X(1), Pack_Y(1)).Press(3);
        in.At(f + 2).Release(3);
        in.At(f + 3).Move(KNOB_X, KNOB_Y).Press();
        in.At(f + 4).Move(KNOB_X + 260, KNOB_Y);
        in.At(f + 5).Release();
        in.At(f + 6).Move(OK_X, OK_Y).Press();
        in.At(f + 7).Release();
        hands.Run(3);
    }
    ASSERT_TRUE(Held_Item);
    EXPECT_NE(Held_Item, elixirs);
    EXPECT_EQ(Held_Item->Quantity, 2);
    EXPECT_FALSE(Slot_Filled(1));
    const TItemPtr whole = Held_Item;
    hands.Click(Pack(1));
    EXPECT_EQ(Player_Inventory[1], whole);
    EXPECT_FALSE(Held_Item);

    // The right button over the bread, which has a script: it is used in its slot, never
    // taken into the hand. Its script tells the meal in the story's style and takes the
    // bread away, and the use ends the player's action.
    ASSERT_EQ(Slot_Item(2).Description, "Bread");
    ASSERT_EQ(Slot_Item(2).Script,
              "message(You eat the bread. It is dry but filling.) ; remove ; sound(sfx_bite) ; heal 3 1");
    Message_List.clear();
    Sys->ConstWalk = 1;
    {
        bool action_ended = false;
        in.OnFrame([&](int) { action_ended = action_ended || Sys->RoundCount > 0 || Sys->STAGE == 2; });
        ASSERT_EQ(Sys->RoundCount, 0);
        hands.Right_Click(Pack(2));
        in.OnFrame(nullptr);
        EXPECT_TRUE(action_ended);
    }
    EXPECT_FALSE(Held_Item);
    EXPECT_EQ(Sys->ConstWalk, 0);
    EXPECT_EQ(Log(), (std::vector<std::string>{"You eat the bread. It is dry but filling."}));
    EXPECT_EQ(Message_List.front()->style, MSG_STORY);
    EXPECT_FALSE(Slot_Filled(2));

    // Lore readied in quick-spell slot 4 is tried first, with the slot under the pointer;
    // refused (the flask is known), the click goes on to take one flask of the three.
    Player->Readied_Spell[3] = "Lore";
    Player->Readied_Spell_Level[3] = 2;
    Sys->SelectQuickSpell = 3;
    hands.Right_Click(Pack(12));
    EXPECT_FALSE(Casting_Spell);
    EXPECT_EQ(Player->Action, ACTION_READY);
    ASSERT_TRUE(Held_Item);
    EXPECT_NE(Held_Item, flasks);
    EXPECT_EQ(Held_Item->Description, "Empty Flask");
    EXPECT_EQ(Held_Item->Quantity, 1);
    EXPECT_EQ(flasks->Quantity, 2);
    EXPECT_FALSE(GUI_Mixer);
    // With the flask in the hand the right button does nothing, not even stop walking.
    Sys->ConstWalk = 1;
    hands.Right_Click(Pack(12));
    EXPECT_EQ(flasks->Quantity, 2);
    EXPECT_EQ(Sys->ConstWalk, 1);
    Sys->ConstWalk = 0;
    hands.Click(Pack(12)); // merged back
    EXPECT_EQ(flasks->Quantity, 3);
    EXPECT_FALSE(Held_Item);

    // A cast that starts (Lore on flasks not yet recognised) leaves the item under the
    // pointer alone.
    const int rarity = flasks->Rarity;
    flasks->Rarity = 5;
    Player->NET_SKILL[SK_DIVINATION] = 3;
    Player->Current_MP = 50;
    const int strength = Player->NET_ATT[ATT_STR];
    Player->NET_ATT[ATT_STR] = 250; // the fighter's arms weigh nothing to cast with
    hands.Right_Click(Pack(12));
    Player->NET_ATT[ATT_STR] = strength;
    ASSERT_TRUE(Casting_Spell);
    EXPECT_EQ(Casting_Spell->XItem, 12);
    EXPECT_EQ(Player->Action, ACTION_CAST);
    EXPECT_FALSE(Held_Item);
    EXPECT_EQ(flasks->Quantity, 3);
    Casting_Spell = nullptr;
    Player->Action = ACTION_READY;
    flasks->Rarity = rarity;
    Player->Readied_Spell[3] = "";

    // The reagent stack of five: one into the hand, four left, the alchemy window opened.
    hands.Right_Click(Pack(13));
    ASSERT_TRUE(GUI_Mixer);
    EXPECT_EQ(GUI_Mixer->x, 320);
    EXPECT_EQ(GUI_Mixer->y, 160);
    ASSERT_TRUE(Held_Item);
    EXPECT_NE(Held_Item, belladonna);
    EXPECT_EQ(Held_Item->Description, "Belladonna");
    EXPECT_EQ(Held_Item->Quantity, 1);
    EXPECT_EQ(belladonna->Quantity, 4);
    EXPECT_FALSE(Casting_Spell); // no spell readied in the slot
    hands.Click(Pack(13));
    EXPECT_EQ(belladonna->Quantity, 5);
    // The single reactant moves itself and leaves its slot empty.
    hands.Right_Click(Pack(14));
    EXPECT_EQ(Held_Item, acid);
    EXPECT_FALSE(Slot_Filled(14));
}

} // namespace
