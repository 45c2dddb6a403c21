// The fire of a view cell: the flames of a burning cell and the standing flame of a fire
// pit, their frames, their order, and the cells that show none.
#include "tests/render/effect_sheets.h"
#include "tests/render/render_fixture.h"

#include "render/object_pass.h"
#include "shell/framework/tw_framework.h"

#include <tuple>

namespace {

using namespace qv;
using plat::gfx::Blend;

constexpr int FIRE_PIT = 52; // the floor decal of a fire pit

class CellFire : public qvtest::RenderTest {
protected:
    using Draw = std::tuple<std::string, int, float, float, Blend>; // picture, frame, x, y, blend
    // The flames drawn, each in white.
    static std::vector<Draw> Draws() {
        std::vector<Draw> out;
        for (const auto& d : Images()) {
            if (d.name != "fire" && d.name != "flame") continue;
            EXPECT_EQ(std::make_tuple(d.r, d.g, d.b), std::make_tuple(255, 255, 255)) << d.name;
            out.emplace_back(std::string(d.name), d.frame, d.x, d.y, d.blend);
        }
        return out;
    }
    qvtest::EffectSheets sheets_;
};

TEST_F(CellFire, BurningCellsAndFirePits) {
    const int all_but_burning =
        (1 << TILE_FX) | (1 << TILE_TRAP_KNOWN) | (1 << TILE_OCCUPIED) | (1 << TILE_HIDDEN) | (1 << TILE_PROJECTILE);
    const int burning = 1 << TILE_BURNING;
    const struct {
        int tile, flag, decal;
        bool on_map;
        std::vector<Draw> drawn;
    } cases[] = {
        {510, burning, 0, true, {{"fire", 7, 100, 174, Blend::ALPHA}}},
        {510, 0, FIRE_PIT, true, {{"flame", 3, 126, 213, Blend::LIGHT}}}, // even tile: frames 0 to 4
        {511, 0, FIRE_PIT, true, {{"flame", 8, 126, 213, Blend::LIGHT}}}, // odd tile: frames 5 to 9
        {610, 0, FIRE_PIT, true, {{"flame", 3, 126, 213, Blend::LIGHT}}}, // same map column as 510
        {511, burning, FIRE_PIT, true, {{"fire", 7, 100, 174, Blend::ALPHA}, {"flame", 8, 126, 213, Blend::LIGHT}}},
        {510, all_but_burning, 51, true, {}},
        {510, 0, 53, true, {}},
        {510, burning, FIRE_PIT, false, {}}, // a view cell beside the map
    };
    Fire_Phase = 7;
    Flame_Cycle = 3;
    for (const auto& c : cases) {
        TTile& t = Map_Tile[c.tile];
        t.Flag = c.flag;
        t.Base_Decal = c.decal;
        TObject_Cell cell;
        cell.Map_Column = c.on_map ? TileColumn(c.tile) : -1;
        cell.Map_Row = TileRow(c.tile);
        cell.Cell_Tile = c.tile;
        cell.Cell_X = 100;
        cell.Cell_Y = 200;
        plat::gfx::ClearDrawLog();
        plat::gfx::SetColor(9, 8, 7);
        Cell_Fire(cell);
        const auto drawn = Draws();
        EXPECT_EQ(drawn, c.drawn) << "tile " << c.tile << " flag " << c.flag << " decal " << c.decal;
        EXPECT_EQ(plat::gfx::GetBlend(), Blend::ALPHA);
        EXPECT_EQ(plat::gfx::GetAlpha(), 1.0f);
        int r = 0, g = 0, b = 0;
        plat::gfx::GetColor(r, g, b);
        EXPECT_EQ(std::make_tuple(r, g, b), drawn.empty() ? std::make_tuple(9, 8, 7) : std::make_tuple(255, 255, 255));
        t = TTile{};
    }
}

TEST_F(CellFire, FramesFollowThePhasesOfTheFrame) {
    // A bare burning floor (no object to draw) at view cell (8, 18), (260, 234), and a
    // fire pit at (9, 18), (312, 234), on an odd tile; in the dark.
    Sys->Map_Coloration = Packed(10, 10, 10);
    SetBit(View(8, 18).Flag, TILE_BURNING);
    SetBit(View(8, 18).Flag, TILE_HIDDEN);
    View(9, 18).Base_Decal = FIRE_PIT;
    ASSERT_EQ(ViewTile(9, 18) % 2, 1);
    const struct {
        int ticks, fire_phase, flame_cycle;
        int fire_frame, flame_frame;
    } cases[] = {
        {1, 4, 2, 4, 7},  // no phase frame: as they stand
        {6, 4, 2, 5, 8},  // a phase frame advances both before the drawing
        {12, 9, 4, 0, 5}, // and wraps them
    };
    for (const auto& c : cases) {
        Sys->TGTicks = c.ticks;
        Fire_Phase = c.fire_phase;
        Flame_Cycle = c.flame_cycle;
        plat::gfx::ClearDrawLog();
        Draw_Game_Screen();
        EXPECT_EQ(Draws(), (std::vector<Draw>{{"fire", c.fire_frame, 260, 208, Blend::ALPHA},
                                              {"flame", c.flame_frame, 338, 247, Blend::LIGHT}}))
            << "ticks " << c.ticks;
    }
}

} // namespace
