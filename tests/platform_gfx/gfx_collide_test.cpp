// Pixel-exact collision: it must agree with what is drawn, to the pixel.
#include "gfx_fixture.h"

using namespace gfxtest;
namespace gfx = plat::gfx;

namespace {

// A 7 x 5 diamond-ish shape: solid where |x - 3| / 3 + |y - 2| / 2 <= 1, half-transparent
// (alpha 127, which does not count) in one corner pixel.
plat::PixmapPtr Shape() {
    auto pm = plat::CreatePixmap(7, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            if (std::abs(x - 3) * 2 + std::abs(y - 2) * 3 <= 6) pm->At(x, y) = 0xFFFFFFFFu;
    pm->At(0, 0) = 0x7FFFFFFFu;
    return pm;
}

} // namespace

TEST_F(Screen, CollisionMatchesTheDrawnPixelsExactly) {
    auto shape = gfx::ImageFromPixmap(Shape());
    auto dot = gfx::ImageFromPixmap(Solid(1, 1, 0xFFFFFFFFu));
    for (bool mid : {false, true}) {
        SCOPED_TRACE(mid ? "mid handle" : "top-left handle");
        if (mid) gfx::MidHandleImage(shape); // (3.5, 2.5): fractions kept
        gfx::Cls();
        gfx::SetAlpha(1);
        gfx::DrawImage(shape, 20, 20);
        auto frame = Frame();
        for (int y = 12; y < 30; ++y)
            for (int x = 12; x < 32; ++x) {
                const bool drawn = (frame->At(x, y) & 0xFFFFFF) == 0xFFFFFF;
                EXPECT_EQ(gfx::ImagesCollide(shape, 20, 20, 0, dot, x, y, 0), drawn) << x << "," << y;
            }
    }
}

TEST(Collide, HitsAndMissesUnderScaleAndRotation) {
    auto block = gfx::ImageFromPixmap(Solid(2, 2, 0xFFFFFFFFu));
    auto dot = gfx::ImageFromPixmap(Solid(1, 1, 0xFFFFFFFFu));
    auto faint = gfx::ImageFromPixmap(Solid(1, 1, 0x7FFFFFFFu));
    struct Case {
        const char* what;
        float sx, sy, rot;
        int dx, dy; // the dot's position; the block sits at (10, 10)
        bool hit;
    } cases[] = {
        {"inside", 1, 1, 0, 11, 11, true},
        {"just past the right edge", 1, 1, 0, 12, 10, false},
        {"just above", 1, 1, 0, 10, 9, false},
        {"scaled up covers more", 3, 3, 0, 15, 15, true},
        {"scaled up, dot past it", 3, 3, 0, 16, 10, false},
        {"mirrored to the left", -1, 1, 0, 9, 10, true},
        {"mirrored, right side empty", -1, 1, 0, 11, 10, false},
        {"quarter turn swings down-left", 1, 1, 90, 9, 11, true},
        {"quarter turn leaves the right", 1, 1, 90, 11, 10, false},
        {"zero scale never hits", 0, 1, 0, 10, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gfx::SetScale(c.sx, c.sy);
        gfx::SetRotation(c.rot);
        // Both cells are under the same scale and rotation.
        EXPECT_EQ(gfx::ImagesCollide(block, 10, 10, 0, dot, c.dx, c.dy, 0), c.hit);
    }
    gfx::ResetDrawState();
    EXPECT_FALSE(gfx::ImagesCollide(block, 10, 10, 0, faint, 10, 10, 0)); // alpha below 128
    EXPECT_FALSE(gfx::ImagesCollide(block, 10, 10, 1, dot, 10, 10, 0));   // no such frame
    EXPECT_FALSE(gfx::ImagesCollide(nullptr, 10, 10, 0, dot, 10, 10, 0));
}
