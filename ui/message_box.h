// The modal message box over the drawn game screen: a marked-up text and one or two
// buttons, and the game waits until the player chooses.
#pragma once

#include <string>

namespace qv {

// Shows the text ("^", "&" and "*" colour a word, "|" breaks the line) with the buttons
// button1 and button2, or button1 alone when button2 is exactly "XXX", and waits.
// Returns 1 for the first (or single) button, 2 for the second, 0 for Esc. A button is
// chosen by releasing the left button over it, or by typing the lower-case first letter
// of its caption (no letters when both captions begin with the same one); Return chooses
// a single button.
int MSGBox(const std::string& text, const std::string& button1, const std::string& button2);

} // namespace qv
