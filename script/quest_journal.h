// The quest journal: the texts of the active quests in dark ink on the note sheet over the
// running game, a page of up to 22 lines at a time, turned by a click or a key.
#pragma once

#include "ui/message_log.h"

#include <string>
#include <vector>

namespace qv {

// 1 while the journal is open: the menu bar then draws its journal button pressed.
extern int GUI_Journal;

// Widths an entry's lines stay under, and the one its last word may reach.
inline constexpr int JOURNAL_LINE_WIDTH = 325;
inline constexpr int JOURNAL_LAST_WORD_WIDTH = 330;
// Rows of a page.
inline constexpr int JOURNAL_PAGE_ROWS = 22;

// The journal's lines from the quest table: each listed quest (state 1, with a text) in
// ascending number, its words wrapped, one empty line after each entry. The result has
// at least one line; its last index is the last line that holds text (0 when none).
std::vector<std::string> Journal_Lines(const TextMeasure& width);

// The journal's screen over lines already built: opens with its sound, shows the pages
// and closes with its sound after the last. Returns 0.
int Journal_Screen(std::vector<std::string> lines);

// Runs the journal until the player has turned past its last page. Returns 0.
int Quest_Journal();

// Closes the journal's mark (a new game, a load).
void Reset_Script_State();

} // namespace qv
