// Constants of the resource archive: the kind codes stored with every entry.
#pragma once

#include <cstdint>

namespace qv {

// What an entry holds. The archive keeps whatever its writer chose; no loader looks at it.
enum : std::int32_t {
    VARTYPE_BINARY = 0,
    VARTYPE_TEXT = 1,
    VARTYPE_IMAGE = 2,
    VARTYPE_FONT = 3,
    VARTYPE_SOUND = 4,
};

// "!PAK" in file order, read as a little-endian integer.
constexpr std::int32_t PAK_MAGIC = 0x4B415021;
// The two versions the reader accepts: major in the low 16 bits, minor in the high ones.
constexpr std::int32_t PAK_VERSION_1 = 1;
constexpr std::int32_t PAK_VERSION_1_1 = 0x00010001;
// The fixed-width name field of a version-1 entry head.
constexpr int PAK_V1_NAME_SIZE = 52;
// A version-1 entry head: name, kind, compressed size, real size.
constexpr int PAK_V1_HEAD_SIZE = 64;

} // namespace qv
