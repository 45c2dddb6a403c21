/*
 * The three combat entry points append to one shared list in call order, which callers can read or
 * empty through the returned reference.
 */
#include "turns/combat.h"

#include "creatures/entity.h"
#include "shell/system.h"

namespace qv {

// Stand-ins for the combat rules: each call is recorded and nothing is resolved.

std::vector<TCombat_Call>& Combat_Stand_In_Calls() {
    static std::vector<TCombat_Call> calls;
    return calls;
}

namespace {

void Record(TCombat_Call::Kind what, const std::shared_ptr<TEntity>& attacker, const std::shared_ptr<TEntity>& target) {
    // With no Sys the tick is stored as 0, so recording works without it.
    Combat_Stand_In_Calls().push_back({what, attacker, target, Sys ? Sys->TGTicks : 0});
}

} // namespace

int AI_Attack(const std::shared_ptr<TEntity>& attacker, const std::shared_ptr<TEntity>& target) {
    Record(TCombat_Call::ATTACK, attacker, target);
    return 0;
}

int NPCSpell(const std::shared_ptr<TEntity>& caster, const std::shared_ptr<TEntity>& target) {
    Record(TCombat_Call::SPELL, caster, target);
    return 0;
}

int Player_Bash() {
    Record(TCombat_Call::BASH, Player, nullptr);
    // The header promises this reset, so it is kept though no strike is resolved.
    if (Player) Player->Bash_Mode = 0;
    return 0;
}

} // namespace qv
