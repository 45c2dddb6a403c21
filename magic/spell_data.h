// The compiled-in source of the spell table: five values per spell, ended by "END".
#pragma once

#include "magic/spell.h"

#include <array>

namespace qv {

extern const std::array<SpellDatum, SPELL_TOTAL * 5 + 1> Spell_Data;

} // namespace qv
