// The kind code of a plain file, by its extension.
#pragma once

#include <cstdint>
#include <string>

namespace qv {

// The extension is what follows the last "." when no "/" comes after it; it is compared
// without regard to letter case. Unknown and missing extensions give VARTYPE_BINARY.
std::int32_t GetVarType(const std::string& name);

} // namespace qv
