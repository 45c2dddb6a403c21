// A creature's attacks, frame by frame: the wind-up with its cry, the strike of a melee
// swing, the release of a missile or spell, the follow-through, and the end. A missile's
// hit is applied by the shooter's action when it finds the landing in Proj_Impact.
#include "animation/creature_actions.h"
#include "animation/line_plot.h"
#include "creatures/entity.h"
#include "platform/sys.h"
#include "shell/sound_effects.h"
#include "turns/combat.h"

namespace qv {

namespace {

// The goblin whose bomb burns in its hands while it swings.
constexpr int GOBLIN_BOMBTHUG = 19;
constexpr int BOMB_BURN = 20;

// The frames of the schedules.
constexpr int WIND_UP = 1;
constexpr int RELEASE = 30;
constexpr int FOLLOW_THROUGH = 40;
constexpr int STRIKE = 12;
constexpr int SWING_FOLLOW_THROUGH = 18;

bool Lives(const TEntityPtr& target) {
    return target && target->Action != ACTION_DYING && target->Action != ACTION_NONE;
}

// The hit of a landed missile or spell, for the one it was aimed at, and only while that
// one lives; otherwise it is dropped. Either way nothing is left pending.
TEntityPtr Landed_Hit(TEntity& e) {
    if (e.Proj_Impact != 1) return nullptr;
    e.Proj_Impact = 0;
    TEntityPtr target = Take_Landed_Target(e);
    return Lives(target) ? target : nullptr;
}

void Release(const TEntityPtr& e) {
    Show_Frame(*e, 10);
    TLinePlot::Create(e, e->Attk_Tile, "");
}

} // namespace

void Creature_Cast(const TEntityPtr& e, int dt) {
    if (e->Action != ACTION_CAST) return;
    if (dt == WIND_UP) {
        Show_Frame(*e, 9);
        ADVANCED_SFX(e->SND_ATTACK, e->Tile);
        if (!e->SND_WEAPON.empty()) ADVANCED_SFX(e->SND_WEAPON, e->Tile);
    }
    if (dt == RELEASE) Release(e);
    if (dt == FOLLOW_THROUGH) Show_Frame(*e, 11);
    if (const TEntityPtr target = Landed_Hit(*e)) NPCSpell(e, target);
    if (dt > 55) Show_Frame(*e, 1);
    if (dt > 80) e->Action = ACTION_READY;
}

void Creature_Shoot(const TEntityPtr& e, int dt) {
    if (e->Action != ACTION_RANGED && e->Action != ACTION_BOW) return;
    if (dt == WIND_UP) {
        Show_Frame(*e, 9);
        if (plat::sys::Rand(1, 2) == 1) ADVANCED_SFX(e->SND_ATTACK, e->Tile);
        if (!e->SND_WEAPON.empty()) ADVANCED_SFX(e->SND_WEAPON, e->Tile);
    }
    if (dt == RELEASE) Release(e);
    if (dt == FOLLOW_THROUGH) Show_Frame(*e, 11);
    if (const TEntityPtr target = Landed_Hit(*e)) AI_Attack(e, target);
    if (dt > 50) {
        e->Action = ACTION_READY;
        Show_Frame(*e, 1);
    }
}

void Creature_Melee(const TEntityPtr& e, int dt) {
    if (e->Action != ACTION_MELEE) return;
    // Its own bomb may kill it here: the rows below still run with this visit's dt, and a
    // strike then finds no target.
    if (e->ID == GOBLIN_BOMBTHUG) e->Trauma(BOMB_BURN, DMG_PHYSICAL, 0);
    if (dt == WIND_UP) {
        Show_Frame(*e, 9);
        if (plat::sys::Rand(1, 2) == 1) ADVANCED_SFX(e->SND_ATTACK, e->Tile);
    }
    if (dt == STRIKE) {
        Show_Frame(*e, 10);
        AI_Attack(e, e->Attk_Entity.lock());
    }
    if (dt == SWING_FOLLOW_THROUGH) Show_Frame(*e, 11);
    // A swing that killed its swinger ends in its dying, not in a ready stance.
    if (dt > 21 && e->Action == ACTION_MELEE) {
        e->Action = ACTION_READY;
        Show_Frame(*e, 1);
    }
}

} // namespace qv
