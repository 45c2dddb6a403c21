// The creatures' share of the animation pass: every creature of the map plays out the
// action it is running by the frames counted since the action began.
#include "animation/creature_pass.h"

#include "animation/creature_actions.h"
#include "creatures/entity.h"
#include "shell/system.h"

namespace qv {

namespace {

// The sheets of the animated creatures: 15 pictures a facing, of which 12 to 14 fall and lie.
constexpr int FULL_SHEET = 15;

bool Attacking(int action) {
    return action == ACTION_MELEE || action == ACTION_RANGED || action == ACTION_BOW || action == ACTION_CAST;
}

// Standing creatures all shift their weight in the same frame, once every 30.
void Idle(TEntity& e, int ticks) {
    if (e.Action != ACTION_READY || ticks % 30 != 15) return;
    e.Frame = e.Frame == 1 ? 0 : 1;
}

// Creatures whose attacks began in the same frame do not strike together: each one after
// the first in list order is put back 10 frames more than the one before.
void Stagger(TEntity& e, int ticks, int& staggered) {
    if (!Attacking(e.Action) || ticks != e.Event_Point + 1) return;
    e.Event_Point += 10 * staggered;
    ++staggered;
}

void Dying(TEntity& e, int dt) {
    if (e.Action != ACTION_DYING) return;
    const bool falls = e.FrameCount == FULL_SHEET;
    if (dt == 1 && falls) e.Frame = 12;
    if (dt == 8 && falls) e.Frame = 13;
    if (dt == 16 && falls) e.Frame = 14;
    // Death takes it out of Entity_List and leaves it ACTION_NONE, so it comes once.
    if (dt > 23) e.Death();
}

void Recoil(TEntity& e, int dt, int ticks) {
    if (e.Action != ACTION_HURT) return;
    const bool full = e.FrameCount == FULL_SHEET;
    if (dt == 1 && full) e.Frame = 12;
    if (dt > e.Hit_RecoveryTime) {
        if (full) e.Frame = 0;
        e.Action = ACTION_READY;
        e.Event_Point = ticks;
    }
}

// Walking on the spot through the walk pictures; Entity_Turn frees it.
void Entangled(TEntity& e, int ticks) {
    if (e.Action != ACTION_ENTANGLED || ticks % 4 != 3) return;
    const int next = e.Frame + 1;
    Show_Frame(e, next >= 9 ? 2 : next);
}

// Falling and lying; Entity_Turn stands it up again.
void Stunned(TEntity& e, int dt) {
    if (e.Action != ACTION_STUNNED || e.FrameCount != FULL_SHEET) return;
    if (dt == 1) e.Frame = 12;
    if (dt == 6) e.Frame = 13;
    if (dt > 12) e.Frame = 14;
}

} // namespace

void Show_Frame(TEntity& e, int frame) {
    e.Frame = e.FrameCount > 0 && frame >= e.FrameCount ? frame % e.FrameCount : frame;
}

void Creature_Pass() {
    if (!Sys) return;
    int staggered = 0;
    // The list's own walk: a creature that dies in its visit leaves the list at once and the
    // walk goes on with the next; one that a death brings forth is visited in this pass.
    for (const TEntityPtr e : Entity_List) {
        if (!e) continue;
        // Held for the whole visit: later blocks see a dt that frames presented inside an
        // earlier block (a blast, a special death) do not change.
        const int dt = Sys->TGTicks - e->Event_Point;
        Idle(*e, Sys->TGTicks);
        Stagger(*e, Sys->TGTicks, staggered);
        Dying(*e, dt);
        Creature_Cast(e, dt);
        Creature_Shoot(e, dt);
        Creature_Melee(e, dt);
        Creature_Walk(e);
        Recoil(*e, dt, Sys->TGTicks);
        Entangled(*e, Sys->TGTicks);
        Stunned(*e, dt);
    }
}

} // namespace qv
