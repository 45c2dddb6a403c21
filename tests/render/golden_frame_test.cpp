// One whole frame of a fixed scene, rasterised and compared with its stored picture: a
// small patch of map around the player with every kind of thing the map view draws (dry
// floors and water, a floor decal, the grid, the three object sheets, a wall decal, a
// tree, a creature standing behind a wall, two coloured light sources and the player's
// own light), drawn from small pictures made here so that the frame changes only when the
// drawing does, never with the game's art. No clock and no chance take part.
#include "tests/render/render_fixture.h"
#include "tests/support/golden_picture.h"

#include "platform/pixmap.h"
#include "platform/sys.h"
#include "world/map_geometry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace qv;
namespace gfx = plat::gfx;

std::uint32_t Argb(int r, int g, int b) {
    return 0xFF000000u | static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(g) << 8 |
           static_cast<std::uint32_t>(b);
}

// A strip of `cells` cells of w x h, each painted by paint(cell, x, y) (0 leaves a pixel
// transparent). Pixel (0, 0) of every cell stays transparent.
gfx::ImagePtr Painted(const std::string& name, int w, int h, int cells,
                      const std::function<std::uint32_t(int, int, int)>& paint) {
    auto pm = plat::CreatePixmap(w * cells, h);
    pm->has_alpha = true;
    for (int c = 0; c < cells; ++c)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (x != 0 || y != 0) pm->At(c * w + x, y) = paint(c, x, y);
    return gfx::AnimImageFromPixmap(pm, w, h, 0, cells, gfx::DEFAULT_IMAGE_FLAGS, name);
}

// Where (x, y) lies in the 52 x 26 floor diamond whose top corner is at (26, top): 0
// outside, 1 on its one-pixel rim, 2 inside.
int In_Diamond(int x, int y, int top) {
    const int dx = x < 26 ? 25 - x : x - 26;
    const int yy = y - top;
    if (yy < 0 || yy > 25) return 0;
    const int dy = yy < 13 ? 12 - yy : yy - 13;
    const int d = dx + 2 * dy;
    return d > 25 ? 0 : d >= 24 ? 1 : 2;
}

std::uint32_t Floor_Pixel(int cell, int x, int y) {
    const int in = In_Diamond(x, y, 0);
    if (in == 0) return 0;
    const int r = 70 + cell * 37 % 110, g = 90 + cell * 53 % 100, b = 40 + cell * 29 % 70;
    // A lighter fleck a cell of its own, so a floor drawn one pixel off shows.
    if (in == 1) return Argb(r / 2, g / 2, b / 2);
    return (x + 2 * y + cell) % 11 == 0 ? Argb(r + 40, g + 40, b + 40) : Argb(r, g, b);
}

std::uint32_t Water_Pixel(int phase, int x, int y) {
    if (In_Diamond(x, y, 0) != 2) return 0;
    return (x + 3 * y + 2 * phase) % 9 < 2 ? Argb(150, 190, 230) : Argb(30, 60, 140);
}

// A box standing on the floor diamond of a cell of height h, `tall` pixels high.
std::uint32_t Box_Pixel(int x, int y, int h, int tall, int r, int g, int b) {
    const int foot = h - 13;
    if (x < 12 || x > 39 || y < foot - tall || y > foot + 6) return 0;
    if (x == 12 || x == 39 || y == foot - tall || y == foot + 6) return Argb(20, 16, 12);
    if (x < 26) return Argb(r, g, b);             // lit from the left
    return Argb(r * 2 / 3, g * 2 / 3, b * 2 / 3); // the side in shade
}

std::uint32_t Figure_Pixel(int cell, int x, int y, int r, int g, int b) {
    const int facing = cell % 8;
    const int dx = x - 26, body = y - 34, head = y - 15;
    if (169 * dx * dx + 64 * body * body <= 64 * 169) return Argb(r, g, b); // the body: 8 wide, 13 high
    if (dx * dx + head * head <= 36) return Argb(230, 200, 170);
    // A dot beside the head shows the facing.
    if (y >= 8 && y <= 10 && x >= 30 + facing && x <= 32 + facing) return Argb(250, 250, 250);
    return 0;
}

// The scene around the player's view cell (8, 18), view columns 4 to 12 and view rows 12 to
// 24. '.' the first floor, ',' another floor, '~' water, 'd' a floor decal, 'b' an object
// of the first sheet, '#' a wall of the second sheet, 'w' the same wall with a wall decal,
// 'c' an object of the third sheet, 'T' a tree, 'L' a warm light, 'B' a blue light, 'm' a
// creature (behind the wall below it), 'P' the player.
constexpr int PATCH_C0 = 4, PATCH_R0 = 12;
const char* const PATCH[] = {
    ".,.,.,.,.", // view row 12
    ",.T.,.,.,", // 13
    "..,..L...", // 14
    ".,..m..,.", // 15: the creature in column 8, just behind the wall
    "..###w#..", // 16
    "..,d,..c.", // 17
    ".~~~P..,.", // 18: the player in column 8
    "~~~~..b..", // 19
    ".~~~.,.,.", // 20
    "..,.B..T.", // 21
    ".,.,.,.,.", // 22
    ",.,.,.,.,", // 23
    ".,.,.,.,.", // 24
};

class GoldenFrameTest : public qvtest::RenderTest {
protected:
    GoldenFrameTest() {
        saved_sheets_ = {Iso_Tileset_Obj_A, Iso_Tileset_Obj_B, Iso_Tileset_Obj_C, Iso_Tileset_Obj_Decal,
                         Iso_Trees,         Player_GFX,        Reticle,           Torch_Flame};
        saved_sprites_ = Entity_Sprite;
        saved_phases_ = {Flame_Cycle, Water_Phase, Water_Phase2, Fire_Phase};
        Iso_Tileset_Base = Painted("floor", 52, 26, 148, Floor_Pixel);
        Water_Anim = Painted("water", 52, 26, 20, Water_Pixel);
        Iso_Tileset_Base_Decal = Painted("decal", 52, 26, 192, [](int, int x, int y) {
            const int dx = x - 26, dy = 2 * (y - 13);
            return dx * dx + dy * dy <= 64 ? Argb(120, 40, 30) : 0u;
        });
        Iso_Grid = Painted("grid", 52, 26, 1,
                           [](int, int x, int y) { return In_Diamond(x, y, 0) == 1 ? Argb(200, 200, 200) : 0u; });
        Iso_Tileset_Obj_A =
            Painted("obj_a", 52, 52, 96, [](int, int x, int y) { return Box_Pixel(x, y, 52, 16, 150, 110, 60); });
        Iso_Tileset_Obj_B =
            Painted("obj_b", 52, 78, 60, [](int, int x, int y) { return Box_Pixel(x, y, 78, 48, 140, 140, 150); });
        Iso_Tileset_Obj_C =
            Painted("obj_c", 52, 78, 60, [](int, int x, int y) { return Box_Pixel(x, y, 78, 30, 90, 120, 70); });
        Iso_Tileset_Obj_Decal = Painted("obj_decal", 52, 78, 60, [](int, int x, int y) {
            return x >= 20 && x <= 30 && y >= 30 && y <= 44 ? Argb(240, 200, 80) : 0u;
        });
        Iso_Trees = Painted("trees", 52, 130, 5, [](int, int x, int y) {
            const int dx = x - 26, dy = y - 60;
            if (dx * dx + dy * dy <= 22 * 22) return Argb(40, 110 + (x * y) % 30, 50);
            return x >= 23 && x <= 28 && y > 60 && y <= 117 ? Argb(100, 70, 40) : 0u;
        });
        Player_GFX = Painted("player", 52, 52, 216,
                             [](int cell, int x, int y) { return Figure_Pixel(cell, x, y, 60, 90, 200); });
        gfx::SetImageHandle(Player_GFX, 0, 26);
        Reticle = Painted("reticle", 52, 25, 5, [](int, int x, int y) {
            const int dx = x - 26, dy = 2 * (y - 12);
            const int d = dx * dx + dy * dy;
            return d >= 18 * 18 && d <= 21 * 21 ? Argb(230, 40, 40) : 0u;
        });
        Torch_Flame = Painted("flame", 18, 30, 10, [](int, int x, int y) {
            return (x - 9) * (x - 9) * 4 + (y - 20) * (y - 20) < 80 ? Argb(250, 180, 60) : 0u;
        });
        gfx::SetImageHandle(Torch_Flame, 9, 30);
        Entity_Sprite.assign(ENTITY_SPRITES, nullptr);
        Entity_Sprite[1] = Painted("creature", 52, 52, 8,
                                   [](int cell, int x, int y) { return Figure_Pixel(cell, x, y, 170, 60, 40); });
    }
    ~GoldenFrameTest() override {
        Iso_Tileset_Obj_A = saved_sheets_[0];
        Iso_Tileset_Obj_B = saved_sheets_[1];
        Iso_Tileset_Obj_C = saved_sheets_[2];
        Iso_Tileset_Obj_Decal = saved_sheets_[3];
        Iso_Trees = saved_sheets_[4];
        Player_GFX = saved_sheets_[5];
        Reticle = saved_sheets_[6];
        Torch_Flame = saved_sheets_[7];
        Entity_Sprite = saved_sprites_;
        // The counters belong to the program's run, not to a game: put back as found.
        Flame_Cycle = saved_phases_[0];
        Water_Phase = saved_phases_[1];
        Water_Phase2 = saved_phases_[2];
        Fire_Phase = saved_phases_[3];
    }

    void Build_Scene() {
        // Dim blue night air; the counters of the flickering things at fixed values.
        Sys->Map_Coloration = Packed(70, 80, 110);
        Sys->GameOption[1] = 1; // the grid
        Sys->TGTicks = 1;       // no phase advances in this frame
        Flame_Cycle = 2;
        Water_Phase = 3;
        Water_Phase2 = 13;
        Fire_Phase = 4;
        // Every view cell has a floor, in a pattern that shows each row's shift.
        for (int r = Sys->RendYmin - 2; r <= Sys->RendYmax + 2; ++r)
            for (int c = Sys->RendXmin - 3; c <= Sys->RendXmax + 3; ++c)
                View(c, r).Base = 1 + ((c + 2 * r) % 3 + 3) % 3;
        const int player_column = Global_Map_HandleX + 8, player_row = Global_Map_HandleY + 18;
        Player->X = player_column;
        Player->Y = player_row;
        Player->Tile = TileAt(player_column, player_row);
        Player->Facing = 4;
        Player->Light = 1;
        Player->Light_Falloff = 1.5f;
        Player->LightR = 210;
        Player->LightG = 190;
        Player->LightB = 150;
        for (int row = 0; row < static_cast<int>(std::size(PATCH)); ++row)
            for (int col = 0; PATCH[row][col] != '\0'; ++col) Place(PATCH[row][col], PATCH_C0 + col, PATCH_R0 + row);
    }

    void Place(char what, int c, int r) {
        TTile& t = View(c, r);
        switch (what) {
        case '.':
            t.Base = 1;
            break;
        case ',':
            t.Base = 7;
            break;
        case '~':
            t.Base = 130;
            break;
        case 'd':
            t.Base_Decal = 10;
            break;
        case 'b':
            t.Obj = 5;
            break;
        case '#':
            t.Obj = 101;
            break;
        case 'w':
            t.Obj = 101;
            t.Obj_Decal = 3;
            break;
        case 'c':
            t.Obj = 165;
            break;
        case 'T':
            t.Obj = 251;
            break;
        case 'L':
            t.Light = 1 << LIGHT_WARM;
            break;
        case 'B':
            t.Light = 1 << LIGHT_BLUE;
            break;
        case 'm':
            Place_Creature(ViewTile(c, r));
            break;
        case 'P':
            ASSERT_EQ(ViewTile(c, r), Player->Tile);
            break;
        default:
            FAIL() << "unknown scene mark " << what;
        }
    }

    void Place_Creature(int tile) {
        auto e = std::make_shared<TEntity>();
        e->ID = 1;
        e->GFX = 1;
        e->Directions = 8;
        e->FrameCount = 1;
        e->Facing = 5;
        e->Tile = tile;
        e->X = TileColumn(tile);
        e->Y = TileRow(tile);
        Entity_List.push_back(e);
        Map_Tile[tile].Flag |= 1 << TILE_OCCUPIED;
        creature_tile_ = tile;
    }

    std::vector<gfx::ImagePtr> saved_sheets_;
    std::vector<gfx::ImagePtr> saved_sprites_;
    std::vector<int> saved_phases_;
    int creature_tile_ = -1;
};

TEST_F(GoldenFrameTest, TheFixedSceneDrawsAsItsStoredPicture) {
    plat::sys::FakeClock clock;
    clock.Set(1000);
    plat::sys::SeedRnd(12345);
    Build_Scene();
    ASSERT_GE(creature_tile_, 0);
    // The pointer over the creature's body, so that its ring shows: its view cell (8, 15)
    // lies at x = 52 x 8 + 26 - 156 = 286 (odd rows 26 right of an even handle row), y =
    // 13 x 15 = 195; the body's middle is 26 right and 8 below.
    Pointer.X = 312;
    Pointer.Y = 203;
    Pointer.Tile = creature_tile_;
    gfx::SetRasterEnabled(true);
    Draw_Game_Screen();
    EXPECT_TRUE(qvtest::FrameMatchesGolden("fixed_scene"));
}

} // namespace
