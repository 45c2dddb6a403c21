// Pixmaps: pixel access at the edges, regions, and the PNG round trip.
#include "gfx_fixture.h"

#include "platform/stream.h"

using namespace gfxtest;

namespace {

// Each pixel's colour depends on its place, so a shifted or swapped row or column shows up in a
// comparison. Red and green are x * 16 and y * 16 with no mask: keep both sides at 16 or less,
// since x = 16 would carry a bit into the alpha byte and y = 16 one into red.
plat::PixmapPtr Gradient(int w, int h, bool has_alpha) {
    auto pm = plat::CreatePixmap(w, h);
    pm->has_alpha = has_alpha;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Alpha wraps within a byte: at (7, 1), 259 + 11 = 270 gives 14. Without alpha it is a
            // full 255.
            const std::uint32_t a = has_alpha ? static_cast<std::uint32_t>((x * 37 + y * 11) & 0xFF) : 0xFF;
            pm->At(x, y) = (a << 24) | (static_cast<std::uint32_t>(x * 16) << 16) |
                           (static_cast<std::uint32_t>(y * 16) << 8) | static_cast<std::uint32_t>((x + y) & 0xFF);
        }
    return pm;
}

} // namespace

TEST(Pixmap, CreateRejectsEmptySizes) {
    EXPECT_EQ(plat::CreatePixmap(0, 5), nullptr);
    EXPECT_EQ(plat::CreatePixmap(5, -1), nullptr);
    auto pm = plat::CreatePixmap(3, 2);
    ASSERT_NE(pm, nullptr);
    EXPECT_EQ(pm->pixels, std::vector<std::uint32_t>(6, 0u));
}

TEST(Pixmap, PixelsOutsideReadZeroAndAreNotWritten) {
    auto pm = plat::CreatePixmap(2, 2);
    // The first column and row past each edge, then a far point where y * width would already
    // overflow an int if it were worked out before the range check.
    const std::pair<int, int> outside[] = {{-1, 0}, {0, -1}, {2, 0}, {0, 2}, {1 << 30, 1 << 30}};
    for (auto [x, y] : outside) {
        plat::WritePixel(*pm, x, y, 0xFFFFFFFFu);
        EXPECT_EQ(plat::ReadPixel(*pm, x, y), 0u) << x << "," << y;
    }
    // Reading zero outside does not show where a write went, so the whole buffer is compared.
    EXPECT_EQ(pm->pixels, std::vector<std::uint32_t>(4, 0u));
    plat::WritePixel(*pm, 1, 1, 0x80112233u);
    EXPECT_EQ(plat::ReadPixel(*pm, 1, 1), 0x80112233u);
}

TEST(Pixmap, RegionIsClippedToThePixmap) {
    auto pm = Gradient(8, 6, true);
    // Columns 6 to 10 are cut to 6 and 7, rows -2 to 1 to 0 and 1: a 2 x 2 region whose (1, 1) is
    // the source's (7, 1).
    auto r = plat::CopyPixmapRegion(*pm, 6, -2, 5, 4);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->width, 2);
    EXPECT_EQ(r->height, 2);
    EXPECT_EQ(r->At(1, 1), pm->At(7, 1));
    // Column 8 is the first past the edge, so nothing is left to copy, and that gives null, not an
    // empty pixmap.
    EXPECT_EQ(plat::CopyPixmapRegion(*pm, 8, 0, 2, 2), nullptr);
    EXPECT_EQ(plat::CopyPixmapRegion(*pm, 0, 0, 0, 2), nullptr);
}

TEST(Pixmap, PngRoundTripKeepsPixelsWithAndWithoutAlpha) {
    for (bool alpha : {true, false}) {
        SCOPED_TRACE(alpha ? "with alpha" : "without alpha");
        auto pm = Gradient(13, 7, alpha);
        for (int level : {0, 9}) {
            const auto png = plat::EncodePNG(*pm, level);
            ASSERT_FALSE(png.empty());
            auto back = plat::DecodePNG(png.data(), png.size());
            ASSERT_NE(back, nullptr);
            EXPECT_EQ(back->width, 13);
            EXPECT_EQ(back->height, 7);
            EXPECT_EQ(back->has_alpha, alpha);
            EXPECT_EQ(back->pixels, pm->pixels);
        }
    }
}

TEST(Pixmap, SavedFileLoadsBackByUrl) {
    qvtest::TempDir dir;
    auto pm = Gradient(5, 4, true);
    const std::string path = dir / "saved.png";
    ASSERT_TRUE(plat::SavePixmapPNG(*pm, path, 5));
    auto back = plat::LoadPixmap(path);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->pixels, pm->pixels);
    // A folder that does not exist, and a pixmap whose pixels do not match its size.
    EXPECT_FALSE(plat::SavePixmapPNG(*pm, dir / "missing/x.png"));
    plat::Pixmap broken;
    broken.width = 4;
    broken.height = 4;
    EXPECT_TRUE(plat::EncodePNG(broken).empty());
    EXPECT_FALSE(plat::SavePixmapPNG(broken, dir / "broken.png"));
}

TEST(Pixmap, BrokenPngGivesNull) {
    const auto good = plat::EncodePNG(*Gradient(9, 9, true));
    // The cuts below take 30 bytes from the front and 20 off the end, and need a file longer than
    // that.
    ASSERT_GT(good.size(), 40u);
    std::vector<std::vector<std::uint8_t>> cases;
    cases.push_back({});                                           // empty
    cases.push_back({good.begin(), good.begin() + 8});             // signature only
    cases.push_back({good.begin(), good.begin() + 30});            // header cut short
    cases.push_back({good.begin(), good.end() - 20});              // data cut short
    cases.push_back(std::vector<std::uint8_t>(good.size(), 0x55)); // not a PNG
    auto bad_crc = good;
    // Byte 20 is the top byte of the height, so the chunk no longer agrees with its checksum.
    bad_crc[20] ^= 0xFF; // inside the header chunk
    cases.push_back(bad_crc);
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(plat::DecodePNG(cases[i].data(), cases[i].size()), nullptr) << "case " << i;
    EXPECT_EQ(plat::LoadPixmap("/nonexistent/picture.png"), nullptr);
}
