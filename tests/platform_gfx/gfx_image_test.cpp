// Loading images and strips: cell order, the count check, failed loads, handles.
#include "gfx_fixture.h"

using namespace gfxtest;
namespace gfx = plat::gfx;

namespace {

// A picture of cols x rows cells of 2 x 2, cell i filled with colour 0xFF0000nn, nn = i + 1,
// plus `extra` columns and rows of stray pixels that make no whole cell.
plat::PixmapPtr Strip(int cols, int rows, int extra = 0) {
    auto pm = plat::CreatePixmap(cols * 2 + extra, rows * 2 + extra);
    pm->has_alpha = false;
    for (int y = 0; y < pm->height; ++y)
        for (int x = 0; x < pm->width; ++x) {
            const int cx = x / 2, cy = y / 2;
            pm->At(x, y) =
                (cx < cols && cy < rows) ? 0xFF000000u | static_cast<std::uint32_t>(cy * cols + cx + 1) : 0xFFFFFFFFu;
        }
    return pm;
}

} // namespace

TEST(Images, AnimStripCellsRunLeftToRightThenDown) {
    qvtest::TempDir dir;
    const std::string url = SavePng(dir, "strip.png", *Strip(3, 2, 1));
    auto img = gfx::LoadAnimImage(url, 2, 2, 1, 5);
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->frames, 5);
    EXPECT_EQ(img->width, 2);
    EXPECT_EQ(img->height, 2);
    EXPECT_EQ(img->name, url);
    EXPECT_EQ(img->handle_x, 0.0f);
    ASSERT_EQ(img->cells.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(img->cells[i]->At(1, 1), 0xFF000000u | static_cast<std::uint32_t>(i + 2));
}

TEST(Images, StripWithTooFewWholeCellsIsNull) {
    qvtest::TempDir dir;
    const std::string url = SavePng(dir, "strip.png", *Strip(3, 2, 1)); // 6 whole cells
    struct Case {
        int cw, ch, first, count;
        bool loads;
    } cases[] = {
        {2, 2, 0, 6, true},  {2, 2, 1, 6, false},  {2, 2, 6, 1, false}, {2, 2, 0, 7, false}, {8, 2, 0, 1, false},
        {0, 2, 0, 1, false}, {2, 2, -1, 2, false}, {2, 2, 0, 0, false}, {7, 5, 0, 1, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gfx::LoadAnimImage(url, c.cw, c.ch, c.first, c.count) != nullptr, c.loads)
            << c.cw << "x" << c.ch << " first " << c.first << " count " << c.count;
}

TEST(Images, FailedLoadsAreNull) {
    qvtest::TempDir dir;
    qvtest::WriteFile(dir / "broken.png", "\x89PNG\r\n\x1a\n not really");
    EXPECT_EQ(gfx::LoadImage(dir / "missing.png"), nullptr);
    EXPECT_EQ(gfx::LoadImage(dir / "broken.png"), nullptr);
    EXPECT_EQ(gfx::LoadAnimImage(dir / "missing.png", 2, 2, 0, 1), nullptr);
    EXPECT_EQ(gfx::ImageFromPixmap(nullptr), nullptr);
    EXPECT_EQ(gfx::LoadImageFont(dir / "broken.png", 12), nullptr);
    EXPECT_EQ(gfx::LoadImageFont(dir / "missing.ttf", 12), nullptr);
    // Null images are ignored by every operation.
    gfx::DrawImage(nullptr, 0, 0);
    gfx::MidHandleImage(nullptr);
    EXPECT_EQ(gfx::ImageWidth(nullptr), 0);
}

TEST(Images, APixmapHandedOverBecomesTheCellOnlyWhenNobodyElseHoldsIt) {
    // Handed over alone, a whole-picture pixmap is the cell itself (masked in place when
    // it has no alpha of its own).
    auto alone = Solid(2, 1, kBlack, false);
    alone->At(1, 0) = 0xFF0000FFu;
    const plat::Pixmap* was = alone.get();
    auto img = gfx::ImageFromPixmap(std::move(alone));
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->cells[0].get(), was);
    EXPECT_EQ(img->cells[0]->pixels, (std::vector<std::uint32_t>{0u, 0xFF0000FFu}));
    EXPECT_TRUE(img->cells[0]->has_alpha);
    // Still held elsewhere, or cut into cells, it is copied and stays as it was.
    auto shared = Solid(4, 2, 0xFF00FF00u);
    auto keep = shared;
    auto copied = gfx::ImageFromPixmap(std::move(shared));
    auto cells = gfx::AnimImageFromPixmap(plat::PixmapPtr(keep), 2, 2, 0, 2);
    ASSERT_NE(copied, nullptr);
    ASSERT_NE(cells, nullptr);
    EXPECT_NE(copied->cells[0].get(), keep.get());
    plat::WritePixel(*keep, 0, 0, 0xFFFF0000u);
    EXPECT_EQ(copied->cells[0]->At(0, 0), 0xFF00FF00u);
    EXPECT_EQ(cells->cells[0]->At(0, 0), 0xFF00FF00u);
    EXPECT_EQ(cells->cells[1]->pixels, std::vector<std::uint32_t>(4, 0xFF00FF00u));
}

TEST(Images, ChangedCellsAreRedrawnAfterInvalidate) {
    ASSERT_TRUE(gfx::OpenDisplay(8, 8, 0, 0));
    gfx::ResetDrawState();
    gfx::Cls();
    auto img = gfx::CreateImage(2, 2, 1, gfx::DYNAMICIMAGE);
    ASSERT_NE(img, nullptr);
    img->cells[0]->At(0, 0) = 0xFF00FF00u;
    gfx::DrawImage(img, 1, 1);
    img->cells[0]->At(0, 0) = 0xFF0000FFu;
    img->Invalidate();
    gfx::DrawImage(img, 4, 4);
    auto pm = gfx::GrabPixmap(0, 0, 8, 8);
    EXPECT_EQ(pm->At(1, 1), 0xFF00FF00u);
    EXPECT_EQ(pm->At(4, 4), 0xFF0000FFu);
    EXPECT_EQ(pm->At(5, 5), kBlack); // transparent cell pixels
    gfx::CloseDisplay();
}

TEST(Images, APictureThatDropsItsPixelsDrawsTheSameOnEveryDisplay) {
    // Cells 2 and 3 of a 3 x 2 strip, from a file; one whole picture, from another.
    qvtest::TempDir dir;
    const std::string strip = SavePng(dir, "strip.png", *Strip(3, 2));
    auto whole_pm = Solid(3, 2, 0xFF406080u);
    whole_pm->At(0, 0) = 0x00000000u; // a clear pixel of its own
    const std::string whole = SavePng(dir, "whole.png", *whole_pm);
    auto cells = gfx::LoadAnimImage(strip, 2, 2, 2, 2);
    auto picture = gfx::LoadImage(whole);
    auto kept = gfx::LoadAnimImage(strip, 2, 2, 2, 2);
    ASSERT_TRUE(cells && picture && kept);
    gfx::DropPixelsOnUpload(cells);
    gfx::DropPixelsOnUpload(picture);
    for (int display = 0; display < 2; ++display) {
        SCOPED_TRACE(display);
        ASSERT_TRUE(gfx::OpenDisplay(8, 8, 0, 0));
        gfx::SetRasterEnabled(true);
        gfx::ResetDrawState();
        gfx::Cls();
        gfx::DrawImage(cells, 0, 0, 0);
        gfx::DrawImage(cells, 2, 0, 1);
        gfx::DrawImage(picture, 4, 0);
        gfx::DrawImage(kept, 0, 4, 1);
        auto pm = gfx::GrabPixmap(0, 0, 8, 8);
        EXPECT_EQ(pm->At(0, 0), 0xFF000003u); // cell 2 of the strip
        EXPECT_EQ(pm->At(3, 1), 0xFF000004u); // cell 3
        EXPECT_EQ(pm->At(4, 0), kBlack);      // the picture's clear pixel
        EXPECT_EQ(pm->At(6, 1), 0xFF406080u);
        EXPECT_EQ(pm->At(1, 5), 0xFF000004u);
        // Held in the texture only; the picture that keeps its pixels still has them, for
        // what reads them (picking).
        ASSERT_EQ(cells->cells.size(), 2u);
        EXPECT_EQ(cells->cells[0], nullptr);
        EXPECT_EQ(cells->cells[1], nullptr);
        EXPECT_EQ(picture->cells.at(0), nullptr);
        ASSERT_NE(kept->cells.at(1), nullptr);
        EXPECT_EQ(kept->cells[1]->At(0, 0), 0xFF000004u);
        EXPECT_FALSE(gfx::ImagesCollide(cells, 0, 0, 0, kept, 0, 0, 1));
        gfx::CloseDisplay();
    }
}
