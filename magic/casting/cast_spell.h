// The resolving of the spell under way, as the script interpreter asks for it. The spell
// bodies belong to the magic subsystem, which replaces this: until then every spell is
// charged and announced and then answered as one without a body.
#pragma once

namespace qv {

// Resolves Casting_Spell with the player as caster: the casting line (unless silent), the
// mana (halved while fortified, allowed to fall below 0), the body, and Casting_Spell
// cleared. Nothing while no spell is being cast. Always 0.
int Cast_Spell(int silent);

} // namespace qv
