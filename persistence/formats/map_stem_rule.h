// What may name a map: the stem becomes part of the paths of its files.
#pragma once

#include <string>

namespace qv {

// A map stem is letters, digits, "_" and "-" only, and not empty.
bool ValidMapStem(const std::string& name);

} // namespace qv
