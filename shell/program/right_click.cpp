#include "shell/program/main_loop.h"

namespace qv {

// A stand-in until the right button's rules land.
void Right_Press() {}

} // namespace qv
