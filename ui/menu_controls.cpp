/*
 * Turns a left click on a heads-up button into its action. Check_Menu_Controls reads the focus
 * code the pointer reports and either acts at once or calls a helper for the buttons with rules of
 * their own. The window buttons are toggles: the window's global pointer tells whether to close or
 * create it. The helpers use Player without testing it, so they must be reached through the check
 * at the top of Check_Menu_Controls.
 */
#include "ui/menu_controls.h"

#include "animation/effects.h"
#include "chargen/character_creator.h"
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "magic/spell_windows.h"
#include "platform/audio.h"
#include "platform/gfx.h"
#include "script/quest_journal.h"
#include "shell/sound_effects.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "turns/camping.h"
#include "turns/turn_stages.h"
#include "ui/message_log.h"
#include "ui/pointer.h"
#include "ui/torch_toggle.h"
#include "ui/windows.h"
#include "world/quick_travel.h"

#include <utility>

namespace qv {

namespace {

constexpr int SLOT_SECOND_WEAPON = 84;
constexpr int BOW_WEAPONS = 20; // the skill of the weapons that need both hands

void Notice() {
    Play_Notice();
}

void Click() {
    if (MouseClick) plat::audio::PlaySound(MouseClick);
}

bool Options_Open() {
    return Sys && Sys->WINDOW_OPTIONS != 0;
}

void Torch_Button() {
    // Lighting, putting out or fumbling for a torch costs the action all the same.
    if (Torch_Toggle()) Advance_Stage();
}

void Pack_Button() {
    // Paralysis is tested first and returns at once, so a paralyzed player can neither open nor
    // close the pack.
    if (Player->Effect[EFF_PARALYZED] != 0) {
        Notice();
        Add_Message("You are paralyzed and cannot get into your inventory.", MSG_WARN);
        Pointer.ClearMouse();
        return;
    }
    // While the options window is open the pack stays as it is, though the click still sounds.
    if (!Options_Open()) {
        if (GUI_Inventory)
            TInventory::Close();
        else
            TInventory::Create();
    }
    Click();
}

void Swap_Button() {
    // The refusal comes before anything moves, so a two-handed weapon cannot reach the hand
    // through this button while the off hand is filled.
    if (Slot_Filled(SLOT_OFF_HAND) && Slot_Item(SLOT_SECOND_WEAPON).Skill_Req == BOW_WEAPONS) {
        Add_Message("You are trying to swap to a two-handed weapon while holding a shield. You must un-equip the "
                    "shield first.",
                    MSG_WARN);
        Notice();
        return;
    }
    SFX("SFX_Stash");
    // Slot 84 exists once the inventory has at least 85 entries. The swap exchanges the two
    // pointers, so either slot may be empty; an empty second slot leaves the player empty-handed.
    if (static_cast<int>(Player_Inventory.size()) > SLOT_SECOND_WEAPON)
        std::swap(Player_Inventory[SLOT_WEAPON], Player_Inventory[SLOT_SECOND_WEAPON]);
    if (!Slot_Filled(SLOT_WEAPON))
        Add_Message("You are now fighting empty-handed.", MSG_INFO);
    else
        Add_Message("Primary Weapon switched to " + Slot_Item(SLOT_WEAPON).Description + ".", MSG_INFO);
    // Must follow the swap, so that the stats are worked out from the weapon now in hand.
    Player->Update_Stats();
    Overlay_Update();
}

void Level_Up_Button() {
    // With Current_Level at 3 and Level() at 4 the level-up screen opens; when they are equal the
    // player gets the hint instead.
    if (Player->Current_Level < Player->Level()) {
        Character_Creator(CHARED_LEVEL_UP);
        return;
    }
    Notice();
    Add_Message("This icon will flash when you have gained enough experience to advance to the next level.", MSG_INFO);
    Pointer.ClearMouse();
}

} // namespace

int Check_Menu_Controls() {
    plat::gfx::SetImageFont(GameFont);
    // Past this line Player and Sys are known to be set, which the cases and helpers below rely
    // on.
    if (Pointer.M1 != MOUSE_HIT || !Player || !Sys) return 0;
    const int focus = Pointer.Focus;
    switch (focus) {
    case FOCUS_TORCH:
        Torch_Button();
        break;
    case FOCUS_INVENTORY:
        Pack_Button();
        break;
    case FOCUS_PAPERDOLL:
        // Unlike the pack, stats and journal buttons, this one also works while the options window
        // is open.
        if (GUI_Paperdoll)
            TPaperdoll::Close();
        else
            TPaperdoll::Create(15, 20);
        break;
    case FOCUS_STATS:
        if (!Options_Open()) {
            if (GUI_Stats)
                TStats::Close();
            else
                TStats::Create();
        }
        break;
    case FOCUS_JOURNAL:
        if (!Options_Open()) Quest_Journal();
        break;
    case FOCUS_SPELLS:
        if (GUI_Spell)
            TSpell_Selector::Close();
        else
            TSpell_Selector::Create();
        break;
    case FOCUS_SWAP_WEAPON:
        Swap_Button();
        break;
    case FOCUS_LEVEL_UP:
        Level_Up_Button();
        break;
    case FOCUS_CAMP:
        // Camping is refused with a sound while the options window is open, where the stats and
        // journal buttons simply do nothing.
        if (!Options_Open())
            Player_Camp();
        else
            Notice();
        break;
    case FOCUS_OPTIONS:
        Sys->WINDOW_OPTIONS = Sys->WINDOW_OPTIONS == 0 ? 1 : 0;
        break;
    case FOCUS_QT_MENU:
        Sys->QTMenu = Sys->QTMenu == 1 ? 0 : 1;
        break;
    default:
        // Turns the focus code into a list number counted from 1: FOCUS_QT_1 gives 1. This relies
        // on the codes of the list being consecutive.
        if (focus >= FOCUS_QT_1 && focus <= FOCUS_QT_8) QuickTravel(focus - (FOCUS_QT_1 - 1));
        break;
    }
    return 0;
}

} // namespace qv
