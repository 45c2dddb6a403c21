// Resolving attacks at the moment they land: weapon blows and missiles, creature spells,
// and the player's strike at a map object.
#pragma once

#include <memory>

namespace qv {

struct TEntity;

// Resolves one weapon attack of attacker on target as it lands: the to-hit roll with its
// modifiers, deflection, dodge, the damage with its doublings, the attacker's on-hit
// ability, crimes against peaceful people and the target's answer, each step reported in
// the message log. Nothing when either is null or the target is dying. Always 0.
int AI_Attack(const std::shared_ptr<TEntity>& attacker, const std::shared_ptr<TEntity>& target);
// Applies a casting creature's one spell to its target as the spell lands; nothing for a
// null target or a kind that casts no spell. Always 0.
int NPCSpell(const std::shared_ptr<TEntity>& caster, const std::shared_ptr<TEntity>& target);
// Resolves the player's landed strike at Selected_Ext_Tile (ammunition, the damage to the
// object, a broken weapon or a hurt fist, the shake, an owned chest's crime) and sets his
// Bash_Mode back to 0. Always 0.
int Player_Bash();

} // namespace qv
