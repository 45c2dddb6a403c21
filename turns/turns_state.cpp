/*
 * Hands the turns' share of a game reset to camping.
 */
#include "turns/turns_state.h"

#include "turns/camping.h"

namespace qv {

void Reset_Turns_State() {
    Reset_Camping_State();
}

} // namespace qv
