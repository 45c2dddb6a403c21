#include "turns/death_sequence.h"

#include "creatures/entity.h"

namespace qv {

// A stand-in until the death screen lands: the dead player is revived to one hit point,
// so that a caller looping on the death check goes on.
int Death_Sequence() {
    if (Player && Player->Current_HP < 1) Player->Current_HP = 1;
    return 0;
}

} // namespace qv
