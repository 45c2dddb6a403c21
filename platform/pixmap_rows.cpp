// The row reader of plain pictures, over libpng's full reader. libpng leaves an error by
// jumping back to the frame that set the jump: only trivially destructible locals live in
// the two frames that set one, and the reader's structures are freed by the caller's frame.
#include "platform/pixmap_rows.h"

#include "platform/stream.h"

#include <png.h>

#include <bit>
#include <csetjmp>
#include <cstring>
#include <memory>

namespace plat::detail {

// On success `out.data` points into whichever of `out.shared` and `out.own` was filled, so the
// bytes stay valid only while `out` keeps that member. A copy of a struct filled through `own`
// would still point into the first one's vector.
bool ReadPictureBytes(const std::string& url, PictureBytes& out) {
    StreamPtr s = ReadStream(url);
    if (!s) return false;
    if (const auto* memory = dynamic_cast<const MemoryStream*>(s.get())) {
        // The share taken here keeps the bytes alive once the stream is destroyed on return.
        out.shared = memory->Data();
        const auto at = static_cast<std::size_t>(s->Pos());
        // A position equal to the size passes and gives zero bytes, which the decoders refuse by
        // their length check.
        if (at > out.shared->size()) return false;
        out.data = out.shared->data() + at;
        out.size = out.shared->size() - at;
        return true;
    }
    out.own = ReadAll(*s);
    out.data = out.own.data();
    out.size = out.own.size();
    return true;
}

namespace {

struct Source {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t n) {
    auto* s = static_cast<Source*>(png_get_io_ptr(png));
    // `at` never passes `size`, so the subtraction cannot wrap, while `at + n` could overflow.
    // png_error does not return, so the copy below runs only when all n bytes are there.
    if (n > s->size - s->at) png_error(png, "the picture ends too soon");
    std::memcpy(out, s->data + s->at, n);
    s->at += n;
}

void OnError(png_structp png, png_const_charp) {
    // libpng's error handler must not return. The jump lands in ReadHeader or ReadRows, whichever
    // set it last.
    png_longjmp(png, 1);
}
void OnWarning(png_structp, png_const_charp) {}

class Reader {
public:
    Reader() {
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
        if (png) info = png_create_info_struct(png);
    }
    ~Reader() {
        if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    png_structp png = nullptr;
    png_infop info = nullptr;
};

struct Header {
    png_uint_32 width;
    png_uint_32 height;
    bool plain;
    bool has_alpha;
};

// Reads up to the first row and sets the reader to give BGRA bytes, 0xAARRGGBB words on a
// little-endian machine.
bool ReadHeader(Reader& r, Source& src, Header& h) {
    if (setjmp(png_jmpbuf(r.png))) return false;
    png_set_read_fn(r.png, &src, ReadFromMemory);
    png_read_info(r.png, r.info);
    int depth = 0, colour = 0, interlace = 0;
    png_get_IHDR(r.png, r.info, &h.width, &h.height, &depth, &colour, &interlace, nullptr, nullptr);
    const png_uint_32 changes_pixels = PNG_INFO_tRNS | PNG_INFO_gAMA | PNG_INFO_cHRM | PNG_INFO_iCCP | PNG_INFO_sRGB;
    h.plain = depth == 8 && (colour == PNG_COLOR_TYPE_RGB || colour == PNG_COLOR_TYPE_RGB_ALPHA) &&
              interlace == PNG_INTERLACE_NONE && png_get_valid(r.png, r.info, changes_pixels) == 0;
    h.has_alpha = colour == PNG_COLOR_TYPE_RGB_ALPHA;
    // Still true: the header was readable, and the caller turns the cleared `plain` into NotPlain
    // rather than Broken.
    if (!h.plain) return true;
    png_set_bgr(r.png);
    // Stored RGB bytes 11 22 33 (hex) come out as 33 22 11 FF, the word 0xFF112233.
    if (!h.has_alpha) png_set_filler(r.png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(r.png, r.info);
    // The row buffer holds exactly width * 4 bytes, so any other row length must not reach
    // png_read_row.
    h.plain = png_get_rowbytes(r.png, r.info) == static_cast<std::size_t>(h.width) * 4;
    return true;
}

// Every row, then the chunks after them to the end, as the whole-picture reader checks them.
bool ReadRows(Reader& r, const Header& h, std::uint32_t* row, RowSink& sink) {
    // Set anew because ReadHeader has returned, and jumping into a finished frame is undefined.
    if (setjmp(png_jmpbuf(r.png))) return false;
    for (png_uint_32 y = 0; y < h.height; ++y) {
        png_read_row(r.png, reinterpret_cast<png_bytep>(row), nullptr);
        if constexpr (std::endian::native != std::endian::little) {
            for (png_uint_32 x = 0; x < h.width; ++x) {
                std::uint8_t p[4];
                std::memcpy(p, &row[x], 4);
                row[x] = (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
            }
        }
        // The next pass overwrites the same buffer, so a sink must copy what it keeps before Row
        // returns.
        sink.Row(static_cast<int>(y), row);
    }
    // Damage found here still gives Broken after every row was delivered, so a sink's contents
    // count only once the result is Done.
    png_read_end(r.png, nullptr);
    return true;
}

} // namespace

// NotPlain is returned only before `sink.Begin`, so the caller can turn to DecodePNG with the sink
// untouched.
RowsResult DecodePlainPNGRows(const std::uint8_t* data, std::size_t size, RowSink& sink) {
    if (!data || size < 8 || png_sig_cmp(data, 0, 8) != 0) return RowsResult::Broken;
    Reader r;
    if (!r.png || !r.info) return RowsResult::NotPlain;
    Source src{data, size, 0};
    Header h{};
    if (!ReadHeader(r, src, h)) return RowsResult::Broken;
    if (!h.plain) return RowsResult::NotPlain;
    // The side limit alone is not enough: 16384 x 4096 is exactly the 2^26 pixels allowed, but
    // 16384 x 16384 is four times that.
    if (h.width == 0 || h.height == 0 || h.width > kMaxPictureSide || h.height > kMaxPictureSide ||
        static_cast<std::uint64_t>(h.width) * h.height > kMaxPicturePixels)
        return RowsResult::Broken;
    if (!sink.Begin(static_cast<int>(h.width), static_cast<int>(h.height), h.has_alpha)) return RowsResult::Refused;
    // Owned by this frame, not by ReadRows, so an error jump there cannot skip its release.
    auto row = std::make_unique_for_overwrite<std::uint32_t[]>(h.width);
    if (!ReadRows(r, h, row.get(), sink)) return RowsResult::Broken;
    return RowsResult::Done;
}

} // namespace plat::detail
