#include "turns/entity_turn.h"

#include "turns/turn_stages.h"

namespace qv {

// A stand-in until the creatures decide: the stage is closed at once, so turns go round.
int Entity_Turn() {
    Advance_Stage();
    return 0;
}

} // namespace qv
