// Reading a picture's rows straight to where they belong (the cells of an image), so that a
// picture cut into cells is not first decoded whole. Internal to the drawing layer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat::detail {

// Pictures larger than this are refused rather than risk an allocation a broken or hostile
// header asks for: nothing the game draws comes near it.
constexpr std::uint32_t kMaxPictureSide = 16384;
constexpr std::uint64_t kMaxPicturePixels = std::uint64_t{1} << 26;

// The bytes of the picture at a URL: an archive entry (a memory stream) is read where its
// bytes lie, anything else is read whole.
struct PictureBytes {
    std::shared_ptr<const std::vector<std::uint8_t>> shared;
    std::vector<std::uint8_t> own;
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
};
bool ReadPictureBytes(const std::string& url, PictureBytes& out);

// Where decoded rows go.
class RowSink {
public:
    virtual ~RowSink() = default;
    // The picture's size, once known; false refuses the picture.
    virtual bool Begin(int width, int height, bool has_alpha) = 0;
    // Row y of the picture, `width` pixels as 0xAARRGGBB.
    virtual void Row(int y, const std::uint32_t* pixels) = 0;
};

enum class RowsResult {
    Done,
    NotPlain, // a picture this reader leaves to DecodePNG
    Refused,  // the sink refused it
    Broken,   // not a readable PNG
};

// Decodes a plain picture row by row: 8 bits a channel, RGB or RGBA, not interlaced, with no
// transparent colour and no gamma, chromaticity or colour profile chunk. For those, libpng's
// simplified reader (DecodePNG) gives back each byte as it is stored, and so does this.
RowsResult DecodePlainPNGRows(const std::uint8_t* data, std::size_t size, RowSink& sink);

} // namespace plat::detail
