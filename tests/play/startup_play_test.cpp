// The real start-up against the built game folder, driven by injected input: the launch
// menu, the display and the shared assets, the developer's quick start with the premade
// fighter on the start map "35" drawn by the frame loop, then the window closed.
#include "content/catalogue.h"
#include "creatures/entity.h"
#include "persistence/map_load.h"
#include "persistence/save_folder.h"
#include "platform/audio.h"
#include "platform/fs.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/sys.h"
#include "shell/program/main_loop.h"
#include "shell/program/startup.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "tests/play/play_run.h"
#include "tests/support/content_skip.h"
#include "tests/support/temp_home.h"
#include "ui/pointer.h"
#include "world/map_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using namespace qv;
namespace fs = plat::fs;

TEST(PlayStartup, LaunchMenuOpensTheGameOnTheStartMapUntilTheWindowCloses) {
    QV_SKIP_WITHOUT_CONTENT(qvtest::Game_Built()) << "the game folder is not built";
    qvtest::TempHome home;
    qvtest::RunGuard guard;
    ASSERT_TRUE(fs::ChangeDir(QV_GAME_DIR));
    plat::gfx::SetRasterEnabled(false);
    // The developer's quick start: LAUNCH goes straight into the game.
    FastLaunch = 1;
    // The launch button lies below the three rows of the launch window, whatever the column.
    plat::input::InjectMouseMove(165, 420);
    plat::input::InjectMouseButton(1, true);

    ASSERT_TRUE(qvtest::Start_Run());
    plat::input::InjectMouseButton(1, false);
    FastLaunch = 0;

    EXPECT_TRUE(plat::gfx::DisplayOpen());
    EXPECT_EQ(plat::gfx::GraphicsWidth(), 800);
    EXPECT_EQ(plat::gfx::GraphicsHeight(), 600);
    EXPECT_EQ(SavePath, home.Documents() + "/Quarneth Vorn 1 Saved Games/");
    for (int n = 1; n <= SAVE_SLOTS; ++n) EXPECT_EQ(fs::FileType(SaveSlot(n)), fs::FILETYPE_DIR) << n;
    EXPECT_EQ(fs::FileType(MapStateCache()), fs::FILETYPE_DIR);
    EXPECT_EQ(fs::FileType(SavePath + "quarneth.cfg"), fs::FILETYPE_FILE);

    for (const auto& font : {GameFont, SmallFont, StatFont, LabelFont}) EXPECT_TRUE(font);
    const std::pair<const char*, ImagePtr> pictures[] = {
        {"Iso_Tileset_Base", Iso_Tileset_Base},
        {"Iso_Tileset_Obj_A", Iso_Tileset_Obj_A},
        {"Iso_Tileset_Obj_B", Iso_Tileset_Obj_B},
        {"Iso_Tileset_Obj_C", Iso_Tileset_Obj_C},
        {"Iso_Tileset_Obj_D", Iso_Tileset_Obj_D},
        {"Iso_Tileset_Obj_E", Iso_Tileset_Obj_E},
        {"Iso_Tileset_Base_Decal", Iso_Tileset_Base_Decal},
        {"Iso_Tileset_Base_Decal_B", Iso_Tileset_Base_Decal_B},
        {"Iso_Tileset_Obj_Decal", Iso_Tileset_Obj_Decal},
        {"Iso_Tileset_Obj_Decal_B", Iso_Tileset_Obj_Decal_B},
        {"Iso_Trees", Iso_Trees},
        {"Iso_Grid", Iso_Grid},
        {"Water_Anim", Water_Anim},
        {"Fire_Anim", Fire_Anim},
        {"Torch_Flame", Torch_Flame},
        {"Player_GFX", Player_GFX},
        {"Item_Icons", Item_Icons},
        {"MagFrame", MagFrame},
        {"SunMoon", SunMoon},
        {"combcorn", combcorn},
        {"phasedial", phasedial},
        {"QT_Menu", QT_Menu},
        {"QT_Menu_Active", QT_Menu_Active},
        {"QT_Menu_HL", QT_Menu_HL},
        {"Menu_Bar", Menu_Bar},
        {"LevelUp", LevelUp},
        {"SOL1", SOL1},
        {"SOL2", SOL2},
        {"Compass", Compass},
        {"Color_Bar", Color_Bar},
        {"MiniNumbers", MiniNumbers},
        {"Player_Marker", Player_Marker},
        {"PixelPoint", PixelPoint},
        {"Reticle", Reticle},
        {"OL_CLOAK", OL_CLOAK},
    };
    for (const auto& [name, img] : pictures) EXPECT_TRUE(img) << name;
    ASSERT_EQ(FX_Bitmap.size(), 16u);
    for (int i = 0; i < FX_BITMAPS; ++i) EXPECT_TRUE(FX_Bitmap[i]) << "FX_Bitmap " << i;
    EXPECT_TRUE(MouseMap);
    for (int n = 1; n < POINTER_IMAGES; ++n) EXPECT_TRUE(Pointer.GFX[n]) << "cursor " << n;

    ASSERT_TRUE(Sys);

    // LAUNCH goes into the game: the premade fighter at the start of map "35", whose music plays.
    ASSERT_TRUE(Player);
    EXPECT_EQ(Player->Name, "Brannoc");
    EXPECT_EQ(Map_Filename, "35");
    EXPECT_EQ(Player->Tile, TileAt(32, 175));
    ASSERT_TRUE(Sys->Music_Channel);
    EXPECT_TRUE(plat::audio::ChannelPlaying(Sys->Music_Channel));

    // A pass of the frame loop draws the map and presents it: among the floors, the one
    // under the player at his view cell (8, 18), 52 x 8 - 156 = 260 and 13 x 18 = 234.
    plat::gfx::StartDrawLog();
    plat::gfx::ClearDrawLog();
    Main_Loop_Pass();
    const auto& log = plat::gfx::DrawLog();
    const std::string floor_sheet = std::string("pak::") + PIC_ISO_TILESET_BASE.file;
    const auto floors = std::count_if(log.begin(), log.end(), [&](const plat::gfx::DrawCall& c) {
        return c.kind == plat::gfx::DrawKind::Image && c.name == floor_sheet;
    });
    const auto under_player = std::find_if(log.begin(), log.end(), [&](const plat::gfx::DrawCall& c) {
        return c.kind == plat::gfx::DrawKind::Image && c.name == floor_sheet && c.x == 260 && c.y == 234 &&
               c.frame == Map_Tile[Player->Tile].Base - PIC_ISO_TILESET_BASE.first;
    });
    EXPECT_NE(under_player, log.end());
    EXPECT_GT(floors, 100) << "a view of the map";
    EXPECT_EQ(log.back().kind, plat::gfx::DrawKind::Flip);
    plat::gfx::StopDrawLog();
    plat::gfx::ClearDrawLog();

    // The frame loop runs until the window is closed, which ends the program with status 0.
    plat::input::InjectTerminate();
    int status = -100;
    try {
        for (int frame = 0; frame < 10; ++frame) Main_Loop_Pass();
    } catch (const plat::ProgramEnd& end) {
        status = end.status;
    }
    EXPECT_EQ(status, 0);
}

} // namespace
