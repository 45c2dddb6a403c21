#include "tests/support/scheduled_input.h"
#include "tests/world/play_fixture.h"
#include "world/locks.h"
#include "world/object_use.h"

namespace {

using namespace qv;

class Locks : public qvtest::PlayTest {
protected:
    // A chest far from the player's hearing (sounds there draw no reals) selected for
    // the lock and trap steps.
    Locks() {
        MovePlayer(2020);
        chest_ = AddObject(2021, TCODE_CHEST, 27);
        chest_->State = STATE_CLOSED;
        Selected_Ext_Tile = chest_;
    }
    void Skill(int skill, int level) {
        Player->SKILL[skill] = level;
        Player->NET_SKILL[skill] = level;
    }
    void Lockpick(int slot, int quantity = 1) {
        Player_Inventory[slot]->Description = "Lockpick";
        Player_Inventory[slot]->Item_Category = IC_LOCKPICK;
        Player_Inventory[slot]->Quantity = quantity;
    }
    int Now() const { return clock_.Now(); }
    TTInfoPtr chest_;
};

TEST_F(Locks, TierMessages) {
    const struct {
        int lock;
        const char* text;
    } rows[] = {
        {1, "[LOCKED] The rusted iron lock appears to be of a very simple design."},
        {10, "[LOCKED] The rusted iron lock appears to be of a very simple design."},
        {11, "[LOCKED] It looks like a simple, iron notched-bolt lock."},
        {20, "[LOCKED] It appears to be a quality warded lock made of iron."},
        {21, "[LOCKED] It's an uncommon steel warded lock of somewhat complex design."},
        {30, "[LOCKED] It looks like a fairly complex steel tumbler lock."},
        {35, "[LOCKED] It looks like a very complex and rare steel tumbler lock."},
        {36, "[LOCKED] You believe it's a very rare, Dwarven-crafted tumbler lock."},
        {45, "[LOCKED] It looks like an unique Dwarven-crafted lock of magnificent design."},
        {50, "[LOCKED] You are perplexed by this lock of unknown design."},
        {51, "[LOCKED] You are bewildered by this wondrous lock of unknown design, which appears to be bound by "
             "Magick."},
        {98, "[LOCKED] You are bewildered by this wondrous lock of unknown design, which appears to be bound by "
             "Magick."},
    };
    for (const auto& row : rows) EXPECT_EQ(Lock_Tier_Message(row.lock), row.text) << row.lock;
}

TEST_F(Locks, DisarmRuleAndExperience) {
    // Chance = 4 x Skullduggery - (5 x trap - 4) with no attributes; success when the roll
    // is below it.
    const struct {
        int trap, skill, roll;
        bool success;
        int xp;
    } rows[] = {
        {3, 3, 1, false, 0},   // chance 1: never
        {5, 5, 1, false, 0},   // chance -1
        {2, 4, 9, true, 80},   // chance 10
        {2, 4, 10, false, 0},  // a roll equal to the chance fails
        {1, 26, 100, true, 0}, // chance 103: always; 100 - 206 gives nothing
        {2, 14, 1, true, 0},   // chance 50 gives no experience
        {2, 13, 1, true, 8},   // chance 46
    };
    for (const auto& row : rows) {
        chest_->Trap = row.trap;
        chest_->Discovered = 1;
        SetBit(Map_Tile[2021].Flag, TILE_TRAP_KNOWN);
        Skill(SK_SKULLDUGGERY, row.skill);
        Message_List.clear();
        const int xp = Player->Current_XP;
        const int start = Now();
        plat::sys::ScriptedRandom rng({row.roll, 2, 2, 2});
        Disarm_Game();
        EXPECT_EQ(rng.Asked().front(), (std::pair<int, int>{1, 100}));
        EXPECT_EQ(chest_->Trap == 0, row.success) << row.trap << " " << row.skill << " " << row.roll;
        EXPECT_EQ(chest_->Discovered == 0, row.success);
        EXPECT_EQ(CheckBit(Map_Tile[2021].Flag, TILE_TRAP_KNOWN) == 0, row.success);
        EXPECT_EQ(Logged(row.success ? "Trap Disarmed!" : "FAILED!"), true);
        EXPECT_EQ(Player->Current_XP - xp, row.xp);
        // The game plays for a second and a half, then shows the outcome.
        EXPECT_GT(Now() - start, 1500 + (row.success ? 1200 : 300));
    }
}

TEST_F(Locks, BothGamesShowTheMapInEveryFrame) {
    qvtest::MapInView view;
    view.Floor_Under_Player();
    chest_->Trap = 2;
    chest_->Discovered = 1;
    {
        plat::sys::ScriptedRandom rng({100, 2, 2, 2}); // a roll of 100 fails
        Disarm_Game();
    }
    EXPECT_GT(view.Frames_Presented(), 0);
    EXPECT_EQ(view.Map_Frames_Presented(), view.Frames_Presented()) << "the disarm game";
    plat::gfx::ClearDrawLog();
    Lockpick(10);
    Skill(SK_PICK_LOCKS, 20);
    chest_->Lock = 5;
    chest_->Trap = 0;
    {
        plat::sys::ScriptedRandom rng({2, 1});
        EXPECT_TRUE(PickLock_Game());
    }
    EXPECT_GT(view.Frames_Presented(), 0);
    EXPECT_EQ(view.Map_Frames_Presented(), view.Frames_Presented()) << "the lock game";
}

TEST_F(Locks, SliderLock) {
    // The pin is set by dragging the slider's knob from the left end of its track (285, 298)
    // to 285 + p, where pin = 200 x p / 230, then clicking OK; or the slider is left with
    // Esc. p 66 gives 57, p 14 gives 12.
    const struct {
        int value, tile;
        int p; // -1: Esc
        bool opens;
        int frames; // of a blast
    } rows[] = {
        {57, 2021, 66, true, 0}, {57, 2021, 14, false, 0},  {57, 2021, -1, false, 0},
        {0, 2021, -1, true, 0},  {57, 3472, 14, false, 13}, {57, 3472, -1, false, 0},
    };
    for (const auto& row : rows) {
        ClearWorldKeepPlayer();
        chest_ = AddObject(row.tile, TCODE_CHEST, 27);
        chest_->Lock = LOCK_SLIDER;
        chest_->Value = row.value;
        Selected_Ext_Tile = chest_;
        Message_List.clear();
        plat::input::ResetInput(); // the Esc of a row before is let go
        qvtest::ScheduledInput input;
        if (row.p < 0) {
            input.At(0).KeyDown(plat::input::KEY_ESCAPE);
        } else {
            input.At(0).Move(285, 298).Press();
            input.At(1).Move(285 + row.p, 298);
            input.At(2).Release();
            input.Click(3, 336, 370);
        }
        const int before = Frames();
        const int start = Now();
        EXPECT_EQ(Slider_Lock(), row.opens) << row.p;
        EXPECT_EQ(chest_->Lock, row.opens ? 0 : LOCK_SLIDER);
        EXPECT_EQ(Logged("Unlocked!"), row.opens);
        EXPECT_EQ(Logged("You've selected the wrong locking pin."), row.p == 14);
        // The slider's own frames come first (Esc after one, the drag and the click in
        // five: the click reads as pressed, then held, and OK answers when it is up); a
        // blast adds its 13.
        const int slider_frames = row.p < 0 ? 1 : 5;
        EXPECT_EQ(Frames() - before, slider_frames + row.frames) << row.p;
        EXPECT_GE(Now() - start, 300);
    }
}

TEST_F(Locks, DescribeLockOffersAPickOnlyWithPicksAndSkill) {
    chest_->Lock = 20;
    EXPECT_FALSE(Describe_Lock());
    EXPECT_EQ(Log(), (std::vector<std::string>{Lock_Tier_Message(20)}));
    Lockpick(30);
    Message_List.clear();
    EXPECT_FALSE(Describe_Lock());
    EXPECT_EQ(Log().back(), "You have lockpicks in your inventory but you are unskilled in using them. To attempt to "
                            "pick this lock, you must first learn the skill 'Pick Locks'.");
    Skill(SK_PICK_LOCKS, 1);
    qvtest::ScheduledInput input;
    input.NextModal().Click(0, 278, 356); // "Yes", at its hit area's top-left corner
    input.NextModal().Click(0, 522, 384); // "No", at its bottom-right corner
    EXPECT_TRUE(Describe_Lock());
    EXPECT_FALSE(Describe_Lock());
    EXPECT_EQ(input.ModalsOpened(), 2);
}

TEST_F(Locks, PickRules) {
    // Chance = 25 + 5 x Pick Locks - lock (never below 0); success when the roll is at
    // most the chance. Draws: pins (1 to 4), the roll, on failure the break draw.
    const struct {
        int pick, lock;
        std::vector<int> draws;
        bool success, breaks;
        int xp;
    } rows[] = {
        {1, 40, {2, 1, 1}, false, false, 0},  // chance 0: never
        {16, 5, {2, 100}, true, false, 0},    // chance 100: always
        {1, 20, {2, 10}, true, false, 80},    // chance 10: the roll equal to it succeeds
        {1, 20, {2, 11, 7}, false, false, 0}, // 7 of 10 keep the pick
        {1, 20, {3, 11, 8}, false, true, 0},  // 8 of 10 break it
        {1, 5, {4, 25}, true, false, 50},     // chance 25
    };
    for (const auto& row : rows) {
        for (auto& s : Player_Inventory) s = std::make_shared<TItem>();
        Lockpick(10, 3);
        Lockpick(20, 1);
        Skill(SK_PICK_LOCKS, row.pick);
        Skill(SK_MOVE_SILENTLY, 2);
        chest_->Lock = row.lock;
        chest_->Trap = 0;
        Player->CommitedCrime = 0;
        Message_List.clear();
        const int xp = Player->Current_XP;
        const int start = Now();
        plat::sys::ScriptedRandom rng(row.draws);
        EXPECT_TRUE(PickLock_Game());
        EXPECT_EQ(chest_->Lock == 0, row.success) << row.pick << " " << row.lock;
        EXPECT_EQ(Logged("Unlocked!"), row.success);
        EXPECT_EQ(Logged("You have failed to pick the lock on this attempt. Try again."), !row.success);
        EXPECT_EQ(Logged("You broke a lockpick!"), row.breaks);
        // The pick that breaks is taken from the last slot that holds one.
        EXPECT_EQ(Player_Inventory[20]->Description.empty(), row.breaks);
        EXPECT_EQ(Player_Inventory[10]->Quantity, 3);
        EXPECT_EQ(Player->Current_XP - xp, row.xp);
        EXPECT_EQ(Player->CommitedCrime, 1);
        EXPECT_EQ(Player->NoiseRange, 50 - 26);
        // Six steps, the first after a second, then one each 300 ms; a breaking pick
        // rushes through the steps after the drawn pins have dropped.
        const int took = Now() - start;
        if (row.breaks) {
            EXPECT_LT(took, 1000 + 3 * 330 + 6 * 20) << "pins " << row.draws[0];
        } else {
            EXPECT_GT(took, 2500);
            EXPECT_LT(took, 2700);
        }
    }
}

TEST_F(Locks, PickWithoutLockpicks) {
    chest_->Lock = 20;
    EXPECT_FALSE(PickLock_Game());
    EXPECT_EQ(Log(), (std::vector<std::string>{"You do not have any lockpicks in your possession."}));
    EXPECT_EQ(chest_->Lock, 20);
}

TEST_F(Locks, TrapSpringsAtTheFourthStepEvenOnASuccess) {
    Lockpick(10);
    Skill(SK_PICK_LOCKS, 20);
    chest_->Lock = 5;
    chest_->Trap = 1;
    const int start = Now();
    plat::sys::ScriptedRandom rng({2, 1});
    EXPECT_FALSE(PickLock_Game());
    EXPECT_EQ(chest_->Trap, 0);
    EXPECT_EQ(chest_->Lock, 5);
    EXPECT_EQ(Log().front(), "A trap has been sprung! [Stinger Dart]");
    EXPECT_FALSE(Logged("Unlocked!"));
    EXPECT_EQ(Player->Current_HP, 1000 - 6);
    EXPECT_EQ(Player->CommitedCrime, 0);
    const int took = Now() - start;
    EXPECT_GT(took, 1900);
    EXPECT_LT(took, 2100);
}

TEST_F(Locks, UseAfterAPickGoesOnWithTheObject) {
    // Through the object's use: the pick succeeds, the chest opens and one action passes.
    HL_Tile = 2021;
    chest_->Lock = 5;
    Lockpick(10);
    Skill(SK_PICK_LOCKS, 20);
    qvtest::ScheduledInput input;
    input.NextModal().Click(0, 336, 370); // "Yes"
    plat::sys::ScriptedRandom rng({2, 1});
    Obj_Action();
    EXPECT_EQ(input.ModalsOpened(), 1);
    EXPECT_EQ(chest_->Lock, 0);
    EXPECT_EQ(chest_->State, STATE_OPEN);
    EXPECT_EQ(Actions(), 1);
}

} // namespace
