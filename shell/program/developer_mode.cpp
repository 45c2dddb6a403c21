#include "shell/program/main_loop.h"

namespace qv {

// Stand-ins until the developer mode lands.
void Developer_Step() {}
void Developer_Overlay() {}

} // namespace qv
