// Files of the working cache that the cache could not take (a save folder turned read-only
// or full): kept in memory by name, as the states of maps are, until a write succeeds.
// Until then they are the only copy of what they hold, and the game reads them from here
// in place of the cache; a save writes them first, and no save is made without them.
#pragma once

#include "platform/stream.h"

#include <string>

namespace qv {

// Writes the bytes as the cache's file `name`, whole or not at all. True when the cache
// took them (any kept copy is dropped); false when it refused them, and they are kept.
bool Write_Cache_File(const std::string& name, const plat::Bytes& bytes);
// The kept bytes of the cache's file `name`; null when the cache holds its latest bytes.
const plat::Bytes* Kept_Cache_File(const std::string& name);
// Writes every kept file into the cache; true when none is left.
bool Write_Kept_Cache_Files();
// Forgets every kept file: part of the game reset (a load or a new game replaces them).
void Reset_Kept_Cache_Files();

} // namespace qv
