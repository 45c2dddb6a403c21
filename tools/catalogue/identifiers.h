// The identifiers of the content catalogue. A picture's identifier comes from its file name by
// one fixed rule: "PIC_", then the name without ".png" in upper case, every character other
// than a letter or a digit written as '_' ("iso_tileset_base.png" gives PIC_ISO_TILESET_BASE,
// "Torch_Flame3.png" PIC_TORCH_FLAME3). The names that the catalogue files give their numbers
// (name=, group=) are written as they stand, so they must already be identifiers of that form.
#pragma once

#include <string>
#include <string_view>

namespace qv::catalogue {

// The prefix of every picture's identifier, which no name= or group= may take.
inline constexpr std::string_view kPicturePrefix = "PIC_";

// "PIC_" + the upper-cased file name without its ".png", other characters as '_'.
std::string PictureIdentifier(std::string_view file);

// Why `name` cannot be a name of the catalogue, or "" when it can: an upper-case letter, then
// upper-case letters, digits and single '_' between them, and not the picture prefix.
std::string NameFault(std::string_view name);

// The number a file name ends in before ".png" ("MO12.png" gives 12); -1 when it ends in none.
int TrailingNumber(std::string_view file);

} // namespace qv::catalogue
