#include "shell/program/main_loop.h"

namespace qv {

int HL_Slot = 0;

} // namespace qv
