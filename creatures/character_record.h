// The player's record and pack as a character file holds them, both ways: saving writes
// the player through To_CharacterFile, and a file read aside becomes the player through
// From_CharacterFile.
#pragma once

#include "creatures/entity.h"
#include "persistence/formats/character_file.h"

#include <vector>

namespace qv {

// The stored fields of the being and the given pack (missing or null entries are
// written as empty items).
CharacterFile To_CharacterFile(const TEntity& e, const std::vector<TItemPtr>& pack);
// The stored fields into the being; spells 36 to 39 only when the file carried them.
// The pack is the caller's (CharacterFile::Pack), nothing derived is recomputed.
void From_CharacterFile(TEntity& e, const CharacterFile& f);

} // namespace qv
