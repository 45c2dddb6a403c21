#include "animation/effects.h"

namespace qv {

// Stand-in until the equipment layers are worked out from the worn items: nothing is worn.
int Overlay_Update() {
    return 0;
}

} // namespace qv
