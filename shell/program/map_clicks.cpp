// The map's mouse controls in the player's stage: a left press lets go of the item in the
// hand and then uses what lies under the pointer; the held button walks or scrolls the
// log; the middle button and "w" switch constant walking, which steps every frame.
#include "shell/program/main_loop.h"

#include "animation/effects.h"
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "render/game_screen.h"
#include "dialogue/npc_interact.h"
#include "script/script.h"
#include "shell/system.h"
#include "ui/held_item.h"
#include "ui/message_box.h"
#include "ui/message_log.h"
#include "ui/pointer.h"
#include "world/map_geometry.h"
#include "world/object_use.h"
#include "world/walking.h"

namespace qv {

namespace {

constexpr int RARITY_UNIQUE = 9;
constexpr const char* CRUCIBLE = "Ceramic Crucible";
// Dropping the crucible while its quest runs makes the quest impossible.
constexpr int QUEST_CRUCIBLE = 24;
constexpr int TALK_REACH = 200;
constexpr int LOG_SCROLL_MAX = 420;
constexpr int KEY_CONST_WALK = 'w';

constexpr const char* UNIQUE_WARNING =
    "^This ^item ^appears ^to ^be ^unique ^so ^you ^should ^hold ^on ^to ^it! ||If you really ^must take it out of "
    "your inventory, find an chest or barrel with empty space and store it there so that you can retrieve it later.";
constexpr const char* DROP_WARNING = "This item will be lost forever if dropped! Are you sure?";
constexpr const char* QUEST_ITEM_REFUSAL =
    "Just before you drop this item to the ground, you are suddenly compelled to hang on to it. You should put it "
    "back in your inventory or find an empty chest to store it in.";

void Toggle_Constant_Walk() {
    Sys->ConstWalk = Sys->ConstWalk == 0 ? 1 : 0;
}

// The hand lets go: nothing else holds the item, so it is gone from the game.
void Let_Go() {
    Held_Item = nullptr;
    Overlay_Update();
}

// A drop never lays the item on the map; each kind of item asks first. The boxes run their
// own frames, so the hand is read again after each.
void Drop_Step() {
    if (!Held_Item) return;
    if (Held_Item->Rarity == RARITY_UNIQUE) {
        if (MSGBox(UNIQUE_WARNING, "KEEP", "DROP") != 2 || !Held_Item) return;
        if (Held_Item->Description == CRUCIBLE && Sys->Quest[QUEST_CRUCIBLE] == QUEST_ACTIVE)
            Parse_Script("kill_quest 24", 0, 0, 0);
        Let_Go();
        return;
    }
    if (MSGBox(DROP_WARNING, "Yes", "No") != 1 || !Held_Item) return;
    if (Held_Item->Item_Category == IC_QUEST) {
        Add_Message(QUEST_ITEM_REFUSAL, MSG_STORY);
        Play_Notice();
        return;
    }
    Let_Go();
}

void Talk_To(const TEntityPtr& person) {
    if (Distance(Player->Tile, person->Tile) > TALK_REACH) {
        Add_Message("You are too far away to speak.", MSG_WARN);
        Play_Notice();
    } else if (LineOfSight(Player->Tile, person->Tile, 0) == 1) {
        Add_Message("You cannot speak from this position. Move closer.", MSG_WARN);
    } else {
        NPC_INTERACT(person);
    }
}

// What the pointer rests on now: the drop's boxes and an object's use draw the game again,
// which brings the forced-attack key and the highlight up to date, so each is read at its
// test. Each call is handed its own hold on the creature, which the drawing may drop.
void Use_Step() {
    if (Sys->ForceAttack != 0) {
        if (const TEntityPtr target = HL_Entity)
            Player->Attack_INIT(target);
        else
            Player->Bash_INIT();
        return;
    }
    if (HL_Tile > 0) Obj_Action();
    if (!Player) return;
    const TEntityPtr creature = HL_Entity;
    if (!creature) return;
    if (creature->Alignment == ALIGN_WILD || creature->Alignment == ALIGN_HOSTILE)
        Player->Attack_INIT(creature);
    else
        Talk_To(creature);
}

} // namespace

void Map_Left_Press() {
    if (!Sys || !Player || Pointer.M1 != MOUSE_HIT) return;
    Sys->ConstWalk = 0;
    if (Player->Action != ACTION_READY || Pointer.Focus != FOCUS_MAP) return;
    Drop_Step();
    // A box may have drawn the game under a new pointer; the press goes on with what is there.
    if (Sys && Player) Use_Step();
}

void Map_Left_Held() {
    if (!Sys || !Player || Pointer.M1 != MOUSE_HELD) return;
    if (Pointer.Focus == FOCUS_MAP) Walk_Function();
    if (Pointer.Focus == FOCUS_LOG_UP && MSG_WINDOW_HANDLE < LOG_SCROLL_MAX) ++MSG_WINDOW_HANDLE;
    if (Pointer.Focus == FOCUS_LOG_DOWN && MSG_WINDOW_HANDLE > 0) --MSG_WINDOW_HANDLE;
}

void Map_Middle_Press() {
    if (!Sys || Pointer.M3 != MOUSE_HIT || Pointer.Focus != FOCUS_MAP) return;
    Toggle_Constant_Walk();
}

void Constant_Walk_Step() {
    if (Sys && Sys->ConstWalk != 0) Walk_Function();
}

void Walk_Key() {
    if (Sys && Sys->KeyPress == KEY_CONST_WALK) Toggle_Constant_Walk();
}

} // namespace qv
