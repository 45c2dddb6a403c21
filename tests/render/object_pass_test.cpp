// The object pass: which sheet and cell each object number draws and where, the cells
// whose own object is withheld, the shake, the trap tint, the row shifts, and the object
// layer's flames, overlay, see-through walls and the drawing state it leaves.
#include "tests/render/object_fixture.h"

#include "animation/map_slide.h"
#include "render/object_pass.h"
#include "world/object_damage.h"

namespace {

using namespace qv;

class ObjectPass : public qvtest::ObjectTest {};

// View cell (8, 18) of the fixture shows map cell (18, 38) at (260, 234).
constexpr float X = 260, Y = 234;

TEST_F(ObjectPass, EachObjectNumberDrawsItsSheetCellStandingOnTheFloor) {
    const struct {
        int obj;
        std::vector<Draw> drawn;
    } cases[] = {
        {1, {{"obj_a", 0, X, Y - 26, 200, 120, 40, 1, ALPHA}}},
        {96, {{"obj_a", 95, X, Y - 26, 200, 120, 40, 1, ALPHA}}},
        // The first sheet ends at 96; a fifth, with cells as tall as the trees', shows 97 to
        // 100 where the first would, in the trap's colour too.
        {97, {{"obj_e", 0, X, Y - 104, 200, 120, 40, 1, ALPHA}}},
        {100, {{"obj_e", 3, X, Y - 104, 200, 120, 40, 1, ALPHA}}},
        {101, {{"obj_b", 0, X, Y - 52, 200, 120, 40, 1, ALPHA}}},
        {160, {{"obj_b", 59, X, Y - 52, 200, 120, 40, 1, ALPHA}}},
        {161, {{"obj_c", 0, X, Y - 52, 200, 120, 40, 1, ALPHA}}},
        {220, {{"obj_c", 59, X, Y - 52, 200, 120, 40, 1, ALPHA}}},
        // The third sheet ends at 220; the fourth, of the same size, shows 221 to 250.
        {221, {{"obj_d", 0, X, Y - 52, 200, 120, 40, 1, ALPHA}}},
        {250, {{"obj_d", 29, X, Y - 52, 200, 120, 40, 1, ALPHA}}},
        {251, {{"trees", 3, X, Y - 104, 200, 120, 40, 1, ALPHA}}},
        {252, {{"trees", 4, X, Y - 104, 200, 120, 40, 1, ALPHA}}},
        {253, {{"trees", 0, X, Y - 104, 200, 120, 40, 1, ALPHA}}},
        {255, {{"trees", 2, X, Y - 104, 200, 120, 40, 1, ALPHA}}},
        {256, {}},
        {0, {}},
    };
    for (const auto& c : cases) {
        View(8, 18).Obj = c.obj;
        plat::gfx::ClearDrawLog();
        Draw_Game_Screen();
        EXPECT_EQ(ObjectDraws(), c.drawn) << "object " << c.obj;
    }
}

TEST_F(ObjectPass, WithheldObjectsLeaveTheCellToItsDecal) {
    // A hidden object gets neither picture, nor red, nor the shake's pixel; a cell with no
    // object still gets its decal, in place.
    for (const int obj : {0, 1, 130, 200}) {
        TTile& t = View(8, 18);
        t.Obj = obj;
        t.Flag = obj == 0 ? 0 : (1 << TILE_HIDDEN) | (1 << TILE_TRAP_KNOWN);
        t.Obj_Decal = 3;
        Tile_Shake[0] = ViewTile(8, 18);
        plat::gfx::ClearDrawLog();
        Draw_Game_Screen();
        EXPECT_EQ(ObjectDraws(), (std::vector<Draw>{{"obj_decal", 2, X, Y - 52, 200, 120, 40, 1, ALPHA}}))
            << "object " << obj;
    }
}

TEST_F(ObjectPass, ViewCellsBesideTheMapDrawNothingOfTheTileTheyClampTo) {
    // View column 1 at handle -2 is map column -1: its tile, 3800 - 1, is map cell (99, 37).
    // View column 14 at handle 86 is map column 100: its tile, 3800 + 100, is (0, 39). No
    // view cell of the window shows either, so nothing at all may be drawn.
    const struct { int handle_x, tile; } cases[] = {{-2, 3799}, {86, 3900}};
    for (const auto& c : cases) {
        Global_Map_HandleX = c.handle_x;
        TTile& t = Map_Tile[c.tile];
        t.Obj = 1;
        t.Obj_Decal = 17;
        t.Tile_Code = TCODE_SCONCE;
        plat::gfx::ClearDrawLog();
        Draw_Game_Screen();
        EXPECT_EQ(ObjectDraws(), std::vector<Draw>{}) << "handle " << c.handle_x;
        t = TTile{};
    }
}

TEST_F(ObjectPass, ShakeNudgesTheNamedKeptCellOnly) {
    // Tile 0 is map cell (0, 0), shown at view cell (5, 18) at (104, 234) with handle
    // (-5, -18): while no object shakes (element 0 is 0) it stays in place.
    Tile_Shake = {0, 0};
    Global_Map_HandleX = -5;
    Global_Map_HandleY = -18;
    Map_Tile[0].Obj = 1;
    Draw_Game_Screen();
    EXPECT_EQ(ObjectDraws(), (std::vector<Draw>{{"obj_a", 0, 104, 208, 200, 120, 40, 1, ALPHA}}));
    Map_Tile[0] = TTile{};
    Global_Map_HandleX = 10;
    Global_Map_HandleY = 20;

    // The shaking object moves a pixel, with its overlay and its decal; the flames of the
    // brazier and the sconce stay where the cell is at rest: (284, 194) and (296, 219).
    const struct {
        int obj;
        std::vector<Draw> drawn;
    } cases[] = {
        {1,
         {{"obj_a", 0, X + 1, Y - 26, 200, 120, 40, 1, ALPHA},
          {"obj_decal", 16, X + 1, Y - 52, 200, 120, 40, 1, ALPHA},
          {"flame", 2, 296, 219, 255, 255, 255, 1, LIGHT}}},
        {121,
         {{"obj_b", 20, X + 1, Y - 52, 200, 120, 40, 1, ALPHA},
          {"flame", 2, 284, 194, 255, 255, 255, 1, LIGHT},
          {"obj_decal", 16, X + 1, Y - 52, 200, 120, 40, 1, ALPHA},
          {"flame", 2, 296, 219, 255, 255, 255, 1, LIGHT}}},
        {122,
         {{"obj_b", 21, X + 1, Y - 52, 200, 120, 40, 1, ALPHA},
          {"obj_a", 39, X + 1, Y - 60, 255, 255, 255, 1, LIGHT},
          {"obj_decal", 16, X + 1, Y - 52, 200, 120, 40, 1, ALPHA},
          {"flame", 2, 296, 219, 255, 255, 255, 1, LIGHT}}},
    };
    for (const auto& c : cases) {
        TTile& t = View(8, 18);
        t.Obj = c.obj;
        t.Obj_Decal = 17;
        t.Tile_Code = TCODE_SCONCE;
        Tile_Shake = {ViewTile(8, 18), 0};
        plat::gfx::ClearDrawLog();
        Draw_Game_Screen();
        EXPECT_EQ(ObjectDraws(), c.drawn) << "object " << c.obj;
    }
}

TEST_F(ObjectPass, KnownTrapTintsTheFirstTwoSheetsOnly) {
    const struct {
        int red, obj;
        std::vector<Draw> drawn;
    } cases[] = {
        {0, 1, {{"obj_a", 0, X, Y - 26, 0, 0, 0, 1, ALPHA}}},
        {0, 130, {{"obj_b", 29, X, Y - 52, 0, 0, 0, 1, ALPHA}}},
        {200, 1, {{"obj_a", 0, X, Y - 26, 200, 0, 0, 1, ALPHA}}},
        {200, 130, {{"obj_b", 29, X, Y - 52, 200, 0, 0, 1, ALPHA}}},
        {200, 121, {{"obj_b", 20, X, Y - 52, 200, 0, 0, 1, ALPHA}, {"flame", 2, 284, 194, 255, 255, 255, 1, LIGHT}}},
        {200, 200, {{"obj_c", 39, X, Y - 52, 200, 120, 40, 1, ALPHA}}},
        {200, 251, {{"trees", 3, X, Y - 104, 200, 120, 40, 1, ALPHA}}},
    };
    for (const auto& c : cases) {
        Sys->Map_Coloration = Packed(c.red, 120, 40);
        View(8, 18).Obj = c.obj;
        View(8, 18).Flag = 1 << TILE_TRAP_KNOWN;
        plat::gfx::ClearDrawLog();
        Draw_Game_Screen();
        EXPECT_EQ(ObjectDraws(), c.drawn) << "red " << c.red << " object " << c.obj;
    }
}

TEST_F(ObjectPass, OddRowsLieHalfACellRightOfEvenMapRows) {
    // Column 8 is at 260 on an unshifted row; rows are 13 pixels apart.
    const struct {
        int handle_y, row;
        float x;
    } cases[] = {
        {20, 0, 260}, {20, 1, 286}, {20, -1, 286}, {20, -2, 260}, // even handle: odd rows right
        {21, 0, 260}, {21, 1, 234}, {21, -1, 234}, {21, -2, 260}, // odd handle: odd rows left
        {-3, 5, 234}, {-4, 5, 286},                               // the handle's parity, not its sign
    };
    for (const auto& c : cases) {
        Global_Map_HandleY = c.handle_y;
        for (auto& t : Map_Tile) t = TTile{};
        View(8, c.row).Obj = 1;
        plat::gfx::ClearDrawLog();
        Draw_Game_Screen();
        EXPECT_EQ(ObjectDraws(), (std::vector<Draw>{{"obj_a", 0, c.x, 13.0f * c.row - 26, 200, 120, 40, 1, ALPHA}}))
            << "handle " << c.handle_y << " row " << c.row;
    }
}

TEST_F(ObjectPass, LowerRowsAndLaterColumnsAreDrawnLater) {
    View(9, 18).Obj = 2;
    View(8, 19).Obj = 3;
    View(8, 18).Obj = 1;
    Draw_Game_Screen();
    const auto d = ObjectDraws();
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(std::get<1>(d[0]), 0);
    EXPECT_EQ(std::get<1>(d[1]), 1);
    EXPECT_EQ(std::get<1>(d[2]), 2);
}

TEST_F(ObjectPass, ThePlayersTileShowsTallObjectsHalfSeeThrough) {
    Player->Tile = ViewTile(8, 18);
    const struct {
        int obj;
        std::vector<Draw> drawn;
    } cases[] = {
        {200, {{"obj_c", 39, X, Y - 52, 200, 120, 40, 0.5f, ALPHA}}},
        {130, {{"obj_b", 29, X, Y - 52, 200, 120, 40, 1, ALPHA}}},
        {122, {{"obj_b", 21, X, Y - 52, 200, 120, 40, 1, ALPHA}, {"obj_a", 39, X, Y - 60, 255, 255, 255, 1, LIGHT}}},
        {254, {{"trees", 1, X, Y - 104, 200, 120, 40, 1, ALPHA}}},
        {1, {{"obj_a", 0, X, Y - 26, 200, 120, 40, 1, ALPHA}}},
    };
    for (const auto& c : cases) {
        View(8, 18).Obj = c.obj;
        plat::gfx::ClearDrawLog();
        Draw_Game_Screen();
        EXPECT_EQ(ObjectDraws(), c.drawn) << "object " << c.obj;
    }
    // Beside the player the same wall is solid.
    View(8, 18).Obj = 0;
    View(9, 18).Obj = 200;
    plat::gfx::ClearDrawLog();
    Draw_Game_Screen();
    EXPECT_EQ(ObjectDraws(), (std::vector<Draw>{{"obj_c", 39, X + 52, Y - 52, 200, 120, 40, 1, ALPHA}}));
}

TEST_F(ObjectPass, BrazierFlameByColumnParityAndTheUnroundedSlide) {
    // Slides of 0.5 and 0.25 put the cells at whole pixels (260 and 312, 234) and the
    // flames at x + 24.5, y - 39.75. Map column 18 is even, 19 odd. The cell is black.
    MapSlideX = 0.5f;
    MapSlideY = 0.25f;
    Sys->Map_Coloration = 0;
    View(8, 18).Obj = 121;
    View(9, 18).Obj = 121;
    const struct { int cycle, even_frame, odd_frame; } cases[] = {{0, 0, 5}, {2, 2, 7}, {4, 4, 9}};
    for (const auto& c : cases) {
        Flame_Cycle = c.cycle;
        plat::gfx::ClearDrawLog();
        Draw_Game_Screen();
        EXPECT_EQ(ObjectDraws(), (std::vector<Draw>{
                                     {"obj_b", 20, 260, 182, 0, 0, 0, 1, ALPHA},
                                     {"flame", c.even_frame, 284.5f, 194.25f, 255, 255, 255, 1, LIGHT},
                                     {"obj_b", 20, 312, 182, 0, 0, 0, 1, ALPHA},
                                     {"flame", c.odd_frame, 336.5f, 194.25f, 255, 255, 255, 1, LIGHT},
                                 }))
            << "cycle " << c.cycle;
    }
}

TEST_F(ObjectPass, LayerEndsInThePlainLightColourAlphaBlendingAndFullAlpha) {
    Player->Tile = ViewTile(8, 18);
    Draw_Game_Screen(); // lights the cells
    TObject_Cell cell;
    static_cast<TView_Cell&>(cell) = Make_View_Cell(Render_Frame, 8, 18);
    cell.Row_X = Row_X_Base(Render_Frame, 18);
    for (const int obj : {1, 121, 122, 130, 200, 221, 251, 256}) {
        View(8, 18).Obj = obj;
        View(8, 18).Flag = 1 << TILE_TRAP_KNOWN;
        plat::gfx::SetColor(1, 2, 3);
        plat::gfx::SetBlend(plat::gfx::LIGHTBLEND);
        plat::gfx::SetAlpha(1.0f);
        Cell_Object_Layer(cell);
        int r, g, b;
        plat::gfx::GetColor(r, g, b);
        EXPECT_EQ(std::make_tuple(r, g, b, plat::gfx::GetBlend(), plat::gfx::GetAlpha()),
                  std::make_tuple(200, 120, 40, ALPHA, 1.0f))
            << "object " << obj;
    }
}

} // namespace
