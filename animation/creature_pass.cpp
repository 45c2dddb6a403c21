#include "animation/creature_pass.h"

namespace qv {

// Stand-in until the creatures' actions are played out: they hold still.
void Creature_Pass() {}

} // namespace qv
