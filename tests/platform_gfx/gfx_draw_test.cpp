// Drawing on a headless display, read back pixel by pixel: masks, blends, lines, mirrored
// and turned cells, the viewport, and the drawing state.
#include "gfx_fixture.h"

#include "platform/sys.h"

#include <set>

using namespace gfxtest;
namespace gfx = plat::gfx;

namespace {

// A background rectangle of one colour over the whole screen.
void Fill(int r, int g, int b) {
    gfx::SetColor(r, g, b);
    gfx::SetAlpha(1);
    gfx::SetBlend(gfx::ALPHABLEND);
    gfx::DrawRect(0, 0, 1000, 1000);
    gfx::SetColor(255, 255, 255);
}

// A cell of w x h whose pixel (x, y) has colour 0xFF000000 | (x + 1) << 16 | (y + 1) << 8.
plat::PixmapPtr Numbered(int w, int h) {
    auto pm = plat::CreatePixmap(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pm->At(x, y) = 0xFF000000u | static_cast<std::uint32_t>((x + 1) * 40) << 16 |
                           static_cast<std::uint32_t>((y + 1) * 40) << 8;
    return pm;
}

std::uint32_t NumberedAt(int x, int y) {
    return 0xFF000000u | static_cast<std::uint32_t>((x + 1) * 40) << 16 | static_cast<std::uint32_t>((y + 1) * 40) << 8;
}

using Points = std::set<std::pair<int, int>>;

} // namespace

TEST_F(Screen, BlackIsMaskedOnlyInPicturesWithoutAlpha) {
    auto pm = Solid(2, 1, 0xFF000000u, false);
    pm->At(1, 0) = 0xFFFF0000u;
    auto masked = gfx::LoadImage(SavePng(dir, "opaque.png", *pm));
    pm->has_alpha = true;
    auto kept = gfx::LoadImage(SavePng(dir, "alpha.png", *pm));
    ASSERT_NE(masked, nullptr);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(masked->cells[0]->At(0, 0) >> 24, 0u);
    EXPECT_EQ(kept->cells[0]->At(0, 0), 0xFF000000u);

    Fill(0, 200, 0);
    gfx::DrawImage(masked, 4, 4);
    gfx::DrawImage(kept, 4, 8);
    EXPECT_TRUE(Near(Pixel(4, 4), 0, 200, 0)); // the mask lets the background through
    EXPECT_TRUE(Near(Pixel(5, 4), 255, 0, 0));
    EXPECT_TRUE(Near(Pixel(4, 8), 0, 0, 0)); // opaque black of a picture with alpha stays
    // Without the mask flag black draws as black.
    pm->has_alpha = false;
    auto unmasked = gfx::ImageFromPixmap(pm, gfx::FILTEREDIMAGE);
    gfx::DrawImage(unmasked, 4, 12);
    EXPECT_TRUE(Near(Pixel(4, 12), 0, 0, 0));
}

TEST_F(Screen, BlendModesColourAndAlpha) {
    auto grey = gfx::ImageFromPixmap(Solid(4, 4, 0xFF646464u));
    auto white = gfx::ImageFromPixmap(Solid(4, 4, 0xFFFFFFFFu));
    struct Case {
        const char* what;
        gfx::Blend blend;
        float alpha;
        int r, g, b; // drawing colour
        const plat::gfx::ImagePtr* img;
        int er, eg, eb; // over a background of (100, 50, 20)
    } cases[] = {
        {"light adds source times alpha", gfx::LIGHTBLEND, 0.5f, 255, 255, 255, &grey, 150, 100, 70},
        {"light saturates", gfx::LIGHTBLEND, 1.0f, 255, 255, 255, &white, 255, 255, 255},
        {"alpha mixes", gfx::ALPHABLEND, 0.25f, 255, 255, 255, &grey, 100, 62, 40},
        {"colour multiplies the cell", gfx::ALPHABLEND, 1.0f, 200, 100, 0, &white, 200, 100, 0},
        {"alpha clamped above 1", gfx::ALPHABLEND, 7.0f, 255, 255, 255, &grey, 100, 100, 100},
        {"alpha clamped below 0", gfx::ALPHABLEND, -3.0f, 255, 255, 255, &grey, 100, 50, 20},
        {"colour clamped", gfx::ALPHABLEND, 1.0f, 400, -20, 255, &white, 255, 0, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fill(100, 50, 20);
        gfx::SetBlend(c.blend);
        gfx::SetAlpha(c.alpha);
        gfx::SetColor(c.r, c.g, c.b);
        gfx::DrawImage(*c.img, 10, 10);
        EXPECT_TRUE(Near(Pixel(11, 11), c.er, c.eg, c.eb));
        EXPECT_TRUE(Near(Pixel(14, 11), 100, 50, 20)); // just past the cell
    }
    gfx::SetAlpha(2);
    EXPECT_EQ(gfx::GetAlpha(), 1.0f);
    // Each draw keeps its own colour even when the back end batches draws before reading.
    gfx::SetBlend(gfx::ALPHABLEND);
    gfx::SetColor(255, 0, 0);
    gfx::DrawImage(white, 30, 30);
    gfx::SetColor(0, 0, 255);
    gfx::DrawImage(white, 40, 30);
    EXPECT_TRUE(Near(Pixel(30, 30), 255, 0, 0));
    EXPECT_TRUE(Near(Pixel(40, 30), 0, 0, 255));
}

TEST_F(Screen, RectanglesAreFilledAndPlaceByOrigin) {
    gfx::SetColor(255, 0, 0);
    gfx::SetOrigin(3, 2);
    gfx::DrawRect(1, 1, 3, 2);
    const auto pixels = Lit(*Frame());
    EXPECT_EQ(Points(pixels.begin(), pixels.end()), (Points{{4, 3}, {5, 3}, {6, 3}, {4, 4}, {5, 4}, {6, 4}}));
    // The alpha applies to rectangles too.
    gfx::SetOrigin(0, 0);
    gfx::SetAlpha(0.5f);
    gfx::SetColor(0, 0, 200);
    gfx::DrawRect(20, 20, 2, 2);
    EXPECT_TRUE(Near(Pixel(21, 21), 0, 0, 100));
    // Turned a quarter about its top-left corner.
    gfx::Cls();
    gfx::SetAlpha(1);
    gfx::SetRotation(90);
    gfx::DrawRect(10, 10, 4, 2);
    const auto turned = Lit(*Frame());
    EXPECT_EQ(Points(turned.begin(), turned.end()),
              (Points{{8, 10}, {9, 10}, {8, 11}, {9, 11}, {8, 12}, {9, 12}, {8, 13}, {9, 13}}));
}

TEST_F(Screen, ImageRectStretchesTheCell) {
    auto img = gfx::ImageFromPixmap(Numbered(2, 2));
    gfx::DrawImageRect(img, 10, 10, 4, 6);
    EXPECT_EQ(Lit(*Frame()).size(), 24u);
    EXPECT_EQ(Pixel(10, 10), NumberedAt(0, 0));
    EXPECT_EQ(Pixel(13, 15), NumberedAt(1, 1));
}

TEST_F(Screen, LineDrawsBothEndsAndEachPixelOnce) {
    struct Case {
        int x1, y1, x2, y2;
    } cases[] = {{2, 3, 10, 7}, {10, 7, 2, 3}, {5, 1, 5, 20}, {30, 30, 20, 40}, {7, 7, 7, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2);
        gfx::Cls();
        gfx::SetAlpha(0.5f);
        gfx::SetColor(200, 200, 200);
        gfx::DrawLine(static_cast<float>(c.x1), static_cast<float>(c.y1), static_cast<float>(c.x2),
                      static_cast<float>(c.y2));
        auto frame = Frame();
        const auto lit = Lit(*frame);
        const std::size_t want = static_cast<std::size_t>(std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1))) + 1;
        EXPECT_EQ(lit.size(), want);
        EXPECT_TRUE(Near(frame->At(c.x1, c.y1), 100, 100, 100));
        EXPECT_TRUE(Near(frame->At(c.x2, c.y2), 100, 100, 100));
        for (auto [x, y] : lit) EXPECT_TRUE(Near(frame->At(x, y), 100, 100, 100)) << x << "," << y;
    }
    // Without its last pixel.
    gfx::Cls();
    gfx::SetAlpha(1);
    gfx::DrawLine(2, 3, 10, 3, false);
    EXPECT_EQ(Lit(*Frame()).size(), 8u);
    EXPECT_EQ(Pixel(10, 3) & 0xFFFFFF, 0u);
}

TEST_F(Screen, HalfAlphaOutlineBlendsNoPixelTwice) {
    // A closed outline of four lines, each leaving out its last pixel so the corners are
    // drawn by one line each: every pixel of it must hold the same half-blended value.
    gfx::SetAlpha(0.5f);
    gfx::SetColor(255, 255, 255);
    gfx::DrawLine(10, 10, 20, 10, false);
    gfx::DrawLine(20, 10, 20, 16, false);
    gfx::DrawLine(20, 16, 10, 16, false);
    gfx::DrawLine(10, 16, 10, 10, false);
    auto frame = Frame();
    const auto lit = Lit(*frame);
    EXPECT_EQ(lit.size(), 2u * 10 + 2u * 6);
    for (auto [x, y] : lit) EXPECT_TRUE(Near(frame->At(x, y), 128, 128, 128, 1)) << x << "," << y;
}

TEST_F(Screen, FrameOutsideTheImageDrawsNothing) {
    auto img = gfx::AnimImageFromPixmap(Solid(4, 2, 0xFFFFFFFFu), 2, 2, 0, 2);
    ASSERT_NE(img, nullptr);
    ASSERT_EQ(img->frames, 2);
    for (int frame : {-1, 2, 1000}) gfx::DrawImage(img, 5, 5, frame);
    EXPECT_TRUE(Lit(*Frame()).empty());
    gfx::DrawImage(img, 5, 5, 1);
    EXPECT_EQ(Lit(*Frame()).size(), 4u);
}

TEST_F(Screen, NegativeScaleMirrorsAboutTheHandle) {
    auto img = gfx::ImageFromPixmap(Numbered(4, 2));
    gfx::SetScale(-1, 1);
    gfx::DrawImage(img, 20, 10);
    for (int u = 0; u < 4; ++u)
        for (int v = 0; v < 2; ++v) EXPECT_EQ(Pixel(19 - u, 10 + v), NumberedAt(u, v)) << u << "," << v;
    gfx::Cls();
    gfx::SetScale(1, -1);
    gfx::DrawImage(img, 20, 10);
    for (int u = 0; u < 4; ++u)
        for (int v = 0; v < 2; ++v) EXPECT_EQ(Pixel(20 + u, 9 - v), NumberedAt(u, v)) << u << "," << v;
    EXPECT_EQ(Lit(*Frame()).size(), 8u);
    // Scale 2 doubles about the handle.
    gfx::Cls();
    gfx::SetScale(2, 2);
    MidHandleImage(img);
    gfx::DrawImage(img, 20, 20);
    EXPECT_EQ(Pixel(16, 18), NumberedAt(0, 0));
    EXPECT_EQ(Pixel(23, 21), NumberedAt(3, 1));
    EXPECT_EQ(Lit(*Frame()).size(), 32u);
}

TEST_F(Screen, RotationTurnsClockwiseAboutAMidHandle) {
    auto img = gfx::ImageFromPixmap(Numbered(4, 2));
    gfx::MidHandleImage(img);
    EXPECT_EQ(img->handle_x, 2.0f);
    EXPECT_EQ(img->handle_y, 1.0f);
    gfx::SetRotation(90);
    gfx::DrawImage(img, 10, 10);
    // Cell pixel (u, v) lands on (10 - v, 8 + u): the top row becomes the right column.
    for (int u = 0; u < 4; ++u)
        for (int v = 0; v < 2; ++v) EXPECT_EQ(Pixel(10 - v, 8 + u), NumberedAt(u, v)) << u << "," << v;
    EXPECT_EQ(Lit(*Frame()).size(), 8u);
}

TEST_F(Screen, FractionalHandleSnapsToTheNearestPixelCentre) {
    auto img = gfx::ImageFromPixmap(Numbered(5, 3));
    gfx::MidHandleImage(img);
    EXPECT_EQ(img->handle_x, 2.5f); // fractions kept
    EXPECT_EQ(img->handle_y, 1.5f);
    gfx::DrawImage(img, 10, 10);
    EXPECT_EQ(Pixel(7, 8), NumberedAt(0, 0));
    EXPECT_EQ(Pixel(11, 10), NumberedAt(4, 2));
    EXPECT_EQ(Lit(*Frame()).size(), 15u);
}

TEST_F(Screen, ViewportClipsEveryDrawButNotCls) {
    auto img = gfx::ImageFromPixmap(Solid(30, 30, 0xFFFFFFFFu));
    gfx::SetViewport(10, 12, 5, 4);
    gfx::DrawImage(img, 0, 0);
    gfx::DrawRect(0, 0, 64, 48);
    gfx::DrawLine(0, 13, 63, 13);
    gfx::Plot(30, 30);
    auto lit = Lit(*Frame());
    EXPECT_EQ(lit.size(), 20u);
    for (auto [x, y] : lit) {
        EXPECT_TRUE(x >= 10 && x < 15 && y >= 12 && y < 16) << x << "," << y;
    }
    gfx::SetViewport(0, 0, 0, 0); // an empty viewport draws nothing at all
    gfx::DrawRect(0, 0, 64, 48);
    EXPECT_EQ(Lit(*Frame()).size(), 20u);
    gfx::Cls();
    EXPECT_TRUE(Lit(*Frame()).empty());
}

TEST_F(Screen, PlotIsOnePixelWhateverTheScale) {
    gfx::SetScale(3, 3);
    gfx::SetRotation(45);
    gfx::Plot(5.7f, 6.2f);
    EXPECT_EQ(Lit(*Frame()), (std::vector<std::pair<int, int>>{{5, 6}}));
}

TEST_F(Screen, DrawPixmapAndGrabReadBackTheSamePixels) {
    auto pm = Numbered(3, 2);
    gfx::SetColor(10, 10, 10); // pixmaps are drawn as they are
    gfx::DrawPixmap(*pm, 60, 46);
    auto grabbed = gfx::GrabPixmap(60, 46, 6, 4);
    ASSERT_NE(grabbed, nullptr);
    EXPECT_EQ(grabbed->width, 6);
    EXPECT_EQ(grabbed->At(2, 1), NumberedAt(2, 1));
    EXPECT_EQ(grabbed->At(5, 3), kBlack); // off the display
    EXPECT_EQ(gfx::GrabPixmap(64, 0, 2, 2), nullptr);
    // A grabbed image masks black like a picture without alpha.
    auto img = gfx::GrabImage(59, 46, 3, 2);
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->cells[0]->At(0, 0), 0u);
    EXPECT_EQ(img->cells[0]->At(1, 0), NumberedAt(0, 0));
}

TEST_F(Screen, APixmapDrawnAgainShowsItsPixelsAsTheyAreNow) {
    // Drawn every frame, a pixmap keeps its texture; a change through WritePixel, a change
    // announced with Changed(), and a copy changed on its own must each show.
    auto pm = Solid(2, 2, 0xFF102030u);
    gfx::DrawPixmap(*pm, 0, 0);
    gfx::DrawPixmap(*pm, 4, 0);
    plat::WritePixel(*pm, 0, 0, 0xFF405060u);
    gfx::DrawPixmap(*pm, 8, 0);
    pm->At(1, 1) = 0xFF708090u;
    pm->Changed();
    gfx::DrawPixmap(*pm, 12, 0);
    plat::Pixmap copy = *pm;
    plat::WritePixel(copy, 1, 0, 0xFFA0B0C0u);
    gfx::DrawPixmap(copy, 16, 0);
    gfx::DrawPixmap(*pm, 20, 0);
    auto f = Frame();
    EXPECT_EQ(f->At(0, 0), 0xFF102030u);
    EXPECT_EQ(f->At(4, 0), 0xFF102030u);
    EXPECT_EQ(f->At(8, 0), 0xFF405060u);
    EXPECT_EQ(f->At(9, 1), 0xFF102030u);
    EXPECT_EQ(f->At(13, 1), 0xFF708090u);
    EXPECT_EQ(f->At(17, 0), 0xFFA0B0C0u);
    EXPECT_EQ(f->At(21, 0), 0xFF102030u); // the original is not the copy
    EXPECT_EQ(f->At(21, 1), 0xFF708090u);
    // A new display makes its own texture.
    gfx::CloseDisplay();
    ASSERT_TRUE(gfx::OpenDisplay(W, H, 0, 0));
    gfx::Cls();
    gfx::DrawPixmap(*pm, 0, 0);
    EXPECT_EQ(Pixel(1, 1), 0xFF708090u);
}

TEST(Display, ImagesAndFontsLoadedBeforeADisplayDrawOnEachOpenedLater) {
    qvtest::TempDir dir;
    gfx::CloseDisplay();
    auto img = gfx::LoadImage(SavePng(dir, "red.png", *Solid(2, 2, 0xFFFF0000u)));
    ASSERT_NE(img, nullptr);
    auto font = gfx::LoadImageFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 12);
    ASSERT_NE(font, nullptr);
    gfx::SetImageFont(font);
    gfx::DrawImage(img, 0, 0); // no display: nothing happens
    gfx::DrawText("A", 0, 0);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const int w = 32 + round * 8;
        ASSERT_TRUE(gfx::OpenDisplay(w, 24, 0, 0));
        EXPECT_EQ(gfx::GraphicsWidth(), w);
        gfx::ResetDrawState();
        gfx::Cls();
        gfx::DrawImage(img, 3, 4);
        gfx::DrawText("H", 10, 2);
        auto pm = gfx::GrabPixmap(0, 0, w, 24);
        EXPECT_EQ(pm->At(3, 4), 0xFFFF0000u);
        EXPECT_EQ(pm->At(4, 5), 0xFFFF0000u);
        int text_pixels = 0;
        for (int y = 0; y < 24; ++y)
            for (int x = 10; x < w; ++x) text_pixels += (pm->At(x, y) & 0xFFFFFF) != 0;
        EXPECT_GT(text_pixels, 10);
        gfx::Flip(0);
        gfx::CloseDisplay();
        EXPECT_FALSE(gfx::DisplayOpen());
    }
    gfx::SetImageFont(nullptr);
}

TEST(Display, WindowPacesPresentsByTheClock) {
    plat::sys::FakeClock fake;
    fake.Set(1000);
    ASSERT_TRUE(gfx::OpenDisplay(16, 16, 0, 50));
    gfx::Flip();
    const std::int32_t first = fake.Now();
    fake.Advance(5);
    gfx::Flip(); // waits out the rest of the 20 ms period
    EXPECT_EQ(fake.Now() - first, 20);
    fake.Advance(35);
    const std::int32_t late = fake.Now();
    gfx::Flip(); // a late frame does not wait
    EXPECT_EQ(fake.Now(), late);
    gfx::Flip(0); // unpaced on request
    EXPECT_EQ(fake.Now(), late);
    gfx::CloseDisplay();

    // Full screen shows the same logical size (letterboxed, no mode change).
    ASSERT_TRUE(gfx::OpenDisplay(16, 12, 32, 0));
    EXPECT_EQ(gfx::GraphicsWidth(), 16);
    gfx::Plot(15, 11);
    gfx::Flip();
    auto pm = gfx::GrabPixmap(0, 0, 16, 12);
    EXPECT_EQ(pm->At(15, 11), 0xFFFFFFFFu);
    gfx::CloseDisplay();

    ASSERT_TRUE(gfx::OpenDisplay(16, 16, 0, 0));
    gfx::Flip();
    gfx::Flip();
    EXPECT_EQ(fake.Now(), late);
    gfx::CloseDisplay();
}
