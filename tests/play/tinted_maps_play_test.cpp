// The tinted maps as the software renderer draws them: the busy view of three maps of the
// built game, at noon and an hour after midnight, drawn with the tinted copies of the
// pictures and again with SDL's own tinting, which the game used before; no channel of any
// pixel of the map view may differ by more than a few steps. "44" carries a colour of its
// own by day, "35" is white by day and tinted by night, "14" is tinted at both hours. The
// frames are written to <build>/golden/tinted_<map>_<hour>.png to be looked at.
#include "persistence/map_load.h"
#include "platform/gfx.h"
#include "shell/system.h"
#include "tests/play/play_run.h"
#include "tests/support/content_skip.h"
#include "tests/support/golden_picture.h"
#include "tests/support/tinted_view.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace qv;

// Start-up runs once per program, so this one test carries the whole run.
TEST(PlayTintedMaps, TintedCopiesDrawTheMapsAsSdlsOwnTintDid) {
    QV_SKIP_WITHOUT_CONTENT(qvtest::Game_Built()) << "the game folder is not built";
    qvtest::GameRun run(44);
    ASSERT_TRUE(run.in_game_folder);
    ASSERT_TRUE(qvtest::Quick_Start());
    plat::gfx::SetRasterEnabled(true);
    const std::string out = qvtest::DefaultGoldenPlace().grabbed_dir;
    plat::fs::CreateDir(out);
    const struct {
        const char* stem;
        bool tinted_at_noon;
    } maps[] = {{"44", true}, {"35", false}, {"14", true}};
    for (const auto& m : maps) {
        ASSERT_TRUE(qvtest::Enter_Busy_Map(m.stem)) << m.stem;
        for (const auto& [hour, minute] : {std::pair{"noon", qvtest::NOON_MINUTE}, {"night", qvtest::NIGHT_MINUTE}}) {
            SCOPED_TRACE(std::string(m.stem) + " at " + hour);
            qvtest::Set_Minute(minute);
            // The scene is tinted where it should be, so the copies take part.
            const bool white = (Sys->Map_Coloration & 0xFFFFFF) == 0xFFFFFF;
            EXPECT_EQ(white, !m.tinted_at_noon && std::string(hour) == "noon");
            const plat::PixmapPtr sdl = qvtest::Map_View_Drawn(false), own = qvtest::Map_View_Drawn(true);
            ASSERT_TRUE(sdl && own);
            plat::SavePixmapPNG(*own, out + "/tinted_" + m.stem + "_" + hour + ".png");
            EXPECT_LE(qvtest::Largest_Channel_Difference(*sdl, *own), qvtest::TINT_TOLERANCE);
        }
    }
}

} // namespace
