// One pass of the main loop, up to the keys of the map view: the death check, the typed
// character, the animations and the creatures, the mouse, the music, the hovered slot, the
// options menu and the open windows, then the player's mouse actions and first keys.
#include "shell/program/main_loop.h"

#include "animation/animation_controller.h"
#include "creatures/entity.h"
#include "frontend/options_menu.h"
#include "magic/spell_windows.h"
#include "platform/input.h"
#include "platform/sys.h"
#include "shell/music.h"
#include "shell/system.h"
#include "turns/death_sequence.h"
#include "turns/entity_turn.h"
#include "ui/container_window.h"
#include "ui/item_tooltip.h"
#include "ui/pointer.h"
#include "ui/slot_clicks.h"

namespace qv {

int HL_Slot = 0;

namespace {

constexpr int STAGE_PLAYER = 1;
constexpr int STAGE_CREATURES = 2;

// One typed character a pass, so that a character typed once acts once; the digits choose
// the quick spell whatever else is going on.
void Read_Typed_Character() {
    const int c = plat::input::GetChar();
    Sys->KeyPress = c;
    if (c >= '1' && c <= '9') Sys->SelectQuickSpell = c - '1';
    if (c == '0') Sys->SelectQuickSpell = 9;
}

// Each window is asked at its own turn, so one that an earlier step closed is not served:
// the container first, then the spell book, then the mixer, whose input comes here too.
void Serve_Open_Windows() {
    if (GUI_Container) GUI_Container->Do_Functions();
    // Each window may close itself inside its own pass; the copy keeps it alive to the end.
    if (const auto book = GUI_Spell) book->Do_Functions();
    if (const auto mixer = GUI_Mixer) mixer->Do_Functions();
}

bool Player_Ready() {
    return Player && Player->Action == ACTION_READY;
}

// The player's buttons, in the order left press, left held, right press, middle press;
// each sees what the ones before it left.
void Mouse_Actions() {
    if (Pointer.M1 == MOUSE_HIT) {
        Sys->ConstWalk = 0;
        if (Player_Ready()) {
            Map_Left_Press();
            if (HL_Slot > 0) Slot_Left_Press(HL_Slot);
        }
    }
    if (Pointer.M1 == MOUSE_HELD) Map_Left_Held();
    if (Pointer.M2 == MOUSE_HIT && Player_Ready()) Right_Press();
    if (Pointer.M3 == MOUSE_HIT) {
        if (Pointer.Focus == FOCUS_MAP)
            Map_Middle_Press();
        else
            Slot_Middle_Press(HL_Slot);
    }
}

} // namespace

void Main_Loop_Pass() {
    // The program enters the loop only with a game running; without one there is nothing
    // to play a frame of.
    if (!Sys || !Player) return;
    End_On_Close_Request();

    // The only death check: a player who dies later in a pass dies at the top of the next,
    // and the pass goes on with the game that the death sequence leads to.
    if (Player->Current_HP <= 0) Death_Sequence();
    if (!Player) return;

    Read_Typed_Character();
    Animation_Controller();
    if (Sys->STAGE == STAGE_CREATURES) Entity_Turn();

    Pointer.UpdatePointer();
    Sys->SoundEngine_Update();
    Music_Fade_Steps();
    HL_Slot = Tooltip_Slot();

    // The options menu can end this game and start another; everything below reads the
    // globals afresh.
    if (Sys->WINDOW_OPTIONS != 0) Options_Menu();
    if (!Player) return;
    Serve_Open_Windows();

    const bool paralysed = Player->Effect[EFF_PARALYZED] != 0;
    if (Sys->STAGE == STAGE_PLAYER && !paralysed) Mouse_Actions();
    Constant_Walk_Step();
    if (!paralysed && Player) {
        Walk_Key();
        Character_Window_Keys();
    }
    Map_View_Keys(paralysed);
    Developer_Step();
    Frame_End();
}

} // namespace qv
