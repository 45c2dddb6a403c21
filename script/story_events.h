// The numbered story events that scripts reach through "cond_special" and the creature
// death routine starts itself: puzzles, a toll, keys, torches, spawns, story turns and the
// three endings. Each works on fixed cells, items, creatures and quest slots of the world's
// maps, whichever map is loaded.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace qv {

struct TEntity;

// Where the sixteen Spire Guards come in when the Chancellor falls, in the order they come.
inline constexpr std::array<int, 16> Guard_Spawn_Data = {10734, 11035, 11235, 11434, 11431, 11432, 11332, 11533,
                                                         11436, 11535, 11635, 11834, 12134, 12035, 11735, 11536};

// The events of the world's first half (1 to 5 and 7) and of its second (9 to 20); the
// endings (6, 8 and 11) are in ending_sequences.h. Each answers as Special_Condition does.
int Event_Two_Containers();
int Event_Road_Toll();
int Event_Four_Offerings();
int Event_Goblin_Keys();
int Event_Six_Sconces();
int Event_Crux_Of_Ages();
int Event_Spire_Guards();
int Event_Egg_Cradles();
int Event_Purest_Water();
int Event_Goblin_Curse();
int Event_Lighthouse_Lever();
int Event_Hive_Larvae();
int Event_Lighthouse_Intruder();
int Event_Ash_Island_Boat();
int Event_End_All_Creatures();

// A creature of the kind made on the tile and appended to the map's creatures with the
// script; none, with a line on standard output, when the creature sheet lacks the kind.
std::shared_ptr<TEntity> Spawn_Story_Creature(int kind, int tile, const std::string& script = "");
// Takes every creature for which `matches` holds off the map without a death, its cell
// free at once.
void Remove_Creatures(const std::function<bool(const TEntity&)>& matches);
// One frame of the game screen drawn and presented.
void Present_Game_Frame();

} // namespace qv
