// Pixmaps: pictures in memory as 32-bit ARGB pixels, read from and written to PNG.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat {

struct Pixmap {
    int width = 0;
    int height = 0;
    // Whether the picture came with an alpha channel (PNG colour types with alpha or tRNS).
    bool has_alpha = true;
    // Row-major, 0xAARRGGBB.
    std::vector<std::uint32_t> pixels;

    std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};
using PixmapPtr = std::shared_ptr<Pixmap>;

// A pixmap of w x h, every pixel 0 (transparent black). Null for a size below 1.
PixmapPtr CreatePixmap(int w, int h);
// Decodes a PNG from a URL (path or "proto::path"); null when missing or broken.
PixmapPtr LoadPixmap(const std::string& url);
PixmapPtr DecodePNG(const std::uint8_t* data, std::size_t size);
// Encodes as PNG with zlib level 0..9; empty on failure.
std::vector<std::uint8_t> EncodePNG(const Pixmap& pm, int level = 6);
// Writes a PNG file (flushed to the disk); false on any failure.
bool SavePixmapPNG(const Pixmap& pm, const std::string& path, int level = 6);
// Pixels outside the pixmap read as 0 and are not written.
std::uint32_t ReadPixel(const Pixmap& pm, int x, int y);
void WritePixel(Pixmap& pm, int x, int y, std::uint32_t argb);
// A copy of a region (clipped to the pixmap; null when nothing remains).
PixmapPtr CopyPixmapRegion(const Pixmap& pm, int x, int y, int w, int h);

} // namespace plat
