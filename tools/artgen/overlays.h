// The sheets of the equipment drawn over the player's body: one style, its garb key naming the
// piece of equipment.
#pragma once

#include <vector>

#include "tools/artgen/styles.h"

namespace qv::art {

void AddOverlayStyles(std::vector<Style>& out);

} // namespace qv::art
