#include "shell/program/main_loop.h"

namespace qv {

// A stand-in until the map view's keys land.
void Map_View_Keys(bool) {}

} // namespace qv
