// The kinds of file a saved slot and the working cache hold, told by their names, with the
// largest file of each kind.
#pragma once

#include <cstdint>
#include <string>

namespace qv {

inline constexpr const char* CHARACTER_FILE = "char";

enum class SlotFileKind { Game_State, Character, Map, Creatures, Automap, Merchant, Manifest, Other };

// The kind of the file by its name; for a map's files and a merchant's the stem (the map's
// stem, the merchant's key) goes into stem.
SlotFileKind Slot_File_Kind(const std::string& name, std::string* stem = nullptr);
// The largest file of the kind the name tells.
std::int64_t Slot_File_Limit(const std::string& name);

} // namespace qv
