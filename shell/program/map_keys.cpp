// The map view's keys from "s" on: the windows, the journal, camping and the torch while
// the player can move, then passing, Esc, the tips, the quick save and the picture of the
// keyboard shortcuts in every frame.
#include "creatures/entity.h"
#include "magic/spell_windows.h"
#include "persistence/save_game.h"
#include "platform/input.h"
#include "script/quest_journal.h"
#include "shell/program/main_loop.h"
#include "shell/program/shortcut_picture.h"
#include "shell/system.h"
#include "turns/camping.h"
#include "turns/turn_stages.h"
#include "ui/container_window.h"
#include "ui/equipment_window.h"
#include "ui/message_log.h"
#include "ui/pack_window.h"
#include "ui/playing_tips.h"
#include "ui/stats_window.h"
#include "ui/torch_toggle.h"

namespace qv {

namespace {

namespace input = plat::input;

// The frames that must lie between two accepted passes: a pass at frame T allows the next
// from T + 11 on.
constexpr int PASS_FRAMES = 10;
// The stage in which the player acts (Sys->STAGE).
constexpr int STAGE_PLAYER = 1;

// The keys that only a player who can move may use; KeyPress holds at most one of them.
void Free_Keys(int key) {
    switch (key) {
    case 's':
        if (GUI_Stats)
            TStats::Close();
        else
            TStats::Create();
        break;
    case 'e':
        if (GUI_Paperdoll)
            TPaperdoll::Close();
        else
            TPaperdoll::Create(15, 20);
        break;
    case 'm':
        if (GUI_Spell)
            TSpell_Selector::Close();
        else
            TSpell_Selector::Create();
        break;
    case 'j':
        Quest_Journal();
        break;
    case 'c':
        Player_Camp();
        break;
    case 't':
        Torch_Toggle();
        input::FlushKeys();
        break;
    default:
        break;
    }
}

// Space: one pass of the player's round, held back for ten frames after the last one.
void Pass_Key() {
    if (!input::KeyDown(input::KEY_SPACE) || Sys->TGTicks <= Sys->SkipTurn + PASS_FRAMES) return;
    Sys->SkipTurn = Sys->TGTicks;
    Sys->ConstWalk = 0;
    if (Sys->STAGE == STAGE_PLAYER && Player && Player->Action == ACTION_READY) {
        Player->ActionLastTurn = ACTION_READY;
        Player->AreaCheck();
        Advance_Stage();
        // The turn may have ended the game; only a player still standing stands passively.
        if (Player && Player->Effect[EFF_PARALYZED] == 0)
            Add_Message("You decide to stand passively for a moment...", MSG_STORY);
    }
    input::FlushKeys();
}

// Esc closes whatever is open, in this order; with nothing to close it asks for the options.
void Escape_Key() {
    bool closed = false;
    if (Sys->ConstWalk == 1) {
        Sys->ConstWalk = 0;
        closed = true;
    }
    if (GUI_Inventory) {
        TInventory::Close();
        closed = true;
    }
    if (GUI_Paperdoll) {
        TPaperdoll::Close();
        closed = true;
    }
    if (GUI_Stats) {
        TStats::Close();
        closed = true;
    }
    if (GUI_Spell) {
        TSpell_Selector::Close();
        closed = true;
    }
    if (GUI_Mixer) {
        TMixer::Close();
        closed = true;
    }
    if (GUI_Container) {
        TContainer::Close();
        closed = true;
    }
    if (Sys->WINDOW_OPTIONS != 0) {
        Sys->WINDOW_OPTIONS = 0;
        closed = true;
    }
    if (!closed) Sys->WINDOW_OPTIONS = 1;
    input::FlushKeys();
}

} // namespace

void Map_View_Keys(bool paralysed) {
    if (!Sys || !Player) return;
    if (!paralysed) Free_Keys(Sys->KeyPress);
    // The journal or camping may have ended or replaced the game: read everything afresh.
    if (!Sys || !Player) return;
    Pass_Key();
    if (!Sys || !Player) return;
    if (Sys->KeyPress == input::KEY_ESCAPE) Escape_Key();
    switch (Sys->CntlKey) {
    case input::KEY_F1:
        Display_Tip();
        break;
    case input::KEY_F2:
        Save_Game(1);
        // The key reads as held in every frame: a save that failed without flushing would be
        // tried, and reported, again in each of them. One press is one try.
        input::FlushKeys();
        break;
    case input::KEY_F3:
        Show_Shortcut_Picture();
        break;
    default:
        break;
    }
}

} // namespace qv
