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

std::uint32_t Le16(const std::uint8_t* p) {
    return p[0] | static_cast<std::uint32_t>(p[1]) << 8;
}

// A stream made of stored blocks only (what the archive writer makes of a picture that
// deflate cannot shrink) holds its bytes as they are. They are copied straight from the
// source into `out` and checked against the stream's checksum, as zlib would check them:
// one copy, where inflating through the piece below copies each byte three times (zlib's
// own copy, its window, and the append). True when done; false, with `out` as it was,
// for any other stream, and for anything unusual in this one (a bad header, a block
// running past the source, more bytes than are kept, a wrong checksum): zlib then reads
// it and gives its usual outcome.
bool CopyStoredStream(const std::uint8_t* src, std::size_t src_len, std::vector<std::uint8_t>& out, std::size_t keep,
                      InflateResult& result) {
    // The zlib header: deflate, a window zlib accepts, no preset dictionary, its check.
    if (src_len < 2) return false;
    const unsigned cmf = src[0], flg = src[1];
    if ((cmf & 0x0Fu) != 8 || (cmf >> 4) > 7 || (flg & 0x20u) != 0 || (cmf * 256 + flg) % 31 != 0) return false;
    // Every block stored and whole within the source, then the checksum.
    std::size_t pos = 2, total = 0;
    for (bool last = false; !last;) {
        if (src_len - pos < 5) return false;
        const unsigned head = src[pos];
        if (((head >> 1) & 3u) != 0) return false; // not a stored block
        last = (head & 1u) != 0;
        const std::uint32_t len = Le16(src + pos + 1);
        if ((len ^ 0xFFFFu) != Le16(src + pos + 3)) return false;
        pos += 5;
        if (src_len - pos < len) return false;
        pos += len;
        total += len;
    }
    // Exactly the checksum follows: bytes after it are left to zlib, which refuses them.
    if (src_len - pos != 4 || total > keep) return false;
    const std::uint32_t want = static_cast<std::uint32_t>(src[pos]) << 24 |
                               static_cast<std::uint32_t>(src[pos + 1]) << 16 |
                               static_cast<std::uint32_t>(src[pos + 2]) << 8 | src[pos + 3];
    const std::size_t start = out.size();
    out.reserve(start + total);
    plat::PrefaultForWriting(out.data() + start, total);
    uLong sum = adler32(0, nullptr, 0);
    pos = 2;
    for (bool last = false; !last;) {
        last = (src[pos] & 1u) != 0;
        const std::uint32_t len = Le16(src + pos + 1);
        pos += 5;
        out.insert(out.end(), src + pos, src + pos + len);
        sum = adler32_z(sum, src + pos, len);
        pos += len;
    }
    if (sum != want) {
        out.resize(start);
        return false;
    }
    result.status = InflateStatus::Ok;
    result.produced = total;
    return true;
}

} // namespace

InflateResult InflateBlock(const std::uint8_t* src, std::size_t src_len, std::vector<std::uint8_t>& out,
                           std::size_t keep, std::size_t extra) {
    InflateResult stored;
    if (CopyStoredStream(src, src_len, out, keep, stored)) return stored;
    // One inflater a thread, reset for each block: its state and window are made once.
    thread_local InflateStream in;
    z_stream& zs = in.zs;
    if (inflateReset(&zs) != Z_OK) throw std::bad_alloc();
    // inflateReset leaves the input and output fields as the last block left them: input
    // that block did not use would otherwise be read from this block's smaller buffer.
    zs.next_in = nullptr;
    zs.avail_in = 0;
    zs.next_out = nullptr;
    zs.avail_out = 0;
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
            // Bytes after the stream's end are no part of it: the block's size and its
            // stream disagree, so the block is broken.
            result.status = zs.avail_in == 0 && in_left == 0 ? InflateStatus::Ok : InflateStatus::Trailing;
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
