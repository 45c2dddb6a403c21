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

} // namespace qv
