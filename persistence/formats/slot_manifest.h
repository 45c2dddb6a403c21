// The manifest of a saved slot: a small text file that names every other file of the slot
// with its size and its CRC-32, so that a load can tell a file the game wrote from one
// that was damaged, cut, replaced or added since. The game's own files are unchanged by it.
//
// Its text: the line "quarneth slot manifest 1", then one line a file, in the order of
// their names: the name, a blank, the size in decimal, a blank and the CRC-32 as eight
// lower-case hexadecimal digits. Every line ends in LF.
#pragma once

#include "platform/stream.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qv {

inline constexpr const char* MANIFEST_FILE = "manifest";
// A slot of many maps and every merchant stays far below it.
inline constexpr std::int64_t MANIFEST_FILE_MAX = 64 * 1024;

struct ManifestEntry {
    std::string Name;
    std::int64_t Size = 0;
    std::uint32_t Crc = 0;
    bool operator==(const ManifestEntry&) const = default;
};

struct SlotManifest {
    std::vector<ManifestEntry> Files; // in the order of their names, each name once

    const ManifestEntry* Find(const std::string& name) const;
    // Adds the entry, or replaces the entry of its name, keeping the order.
    void Put(ManifestEntry entry);
};

// zlib's CRC-32 of the bytes.
std::uint32_t File_Crc(const plat::Bytes& bytes);
// The entry of a file by its name and bytes.
ManifestEntry Manifest_Entry(const std::string& name, const plat::Bytes& bytes);

// Whether a name can stand in a manifest: 1 to 64 letters, digits, '_', '-' and '.', not
// "." or ".." and not the manifest's own.
bool Manifest_Name(const std::string& name);

plat::Bytes Manifest_Bytes(const SlotManifest& manifest);
// The manifest read back; nothing when its text is anything but what Manifest_Bytes writes.
std::optional<SlotManifest> Read_Manifest(const plat::Bytes& bytes);

} // namespace qv
