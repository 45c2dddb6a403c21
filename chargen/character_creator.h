// The character editor: makes the new character of a new game (mode 1) or spends the
// points of a level-up (mode 2) in a frame loop of its own.
#pragma once

namespace qv {

enum : int {
    CHARED_NEW_CHARACTER = 1,
    CHARED_LEVEL_UP = 2,
};

// Runs the editor until the character is accepted or abandoned. A new character accepted
// sets Sys.Game_Prepared to 1; abandoned, it stays 0. Always 0.
int Character_Creator(int mode);

} // namespace qv
