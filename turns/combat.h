// Resolving attacks at the moment they land: weapon blows and missiles, creature spells,
// and the player's strike at a map object.
#pragma once

#include <memory>
#include <vector>

namespace qv {

struct TEntity;

// Resolves one weapon attack of attacker on target as it lands. Nothing when the target
// is null or dying. Always 0.
int AI_Attack(const std::shared_ptr<TEntity>& attacker, const std::shared_ptr<TEntity>& target);
// Applies a casting creature's one spell to its target as the spell lands. Always 0.
int NPCSpell(const std::shared_ptr<TEntity>& caster, const std::shared_ptr<TEntity>& target);
// Resolves the player's strike at Player.Selected_Ext_Tile and sets Bash_Mode back to 0.
int Player_Bash();

// Until the combat rules land the three calls above only record themselves here, so that
// the animation can be checked to call them at the right frame. Emptied by the tests.
struct TCombat_Call {
    enum Kind { ATTACK, SPELL, BASH } What = ATTACK;
    std::weak_ptr<TEntity> Attacker;
    std::weak_ptr<TEntity> Target;
    int TGTicks = 0; // Sys.TGTicks at the call
};
std::vector<TCombat_Call>& Combat_Stand_In_Calls();

} // namespace qv
