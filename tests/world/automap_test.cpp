/*
 * Checks the colours the automap picks for map cells and how an update paints them into a picture.
 * The colour table is tested straight through AutoMap_Colour, while the painting tests set the
 * view handle and cells, call Update and read single pixels back. Map, player, view handle and
 * picture are globals, so a test must set them before the update that reads them. A cell covers
 * two pixels across and one down, which is why the checks read x at twice the column.
 */
#include "tests/world/play_fixture.h"
#include "world/automap.h"

namespace {

using namespace qv;

// Packs an opaque colour with alpha in the top byte, so even black differs from the 0 that stands
// for no colour. Parts must lie in 0 to 255, since nothing masks them: Rgb(65, 169, 60) gives
// 0xff41a93c.
constexpr std::uint32_t Rgb(int r, int g, int b) {
    return 0xff000000u | (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) |
           static_cast<std::uint32_t>(b);
}

constexpr std::uint32_t GREEN = Rgb(65, 169, 60);
constexpr std::uint32_t BROWN = Rgb(126, 91, 40);

class AutoMap : public qvtest::PlayTest {
protected:
    AutoMap() { AutoMap_Pixmap = plat::CreatePixmap(200, 200); }
    // The picture and image are globals that outlive the fixture, so both are dropped here to keep
    // one test's pixels from the next.
    ~AutoMap() override {
        AutoMap_Pixmap = nullptr;
        AutoMap_Image = nullptr;
    }
    // Dereferences the picture unchecked, so it must exist by the time of the call.
    std::uint32_t Pixel(int x, int y) const { return plat::ReadPixel(*AutoMap_Pixmap, x, y); }
    void Update(int k) {
        Player->NET_SKILL[SK_CARTOGRAPHY] = k;
        AutoMapUpdate();
    }
};

// Rows mostly come in pairs on both sides of a threshold: object 105 has no colour at skill 8 and
// is green at 9.
TEST_F(AutoMap, ColoursByCartography) {
    const struct {
        TTile cell; // Barrier, Base, Base_Decal, Obj, Obj_Decal, Tile_Code
        int k;
        std::uint32_t ground, object;
    } rows[] = {
        {{0, 0, 0, 0, 0, 0}, 2, 0, 0},
        {{0, 0, 0, 0, 0, 0}, 3, GREEN, 0},
        {{0, 20, 0, 0, 0, 0}, 4, GREEN, 0},
        {{0, 20, 0, 0, 0, 0}, 5, Rgb(160, 160, 160), 0},
        {{5, 0, 0, 0, 0, 0}, 5, BROWN, 0},
        {{0, 130, 0, 0, 0, 0}, 5, Rgb(65, 122, 194), 0},
        {{0, 80, 0, 0, 0, 0}, 6, GREEN, 0},
        {{0, 80, 0, 0, 0, 0}, 7, Rgb(112, 223, 107), 0},
        {{0, 5, 0, 0, 0, 0}, 7, Rgb(161, 121, 63), 0},
        {{0, 124, 0, 0, 0, 0}, 5, GREEN, 0},
        {{0, 124, 0, 0, 0, 0}, 7, Rgb(161, 121, 63), 0},
        {{1, 20, 0, 0, 0, 0}, 1, BROWN, 0},
        {{1, 20, 0, 0, 0, 0}, 9, BROWN, 0},
        {{1, 0, 0, 0, 0, 1}, 1, Rgb(200, 0, 255), 0}, // a container shows at any Cartography
        {{0, 0, 0, 252, 0, 0}, 1, 0, 0},
        {{0, 0, 0, 252, 0, 0}, 2, 0, Rgb(35, 125, 20)},
        {{0, 0, 0, 170, 0, 0}, 4, GREEN, Rgb(91, 64, 26)},
        {{0, 0, 0, 105, 0, 0}, 8, GREEN, 0},
        {{0, 0, 0, 105, 0, 0}, 9, GREEN, Rgb(0, 255, 0)},
        {{0, 0, 0, 20, 0, 0}, 9, GREEN, Rgb(0, 0, 255)},
        {{0, 0, 0, 27, 0, 3}, 11, GREEN, 0},
        {{0, 0, 0, 27, 0, 3}, 12, GREEN, Rgb(255, 230, 0)},
        {{0, 0, 0, 170, 0, 3}, 12, GREEN, Rgb(255, 230, 0)}, // a later row wins
        {{0, 0, 0, 56, 0, 4}, 12, GREEN, Rgb(255, 230, 0)},
        {{0, 0, 0, 0, 0, 2}, 13, GREEN, 0},
        {{0, 0, 0, 0, 0, 2}, 14, GREEN, Rgb(255, 0, 0)},
    };
    for (const auto& row : rows) {
        // Replaces the whole cell, so no field of the previous row carries over.
        Map_Tile[4040] = row.cell;
        const AutoMapColour c = AutoMap_Colour(4040, row.k);
        EXPECT_EQ(c.ground, row.ground) << "k " << row.k << " base " << row.cell.Base << " obj " << row.cell.Obj;
        EXPECT_EQ(c.object, row.object) << "k " << row.k << " obj " << row.cell.Obj;
    }
}

TEST_F(AutoMap, PaintsWhatThePlayerSeesAndNothingBehindWalls) {
    // Player at (50, 50), view handle (42, 32): columns 46 to 59, rows 39 to 63.
    for (int r = 39; r <= 63; ++r) Map_Tile[TileAt(54, r)].Barrier = BARRIER_WALL;
    // Tile 4848 is column 48, row 48, on the player's side of the wall.
    Map_Tile[4848].Obj = 252;
    Update(3);
    EXPECT_EQ(Pixel(2 * 51, 50), GREEN);
    EXPECT_EQ(Pixel(2 * 51 + 1, 50), GREEN);
    EXPECT_EQ(Pixel(2 * 51 + 1, 51), GREEN) << "odd rows one pixel to the right";
    EXPECT_EQ(Pixel(2 * 54, 50), BROWN) << "the wall itself";
    EXPECT_EQ(Pixel(2 * 57, 50), 0u) << "behind the wall";
    EXPECT_EQ(Pixel(2 * 48, 48), Rgb(35, 125, 20)) << "the object colour over the ground";
    EXPECT_EQ(Pixel(2 * 45, 50), 0u) << "outside the covered columns";
    ASSERT_NE(AutoMap_Image, nullptr);
    // Nothing is cleared: a later update without Cartography leaves the pixels.
    Map_Tile[5051].Base = 20;
    Update(0);
    EXPECT_EQ(Pixel(2 * 51, 50), GREEN);
}

TEST_F(AutoMap, EastEdgeAndTopEdge) {
    // Near the east edge: view columns past 99 are clamped to 99.
    MovePlayer(9651);
    // With the same offsets as in the test above, this handle covers columns 94 to 107, so those
    // from 100 on need the clamp.
    Global_Map_HandleX = 90;
    Global_Map_HandleY = 30;
    Update(3);
    EXPECT_EQ(Pixel(198, 51), GREEN) << "column 99 on an odd row: 199 clamped to 198";
    EXPECT_EQ(Pixel(199, 51), GREEN);
    EXPECT_EQ(Pixel(198, 50), GREEN);
    // Near the top: rows before 1 are painted on row 1 with the parity of the unclamped
    // row, so row 1 gets both its odd-row pixel pair and the even-row one.
    MovePlayer(5005);
    Global_Map_HandleX = 42;
    // The covered rows now start at -3. For column 50, row -2 lands on pixels 100 and 101 of row
    // 1, and row -1 on 101 and 102.
    Global_Map_HandleY = -10;
    // Updates only add pixels, so a new picture ensures that those read below come from this view.
    AutoMap_Pixmap = plat::CreatePixmap(200, 200);
    Update(3);
    EXPECT_EQ(Pixel(2 * 50, 1), GREEN);
    EXPECT_EQ(Pixel(2 * 50 + 2, 1), GREEN);
    EXPECT_EQ(Pixel(2 * 50, 0), 0u) << "row 0 is never painted";
}

TEST_F(AutoMap, ParallaxFromTheViewHandle) {
    Global_Map_HandleX = 10;
    Global_Map_HandleY = 31;
    PALX_OFFX = 0;
    PALX_OFFY = 0;
    Update(0);
    // Fits 26 pixels a column plus 13 for an odd handle row: -(10 * 26 + 13) = -273.
    EXPECT_EQ(PALX_X, -273.0f);
    // Fits 6.5 pixels a row, cut toward zero: 31 * -6.5 = -201.5 becomes -201.
    EXPECT_EQ(PALX_Y, -201.0f);
    PALX_OFFX = 5.5f;
    PALX_OFFY = -2;
    Global_Map_HandleY = 30;
    Update(0);
    // The even row drops the 13, and the offset is added: -260 + 5.5.
    EXPECT_EQ(PALX_X, -254.5f);
    EXPECT_EQ(PALX_Y, -197.0f);
    PALX_OFFX = PALX_OFFY = 0;
}

TEST_F(AutoMap, WithoutAPictureOneIsMade) {
    AutoMap_Pixmap = nullptr;
    Update(3);
    // Stops the test on null, because the lines below dereference the picture.
    ASSERT_NE(AutoMap_Pixmap, nullptr);
    EXPECT_EQ(AutoMap_Pixmap->width, 200);
    EXPECT_EQ(Pixel(2 * 51, 50), GREEN);
}

} // namespace
