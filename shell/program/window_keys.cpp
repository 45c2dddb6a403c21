#include "shell/program/main_loop.h"

namespace qv {

// A stand-in until the character window keys land.
void Character_Window_Keys() {}

} // namespace qv
