// Springing traps: the eight kinds, each with its message, sound, harm and area effect,
// sprung on a victim or on nobody, and removed for good.
#pragma once

#include "world/map_model.h"

#include <memory>
#include <string>

namespace qv {

struct TEntity;

// The trap's name as the messages and the disarm offer show it; empty for any value
// outside 1 to 8.
std::string Trap_Name(int trap);

// Springs the trap of the record (null: nothing) on the victim, which may be null, and
// removes it. Does not look at Discovered. Always 0.
int Deploy_Trap(const std::shared_ptr<TTInfo>& record, const std::shared_ptr<TEntity>& victim);

} // namespace qv
