// The heads-up buttons: each button's action against the state that allows or refuses it,
// with the message, the sound and whether the click costs the player an action.
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "magic/spell_windows.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "script/quest_journal.h"
#include "shell/framework/tw_framework.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "tests/support/scheduled_input.h"
#include "tests/ui/window_fixture.h"
#include "turns/camping.h"
#include "ui/menu_controls.h"
#include "ui/message_log.h"
#include "ui/windows.h"
#include "world/map_model.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace qv;
using qvtest::Item;

// The sounds at levels that tell them apart in the mix.
constexpr float NOTICE = 0.1f;
// Each level is twice the one before, so sums differ as well: notice with click would be 0.3,
// notice with stash 0.5. A wrong or extra sound therefore misses the expected level by far more
// than the 0.01 the table test allows.
constexpr float CLICK = 0.2f;
constexpr float STASH = 0.4f;

// A player of no skills, blank slots, standing where the dialogs' map has its view.
void Fresh_Player() {
    // Blanking comes first so that it cannot undo the position set after it. X, Y and Tile
    // describe one place and must be changed together.
    qvtest::Blank_Player();
    Player->X = 50;
    Player->Y = 100;
    Player->Tile = TileAt(50, 100);
}

// Fixture that turns one button click into a record of its effects. The constructor puts sounds of
// known level behind the two global sound handles, Press compares the game before and after a
// single call of the button code, and the destructor puts the handles back.
class MenuButtons : public qvtest::DialogTest {
protected:
    MenuButtons() {
        Fresh_Player();
        // The levels are tied to file names, and the loads below use the same names. The stash
        // sound has a level but no handle to replace here.
        Sound("sound/notice.wav", NOTICE);
        Sound("sound/click.wav", CLICK);
        Sound("sound/SFX_Stash.wav", STASH);
        // The old handles must be saved before the next two lines overwrite them. The order
        // matters: the destructor takes the notice from index 0 and the click from index 1.
        sounds_ = {SFX_Notice, MouseClick};
        SFX_Notice = plat::audio::LoadSound("sound/notice.wav");
        MouseClick = plat::audio::LoadSound("sound/click.wav");
    }
    // The handles are globals that outlive the fixture, so without this a later test in the same
    // process would go on with the sounds loaded here.
    ~MenuButtons() override {
        SFX_Notice = sounds_[0];
        MouseClick = sounds_[1];
    }
    // One click on the button: what it logged (the lines the log wrapped put together
    // again), what it sounded and how many actions it took.
    struct TOutcome {
        std::string log;
        // The level heard since the click, 0 for silence; compare it with a tolerance, not for
        // equality.
        float sound;
        // How far Sys->RoundCount moved, so 0 means that the click was free.
        int actions;
    };
    // Every figure is a difference: log length and round count are noted first, the button code
    // runs once, and what was added is the outcome. Opened windows and changed flags stay as they
    // are for the caller to examine.
    TOutcome Press(int focus, int m1 = MOUSE_HIT) {
        Playing(); // whatever sounded before
        const std::size_t before = Message_List.size();
        const int rounds = Sys->RoundCount;
        // The position is the same for every button; the focus value alone says which one is under
        // the pointer.
        qvtest::Point(400, 300, focus, false);
        // Set after the pointer is placed, so that the button code starts from exactly the state
        // the caller asked for.
        Pointer.M1 = m1;
        Check_Menu_Controls();
        TOutcome out;
        const auto log = qvtest::Log();
        for (std::size_t i = std::min(before, log.size()); i < log.size(); ++i) out.log += log[i];
        out.sound = Playing();
        out.actions = Sys->RoundCount - rounds;
        return out;
    }
    std::vector<plat::audio::SoundPtr> sounds_;
};

// Tests the torch bit by itself, so other bits in Player->Light make no difference to the answer.
bool Lit() {
    return CheckBit(Player->Light, ENT_LIGHT_TORCH) == 1;
}

// Runs every row from the same clean state and checks effect, log, sound and cost together, so a
// refusal with the right message but a wrong price still fails. In the rows, slot 76 is the weapon
// in use, 84 the second weapon and 82 the shield hand.
TEST_F(MenuButtons, EachButtonAgainstTheState) {
    using Fn = std::function<void()>;
    using Check = std::function<bool()>;
    // Expected for the exact description "Lantern"; the row with "lantern" in lower case gets the
    // shield message instead, so the match depends on case.
    const std::string lantern_msg = "You cannot equip a torch while holding a lantern.";
    // Expected only while the player has a torch. With Torches at 0 the same shield brings no
    // message, just the notice and a spent action, so the torch count is decided before the hand
    // is looked at.
    const std::string shield_msg = "You cannot equip a torch while holding a shield.";
    const std::string paralysed_msg = "You are paralyzed and cannot get into your inventory.";
    // Two separate messages, expected whenever the book opens, even over the options; closing it
    // logs nothing and clicks instead.
    const std::vector<std::string> book_lines = {
        "Left-click to select a spell and casting level. Right-click on a Spell for a description.",
        "Hold down a number key (0-9) when clicking 'OK' to Quick Set your readied spell for faster retrieval."};
    // Expected when a bow would come into the hand from slot 84 with slot 82 filled, by a lantern
    // as much as by a buckler. A bow going from 76 to 84 is let through.
    const std::string bow_msg = "You are trying to swap to a two-handed weapon while holding a shield. You must "
                                "un-equip the shield first.";
    // Builds a new item on each call, so no two rows share one bow.
    auto bow = [] {
        auto b = Item("Long Bow", IC_WEAPON);
        // Apart from its name, this is what sets the bow apart from the plain sword and axe of the
        // other swap rows.
        b->Skill_Req = SK_BOW;
        return b;
    };
    const struct {
        const char* what;
        int focus;
        // Runs after the common reset and just before the click, so a row states only what differs
        // from the clean state.
        Fn state;
        // Runs after the click. Two rows also use it to check that the press was consumed, by
        // finding Pointer.M1 at 0.
        Check effect;
        // The complete text expected; an empty list means that the click must log nothing.
        std::vector<std::string> log;
        float sound;
        // Only torch rows expect 1: lighting, putting out, and trying with no torch left. A torch
        // refused because of the shield hand costs nothing.
        int actions;
    } cases[] = {
        // Torch.
        {"torch lit", FOCUS_TORCH, [] { Player->Torches = 2; }, [] { return Lit(); }, {}, 0, 1},
        {"torch put out",
         FOCUS_TORCH,
         [] { Player->Torches = 2, SetBit(Player->Light, ENT_LIGHT_TORCH); },
         [] { return !Lit(); },
         {},
         0,
         1},
        {"no torch: the notice, and the action passes",
         FOCUS_TORCH,
         [] { Player->Torches = 0; },
         [] { return !Lit(); },
         {},
         NOTICE,
         1},
        {"no torch and a shield: the same",
         FOCUS_TORCH,
         [] { Player->Torches = 0, Player_Inventory[82] = Item("Buckler", IC_SHIELD); },
         [] { return !Lit(); },
         {},
         NOTICE,
         1},
        {"the lantern in the shield hand",
         FOCUS_TORCH,
         [] { Player->Torches = 1, Player_Inventory[82] = Item("Lantern", IC_SHIELD); },
         [] { return !Lit(); },
         {lantern_msg},
         NOTICE,
         0},
        {"a lantern in lower case",
         FOCUS_TORCH,
         [] { Player->Torches = 1, Player_Inventory[82] = Item("lantern", IC_SHIELD); },
         [] { return !Lit(); },
         {shield_msg},
         NOTICE,
         0},
        {"a lit torch with a shield is not put out",
         FOCUS_TORCH,
         [] {
             // The torch must already burn here: the row shows that a filled shield hand blocks
             // the whole button, putting out included, and not just lighting.
             Player->Torches = 1, SetBit(Player->Light, ENT_LIGHT_TORCH);
             Player_Inventory[82] = Item("Buckler", IC_SHIELD);
         },
         [] { return Lit(); },
         {shield_msg},
         NOTICE,
         0},
        {"torch with the options open",
         FOCUS_TORCH,
         [] { Player->Torches = 1, Sys->WINDOW_OPTIONS = 1; },
         [] { return Lit(); },
         {},
         0,
         1},
        // Pack.
        {"pack opened", FOCUS_INVENTORY, [] {}, [] { return GUI_Inventory != nullptr; }, {}, CLICK, 0},
        {"pack closed",
         FOCUS_INVENTORY,
         [] { TInventory::Create(); },
         [] { return GUI_Inventory == nullptr; },
         {},
         CLICK,
         0},
        {"pack while paralysed",
         FOCUS_INVENTORY,
         [] { Player->Effect[EFF_PARALYZED] = 3; },
         [] { return !GUI_Inventory && Pointer.M1 == 0; },
         {paralysed_msg},
         NOTICE,
         0},
        {"pack while paralysed for good",
         FOCUS_INVENTORY,
         [] { Player->Effect[EFF_PARALYZED] = -1; },
         [] { return !GUI_Inventory; },
         {paralysed_msg},
         NOTICE,
         0},
        {"pack with the options open: the click only",
         FOCUS_INVENTORY,
         [] { Sys->WINDOW_OPTIONS = 1; },
         [] { return !GUI_Inventory; },
         {},
         CLICK,
         0},
        // Equipment.
        {"equipment opened at (15, 20)",
         FOCUS_PAPERDOLL,
         [] {},
         [] { return GUI_Paperdoll && GUI_Paperdoll->x == 15 && GUI_Paperdoll->y == 20; },
         {},
         0,
         0},
        {"equipment beside the open pack",
         FOCUS_PAPERDOLL,
         [] { TInventory::Create(); },
         [] { return GUI_Paperdoll && GUI_Paperdoll->x == 325 && GUI_Paperdoll->y == 50; },
         {},
         0,
         0},
        {"equipment closed",
         FOCUS_PAPERDOLL,
         [] { TPaperdoll::Create(15, 20); },
         [] { return !GUI_Paperdoll; },
         {},
         0,
         0},
        {"equipment while paralysed",
         FOCUS_PAPERDOLL,
         [] { Player->Effect[EFF_PARALYZED] = 3; },
         [] { return GUI_Paperdoll != nullptr; },
         {},
         0,
         0},
        {"equipment with the options open",
         FOCUS_PAPERDOLL,
         [] { Sys->WINDOW_OPTIONS = 1; },
         [] { return GUI_Paperdoll != nullptr; },
         {},
         0,
         0},
        // Character sheet.
        {"sheet opened", FOCUS_STATS, [] {}, [] { return GUI_Stats != nullptr; }, {}, 0, 0},
        {"sheet closed", FOCUS_STATS, [] { TStats::Create(); }, [] { return !GUI_Stats; }, {}, 0, 0},
        {"sheet with the options open",
         FOCUS_STATS,
         [] { Sys->WINDOW_OPTIONS = 1; },
         [] { return !GUI_Stats; },
         {},
         0,
         0},
        {"sheet kept open with the options open",
         FOCUS_STATS,
         [] { TStats::Create(), Sys->WINDOW_OPTIONS = 1; },
         [] { return GUI_Stats != nullptr; },
         {},
         0,
         0},
        // Spell book.
        {"spell book opened", FOCUS_SPELLS, [] {}, [] { return GUI_Spell != nullptr; }, book_lines, 0, 0},
        {"spell book closed", FOCUS_SPELLS, [] { TSpell_Selector::Create(); }, [] { return !GUI_Spell; }, {}, CLICK, 0},
        {"spell book with the options open", FOCUS_SPELLS, [] { Sys->WINDOW_OPTIONS = 1; },
         [] { return GUI_Spell != nullptr; }, book_lines, 0, 0},
        // Weapon swap.
        {"swap to an empty hand",
         FOCUS_SWAP_WEAPON,
         [] { Player_Inventory[76] = Item("Sword", IC_WEAPON); },
         [] { return Player_Inventory[84]->Description == "Sword" && !Slot_Filled(76); },
         {"You are now fighting empty-handed."},
         STASH,
         0},
        {"swap to the second weapon",
         FOCUS_SWAP_WEAPON,
         [] { Player_Inventory[84] = Item("Axe", IC_WEAPON); },
         [] { return Player_Inventory[76]->Description == "Axe" && !Slot_Filled(84); },
         {"Primary Weapon switched to Axe."},
         STASH,
         0},
        {"swap with both hands empty",
         FOCUS_SWAP_WEAPON,
         [] {},
         [] { return !Slot_Filled(76); },
         {"You are now fighting empty-handed."},
         STASH,
         0},
        {"swap to a bow with a shield",
         FOCUS_SWAP_WEAPON,
         [=] { Player_Inventory[84] = bow(), Player_Inventory[82] = Item("Buckler", IC_SHIELD); },
         [] { return Player_Inventory[84]->Description == "Long Bow"; },
         {bow_msg},
         NOTICE,
         0},
        {"swap to a bow with the lantern",
         FOCUS_SWAP_WEAPON,
         [=] { Player_Inventory[84] = bow(), Player_Inventory[82] = Item("Lantern", IC_SHIELD); },
         [] { return Player_Inventory[84]->Description == "Long Bow"; },
         {bow_msg},
         NOTICE,
         0},
        {"swap to a bow with the shield hand empty",
         FOCUS_SWAP_WEAPON,
         [=] { Player_Inventory[84] = bow(); },
         [] { return Player_Inventory[76]->Description == "Long Bow"; },
         {"Primary Weapon switched to Long Bow."},
         STASH,
         0},
        {"a bow leaving the hand is never refused",
         FOCUS_SWAP_WEAPON,
         [=] { Player_Inventory[76] = bow(), Player_Inventory[82] = Item("Buckler", IC_SHIELD); },
         [] { return Player_Inventory[84]->Description == "Long Bow"; },
         {"You are now fighting empty-handed."},
         STASH,
         0},
        // Level-up.
        {"level-up with no level due",
         FOCUS_LEVEL_UP,
         [] { Player->Current_Level = 1; },
         [] { return Pointer.M1 == 0; },
         {"This icon will flash when you have gained enough experience to advance to the next level."},
         NOTICE,
         0},
        // Camp (the question itself is asked below).
        {"camp with the options open",
         FOCUS_CAMP,
         [] { Sys->WINDOW_OPTIONS = 1; },
         [] { return GUI_Camping == 0; },
         {},
         NOTICE,
         0},
        // Options and the quick-travel list.
        {"options opened", FOCUS_OPTIONS, [] {}, [] { return Sys->WINDOW_OPTIONS == 1; }, {}, 0, 0},
        {"options closed",
         FOCUS_OPTIONS,
         [] { Sys->WINDOW_OPTIONS = 1; },
         [] { return Sys->WINDOW_OPTIONS == 0; },
         {},
         0,
         0},
        {"quick-travel list opened", FOCUS_QT_MENU, [] {}, [] { return Sys->QTMenu == 1; }, {}, 0, 0},
        {"quick-travel list closed", FOCUS_QT_MENU, [] { Sys->QTMenu = 1; }, [] { return Sys->QTMenu == 0; }, {}, 0, 0},
        {"a destination not unlocked closes the list",
         FOCUS_QT_1 + 1,
         [] { Sys->QTMenu = 1, Sys->QuickTravel = 8; },
         [] { return Sys->QTMenu == 0; },
         {},
         0,
         0},
        {"row 3 travels to destination 3 (refused indoors)",
         FOCUS_QT_1 + 2,
         [] { Sys->QTMenu = 1, Sys->QuickTravel = 8, Sys->Map_Outdoors = 0; },
         [] { return Sys->QTMenu == 0; },
         {"You cannot Quick Travel while inside a dungeon. Find the exit and then you may Quick Travel."},
         NOTICE,
         0},
        // No button.
        {"the map", FOCUS_MAP, [] { Player->Torches = 1; }, [] { return !Lit(); }, {}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the last row left on the player, such as items in slots, paralysis or a
        // burning torch.
        Fresh_Player();
        // These live outside the player, so Fresh_Player does not reset them. In the rows a
        // QuickTravel of 8 opens destination 3 (FOCUS_QT_1 + 2) but not destination 2 (FOCUS_QT_1
        // + 1).
        Sys->WINDOW_OPTIONS = Sys->QTMenu = Sys->QuickTravel = 0;
        // Outdoors is the normal case; the row for travel refused indoors sets it to 0 itself.
        Sys->Map_Outdoors = 1;
        // The buttons toggle, so a window left open would turn the next opening into a closing.
        // For example, the paralysed equipment row leaves its window open and the row after it
        // expects to open one.
        TInventory::Close();
        TPaperdoll::Close();
        TStats::Close();
        TSpell_Selector::Close();
        // Has to follow all the resets, which would otherwise wipe out the row's own settings.
        c.state();
        const TOutcome out = Press(c.focus);
        EXPECT_TRUE(c.effect());
        std::string logged;
        for (const auto& m : c.log) logged += m;
        // Compares the whole text, so an extra message fails the row as surely as a missing one.
        EXPECT_EQ(out.log, logged);
        EXPECT_NEAR(out.sound, c.sound, 0.01f);
        EXPECT_EQ(out.actions, c.actions);
    }
}

// The torch and the pack stand for the rest: one would show a wrongly taken press as a light and a
// spent action, the other as an open window.
TEST_F(MenuButtons, OnlyTheFrameOfThePressActs) {
    for (int m1 : {MOUSE_UP, MOUSE_HELD}) {
        SCOPED_TRACE(m1);
        // With a torch in hand, a dark result can only come from the ignored press and not from
        // having nothing to light.
        Player->Torches = 1;
        const TOutcome out = Press(FOCUS_TORCH, m1);
        Press(FOCUS_INVENTORY, m1);
        EXPECT_FALSE(Lit());
        EXPECT_FALSE(GUI_Inventory);
        EXPECT_EQ(out.actions, 0);
    }
}

// The journal runs its own frames inside the press and is shut again when Press returns, so its
// flag has to be watched from a frame callback.
TEST_F(MenuButtons, TheJournalRunsUnlessTheOptionsAreOpen) {
    bool seen = false;
    {
        qvtest::ScheduledInput in;
        // Once true it stays true, since GUI_Journal is back at 0 by the last check.
        in.OnFrame([&](int) { seen = seen || GUI_Journal == 1; });
        // The one input scheduled for the journal, there to end it so that Press can return.
        in.At(1).Type('x');
        Press(FOCUS_JOURNAL);
        EXPECT_GT(in.Frame(), 0);
    }
    EXPECT_TRUE(seen);
    EXPECT_EQ(GUI_Journal, 0);

    Sys->WINDOW_OPTIONS = 1;
    // Taken after the first half has run its frames; an equal count afterwards shows that the
    // journal never started.
    const int frames = Frames();
    Press(FOCUS_JOURNAL);
    EXPECT_EQ(Frames(), frames);
}

// Complements the camp row of the table, which checks the notice: here the question must really
// open, and with the options open not one frame may pass.
TEST_F(MenuButtons, TheCampButtonAsksUnlessTheOptionsAreOpen) {
    // The camping question opens with the camp button lit; Esc answers it and no time passes.
    bool asked = false;
    {
        qvtest::ScheduledInput in;
        in.OnFrame([&](int) { asked = asked || GUI_Camping == 1; });
        // Timed from the opening of the question, not from the start of the test, so the Esc
        // cannot arrive too early.
        in.NextModal().At(1).Type(plat::input::KEY_ESCAPE);
        Press(FOCUS_CAMP);
        // Exactly one question: none would mean a dead button, two that the Esc led to another.
        EXPECT_EQ(in.ModalsOpened(), 1);
    }
    EXPECT_TRUE(asked);
    EXPECT_EQ(GUI_Camping, 0);
    EXPECT_EQ(Sys->TGTurns, 0);

    Sys->WINDOW_OPTIONS = 1;
    const int frames = Frames();
    Press(FOCUS_CAMP);
    EXPECT_EQ(Frames(), frames);
}

} // namespace
