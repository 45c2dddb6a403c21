// The second half of every cast: the spell under way announced, paid for and resolved by
// the body of that one spell.
#pragma once

namespace qv {

// Resolves Casting_Spell with the player as caster: the casting line (unless silent), the
// mana (halved while fortified, allowed to fall below 0), the body chosen by the spell's
// name ("ERROR casting " + the name when none bears it), and Casting_Spell cleared unless
// the body ends early. Nothing while no spell is being cast. Always 0.
int Cast_Spell(int silent);

} // namespace qv
