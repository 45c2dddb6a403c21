// The whole frame under what the game's own paths can hand it: no system, no player, no
// pictures, a view far beyond the map's edges.
#include "tests/render/render_fixture.h"

#include "content/catalogue.h"
#include "creatures/entity.h"
#include "platform/gfx.h"
#include "render/game_screen.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "world/map_model.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;
namespace gfx = plat::gfx;

class GameScreen : public qvtest::RenderTest {};

TEST_F(GameScreen, WithoutASystemTheFrameIsTheClearedScreen) {
    // The exact count of one below shows that the frame stops after the clear, before anything
    // that would need the system.
    Sys = nullptr;
    Draw_Game_Screen();
    ASSERT_EQ(gfx::DrawLog().size(), 1u);
    EXPECT_EQ(gfx::DrawLog()[0].kind, gfx::DrawKind::Cls);
}

TEST_F(GameScreen, FramesOfEveryStateAPathCanBeInDrawSafelyAndPickNothing) {
    const struct {
        const char* what;
        bool player;
        bool pictures;
        // The map column and row shown at view cell (0, 0). With -5, view columns 1 to 14 show map
        // columns -4 to 9, so the map's edge runs through the view.
        int handle_x, handle_y;
    } cases[] = {
        {"no player", false, true, 10, 20},
        {"no pictures", true, false, 10, 20},
        {"the view beyond the top left corner", true, true, -500, -900},
        {"the view beyond the bottom right corner", true, true, 5000, 9000},
        {"the view across the left edge on an odd row", true, true, -5, -3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (TTile& t : Map_Tile) t.Base = PIC_ISO_TILESET_BASE.first;
        if (!c.player) Player = nullptr;
        if (!c.pictures) Iso_Tileset_Base = Water_Anim = Iso_Tileset_Base_Decal = Iso_Grid = nullptr;
        Global_Map_HandleX = c.handle_x;
        Global_Map_HandleY = c.handle_y;
        // On an even handle row this is where view cell (8, 19) is drawn: 52 x 8 + 26 - 156 = 286
        // and 13 x 19 = 247.
        Pointer.X = 286;
        Pointer.Y = 247;
        gfx::ClearDrawLog();
        for (int frame = 0; frame < 6; ++frame) Draw_Game_Screen();
        // The loop above gives the cells floors only, and the floor pass picks no cell without a
        // decal.
        EXPECT_EQ(HL_Tile, 0);
        EXPECT_EQ(HL_Entity, nullptr);
        EXPECT_EQ(gfx::DrawLog().front().kind, gfx::DrawKind::Cls) << "each frame clears the screen first";
        // Put back after every case, since a case removes only what its own flags name: otherwise
        // the rows after "no player" would run without one as well.
        Player = std::make_shared<TEntity>();
        Iso_Tileset_Base = Sheet("floor", PIC_ISO_TILESET_BASE.cells);
        Water_Anim = Sheet("water", 20);
        Iso_Tileset_Base_Decal = Sheet("decal", 192);
        Iso_Grid = Sheet("grid", 1);
    }
}

} // namespace
