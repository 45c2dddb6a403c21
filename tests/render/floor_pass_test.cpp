// The floor pass: each drawn cell's floor, water, decal and grid in the cell's light, the
// decal picking, and the cells that get no floor.
#include "tests/render/render_fixture.h"

#include "ui/windows.h"

#include <tuple>

namespace {

using namespace qv;

class FloorPass : public qvtest::RenderTest {
protected:
    FloorPass() {
        Sys->TGTicks = 1; // not a phase frame: the water frames stay as set
        Water_Phase = 15;
        Water_Phase2 = 5;
    }
    using Draw = std::tuple<std::string, int, float, float, int, int, int>; // picture, frame, x, y, colour
    static std::vector<Draw> Draws() {
        std::vector<Draw> out;
        for (const auto& d : Images()) out.emplace_back(std::string(d.name), d.frame, d.x, d.y, d.r, d.g, d.b);
        return out;
    }
};

TEST_F(FloorPass, CellsOfARowInOrderInTheirOwnLight) {
    // Ambient (20, 30, 40); a warm source at view cell (9, 18), drawn at (312, 234); the
    // player's light (100, 120, 60) fading 0.8 a pixel from (260, 234); the grid on.
    Sys->Map_Coloration = Packed(20, 30, 40);
    Sys->GameOption[1] = 1;
    View(9, 18).Light = 1 << LIGHT_WARM;
    Player->LightR = 100;
    Player->LightG = 120;
    Player->LightB = 60;
    Player->Light_Falloff = 0.8f;
    // View row 19 is odd and the handle row even, so the row starts 26 pixels right.
    View(6, 19).Base = 124; // (182, 247): the last dry floor
    View(7, 19).Base = 130; // (234, 247): water on an odd tile, with a known trap
    View(7, 19).Base_Decal = 54;
    View(8, 19).Base = 125; // (286, 247): the first water, on an even tile
    Pointer.Tile = ViewTile(7, 19);
    Draw_Game_Screen();

    // (6, 19): source 132 px away: 155 - 0.78 x 132 = 52.04, 37.04, 27.04 -> (52, 37, 27),
    // over the ambient (52, 37, 40); the player 82 px away: (34.4, 54.4, -5.6) -> (34, 54,
    // -5); the larger of each: (52, 54, 40).
    // (7, 19): source 82 px away: (91.04, 76.04, 66.04) over the ambient -> (91, 76, 66);
    // the player 36 px away: (71.2, 91.2, 31.2); the larger: (91, 91, 66).
    // (8, 19): source 36 px away: (126.92, 111.92, 101.92); the player 36 px away as well:
    // (126, 111, 101).
    EXPECT_EQ(Draws(), (std::vector<Draw>{
                           {"floor", 123, 182, 247, 52, 54, 40},
                           {"grid", 0, 182, 247, 52, 54, 40},
                           {"floor", 129, 234, 247, 91, 91, 66},
                           {"water", 15, 234, 247, 91, 91, 66},
                           {"decal", 53, 234, 247, 91, 91, 66},
                           {"grid", 0, 234, 247, 91, 91, 66},
                           {"floor", 124, 286, 247, 126, 111, 101},
                           {"water", 5, 286, 247, 126, 111, 101},
                           {"grid", 0, 286, 247, 126, 111, 101},
                           {"decal", 2, 260, 234, 126, 111, 101}, // the player's shadow, in the last colour
                       }));
    EXPECT_EQ(View(7, 19).BaseShader, Packed(91, 76, 66));
    EXPECT_EQ(View(7, 19).Shader, Packed(91, 91, 66));
    EXPECT_EQ(std::make_tuple(HL_Tile, HL_Layer, HL_X, HL_Y), std::make_tuple(ViewTile(7, 19), 2, 234, 247));
}

TEST_F(FloorPass, FloorAndDecalNumbersAndThePick) {
    // One cell at view (8, 18), drawn at (260, 234) in the ambient white.
    Sys->Map_Coloration = 0xFFFFFF;
    const struct {
        int base, decal, code;
        bool pointer_on;
        std::vector<std::pair<std::string, int>> drawn;
        bool picked;
    } cases[] = {
        {148, 192, TCODE_REMAINS, true, {{"floor", 147}, {"water", 5}, {"decal", 191}}, true}, // the sheets' ends
        {149, 54, 0, true, {}, false}, // no floor picture: nothing of the cell
        {255, 62, TCODE_REMAINS, true, {}, false},
        {0, 54, 0, true, {}, false}, // no floor
        // A second strip shows 193 to 220; past it a decal has no picture: neither drawn nor picked.
        {1, 193, TCODE_REMAINS, true, {{"floor", 0}, {"decal_b", 0}}, true},
        {1, 220, 0, true, {{"floor", 0}, {"decal_b", 27}}, false},
        {1, 221, TCODE_REMAINS, true, {{"floor", 0}}, false},
        {1, 255, 0, true, {{"floor", 0}}, false},
        {1, 62, TCODE_REMAINS, true, {{"floor", 0}, {"decal", 61}}, true},
        {1, 62, TCODE_REMAINS, false, {{"floor", 0}, {"decal", 61}}, false},
        {1, 54, 0, true, {{"floor", 0}, {"decal", 53}}, true},  // a known trap, whatever the code
        {1, 13, 0, true, {{"floor", 0}, {"decal", 12}}, false}, // blood is only drawn
        {1, 0, TCODE_REMAINS, true, {{"floor", 0}}, false},     // remains need a decal
    };
    for (const auto& c : cases) {
        TTile& t = View(8, 18);
        t.Base = c.base;
        t.Base_Decal = c.decal;
        t.Tile_Code = c.code;
        Pointer.Tile = c.pointer_on ? ViewTile(8, 18) : ViewTile(8, 18) + 1;
        plat::gfx::ClearDrawLog();
        Draw_Game_Screen();
        std::vector<std::pair<std::string, int>> drawn;
        for (const auto& d : Images()) {
            drawn.emplace_back(std::string(d.name), d.frame);
            EXPECT_EQ(std::make_tuple(d.x, d.y, d.r), std::make_tuple(260.0f, 234.0f, 255));
        }
        auto expected = c.drawn;
        expected.emplace_back("decal", 2); // the player's shadow closes the floor
        EXPECT_EQ(drawn, expected) << "base " << c.base << " decal " << c.decal;
        EXPECT_EQ(HL_Tile, c.picked ? ViewTile(8, 18) : 0) << "base " << c.base << " decal " << c.decal;
    }
}

TEST_F(FloorPass, PickIsDroppedOffTheMapOrUnderTheContainerWindow) {
    View(8, 18).Base = 1;
    View(8, 18).Base_Decal = 54;
    Pointer.Tile = ViewTile(8, 18);
    Pointer.Focus = FOCUS_NONE;
    Draw_Game_Screen();
    EXPECT_EQ(HL_Tile, 0);
    Pointer.Focus = FOCUS_MAP;
    GUI_Container = std::make_shared<TContainer>();
    Draw_Game_Screen();
    EXPECT_EQ(HL_Tile, 0);
    GUI_Container = nullptr;
    Draw_Game_Screen();
    EXPECT_EQ(HL_Tile, ViewTile(8, 18));
}

TEST_F(FloorPass, GridByOptionOrByTabAlone) {
    View(8, 18).Base = 1;
    const struct {
        int option, key;
        bool grid;
    } cases[] = {{0, 0, false}, {0, 9, true}, {0, 162, false}, {0, 112, false}, {2, 0, true}, {1, 114, true}};
    for (const auto& c : cases) {
        Sys->GameOption[1] = c.option;
        Sys->CntlKey = c.key;
        plat::gfx::ClearDrawLog();
        Draw_Game_Screen();
        // The cell's floor, its grid cell when shown, then the player's shadow.
        ASSERT_GE(Images().size(), 2u);
        EXPECT_EQ(Images()[1].name == "grid", c.grid) << c.option << " " << c.key;
    }
}

TEST_F(FloorPass, DeveloperTintOfWallsAndLowBarriers) {
    Sys->DEVHELP = 1;
    Sys->Map_Coloration = Packed(10, 20, 30);
    View(7, 18).Base = 130;
    View(7, 18).Barrier = BARRIER_WALL;
    View(8, 18).Base = 1;
    View(8, 18).Barrier = BARRIER_LOW;
    View(9, 18).Base = 1;
    View(9, 18).Barrier = BARRIER_PLAYER_PASS;
    Draw_Game_Screen();
    const auto d = Images();
    ASSERT_EQ(d.size(), 5u); // the three cells and the player's shadow
    for (int i : {0, 1}) EXPECT_EQ(std::make_tuple(d[i].r, d[i].g, d[i].b), std::make_tuple(255, 0, 0));
    EXPECT_EQ(std::make_tuple(d[2].r, d[2].g, d[2].b), std::make_tuple(0, 0, 255));
    EXPECT_EQ(std::make_tuple(d[3].r, d[3].g, d[3].b), std::make_tuple(10, 20, 30));
}

TEST_F(FloorPass, NoFloorOffTheMap) {
    for (auto& t : Map_Tile) t.Base = 1;
    Global_Map_HandleX = -5;  // view columns 1 to 14 show map columns -4 to 9
    Global_Map_HandleY = -10; // view rows -2 to 43 show map rows -12 to 33
    Draw_Game_Screen();
    // Map columns 0 to 9 of map rows 0 to 33, less view row 37 (map row 27).
    EXPECT_EQ(Images().size(), 10u * 33u + 1); // and the player's shadow
    for (const auto& d : Images()) EXPECT_GE(d.y, 13 * 10);
}

TEST_F(FloorPass, NorthEdgeRowIsRememberedWithOrWithoutFloor) {
    Global_Map_HandleY = 0;
    Draw_Game_Screen();
    EXPECT_EQ(std::make_tuple(Render_Frame.Edge_Fade_Kind, Render_Frame.Edge_Fade_Y), std::make_tuple(1, 52));
    Global_Map_HandleY = 20;
    Draw_Game_Screen();
    EXPECT_EQ(Render_Frame.Edge_Fade_Kind, 0);
}

} // namespace
