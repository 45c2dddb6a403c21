// The expected gaps: the claims that fail today because the maps that will make them hold
// are still to be written. The list lives beside the check, grouped by the map whose coming
// closes each gap; it can only shrink: a failure it does not list fails the check, and so
// does a listed gap that no longer fails.
//
//   # a comment
//   [14] Bordertown and the Salted Coast
//   quest 45 never becomes 1
#pragma once

#include "tools/reach/claims.h"

#include <string>
#include <vector>

namespace qv::reach {

struct Gap {
    std::string key;
    std::string closed_by; // the map of its group
    Place where;
};

// The gaps of a list's text; a line outside any group is an error.
std::vector<Gap> Read_Gaps(const std::string& text, const std::string& file, std::vector<std::string>& errors);

// What fails the check, each "FILE:LINE: reason": every finding not listed, and every
// listed gap that is closed.
std::vector<std::string> Compare_Gaps(const std::vector<Finding>& findings, const std::vector<Gap>& gaps);

// The findings as a gap list, grouped by the map each names first (for writing the list).
std::string Gap_List(const std::vector<Finding>& findings, const std::vector<Gap>& known);

} // namespace qv::reach
