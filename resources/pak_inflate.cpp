#include "resources/pak_inflate.h"

#include "platform/prefault.h"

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

InflateResult InflateBlock(const std::uint8_t* src, std::size_t src_len, std::vector<std::uint8_t>& out,
                           std::size_t keep, std::size_t extra) {
    // One inflater a thread, reset for each block: its state and window are made once.
    thread_local InflateStream in;
    z_stream& zs = in.zs;
    if (inflateReset(&zs) != Z_OK) throw std::bad_alloc();
    // zlib writes into this piece, which stays in the cache, and what it wrote is appended
    // to `out`: the entry's own memory is written once, and never zero-filled first.
    std::array<std::uint8_t, 32768> piece;
    out.reserve(out.size() + keep);
    plat::PrefaultForWriting(out.data() + out.size(), keep);
    // zlib wants a non-null pointer even for an empty input.
    static const std::uint8_t kNone = 0;
    zs.next_in = const_cast<Bytef*>(src_len ? src : &kNone);
    std::size_t in_left = src_len;
    std::size_t kept = 0;      // bytes appended to out
    std::size_t discarded = 0; // bytes produced past `keep`

    InflateResult result;
    for (;;) {
        if (zs.avail_in == 0 && in_left > 0) {
            const std::size_t step = std::min(in_left, kMaxPiece);
            zs.avail_in = static_cast<uInt>(step);
            in_left -= step;
        }
        // Still called with no room at all: the checksum at the end needs no output.
        const std::size_t room = std::min(kept < keep ? keep - kept : extra - discarded, piece.size());
        zs.next_out = piece.data();
        zs.avail_out = static_cast<uInt>(room);
        const int rc = inflate(&zs, Z_NO_FLUSH);
        const std::size_t wrote = room - zs.avail_out;
        if (kept < keep) {
            out.insert(out.end(), piece.data(), piece.data() + wrote);
            kept += wrote;
        } else {
            discarded += wrote;
        }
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
