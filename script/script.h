// Event scripts: the one-line command scripts that items, objects, creatures, books and
// dialogue run to change the world; and the quests and numbered story events.
#pragma once

#include <string>

namespace qv {

// Runs a script in the context of a map tile and an item slot (0 none); allowNarrative 0
// forbids the "narrative" command.
int Parse_Script(const std::string& script, int tile, int slot, int allowNarrative);

// Gives quest n (1 to 100) when it was not given yet.
int TriggerQuest(int n);
// Closes quest n with its award; half the award for a quest never given.
int FinishQuest(int n);
// A numbered story event.
int Special_Condition(int n);

// The story events that the creature death routine starts itself.
inline constexpr int EVENT_RAMPAGE_ENDING = 11;    // the rampage ending; never returns
inline constexpr int EVENT_END_ALL_CREATURES = 20; // every creature of the map dies

// The quest slot that counts the Spire Guards killed; at STORY_DESTROYER the last of the
// sixteen has fallen and the player is the Destroyer.
inline constexpr int STORY_COUNTER = 60;
inline constexpr int STORY_DESTROYER = 16;

} // namespace qv
