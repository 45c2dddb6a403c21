// Builds the bytes of a pak archive from named entries.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace qv::pakwriter {

enum class PakVersion { V1, V1_1 };

struct PakEntry {
    std::string name;
    std::vector<std::uint8_t> data;
    // The kind code to store; below 0 takes GetVarType(name).
    std::int32_t var_type = -1;
};

// A name or size the format cannot hold.
class PakWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The archive, entries in the order given, each block a zlib stream (see PackBlock). Throws
// PakWriteError for a name that does not fit its field or would not read back the same
// (leading or trailing characters of code 0 to 32), or data too large for the format.
std::vector<std::uint8_t> BuildPak(const std::vector<PakEntry>& entries, PakVersion version = PakVersion::V1_1);

// A zlib stream of the bytes, as zlib's compress writes it, or at a chosen level (0 stores
// the bytes as they are, inside the stream's frame).
std::vector<std::uint8_t> ZlibCompress(const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> ZlibCompress(const std::vector<std::uint8_t>& bytes, int level);

// The block an entry is packed as. Deflated, unless deflate saves less than a tenth of the
// bytes: then stored at level 0. Pictures are deflated already inside their own format;
// deflating them again gains a few percent of the file and makes every start-up inflate
// them, where a stored block is only copied. Either way the reader sees a zlib stream.
std::vector<std::uint8_t> PackBlock(const std::vector<std::uint8_t>& bytes);

} // namespace qv::pakwriter
