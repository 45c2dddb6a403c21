// The modal message box over the drawn game screen.
#pragma once

#include <string>

namespace qv {

// Shows the text with two buttons and waits: 1 or 2 for the button chosen, 0 for Esc.
// "^", "&" and "*" colour a word, "|" breaks the line.
int MSGBox(const std::string& text, const std::string& button1, const std::string& button2);

} // namespace qv
