// Pixmaps: pictures in memory as 32-bit ARGB pixels, read from and written to PNG.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace plat {

namespace detail {
// Maps the pages of a new pixel buffer in one request (see platform/prefault.h).
void PrefaultPixels(void* p, std::size_t bytes);
} // namespace detail

// std::allocator, except that growing a vector without a value leaves the new elements
// as they are (default-initialised) instead of zero-filling them: pixels that a decoder
// or a copy is about to write are not cleared first. Filling with a value still fills.
// New buffers have their pages mapped at once, since they are about to be written whole.
template <class T> struct NoFillAllocator : std::allocator<T> {
    template <class U> struct rebind { using other = NoFillAllocator<U>; };
    NoFillAllocator() = default;
    template <class U> NoFillAllocator(const NoFillAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) {
        T* p = std::allocator<T>::allocate(n);
        detail::PrefaultPixels(p, n * sizeof(T));
        return p;
    }
    template <class U> void construct(U* p) { ::new (static_cast<void*>(p)) U; }
    template <class U, class... Args> void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
    template <class U> friend bool operator==(const NoFillAllocator&, const NoFillAllocator<U>&) { return true; }
};

using PixelVector = std::vector<std::uint32_t, NoFillAllocator<std::uint32_t>>;
// Pixels compare equal to a plain vector of the same values.
inline bool operator==(const PixelVector& a, const std::vector<std::uint32_t>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

// The display's copy of a pixmap drawn with DrawPixmap (internal to the drawing layer).
struct PixmapTexture;

struct Pixmap {
    int width = 0;
    int height = 0;
    // Whether the picture came with an alpha channel (PNG colour types with alpha or tRNS).
    bool has_alpha = true;
    // Row-major, 0xAARRGGBB.
    PixelVector pixels;
    // Counts changes made through WritePixel. Code that writes `pixels` or `At` directly
    // calls Changed() afterwards, so that a pixmap drawn every frame is uploaded again.
    std::uint64_t version = 0;
    // Kept by DrawPixmap while the pixels stay as they were drawn (a cache, so it may be
    // filled in through a const pixmap).
    mutable std::shared_ptr<PixmapTexture> texture;

    std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    void Changed() { ++version; }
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
