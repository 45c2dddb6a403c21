#include "resources/pak_inflate.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <climits>
#include <new>

namespace qv {

namespace {

// zlib counts in uInt; larger spans are fed in pieces.
constexpr std::size_t kMaxPiece = UINT_MAX;

class InflateStream {
public:
    InflateStream() {
        if (inflateInit(&zs) != Z_OK) throw std::bad_alloc();
    }
    ~InflateStream() { inflateEnd(&zs); }
    InflateStream(const InflateStream&) = delete;
    InflateStream& operator=(const InflateStream&) = delete;
    z_stream zs{};
};

} // namespace

InflateResult InflateBlock(const std::uint8_t* src, std::size_t src_len, std::uint8_t* dst, std::size_t dst_len,
                           std::size_t extra) {
    InflateStream in;
    z_stream& zs = in.zs;
    std::array<std::uint8_t, 16384> scratch{};
    // zlib wants a non-null pointer even for an empty input.
    static const std::uint8_t kNone = 0;
    zs.next_in = const_cast<Bytef*>(src_len ? src : &kNone);
    std::size_t in_left = src_len;
    std::size_t kept = 0;      // bytes written into dst
    std::size_t discarded = 0; // bytes written past dst into the scratch

    InflateResult result;
    for (;;) {
        if (zs.avail_in == 0 && in_left > 0) {
            const std::size_t piece = std::min(in_left, kMaxPiece);
            zs.avail_in = static_cast<uInt>(piece);
            in_left -= piece;
        }
        std::size_t room;
        if (kept < dst_len) {
            room = std::min(dst_len - kept, kMaxPiece);
            zs.next_out = dst + kept;
        } else {
            // Still called with no room at all: the checksum at the end needs no output.
            room = std::min(extra - discarded, scratch.size());
            zs.next_out = scratch.data();
        }
        zs.avail_out = static_cast<uInt>(room);
        const int rc = inflate(&zs, Z_NO_FLUSH);
        const std::size_t wrote = room - zs.avail_out;
        if (kept < dst_len)
            kept += wrote;
        else
            discarded += wrote;
        result.produced = kept + discarded;

        if (rc == Z_STREAM_END) {
            result.status = InflateStatus::Ok;
            return result;
        }
        if (rc == Z_MEM_ERROR) throw std::bad_alloc();
        if (rc == Z_OK) continue;
        if (rc == Z_BUF_ERROR) {
            // No progress: either the input is used up or the output room is.
            if (zs.avail_in == 0 && in_left == 0)
                result.status = InflateStatus::Corrupt;
            else
                result.status = InflateStatus::Overflow;
            return result;
        }
        result.status = InflateStatus::Corrupt; // Z_DATA_ERROR, Z_NEED_DICT, Z_STREAM_ERROR
        return result;
    }
}

} // namespace qv
