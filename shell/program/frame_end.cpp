#include "shell/program/main_loop.h"

namespace qv {

// A stand-in until the end of the frame lands; the frame loop draws and presents itself.
void Frame_End() {}

} // namespace qv
