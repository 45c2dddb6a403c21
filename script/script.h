// Event scripts: the one-line command scripts that items, objects, creatures, books and
// dialogue run to change the world; and the quests and numbered story events.
#pragma once

#include <string>

namespace qv {

// Runs a script in the context of a map tile and an item slot (0 none); allowNarrative 0
// forbids the "narrative" command. An empty script falls back to the first object record
// of the tile, then to the item of the slot. Always returns 0.
int Parse_Script(const std::string& script, int tile, int slot, int allowNarrative);

// Runs nested deeper than this are refused with a log line: a script that sets itself off
// again ends there instead of running out of stack.
inline constexpr int SCRIPT_DEPTH_LIMIT = 24;

// Quest states.
inline constexpr int QUEST_REMOVED = -1;
inline constexpr int QUEST_NONE = 0;
inline constexpr int QUEST_ACTIVE = 1;
inline constexpr int QUEST_DONE = 9;
// Entries of the quest table, 0 to QUEST_LAST.
inline constexpr int QUEST_LAST = 100;

// Gives quest n when it was not given yet. A number outside the table does nothing.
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
