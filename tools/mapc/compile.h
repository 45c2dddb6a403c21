// One authored map into the bytes of its shipped map and creature files, and their writing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/common/records.h"
#include "tools/mapc/map_check.h"
#include "tools/mapc/references.h"

namespace qv::mapc {

struct MapBytes {
    std::string stem;
    std::vector<std::uint8_t> map; // data/<stem>.map
    std::vector<std::uint8_t> ent; // data/<stem>.ent
};

// The shipped files' bytes of a checked map.
MapBytes Encode(const std::string& stem, const CompiledMap& map);

// Reads, checks and encodes the map at `tmx_path`; false with every fault in `errors`.
bool CompileMap(const std::string& tmx_path, const References& refs, MapBytes& out, tools::Errors& errors);

// Writes both files into `folder` (made when missing), each beside its place first and then
// renamed over it, so that a failed write leaves no half-written file; false on failure.
bool WriteMapFiles(const std::string& folder, const MapBytes& bytes, tools::Errors& errors);

} // namespace qv::mapc
