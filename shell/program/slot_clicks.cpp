#include "shell/program/main_loop.h"

namespace qv {

// Stand-ins until the slot clicks land.
void Slot_Left_Press(int) {}
void Slot_Middle_Press(int) {}
void Split_Stack(int) {}

} // namespace qv
