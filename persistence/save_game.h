// Saving the running game into one of the ten slots: the save dialog, the quick save and
// the save itself.
#pragma once

#include <string>

namespace qv {

// quick 0 opens the save dialog; any other value saves into slot 1 as "QuickSave".
// Always 0; the outcome is told in the message log.
int Save_Game(int quick);

// The save into slot n (1 to 10) under the name: the play time is counted, the game files
// and the current map are written into the cache and the cache is put into the slot
// whole. True when the slot holds the new save; on false the slot keeps the old one.
bool Save_Into_Slot(int n, const std::string& name);

} // namespace qv
