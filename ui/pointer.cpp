#include "ui/pointer.h"

#include "platform/input.h"

namespace qv {

TPointer Pointer;

void TPointer::ClearMouse() {
    plat::input::FlushMouse();
    M1 = 0;
    M2 = 0;
    M3 = 0;
}

} // namespace qv
