// Whom a being fights: turning toward a tile, a creature's choice of target, and the
// start of the player's attack or bash with every refusal.
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "render/game_screen.h"
#include "shell/framework/tw_framework.h"
#include "shell/sound_effects.h"
#include "shell/system.h"
#include "ui/message_log.h"
#include "ui/pointer.h"
#include "ui/windows.h"
#include "world/map_geometry.h"
#include "world/map_model.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace qv {

namespace {

constexpr int FIND_REACH = 500;
constexpr int DIMENSIONAL_EYE = 15;

// Whether the player stands in front of a creature facing `facing`.
bool In_Front(int facing, const TEntity& c, const TEntity& p) {
    switch (facing) {
    case 1:
        return p.Y <= c.Y;
    case 2:
        return p.Y <= c.Y || p.X >= c.X;
    case 3:
        return p.X >= c.X;
    case 4:
        return p.Y >= c.Y || p.X >= c.X;
    case 5:
        return p.Y >= c.Y;
    case 6:
        return p.Y >= c.Y || p.X <= c.X;
    case 7:
        return p.X <= c.X;
    case 8:
        return p.Y <= c.Y || p.X <= c.X;
    default:
        return false;
    }
}

int Ticks() {
    return Sys ? Sys->TGTicks : 0;
}

bool Is_Flask(const std::string& d) {
    static constexpr std::array<std::string_view, 4> FLASKS = {"Demon Oil I", "Demon Oil II", "Demon Oil III",
                                                               "Flask of Incinerator Fuel"};
    for (std::string_view f : FLASKS) {
        if (d == f) return true;
    }
    return false;
}

void Refuse(const std::string& text, int style) {
    Add_Message(text, style);
    Play_Notice();
}

// A rival for a creature's choice of target: its distance and its place in the list.
struct Rival {
    int distance;
    int order;
    std::shared_ptr<TEntity> entity;
};

// The order of the rivals' heap: the nearest on top, and of equals the first in the list.
bool Farther(const Rival& a, const Rival& b) {
    return a.distance != b.distance ? a.distance > b.distance : a.order > b.order;
}

// The action of the player's weapon: a bow shot, a throw or a swing.
int Weapon_Action() {
    const int s = Slot_Item(SLOT_WEAPON).Skill_Req;
    if (s == SK_BOW) return ACTION_BOW;
    if (s == SK_THROWN) return ACTION_RANGED;
    return ACTION_MELEE;
}

} // namespace

int TEntity::Face(int tile) {
    // The plain direction between the tiles: the view's horizontal slide while the pack
    // window opens is a drawing matter and does not turn anyone.
    Facing = Direction_Toward(X, Y, tile);
    return 0;
}

int TEntity::Find_Target() {
    if (FrameCount < 15) return 0;
    int best = FIND_REACH;
    if ((Alignment == ALIGN_WILD || Alignment == ALIGN_HOSTILE) && Player) {
        const TEntity& p = *Player;
        const bool hidden = p.FLAG_HIDDEN != 0 || p.Effect[EFF_INVISIBLE] != 0;
        if (LineOfSight(Tile, p.Tile, 0) == 0 && (!hidden || ID == DIMENSIONAL_EYE) &&
            (CanHearPlayer != 0 || In_Front(Facing, *this, p))) {
            Attk_Entity = Player;
            best = Attk_Range = Distance(Tile, p.Tile);
            ADVANCED_SFX(SND_ATTACK, Tile);
        }
    }
    // The cheap tests first, for every creature; the line of sight, which walks the map,
    // only for the rivals nearer than the target so far, nearest first, until one is in
    // sight. That is the nearest rival in sight, and of equals the first in the list, as a
    // walk of the list that tried each one in full would find.
    std::vector<Rival> rivals;
    int order = 0;
    for (const auto& e : Entity_List) {
        ++order;
        if (e.get() == this) continue;
        if (e->Action == ACTION_DYING || e->Mobility == MOBILITY_FIXED) continue;
        if (Alignment == ALIGN_HOSTILE && e->Alignment == ALIGN_FRIENDLY) continue;
        if (Alignment == ALIGN_FRIENDLY && e->Alignment == ALIGN_FRIENDLY) continue;
        if (Species == e->Species && Effect[EFF_CHARMED] == 0) continue;
        const int d = Distance(Tile, e->Tile);
        if (d < best) rivals.push_back({d, order, e});
    }
    std::make_heap(rivals.begin(), rivals.end(), Farther);
    while (!rivals.empty()) {
        std::pop_heap(rivals.begin(), rivals.end(), Farther);
        const Rival& nearest = rivals.back();
        if (LineOfSight(Tile, nearest.entity->Tile, 0) == 0) {
            Attk_Entity = nearest.entity;
            Attk_Range = nearest.distance;
            break;
        }
        rivals.pop_back();
    }
    return 0;
}

int TEntity::Attack_INIT(const std::shared_ptr<TEntity>& target) {
    if (!target) return 0;
    if (GUI_Inventory) {
        Refuse("You must close your inventory before you can perform an attack or interact with someone.", MSG_INFO);
        return 0;
    }
    const bool was_ready = Action == ACTION_READY;
    Face(target->Tile);
    switch (target->Action) {
    case ACTION_NONE:
    case ACTION_MELEE:
    case ACTION_RANGED:
    case ACTION_BOW:
    case ACTION_CAST:
    case ACTION_DYING:
        return 0;
    case ACTION_READY:
    case ACTION_ENTANGLED:
    case ACTION_STUNNED:
        break;
    default:
        if (!was_ready) return 0;
        break;
    }
    Attk_Entity = target;
    Attk_Tile = target->Tile;
    if (LineOfSight(Tile, Attk_Tile, 0) == 1) {
        Refuse("Your target is obscured!", MSG_HARM);
        return 0;
    }
    Attk_Range = Distance(Tile, Attk_Tile);
    const int action = Weapon_Action();
    if (action == ACTION_BOW) {
        if (Slot_Item(SLOT_QUIVER).Quantity < 1) {
            Refuse("You have no arrows in your quiver!", MSG_HARM);
            return 0;
        }
        if (CheckBit(Light, ENT_LIGHT_TORCH)) {
            TorchOff();
            Add_Message("Cannot hold a torch while using a bow!", MSG_HARM);
        }
    }
    if (Attk_Range > Range) {
        if (target->ID < 50) {
            if (target->Attk_Entity.lock().get() == this)
                Refuse("You see a " + target->Name + " that has spotted you! It is currently out of your attack range.",
                       MSG_WARN);
            else
                Refuse("You see a " + target->Name +
                           " that isn't aware of your presence. It is currently out of your attack range.",
                       MSG_STORY);
        } else {
            Refuse("This person is currently out of your attack range.", MSG_WARN);
        }
        return 0;
    }
    Event_Point = Ticks();
    Action = action;
    Pointer.ClearMouse();
    return 0;
}

int TEntity::Bash_INIT() {
    if (GUI_Container) TContainer::Close();
    Selected_Ext_Tile = nullptr;
    const bool flask = Is_Flask(Slot_Item(SLOT_WEAPON).Description);
    if (HL_Tile == 0) {
        if (!flask) return 0;
        HL_Tile = Pointer.Tile;
    } else {
        Selected_Ext_Tile = TTInfo::Get(HL_Tile);
    }
    if (HL_Tile == Tile) {
        Refuse("You cannot bash this object from this position.", MSG_WARN);
        return 0;
    }
    Face(HL_Tile);
    if (LineOfSight(Tile, HL_Tile, 0) == 1) {
        Refuse("Target is obscured!", MSG_HARM);
        return 0;
    }
    const int d = Distance(Tile, HL_Tile);
    const int action = Weapon_Action();
    if (action == ACTION_BOW) {
        if (Slot_Item(SLOT_QUIVER).Quantity < 1) {
            Refuse("You have no arrows in your quiver!", MSG_HARM);
            return 0;
        }
        if (CheckBit(Light, ENT_LIGHT_TORCH)) TorchOff();
    }
    if (action == ACTION_MELEE && d > NEIGHBOUR_DISTANCE) {
        Refuse("Target is out of range!", MSG_HARM);
        return 0;
    }
    Attk_Tile = HL_Tile;
    Bash_Mode = 1;
    Event_Point = Ticks();
    Action = action;
    return 0;
}

} // namespace qv
