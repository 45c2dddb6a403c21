// A strip whose picture is plain (8-bit RGB or RGBA) is decoded row by row straight into
// its cells; every other picture is decoded whole first. Either way the cells must be the
// ones cut from the whole picture as libpng's simplified reader gives it: pictures made by
// hand, one per kind, compared cell by cell.
#include "gfx_fixture.h"

#include <zlib.h>

#include <string>
#include <vector>

using namespace gfxtest;
namespace gfx = plat::gfx;

namespace {

using Bytes = std::vector<std::uint8_t>;

void Put32(Bytes& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void Chunk(Bytes& out, const char* type, const Bytes& data) {
    Put32(out, static_cast<std::uint32_t>(data.size()));
    Bytes body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    Put32(out, static_cast<std::uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

struct HandPng {
    int w, h, depth, colour, channels;
    std::vector<std::pair<std::string, Bytes>> before_data; // chunks between IHDR and IDAT
    std::size_t cut = 0;                                    // bytes taken off the end
};

// Rows of filter type 0 whose samples count up from a seed, so every cell differs.
Bytes Make(const HandPng& p) {
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    Bytes ihdr;
    Put32(ihdr, static_cast<std::uint32_t>(p.w));
    Put32(ihdr, static_cast<std::uint32_t>(p.h));
    ihdr.insert(ihdr.end(), {static_cast<std::uint8_t>(p.depth), static_cast<std::uint8_t>(p.colour), 0, 0, 0});
    Chunk(out, "IHDR", ihdr);
    for (const auto& [type, data] : p.before_data) Chunk(out, type.c_str(), data);
    const std::size_t row_bytes = (static_cast<std::size_t>(p.w) * p.channels * p.depth + 7) / 8;
    Bytes raw;
    std::uint8_t v = 0;
    for (int y = 0; y < p.h; ++y) {
        raw.push_back(0);
        for (std::size_t i = 0; i < row_bytes; ++i) {
            v = static_cast<std::uint8_t>(v * 7 + 13 + y);
            // Some black pixels for the mask of pictures without alpha.
            raw.push_back((i / 3) % 5 == 0 ? 0 : v);
        }
    }
    uLongf len = compressBound(static_cast<uLong>(raw.size()));
    Bytes packed(len);
    compress(packed.data(), &len, raw.data(), static_cast<uLong>(raw.size()));
    packed.resize(len);
    Chunk(out, "IDAT", packed);
    Chunk(out, "IEND", {});
    out.resize(out.size() - p.cut);
    return out;
}

void ExpectSameCells(const gfx::ImagePtr& got, const gfx::ImagePtr& want) {
    ASSERT_EQ(got == nullptr, want == nullptr);
    if (!want) return;
    ASSERT_EQ(got->frames, want->frames);
    ASSERT_EQ(got->cells.size(), want->cells.size());
    for (std::size_t i = 0; i < want->cells.size(); ++i) {
        SCOPED_TRACE("cell " + std::to_string(i));
        EXPECT_EQ(got->cells[i]->width, want->cells[i]->width);
        EXPECT_EQ(got->cells[i]->height, want->cells[i]->height);
        EXPECT_EQ(got->cells[i]->has_alpha, want->cells[i]->has_alpha);
        EXPECT_EQ(got->cells[i]->pixels, want->cells[i]->pixels);
    }
}

} // namespace

TEST(PngCells, EveryKindOfPictureGivesTheCellsOfTheWholePicture) {
    const Bytes palette = {0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255};
    const struct Case {
        const char* what;
        HandPng png;
        int cw, ch, first, count;
    } cases[] = {
        {"RGBA", {6, 4, 8, 6, 4, {}}, 2, 2, 0, 6},
        {"RGB, with a column and a row that make no cell", {7, 5, 8, 2, 3, {}}, 3, 2, 1, 3},
        {"RGB, one whole cell", {5, 3, 8, 2, 3, {}}, 5, 3, 0, 1},
        {"RGB with a transparent colour", {6, 4, 8, 2, 3, {{"tRNS", {0, 0, 0, 0, 0, 0}}}}, 3, 2, 0, 4},
        {"RGBA with a gamma", {6, 4, 8, 6, 4, {{"gAMA", {0, 0, 0x86, 0xa0}}}}, 2, 2, 0, 6},
        {"RGBA of 16 bits", {4, 4, 16, 6, 4, {}}, 2, 2, 0, 4},
        {"grey", {6, 4, 8, 0, 1, {}}, 2, 2, 0, 6},
        {"palette", {6, 4, 2, 3, 1, {{"PLTE", palette}}}, 3, 2, 0, 4},
        {"RGBA cut short", {6, 4, 8, 6, 4, {}, 30}, 2, 2, 0, 6},
        {"RGBA without its end chunk", {6, 4, 8, 6, 4, {}, 12}, 2, 2, 0, 6},
        {"RGBA with fewer cells than asked", {6, 4, 8, 6, 4, {}}, 2, 2, 2, 5},
    };
    qvtest::TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes bytes = Make(c.png);
        const std::string path = dir / "picture.png";
        qvtest::WriteFile(path, std::string(bytes.begin(), bytes.end()));
        for (int flags : {gfx::DEFAULT_IMAGE_FLAGS, static_cast<int>(gfx::FILTEREDIMAGE)}) {
            auto whole = plat::DecodePNG(bytes.data(), bytes.size());
            const gfx::ImagePtr want =
                whole ? gfx::AnimImageFromPixmap(whole, c.cw, c.ch, c.first, c.count, flags) : nullptr;
            ExpectSameCells(gfx::LoadAnimImage(path, c.cw, c.ch, c.first, c.count, flags), want);
        }
    }
}
