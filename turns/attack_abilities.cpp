// The creatures' on-hit abilities: poison, the paralysing sting, the curse and disease,
// each with its own chance once the blow has landed.
#include "animation/effects.h"
#include "creatures/entity.h"
#include "platform/sys.h"
#include "turns/attack_rules.h"
#include "ui/message_log.h"

namespace qv {

namespace {

enum : int {
    ABILITY_WEAK_POISON = 1,
    ABILITY_PARALYSE = 2,
    ABILITY_CURSE = 3,
    ABILITY_STRONG_POISON = 4,
    ABILITY_DISEASE = 5,
};

constexpr int CURSE = 7;          // Catch_Disease's curse
constexpr int RANDOM_DISEASE = 0; // Catch_Disease picks one by the player's level

bool One_In(int n) {
    return plat::sys::Rand(1, n) == 1;
}

void Paralyse(TEntity& t) {
    if (plat::sys::Rand(1, 100) <= t.NET_TOX_RESIST) {
        Add_Message("[Save vs Toxins: SUCCESS!]  " + t.Name +
                        " was injected with paralyzing toxins, but resisted the effects!",
                    MSG_INFO);
        return;
    }
    Add_Message("[Save vs Toxins: FAILED!] " + t.Name + " has been injected with paralyzing toxins!", MSG_HARM);
    // A fresh sting sets the count anew, shorter or not.
    t.Effect[EFF_PARALYZED] = plat::sys::Rand(1, 2) + 2;
    if (t.ID == 0) Add_Message("You are paralyzed and cannot perform any actions!!", MSG_STORY);
    Add_Effect("Blood", t.Tile, 1);
}

} // namespace

void On_Hit_Ability(const TEntity& a, TEntity& t) {
    switch (a.Ability) {
    case ABILITY_WEAK_POISON:
        if (One_In(3)) t.Apply_Effect(EFF_POISONED, plat::sys::Rand(1, 10) + 10);
        return;
    case ABILITY_PARALYSE:
        if (One_In(3)) Paralyse(t);
        return;
    case ABILITY_CURSE:
        if (One_In(3) && t.ID == 0) t.Catch_Disease(CURSE);
        return;
    case ABILITY_STRONG_POISON:
        if (One_In(4)) t.Apply_Effect(EFF_POISONED, plat::sys::Rand(1, 20) + 40);
        return;
    case ABILITY_DISEASE:
        if (One_In(4)) t.Catch_Disease(RANDOM_DISEASE);
        return;
    default:
        return;
    }
}

} // namespace qv
