// The map view of the real game: the developer's quick start puts the premade fighter on
// "35"; full frames of it are drawn headless with the rasteriser on, and the last one,
// grabbed from the display, matches its stored picture. The grabbed frame is kept under
// the build folder (golden/map_35_fighter.png) for anyone to look at.
#include "creatures/entity.h"
#include "creatures/entity_factory.h"
#include "persistence/map_load.h"
#include "platform/fs.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/sys.h"
#include "render/game_screen.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "tests/play/play_run.h"
#include "tests/support/content_skip.h"
#include "tests/support/golden_picture.h"
#include "ui/pointer.h"
#include "world/map_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace {

using namespace qv;
namespace fs = plat::fs;
namespace gfx = plat::gfx;

TEST(PlayMapView, TheFighterOnMap35DrawsAsTheStoredPicture) {
    QV_SKIP_WITHOUT_CONTENT(qvtest::Game_Built()) << "the game folder is not built";
    // The start-up itself is not drawn; only the frames of the map are.
    qvtest::GameRun run(35);
    ASSERT_TRUE(run.in_game_folder);

    ASSERT_TRUE(qvtest::Quick_Start());
    ASSERT_TRUE(Player);
    ASSERT_EQ(Map_Filename, "35");
    ASSERT_EQ(Player->Tile, 17532);

    // The same frames on every run: the clock stands still but for the frames' own
    // pacing, chance starts from one seed, and the pointer rests on the side panel, where
    // it picks nothing on the map.
    run.clock.Set(60'000);
    Sys->MilliStart = 60'000;
    Sys->TGTicks = 0;
    plat::sys::SeedRnd(35);
    Pointer.X = 700;
    Pointer.Y = 300;
    Pointer.Tile = -1;
    Pointer.Focus = FOCUS_NONE;

    gfx::SetRasterEnabled(true);
    gfx::StartDrawLog();
    constexpr int FRAMES = 12;
    for (int frame = 0; frame < FRAMES; ++frame) {
        gfx::ClearDrawLog();
        ASSERT_EQ(Draw_Game_Screen(), 0);
        if (frame + 1 < FRAMES) Sys->Xflip();
    }

    // The last frame drew the map's floor around the player.
    int floors = 0;
    for (const auto& d : gfx::DrawLog())
        if (d.kind == gfx::DrawKind::Image && d.name.find("iso_tileset_base.png") != std::string_view::npos) ++floors;
    EXPECT_GT(floors, 100);
    // And the player standing in the middle of it.
    int player = 0;
    for (const auto& d : gfx::DrawLog())
        if (d.kind == gfx::DrawKind::Image && d.name.find("player.png") != std::string_view::npos) ++player;
    EXPECT_EQ(player, 1);
    EXPECT_TRUE(qvtest::FrameMatchesGolden("map_35_fighter"));

    // Drawn pictures are held in the display's textures alone, but for those whose pixels
    // the picking reads: the objects, the trees, the object decals and the creatures.
    auto holds_pixels = [](const gfx::ImagePtr& img) {
        return img && !img->cells.empty() &&
               std::all_of(img->cells.begin(), img->cells.end(), [](const auto& c) { return c != nullptr; });
    };
    for (const auto& img : {Iso_Tileset_Obj_A, Iso_Tileset_Obj_B, Iso_Tileset_Obj_C, Iso_Tileset_Obj_D,
                            Iso_Tileset_Obj_E, Iso_Trees, Iso_Tileset_Obj_Decal, Iso_Tileset_Obj_Decal_B})
        EXPECT_TRUE(holds_pixels(img)) << img->name;
    for (const auto& img : {Iso_Tileset_Base, Player_GFX, Menu_Bar}) EXPECT_EQ(img->cells.at(0), nullptr) << img->name;
    // A creature's sprite is still picked by its pixels: one put on a free cell below the
    // player, the pointer over an opaque pixel of its sprite away from its tile, chooses it.
    TEntityPtr shown;
    for (int row = Player->Y + 2; row < Player->Y + 12 && !shown; ++row) {
        const int t = TileAt(Player->X, row);
        const TTile& cell = Map_Tile[t];
        if (cell.Base == 0 || cell.Obj != 0 || cell.Barrier != BARRIER_FREE) continue;
        shown = Generate_Entity(4, t);
    }
    ASSERT_NE(shown, nullptr) << "no free cell below the player";
    Entity_List.push_back(shown);
    Draw_Game_Screen();
    const gfx::ImagePtr sheet = Entity_Sprite.at(static_cast<std::size_t>(shown->GFX));
    ASSERT_TRUE(holds_pixels(sheet));
    const plat::Pixmap& cell =
        *sheet->cells.at(static_cast<std::size_t>(shown->Frame + (shown->Facing - 1) * shown->FrameCount));
    int px = -1, py = -1;
    for (int y = 0; y < cell.height / 2 && px < 0; ++y)
        for (int x = 0; x < cell.width && px < 0; ++x)
            if ((cell.At(x, y) >> 24) == 255) {
                px = shown->Pixel_X - shown->XoFF / 2 + x;
                py = shown->Pixel_Y - 26 - shown->YoFF + y;
            }
    ASSERT_GE(px, 0) << "no opaque pixel in the upper half of the sprite";
    Pointer.X = px;
    Pointer.Y = py;
    Pointer.Tile = -1;
    Pointer.Focus = FOCUS_MAP;
    Draw_Game_Screen();
    EXPECT_EQ(HL_Entity, shown);
}

} // namespace
