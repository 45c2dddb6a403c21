// The draw log keeps every call with the state in force, with or without rasterising.
#include "gfx_fixture.h"

using namespace gfxtest;
namespace gfx = plat::gfx;

TEST_F(Screen, DrawLogRecordsEveryCallWithItsState) {
    // The 8 x 4 sheet is cut into two 4 x 4 cells, so frame 1 exists when it is drawn below.
    auto img = gfx::AnimImageFromPixmap(Solid(8, 4, 0xFFFFFFFFu), 4, 4, 0, 2, gfx::DEFAULT_IMAGE_FLAGS,
                                        "iso_tileset_base.png");
    gfx::StartDrawLog();
    // The checks below go by index and exact size, so they need to count from an empty log.
    gfx::ClearDrawLog();
    gfx::Cls();
    gfx::SetColor(200, 180, 160);
    gfx::SetAlpha(0.5f);
    gfx::SetBlend(gfx::LIGHTBLEND);
    gfx::SetScale(2, -1);
    gfx::SetRotation(30);
    gfx::SetOrigin(4, 5);
    gfx::SetViewport(1, 2, 30, 40);
    gfx::DrawImage(img, 52, 13, 1);
    // The log is read only after this reset, so the image's entry must hold the state as it was at
    // the call, not the state at reading.
    gfx::ResetDrawState();
    gfx::DrawRect(1, 2, 3, 4);
    gfx::DrawLine(5, 6, 7, 8);
    gfx::Plot(9, 10);
    gfx::DrawText("hi", 11, 12); // logged even without a font
    gfx::Flip(0);
    gfx::StopDrawLog();
    gfx::DrawRect(0, 0, 1, 1); // not logged once stopped

    const auto& log = gfx::DrawLog();
    // Cls, image, rectangle, line, plot, text and flip make seven; state setters add no entry. A
    // wrong size ends the test here, before log[6] is indexed.
    ASSERT_EQ(log.size(), 7u);
    EXPECT_EQ(log[0].kind, gfx::DrawKind::Cls);
    const gfx::DrawCall& d = log[1];
    EXPECT_EQ(d.kind, gfx::DrawKind::Image);
    EXPECT_EQ(d.name, "iso_tileset_base.png");
    EXPECT_EQ(d.frame, 1);
    EXPECT_EQ(d.x, 52);
    EXPECT_EQ(d.y, 13);
    EXPECT_EQ(std::tie(d.r, d.g, d.b), std::make_tuple(200, 180, 160));
    EXPECT_EQ(d.alpha, 0.5f);
    EXPECT_EQ(d.blend, gfx::LIGHTBLEND);
    EXPECT_EQ(std::tie(d.scale_x, d.scale_y, d.rotation), std::make_tuple(2.0f, -1.0f, 30.0f));
    EXPECT_EQ(std::tie(d.origin_x, d.origin_y), std::make_tuple(4.0f, 5.0f));
    EXPECT_EQ(std::tie(d.vp_x, d.vp_y, d.vp_w, d.vp_h), std::make_tuple(1, 2, 30, 40));
    EXPECT_EQ(log[2].kind, gfx::DrawKind::Rect);
    // A rectangle keeps its width and height in x2 and y2, so (3, 4) and not the far corner (4,
    // 6); a line keeps its end point there.
    EXPECT_EQ(std::tie(log[2].x2, log[2].y2), std::make_tuple(3.0f, 4.0f));
    EXPECT_EQ(log[2].vp_w, W); // reset to the full viewport
    EXPECT_EQ(log[3].kind, gfx::DrawKind::Line);
    EXPECT_EQ(std::tie(log[3].x2, log[3].y2), std::make_tuple(7.0f, 8.0f));
    EXPECT_EQ(log[4].kind, gfx::DrawKind::Plot);
    EXPECT_EQ(log[5].kind, gfx::DrawKind::Text);
    EXPECT_EQ(log[5].name, "hi");
    EXPECT_EQ(log[6].kind, gfx::DrawKind::Flip);
    gfx::ClearDrawLog();
    EXPECT_TRUE(gfx::DrawLog().empty());
}

TEST_F(Screen, WithoutRasterCallsAreLoggedButNothingIsDrawn) {
    auto img = gfx::ImageFromPixmap(Solid(4, 4, 0xFFFFFFFFu), gfx::DEFAULT_IMAGE_FLAGS, "white");
    gfx::StartDrawLog();
    gfx::ClearDrawLog();
    gfx::SetRasterEnabled(false);
    EXPECT_FALSE(gfx::RasterEnabled());
    gfx::SetColor(9, 8, 7);
    gfx::DrawImage(img, 1, 1);
    gfx::DrawRect(0, 0, 64, 48);
    gfx::Flip(0);
    gfx::SetRasterEnabled(true);
    gfx::StopDrawLog();
    // SetUp left the screen black and Lit counts any other colour, so even the dark (9, 8, 7)
    // rectangle over the whole screen would show.
    EXPECT_TRUE(Lit(*Frame()).empty());
    ASSERT_EQ(gfx::DrawLog().size(), 3u);
    EXPECT_EQ(gfx::DrawLog()[0].name, "white");
    EXPECT_EQ(gfx::DrawLog()[0].r, 9);
    // Stopping keeps the entries, as the checks above rely on, so they are dropped by hand.
    gfx::ClearDrawLog();
}
