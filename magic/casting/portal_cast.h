// Portal's start, which the spell book asks for: the book picks "Portal Set" or "Portal
// Recall" and the anchor, and the cast begins here only when the player could cast now.
#pragma once

#include <string>

namespace qv {

struct TEntity;

// Whether anchor k (1 to 6) holds a place: a map named and a tile on the map. An anchor
// read from a damaged character file with a tile off the map counts as not set.
bool Portal_Anchor_Set(const TEntity& player, int k);

// Begins the cast `name` ("Portal Set" or "Portal Recall") at level k (1 to 6): a fresh
// Casting_Spell of that name, Level k and Difficulty 3, and the casting action. Only in
// the player's stage, with the player ready and not paralysed (otherwise nothing at all);
// with less mana than the cast costs (6 x k), the mana refusal of the right click instead.
// True when the cast began.
bool Begin_Portal_Cast(const std::string& name, int k);

} // namespace qv
