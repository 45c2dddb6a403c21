// The reachability check of the whole world in one call: read the world, run the
// fixpoint, make the claims and hold them against the expected gaps.
#pragma once

#include "tools/reach/gaps.h"

#include <string>
#include <vector>

namespace qv::reach {

struct CheckResult {
    std::vector<std::string> failures; // "FILE:LINE: reason", the check fails on any
    std::vector<Finding> findings;     // every claim that fails today, listed or not
};

// Checks `world` against the rules and the expected gaps.
CheckResult Check(const World& world, const Rules& rules, const std::vector<Gap>& gaps);

// The same with the rules and gaps of the check's folder `rules_folder`, named in messages
// as `shown` (its path relative to the project).
CheckResult Check(const World& world, const std::string& rules_folder, const std::string& shown);

} // namespace qv::reach
