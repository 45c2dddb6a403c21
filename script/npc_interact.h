// The conversation with a person, as a script opens it. The dialogue subsystem replaces
// this with its conversation screen; until then every person answers as one without a
// dialogue tree, after the same refusals.
#pragma once

#include <memory>

namespace qv {

struct TEntity;

// A stunned, dead, busy or charmed person refuses with one log line; any other answers
// with the line of a person who has nothing to say. Always 0.
int NPC_INTERACT(const std::shared_ptr<TEntity>& entity);

} // namespace qv
