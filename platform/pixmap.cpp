// Pixmaps and their PNG form. Decoding goes through libpng's simplified reader over the
// bytes in memory (it copes with every colour type, bit depth and interlace and keeps its
// error jumps to itself); encoding uses the full writer so the zlib level can be chosen.
#include "platform/pixmap.h"

#include "platform/pixmap_rows.h"
#include "platform/prefault.h"
#include "platform/stream.h"

#include <png.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <csetjmp>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace plat {

namespace {

constexpr png_uint_32 kMaxSide = detail::kMaxPictureSide;
constexpr std::uint64_t kMaxPixels = detail::kMaxPicturePixels;

bool SizeOk(const Pixmap& pm) {
    return pm.width > 0 && pm.height > 0 &&
           pm.pixels.size() == static_cast<std::size_t>(pm.width) * static_cast<std::size_t>(pm.height);
}

// The state the writer's callbacks share. Kept free of anything with a destructor, because
// libpng leaves an error by jumping across the frames in between.
struct WriteTarget {
    std::vector<std::uint8_t>* out;
    bool failed;
};

void WriteBytes(png_structp png, png_bytep data, png_size_t len) {
    auto* t = static_cast<WriteTarget*>(png_get_io_ptr(png));
    try {
        t->out->insert(t->out->end(), data, data + len);
    } catch (...) {
        t->failed = true;
    }
    if (t->failed) png_error(png, "out of memory");
}

void FlushNothing(png_structp) {}

void OnError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}
void OnWarning(png_structp, png_const_charp) {}

// Encodes rows prepared by the caller. Only trivially destructible locals live in this
// frame, so the error jump skips nothing that needs cleaning up.
bool EncodeRows(const Pixmap& pm, const std::vector<png_bytep>& rows, int level, WriteTarget& target) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &target, WriteBytes, FlushNothing);
    png_set_compression_level(png, level);
    png_set_IHDR(png, info, static_cast<png_uint_32>(pm.width), static_cast<png_uint_32>(pm.height), 8,
                 pm.has_alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, const_cast<png_bytepp>(rows.data()));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return !target.failed;
}

} // namespace

void detail::PrefaultPixels(void* p, std::size_t bytes) {
    PrefaultForWriting(p, bytes);
}

PixmapPtr CreatePixmap(int w, int h) {
    if (w < 1 || h < 1) return nullptr;
    if (static_cast<std::uint64_t>(w) * static_cast<std::uint64_t>(h) > kMaxPixels) return nullptr;
    auto pm = std::make_shared<Pixmap>();
    pm->width = w;
    pm->height = h;
    pm->has_alpha = true;
    pm->pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0u);
    return pm;
}

PixmapPtr DecodePNG(const std::uint8_t* data, std::size_t size) {
    if (!data || size < 8 || png_sig_cmp(data, 0, 8) != 0) return nullptr;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        png_image_free(&image);
        return nullptr;
    }
    if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide ||
        static_cast<std::uint64_t>(image.width) * image.height > kMaxPixels) {
        png_image_free(&image);
        return nullptr;
    }
    const bool has_alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_BGRA;
    // 16-bit pictures are sRGB like the 8-bit ones (the reader would otherwise take them as
    // linear and brighten them on the way down to 8 bits).
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    auto pm = std::make_shared<Pixmap>();
    pm->width = static_cast<int>(image.width);
    pm->height = static_cast<int>(image.height);
    pm->has_alpha = has_alpha;
    // Decoded straight into the pixels, which are not cleared first: libpng writes each.
    pm->pixels.resize(static_cast<std::size_t>(pm->width) * pm->height);
    static_assert(sizeof(std::uint32_t) == 4);
    if (PNG_IMAGE_SIZE(image) != pm->pixels.size() * 4 ||
        !png_image_finish_read(&image, nullptr, pm->pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return nullptr;
    }
    // BGRA bytes in memory are 0xAARRGGBB words on a little-endian machine; elsewhere each
    // word is put together from its bytes.
    if constexpr (std::endian::native != std::endian::little) {
        for (auto& px : pm->pixels) {
            std::uint8_t p[4];
            std::memcpy(p, &px, 4);
            px = (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
        }
    }
    if (!has_alpha)
        for (auto& px : pm->pixels) px |= 0xFF000000u;
    return pm;
}

PixmapPtr LoadPixmap(const std::string& url) {
    // An archive entry is decoded where its bytes lie, not from a copy.
    detail::PictureBytes bytes;
    if (!detail::ReadPictureBytes(url, bytes)) return nullptr;
    return DecodePNG(bytes.data, bytes.size);
}

std::vector<std::uint8_t> EncodePNG(const Pixmap& pm, int level) {
    if (!SizeOk(pm)) return {};
    const int channels = pm.has_alpha ? 4 : 3;
    const std::size_t stride = static_cast<std::size_t>(pm.width) * channels;
    std::vector<std::uint8_t> raw(stride * pm.height);
    std::vector<png_bytep> rows(pm.height);
    for (int y = 0; y < pm.height; ++y) {
        std::uint8_t* row = &raw[stride * y];
        rows[y] = row;
        for (int x = 0; x < pm.width; ++x) {
            const std::uint32_t c = pm.At(x, y);
            std::uint8_t* p = row + static_cast<std::size_t>(x) * channels;
            p[0] = static_cast<std::uint8_t>(c >> 16);
            p[1] = static_cast<std::uint8_t>(c >> 8);
            p[2] = static_cast<std::uint8_t>(c);
            if (channels == 4) p[3] = static_cast<std::uint8_t>(c >> 24);
        }
    }
    std::vector<std::uint8_t> out;
    WriteTarget target{&out, false};
    if (!EncodeRows(pm, rows, std::clamp(level, 0, 9), target)) return {};
    return out;
}

bool SavePixmapPNG(const Pixmap& pm, const std::string& path, int level) {
    const std::vector<std::uint8_t> png = EncodePNG(pm, level);
    if (png.empty()) return false;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::size_t done = 0;
    bool ok = true;
    while (done < png.size()) {
        const ssize_t n = ::write(fd, png.data() + done, png.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    return ok;
}

std::uint32_t ReadPixel(const Pixmap& pm, int x, int y) {
    if (x < 0 || y < 0 || x >= pm.width || y >= pm.height || !SizeOk(pm)) return 0;
    return pm.At(x, y);
}

void WritePixel(Pixmap& pm, int x, int y, std::uint32_t argb) {
    if (x < 0 || y < 0 || x >= pm.width || y >= pm.height || !SizeOk(pm)) return;
    pm.At(x, y) = argb;
    pm.Changed();
}

PixmapPtr CopyPixmapRegion(const Pixmap& pm, int x, int y, int w, int h) {
    if (!SizeOk(pm) || w < 1 || h < 1) return nullptr;
    const long long x0 = std::max<long long>(x, 0), y0 = std::max<long long>(y, 0);
    const long long x1 = std::min<long long>(static_cast<long long>(x) + w, pm.width);
    const long long y1 = std::min<long long>(static_cast<long long>(y) + h, pm.height);
    if (x1 <= x0 || y1 <= y0) return nullptr;
    // Every pixel of the copy is written below, so none is cleared first.
    auto out = std::make_shared<Pixmap>();
    out->width = static_cast<int>(x1 - x0);
    out->height = static_cast<int>(y1 - y0);
    out->has_alpha = pm.has_alpha;
    out->pixels.resize(static_cast<std::size_t>(out->width) * static_cast<std::size_t>(out->height));
    for (long long yy = y0; yy < y1; ++yy)
        std::copy_n(&pm.pixels[static_cast<std::size_t>(yy * pm.width + x0)], x1 - x0,
                    &out->pixels[static_cast<std::size_t>((yy - y0) * out->width)]);
    return out;
}

} // namespace plat
