// A load that must be refused: one message box naming the slot and what is wrong, and the
// running game, its cache and the log as they were before.
#pragma once

#include <string>

namespace qvtest {

// Loads slot n, expecting the refusal; the box must hold "The saved game in slot n cannot
// be loaded. " followed by why. Gives the box's text, its drawn lines joined by one blank.
std::string Expect_Refused(int n, const std::string& what, const std::string& why = "");

} // namespace qvtest
