// What the spell bodies that hurt or bind creatures share: the provoking rule, the refusal
// of a cast without a fitting target, and the walk over the creatures and objects of the
// map while the spell's own damage changes those lists.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace qv {

struct TEntity;
struct TTInfo;

// The refusal of a spell aimed at no creature.
inline constexpr const char* NO_CREATURE_TEXT = "This spell must be focused on a living creature.";
// The refusal of a spell aimed at no object.
inline constexpr const char* NO_OBJECT_TEXT = "This spell can only be cast on an inanimate object.";

// Logs the refusal in the warning style and plays its sound; false, the early return.
bool Refuse_Cast(const std::string& text, const std::string& sound);

// Harming a friendly being turns it against the player.
void Turn_Hostile(TEntity& target);
// Harming a being that is not wild is a crime, whether or not the harm lands.
void Note_Crime(const TEntity& target);
// Both, in that order.
void Provoke(TEntity& target);

// The creatures of the map as they are now. A death or a script set off by a victim may
// change Entity_List; the walk keeps to these and skips one that has left the list.
std::vector<std::shared_ptr<TEntity>> Creatures_Now();
bool Still_On_Map(const std::shared_ptr<TEntity>& creature);
// Whether the object record is still one of the map's: a break can take it away.
bool Still_On_Map(const std::shared_ptr<TTInfo>& record);

} // namespace qv
