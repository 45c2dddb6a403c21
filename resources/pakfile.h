// The pak archive: one archive file read wholly into memory, every entry inflated.
//
// Layout (all integers 32-bit little-endian): magic "!PAK", version (1, or 0x00010001 for
// version 1.1). Version 1: a count, then per entry a 52-byte name, kind, compressed and
// real size and the zlib block. Version 1.1: count, compressed and real size of a zlib
// table of 272-byte records (TTableItem), then the entries' zlib blocks in table order.
#pragma once

#include "platform/stream.h"
#include "resources/pak_error.h"
#include "resources/pakconsts.h"
#include "resources/pakitem.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qv {

// One record of a version-1.1 table.
struct TTableItem {
    static constexpr int NAME_SIZE = 256;
    static constexpr int ITEM_SIZE = 272;

    std::int32_t Size = 0;   // compressed size of the entry's block
    std::int32_t Offset = 0; // written by the archive writer; the blocks are read in table order instead
    std::int32_t RealSize = 0;
    std::int32_t VarType = 0;
    std::string Name;

    // Reads one 272-byte record; the name is trimmed. Always 0.
    int ReadFromStream(plat::LEStream& stream);
};

class TPakFile {
public:
    // The entries in archive order (two of one name both stay).
    std::vector<TPakItemPtr> Items;

    // Reads the archive at a URL (a path or "proto::path"); null when it cannot be opened.
    // A broken archive throws TPakError, or plat::StreamReadError when it ends too soon.
    static std::unique_ptr<TPakFile> Create(const std::string& url);

    // Reads one archive from the stream's position into Items, strictly forward. `source`
    // names the archive in error texts. On an error Items is left as it was. Always 0.
    int ReadFromStream(plat::LEStream& stream, const std::string& source = "");
};

// Removes every leading and trailing character of code 0 to 32 from a name field.
std::string TrimPakName(const std::string& field);

} // namespace qv
