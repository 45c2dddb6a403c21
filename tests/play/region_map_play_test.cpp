// The Map of Divezuduv as the game shows it: the item's picture faded in over the map view,
// centred on the screen, the game's prompt written in white on the picture's plain strip
// at its foot, and a key that closes it. The frame is kept as <build>/screens/regmap1.png.
#include "creatures/entity.h"
#include "platform/pixmap.h"
#include "script/script.h"
#include "shell/system.h"
#include "tests/play/play_run.h"
#include "tests/support/content_skip.h"
#include "tests/support/golden_picture.h"
#include "tests/support/scheduled_input.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using namespace qv;

// The picture is 520 x 400, so its top-left corner lies at (140, 100); the prompt's letters
// stand 15 pixels above its foot, from y = 485.
constexpr int LEFT = 140, TOP = 100, W = 520, H = 400;

TEST(PlayRegionMap, TheMapShowsCentredWithItsPromptInWhiteOnItsStrip) {
    QV_SKIP_WITHOUT_CONTENT(qvtest::Game_Built()) << "the game folder is not built";
    qvtest::GameRun run(35);
    ASSERT_TRUE(run.in_game_folder);
    ASSERT_TRUE(qvtest::Quick_Start());
    ASSERT_TRUE(Player);

    qvtest::ScheduledInput in;
    plat::PixmapPtr shown;
    // The picture fades in over ten frames; the frame after shows it whole with the prompt.
    in.OnFrame([&](int frame) {
        if (frame == 14) shown = qvtest::GrabFrame();
    });
    in.At(15).Type('x');
    plat::gfx::SetRasterEnabled(true);
    Parse_Script("display (regmap1.png) ; quest 98 2", Player->Tile, 0, 0);
    plat::gfx::SetRasterEnabled(false);
    EXPECT_EQ(Sys->Quest[98], 2) << "the key did not close the map";
    ASSERT_TRUE(shown);
    const std::filesystem::path out = std::filesystem::path(QV_BINARY_DIR) / "screens";
    std::filesystem::create_directories(out);
    EXPECT_TRUE(plat::SavePixmapPNG(*shown, (out / "regmap1.png").string(), 3));

    const auto rgb = [&](int x, int y) { return shown->At(x, y) & 0xFFFFFFu; };
    // The prompt: white letters (near white where the face's soft edges meet the strip) on
    // the strip, and the strip's own colour round them.
    int white = 0, strip = 0;
    for (int y = TOP + H - 15; y < TOP + H; ++y)
        for (int x = 300; x < 500; ++x) {
            const std::uint32_t p = rgb(x, y);
            white += (p >> 16 & 0xFF) > 200 && (p >> 8 & 0xFF) > 200 && (p & 0xFF) > 200 ? 1 : 0;
            strip += rgb(x, y) == 0x3A281Au ? 1 : 0;
        }
    EXPECT_GT(white, 60);
    EXPECT_GT(strip, 1000);
    // The picture stands where its centring puts it: Aridell's mark at (278, 160) of it, the
    // sea of the bay south of Bordertown at (216, 320).
    EXPECT_EQ(rgb(LEFT + 278, TOP + 160), 0x96241Au);
    const std::uint32_t sea = rgb(LEFT + 216, TOP + 320);
    EXPECT_GT(sea >> 8 & 0xFF, sea >> 16 & 0xFF);
}

} // namespace
