// Inflating one zlib block of an archive, with the outcome zlib's uncompress would give
// for an output buffer of a known size, but without making that whole buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qv {

enum class InflateStatus {
    Ok,       // the stream ended within the room allowed
    Corrupt,  // not a zlib stream, a bad checksum, or the bytes end before the stream does
    Overflow, // the stream inflates to more than the room allowed
    Trailing, // the stream ends before the block's bytes do
};

struct InflateResult {
    InflateStatus status = InflateStatus::Corrupt;
    std::size_t produced = 0; // bytes the stream gave, at most keep + extra
};

// Inflates src, appending to `out` what the stream gives up to `keep` bytes (room for
// them is reserved first; nothing is written that zlib did not write), then lets up to
// `extra` further bytes be produced and thrown away: an entry keeps only its real size of
// a buffer half as large again, and what runs past that buffer is an error. Throws
// std::bad_alloc when memory runs out.
InflateResult InflateBlock(const std::uint8_t* src, std::size_t src_len, std::vector<std::uint8_t>& out,
                           std::size_t keep, std::size_t extra);

// The buffer the format sizes for a block of this real size: real + real / 2 + 12.
constexpr std::int64_t InflateRoom(std::int64_t real) {
    return real + real / 2 + 12;
}

// Deflate writes at least one bit per 258 bytes of a run, so a block of `compressed`
// bytes cannot stand for more than about 1032 times as many. A real size above that can
// only come from a broken or hostile archive and is refused before anything is made.
constexpr std::int64_t MaxRealSize(std::int64_t compressed) {
    return compressed * 1032 + 64;
}

} // namespace qv
