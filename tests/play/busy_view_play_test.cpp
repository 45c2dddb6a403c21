// The busy view of "35" (tests/support/busy_view.h) in the built game's own art, drawn
// headless with the rasteriser on: frames of the day, of a dusk tint and of the low detail
// level's smaller view, each compared byte for byte with its stored picture. They hold every pixel of the whole frame,
// the parts that the map view and the heads-up display cover and the parts they leave, so a change of how a frame is
// drawn that is meant to save work shows here if it changes a single pixel.
#include "creatures/entity.h"
#include "persistence/map_load.h"
#include "platform/gfx.h"
#include "platform/sys.h"
#include "render/game_screen.h"
#include "shell/system.h"
#include "tests/play/play_run.h"
#include "tests/support/busy_view.h"
#include "tests/support/golden_picture.h"
#include "ui/pointer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace qv;
namespace gfx = plat::gfx;

// Start-up runs once per program, so this one test carries the whole run.
TEST(PlayBusyView, FramesOfTheBusyViewDrawAsTheStoredPictures) {
    if (!qvtest::Game_Built()) GTEST_SKIP() << "the game folder is not built";
    qvtest::GameRun run(35);
    ASSERT_TRUE(run.in_game_folder);
    ASSERT_TRUE(qvtest::Quick_Start());
    ASSERT_TRUE(Player);
    ASSERT_EQ(Map_Filename, "35");

    Sys->MilliStart = 60'000;
    Sys->TGTicks = 0;
    plat::sys::SeedRnd(35);
    qvtest::Crowd_The_View();
    ASSERT_GE(Entity_List.size(), static_cast<std::size_t>(qvtest::BUSY_CREATURES));

    gfx::SetRasterEnabled(true);
    // Frames go on from one to the next as in play; the clock is set afresh for every
    // frame, so that the pacing between them does not take part.
    int frame = 0;
    const auto draw = [&](int frames) {
        for (int i = 0; i < frames; ++i, ++frame) {
            run.clock.Set(60'000 + frame * 17);
            ASSERT_EQ(Draw_Game_Screen(), 0);
            if (i + 1 < frames) Sys->Xflip();
        }
    };
    const auto next_scene = [&] {
        run.clock.Set(60'000 + frame * 17);
        Sys->Xflip();
    };

    gfx::StartDrawLog();
    gfx::ClearDrawLog();
    draw(12);
    EXPECT_TRUE(qvtest::FrameMatchesGolden("busy_35_day"));
    // The game's panels are opaque, so the frame cleared the map view only: the stored
    // pictures hold the screen beside and below it too, which the panels alone drew.
    const gfx::DrawCall* clear = nullptr;
    for (const auto& c : gfx::DrawLog())
        if (c.kind == gfx::DrawKind::Cls) clear = &c;
    ASSERT_TRUE(clear);
    EXPECT_EQ(clear->x, 0);
    EXPECT_EQ(clear->y, 0);
    EXPECT_EQ(clear->x2, 570);
    EXPECT_EQ(clear->y2, 448);
    gfx::StopDrawLog();

    // Dusk: the tint in force colours the map view.
    next_scene();
    Sys->Map_Coloration = 0x6A5A78;
    draw(3);
    EXPECT_TRUE(qvtest::FrameMatchesGolden("busy_35_dusk"));

    // The low detail level draws a smaller view: what lies around it shows too.
    next_scene();
    Sys->GameOption[2] = 1;
    draw(3);
    EXPECT_TRUE(qvtest::FrameMatchesGolden("busy_35_low_detail"));
    Sys->GameOption[2] = 0;
}

} // namespace
