/*
 * Takes a locked or trapped object from question to outcome. Offer_Disarm and Describe_Lock only
 * inform and ask, while Slider_Lock, Disarm_Game and PickLock_Game change the world, opening locks
 * and removing traps through Alter_Map. Each holds its own copy of the selected record pointer for
 * the whole call. The games block until their pictures have run, redrawing the game screen every
 * frame. A trap has to be gone before PickLock_Game is played, or it springs before the lock can
 * open.
 */
#include "world/locks.h"

#include "content/catalogue.h"
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "platform/audio.h"
#include "platform/gfx.h"
#include "platform/sys.h"
#include "render/game_screen.h"
#include "shell/framework/tw_framework.h"
#include "shell/sound_effects.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "turns/use_item.h"
#include "ui/message_box.h"
#include "ui/message_log.h"
#include "ui/range_selector.h"
#include "world/alter_map.h"
#include "world/area_effects.h"
#include "world/map_model.h"
#include "world/traps.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace qv {

namespace {

namespace gfx = plat::gfx;

// The one cell whose slider lock answers a wrong pin with an explosion.
constexpr int SLIDER_TRAP_TILE = 3472;
constexpr int SLIDER_TRAP_BLAST = 100;
constexpr int PINS = 5;

// One row of the lock descriptions: the text holds for difficulties up to and including last.
struct LockTier {
    int last;
    const char* text;
};

// Must stay in ascending order of last, because the first row that reaches the difficulty wins: a
// lock of 12 passes over 10 and takes the row of 15.
constexpr std::array<LockTier, 10> LOCK_TIERS = {{
    {10, "[LOCKED] The rusted iron lock appears to be of a very simple design."},
    {15, "[LOCKED] It looks like a simple, iron notched-bolt lock."},
    {20, "[LOCKED] It appears to be a quality warded lock made of iron."},
    {25, "[LOCKED] It's an uncommon steel warded lock of somewhat complex design."},
    {30, "[LOCKED] It looks like a fairly complex steel tumbler lock."},
    {35, "[LOCKED] It looks like a very complex and rare steel tumbler lock."},
    {40, "[LOCKED] You believe it's a very rare, Dwarven-crafted tumbler lock."},
    {45, "[LOCKED] It looks like an unique Dwarven-crafted lock of magnificent design."},
    {50, "[LOCKED] You are perplexed by this lock of unknown design."},
    {98, "[LOCKED] You are bewildered by this wondrous lock of unknown design, which appears to be bound by "
         "Magick."},
}};

// Milliseconds since `then` on the wrapping clock.
std::int32_t Since(std::int32_t then) {
    // Subtracting as unsigned keeps the wrap well defined: from 2147483647 to -2147483648 is 1 ms,
    // where a signed subtraction would overflow.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(plat::sys::Millisecs()) -
                                     static_cast<std::uint32_t>(then));
}

void Notice() {
    if (SFX_Notice) plat::audio::PlaySound(SFX_Notice);
}

void Present() {
    if (Sys) Sys->Xflip();
}

bool Is_Lockpick(const TItemPtr& item) {
    return item && item->Item_Category == IC_LOCKPICK;
}

// The first (or the last) slot 0 to 92 that holds a lockpick; -1 for none.
int Lockpick_Slot(bool last) {
    // The size is made signed before 1 is taken off, so an empty inventory gives an end of -1 and
    // the loop does not run.
    const int end = std::min<int>(SLOT_LAST, static_cast<int>(Player_Inventory.size()) - 1);
    int found = -1;
    for (int i = 0; i <= end; ++i) {
        if (!Is_Lockpick(Player_Inventory[i])) continue;
        if (!last) return i;
        found = i;
    }
    return found;
}

void Award_Success(int chance) {
    // Harder attempts teach more: a chance of 30 earns 40 experience, and from 50 upwards there is
    // none.
    const int xp = 100 - 2 * chance;
    if (xp > 0 && Player) Player->Gain_Experience(xp);
}

// The disarm game's still pictures after the roll: trap cell and frame until the time.
void Hold_Trap_Picture(const gfx::ImagePtr& trap, const gfx::ImagePtr& frame, int cell, int ms) {
    const std::int32_t t0 = plat::sys::Millisecs();
    // The test comes after drawing, so at least one frame is shown whatever the time asked for.
    do {
        Draw_Game_Screen();
        gfx::SetColor(255, 255, 255);
        gfx::DrawImage(trap, 52, 62, cell);
        gfx::DrawImage(frame, 32, 42);
        Present();
    } while (Since(t0) <= ms);
}

} // namespace

std::string Lock_Tier_Message(int lock) {
    for (const LockTier& tier : LOCK_TIERS)
        if (lock <= tier.last) return tier.text;
    // Reached only above the last row's limit, so a difficulty beyond 98 still gets a text.
    return LOCK_TIERS.back().text;
}

bool Offer_Disarm() {
    const auto record = Selected_Ext_Tile;
    if (!record || !Player) return false;
    const std::string text =
        "^This ^object ^is ^trapped! ||*Trap *Name: " + Trap_Name(record->Trap) +
        " |*Chance *of *successfull *disarm: " + std::to_string(Player->Ability_Disarm(record->Trap)) +
        "% ||Are you sure you want to attempt to disarm this trap?";
    return MSGBox(text, "Yes", "No") == 1;
}

bool Slider_Lock() {
    const auto record = Selected_Ext_Tile;
    if (!record) return false;
    SFX("SFX_Container_Latch");
    Add_Message("[LOCKED] This is a slider lock that can't be picked. Move the slider to the proper pin to release "
                "the lock.",
                MSG_WARN);
    const int n = Range_Selector(nullptr, 0, 3);
    SFX("sfx_tumbler_fall");
    plat::sys::Delay(300);
    // Compared before the wrong-pin branch, so the blast below can follow only a pin that does not
    // match.
    if (n == record->Value) {
        Add_Message("Unlocked!", MSG_STORY);
        Alter_Map(MAP_UNLOCK, record->Tile, record);
        SFX("SFX_Container_Open");
        return true;
    }
    // A result of 0 that does not match counts as no choice: the lock stays shut with no message
    // and no blast.
    if (n > 0) {
        SFX("SFX_Container_Latch");
        Add_Message("You've selected the wrong locking pin.", MSG_STORY);
        plat::sys::Delay(200);
        if (record->Tile == SLIDER_TRAP_TILE) Blast(SLIDER_TRAP_TILE, SLIDER_TRAP_BLAST);
    }
    return false;
}

bool Describe_Lock() {
    const auto record = Selected_Ext_Tile;
    if (!record || !Player) return false;
    SFX("SFX_Container_Latch");
    Add_Message(Lock_Tier_Message(record->Lock), MSG_WARN);
    // The description is already logged here; without a lockpick the player is told nothing more
    // and no question follows.
    if (Lockpick_Slot(false) < 0) return false;
    if (Player->NET_SKILL[SK_PICK_LOCKS] == 0) {
        Add_Message("You have lockpicks in your inventory but you are unskilled in using them. To attempt to pick "
                    "this lock, you must first learn the skill 'Pick Locks'.",
                    MSG_WARN);
        return false;
    }
    // The tile is checked first because it indexes Map_Tile; a record off the map is simply called
    // an object.
    const bool door = ValidTile(record->Tile) && Map_Tile[record->Tile].Tile_Code == TCODE_DOOR;
    const std::string text =
        std::string(door ? "^This ^door ^is ^locked and you have lockpicks in your inventory. "
                         : "^This ^object ^is ^locked and you have lockpicks in your inventory. ") +
        "||Your chance to successfully pick this lock: &" + std::to_string(Player->Ability_PickLock(record->Lock)) +
        "% ||Do you want to make an attempt?";
    return MSGBox(text, "Yes", "No") == 1;
}

void Disarm_Game() {
    const auto record = Selected_Ext_Tile;
    if (!record || !Player) return;
    // Cells of the trap picture used below: 0 at rest, 1 while it clicks, 2 after a failure, 3
    // after a success.
    const gfx::ImagePtr trap = LoadPicture(PIC_TRAP);
    const gfx::ImagePtr frame = LoadPicture(PIC_TUMBLER_FRAME);
    const plat::audio::SoundPtr click = plat::audio::LoadSound("sound/trap_click.wav", false);
    const int chance = Player->Ability_Disarm(record->Trap);
    const int roll = plat::sys::Rand(1, 100);
    const bool success = roll < chance;

    SFX("SFX_Disarm");
    const std::int32_t t0 = plat::sys::Millisecs();
    do {
        const int r = plat::sys::Rand(1, 10);
        Draw_Game_Screen();
        gfx::SetColor(255, 255, 255);
        if (r == 1) {
            gfx::DrawImage(trap, 52, 62, 1);
            if (click) plat::audio::PlaySound(click);
        } else {
            gfx::DrawImage(trap, 52, 62, 0);
        }
        gfx::DrawImage(frame, 32, 42);
        GUI_SHADE(32, 42, gfx::ImageWidth(frame) - 1, gfx::ImageHeight(frame) - 1);
        Present();
        // The wait follows Present so that the clicking picture, drawn for about one frame in ten,
        // stays on screen for 75 ms.
        if (r == 1) plat::sys::Delay(75);
    } while (Since(t0) <= 1500);

    if (success) {
        SFX("SFX_Disarm_Success");
        Add_Message("Trap Disarmed!", MSG_STORY);
        Award_Success(chance);
        Hold_Trap_Picture(trap, frame, 3, 1200);
        // The record keeps its trap until the success picture has run. A failure changes nothing
        // on the record and does not spring the trap here.
        Alter_Map(MAP_REMOVE_TRAP, 0, record);
    } else {
        SFX("SFX_Disarm_Fail");
        Add_Message("FAILED!", MSG_EVENT);
        Notice();
        Hold_Trap_Picture(trap, frame, 2, 300);
    }
}

bool PickLock_Game() {
    const auto record = Selected_Ext_Tile;
    if (!record || !Player) return false;
    // The slot number is kept through the whole animation and used again when the pick breaks, so
    // nothing may move inventory items in between.
    const int k = Lockpick_Slot(true);
    if (k < 0) {
        Add_Message("You do not have any lockpicks in your possession.", MSG_WARN);
        Notice();
        return false;
    }
    const gfx::ImagePtr pins_image = LoadPicture(PIC_TUMBLER_ANIM);
    const gfx::ImagePtr frame = LoadPicture(PIC_TUMBLER_FRAME);
    const int chance = Player->Ability_PickLock(record->Lock);
    std::int32_t fall_clock = plat::sys::Millisecs();
    const std::int32_t start_clock = fall_clock;
    std::int32_t jiggle_clock = fall_clock;
    std::array<bool, PINS> dropped{};
    std::array<int, PINS> offset{};
    int step = 0;

    // A failed attempt drops 1 to 4 pins, so it never shows all five down; success replaces the
    // number with 5. Only a failure can break the pick, on 8, 9 or 10 of ten.
    int pins = plat::sys::Rand(1, 4);
    bool breaks = false;
    const int roll = plat::sys::Rand(1, 100);
    const bool success = roll <= chance;
    if (success)
        pins = PINS;
    else
        breaks = plat::sys::Rand(1, 10) > 7;

    const plat::audio::SoundPtr jiggle = plat::audio::LoadSound("sound/sfx_tumbler_jiggle.wav", false);
    const plat::audio::ChannelPtr jiggle_channel = jiggle ? plat::audio::PlaySound(jiggle) : nullptr;
    const std::string chance_text = "Chance of success: " + std::to_string(chance) + "%";

    // Six steps for five pins: the last step drops nothing and leaves the fifth pin's fall in view
    // for a moment before the result.
    while (step != 6) {
        Draw_Game_Screen();
        gfx::SetColor(255, 255, 255);
        // Each pin has three pictures, five apart: pin 2 alternates between 2 and 7 while it
        // jiggles and shows 12 once dropped.
        for (int i = 0; i < PINS; ++i) gfx::DrawImage(pins_image, 48 + 50 * i, 60, dropped[i] ? i + 10 : i + offset[i]);
        gfx::DrawImage(frame, 28, 40);
        GUI_SHADE(28, 40, gfx::ImageWidth(frame) - 1, gfx::ImageHeight(frame) - 1);
        // The dark text goes first and the white one over it, one pixel up and left, so the dark
        // one shows as a shadow.
        gfx::SetColor(10, 10, 10);
        gfx::DrawText(chance_text, 111, 62);
        gfx::SetColor(255, 255, 255);
        gfx::DrawText(chance_text, 110, 61);
        if (Since(jiggle_clock) > 100) {
            for (int& o : offset) o = plat::sys::Rand(0, 1) * 5;
            jiggle_clock = plat::sys::Millisecs();
        }
        // The first pin waits for the opening second; later steps are more than 300 ms apart while
        // the fall clock is being restarted.
        if (Since(start_clock) > 1000 && Since(fall_clock) > 300) {
            // A drop restarts the clock even when the pick will break. With 2 pins, a break and no
            // trap, steps 0 and 1 are timed, then after one more wait steps 2 to 5 pass in four
            // successive frames.
            if (step < pins) {
                dropped[step] = true;
                SFX("SFX_Tumbler_Fall");
                fall_clock = plat::sys::Millisecs();
            }
            ++step;
            // A pick about to break stops timing its steps: the rest follow one a frame.
            if (!breaks) fall_clock = plat::sys::Millisecs();
        }
        Present();
        // The step rises by at most one a frame and is tested in that same frame, so a trapped
        // lock cannot get past 4. Leaving here skips the whole outcome: even a winning roll opens
        // nothing and earns nothing, and no pick is lost.
        if (step == 4 && record->Trap != 0) {
            // The jiggle is left to run out.
            if (Player) Deploy_Trap(record, Player);
            return false;
        }
    }
    if (jiggle_channel) plat::audio::StopChannel(jiggle_channel);
    // Tested anew after the many frames of the loop, because the lines below use Player directly.
    if (!Player) return false;

    if (success) {
        SFX("SFX_Container_Open");
        Add_Message("Unlocked!", MSG_STORY);
        Award_Success(chance);
        Alter_Map(MAP_UNLOCK, 0, record);
    } else {
        Add_Message("You have failed to pick the lock on this attempt. Try again.", MSG_EVENT);
    }
    if (breaks) {
        Add_Message("You broke a lockpick!", MSG_WARN);
        SFX("SFX_Lockpick");
        Reduce_Quantity(k);
    }
    // Crime and noise follow every attempt played to its end, successful or not. Each point of
    // Move Silently takes 13 off the range: 0 gives 50, 2 gives 24.
    Player->CommitedCrime = 1;
    Player->NoiseRange = 50 - 13 * Player->NET_SKILL[SK_MOVE_SILENTLY];
    // Also true after a failed attempt, so the result does not tell whether the lock is open.
    return true;
}

} // namespace qv
