// The looks of the north and east as the game draws them from the built pictures: on a
// patch of open sand of the start map, each object 97 to 100, object decal 61 to 90 and
// floor decal 193 to 220 is put on one cell and the frame is compared with the same frame
// without it. What changed must stand on that cell (a floor decal inside its diamond, a
// tall look reaching up from it), the lantern room's crown must leave the lit brazier's
// flame alone, and a giant's tent must run on across the seam of its two cells. The
// scenes of each land are written to <build>/screens/looks/ for a person to look at.
#include "creatures/entity.h"
#include "platform/gfx.h"
#include "platform/pixmap.h"
#include "render/game_screen.h"
#include "shell/system.h"
#include "tests/play/play_run.h"
#include "tests/play/play_screen.h"
#include "tests/support/content_skip.h"
#include "tests/support/golden_picture.h"
#include "ui/pointer.h"
#include "world/map_geometry.h"
#include "world/map_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace qv;
namespace gfx = plat::gfx;

constexpr int SAND = 85, DUNGEON_FLOOR = 35, STONE_WALL = 161, BRAZIER_UNLIT = 120, BRAZIER_LIT = 121;

// What differs between two frames inside the map view: its bounding box and its count.
struct Change {
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1, count = 0;
    bool Any() const { return count > 0; }
};

Change Diff(const plat::Pixmap& a, const plat::Pixmap& b, int x0 = 0, int y0 = 0, int x1 = 590, int y1 = 470) {
    Change c;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if ((a.At(x, y) & 0xFFFFFFu) != (b.At(x, y) & 0xFFFFFFu)) {
                ++c.count;
                c.x0 = std::min(c.x0, x);
                c.y0 = std::min(c.y0, y);
                c.x1 = std::max(c.x1, x);
                c.y1 = std::max(c.y1, y);
            }
    return c;
}

class NewLooks : public ::testing::Test {
protected:
    void SetUp() override {
        QV_SKIP_WITHOUT_CONTENT(qvtest::Game_Built()) << "the game folder is not built";
        run_ = std::make_unique<qvtest::GameRun>(35);
        ASSERT_TRUE(run_->in_game_folder);
        ASSERT_TRUE(qvtest::Quick_Start());
        ASSERT_TRUE(Player);
        run_->clock.Set(60'000);
        Sys->MilliStart = 60'000;
        Pointer.X = 700;
        Pointer.Y = 300;
        Pointer.Tile = -1;
        Pointer.Focus = FOCUS_NONE;
        Player->Action = ACTION_READY;
        // Open ground round the player: nothing on it, no one on it but him.
        for (int r = Player->Y - 10; r <= Player->Y + 16; ++r)
            for (int c = Player->X - 6; c <= Player->X + 6; ++c) {
                TTile& t = Map_Tile[TileAt(c, r)];
                const int keep_flag = TileAt(c, r) == Player->Tile ? t.Flag : 0;
                t = TTile{};
                t.Base = SAND;
                t.Flag = keep_flag;
            }
        Sys->Update_Map_Color();
    }

    // The cell `rows` rows below the player in his column, and the screen point of its
    // floor diamond's middle.
    int Below(int rows) const { return TileAt(Player->X, Player->Y + rows); }

    static plat::PixmapPtr Frame() {
        // Not a phase frame: the flames and the water stand still from frame to frame.
        Sys->TGTicks = 1;
        Flame_Cycle = 2;
        gfx::SetRasterEnabled(true);
        EXPECT_EQ(Draw_Game_Screen(), 0);
        plat::PixmapPtr f = qvtest::GrabFrame();
        gfx::SetRasterEnabled(false);
        return f;
    }

    static void Save(const plat::Pixmap& frame, const std::string& name) {
        const std::filesystem::path dir = std::filesystem::path(QV_BINARY_DIR) / "screens" / "looks";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(plat::SavePixmapPNG(frame, (dir / (name + ".png")).string(), 3)) << name;
    }

    std::unique_ptr<qvtest::GameRun> run_;
};

TEST_F(NewLooks, EachLookStandsOnItsOwnCell) {
    const int tile = Below(6);
    const int cx = qvtest::Screen_X(tile), cy = qvtest::Screen_Y(tile);
    const plat::PixmapPtr bare = Frame();
    ASSERT_TRUE(bare);
    // A floor decal never leaves its cell's diamond, 52 x 26 round the middle.
    for (int decal = 193; decal <= 220; ++decal) {
        Map_Tile[tile].Base_Decal = decal;
        const Change c = Diff(*bare, *Frame());
        Map_Tile[tile].Base_Decal = 0;
        EXPECT_TRUE(c.Any()) << "floor decal " << decal << " draws nothing";
        EXPECT_TRUE(c.x0 >= cx - 26 && c.x1 < cx + 26 && c.y0 >= cy - 13 && c.y1 < cy + 13)
            << "floor decal " << decal << " spills out of its cell: " << c.x0 << ", " << c.y0 << " to " << c.x1 << ", "
            << c.y1;
    }
    // A look of the tall cells stands on its cell: within its column, its foot on the floor
    // diamond's lower half, its top at most 104 pixels above the diamond's top. The tallest
    // (the obelisk, palms, the totem) rise higher than any cell of the third sheet could.
    const auto stands = [&](const std::string& what, int top_above) {
        const Change c = Diff(*bare, *Frame());
        EXPECT_TRUE(c.Any()) << what << " draws nothing";
        EXPECT_GE(c.x0, cx - 26) << what;
        EXPECT_LT(c.x1, cx + 26) << what;
        EXPECT_GE(c.y1, cy) << what << ": its foot is above the floor";
        EXPECT_LT(c.y1, cy + 13 + 2) << what << ": it reaches below its cell";
        EXPECT_GE(c.y0, cy - 13 - 104) << what;
        if (top_above > 0) {
            EXPECT_LT(c.y0, cy - 13 - top_above) << what << " is not as tall as it should be";
        }
    };
    for (int obj = 97; obj <= 100; ++obj) {
        Map_Tile[tile].Obj = obj;
        stands("object " + std::to_string(obj), obj == 97 ? 80 : 0);
        Map_Tile[tile].Obj = 0;
    }
    // The looks that stand on a cell of their own (the tent's halves, the wall looks and the
    // crown are tested below).
    for (int decal : {61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 81, 82, 83, 84, 87, 90}) {
        Map_Tile[tile].Obj_Decal = decal;
        const bool tall = decal == 61 || decal == 62 || decal == 68 || decal == 69 || decal == 83;
        stands("object decal " + std::to_string(decal), tall ? 70 : 0);
        Map_Tile[tile].Obj_Decal = 0;
    }
}

TEST_F(NewLooks, WallLooksLieOnTheFacesTheyName) {
    const int tile = Below(6);
    const int cx = qvtest::Screen_X(tile), cy = qvtest::Screen_Y(tile);
    Map_Tile[tile].Obj = STONE_WALL;
    const plat::PixmapPtr wall = Frame();
    ASSERT_TRUE(wall);
    // The wall block's left face lies left of the cell's middle, its right face right of
    // it; its faces run from the diamond's side corners up 52 pixels.
    const struct {
        int decal;
        bool left, right;
    } cases[] = {{71, false, true}, {72, true, false}, {73, true, true},  {74, true, true},
                 {75, true, true},  {76, false, true}, {77, true, false}, {85, false, true},
                 {86, true, false}, {88, false, true}, {89, true, false}};
    for (const auto& c : cases) {
        Map_Tile[tile].Obj_Decal = c.decal;
        const plat::PixmapPtr f = Frame();
        Map_Tile[tile].Obj_Decal = 0;
        const Change left = Diff(*wall, *f, cx - 24, cy - 60, cx - 4, cy + 6);
        const Change right = Diff(*wall, *f, cx + 4, cy - 60, cx + 24, cy + 6);
        EXPECT_EQ(left.count > 20, c.left) << "object decal " << c.decal << " on the left face: " << left.count;
        EXPECT_EQ(right.count > 20, c.right) << "object decal " << c.decal << " on the right face: " << right.count;
        // Nothing of it stands outside the wall's column.
        const Change all = Diff(*wall, *f);
        EXPECT_GE(all.x0, cx - 26) << c.decal;
        EXPECT_LT(all.x1, cx + 26) << c.decal;
    }
}

TEST_F(NewLooks, TheFireCrownLeavesTheLitBraziersFlameOpen) {
    const int tile = Below(6);
    const int cx = qvtest::Screen_X(tile), cy = qvtest::Screen_Y(tile);
    Map_Tile[tile].Obj = BRAZIER_LIT;
    const plat::PixmapPtr lit = Frame();
    Map_Tile[tile].Obj_Decal = 78;
    const plat::PixmapPtr crowned = Frame();
    ASSERT_TRUE(lit && crowned);
    // The flame's foot stands 24 pixels right of the cell's left corner and 40 above its
    // top (the cell's top-left is 26 left of and 13 above the middle); it is 18 wide and 30
    // high. The crown draws round it, not over it.
    const int fx = cx - 26 + 24, fy = cy - 13 - 40;
    const Change over = Diff(*lit, *crowned, fx - 7, fy - 30, fx + 7, fy);
    EXPECT_FALSE(over.Any()) << "the crown covers the flame: " << over.count << " pixels from " << over.x0 << ", "
                             << over.y0 << " to " << over.x1 << ", " << over.y1 << " (flame foot " << fx << ", " << fy
                             << ")";
    const Change crown = Diff(*lit, *crowned);
    EXPECT_GT(crown.count, 60);
    EXPECT_LT(crown.x0, fx - 12);
    EXPECT_GT(crown.x1, fx + 12);
    // Unlit, the same brazier under the same crown: event 14 changes only the object.
    Map_Tile[tile].Obj = BRAZIER_UNLIT;
    Save(*Frame(), "lantern_room_unlit");
    Map_Tile[tile].Obj = BRAZIER_LIT;
    Save(*crowned, "lantern_room_lit");
}

TEST_F(NewLooks, TheGiantsTentRunsOnAcrossItsTwoCells) {
    const int west = Below(6), east = west + 1;
    const int cx = qvtest::Screen_X(west), cy = qvtest::Screen_Y(west);
    const plat::PixmapPtr bare = Frame();
    Map_Tile[west].Obj_Decal = 79;
    Map_Tile[east].Obj_Decal = 80;
    const plat::PixmapPtr tent = Frame();
    ASSERT_TRUE(bare && tent);
    const Change all = Diff(*bare, *tent);
    EXPECT_GE(all.x0, cx - 26);
    EXPECT_LT(all.x1, cx + 26 + 52);
    EXPECT_GT(all.x1 - all.x0, 80) << "the tent is not as wide as two cells";
    // The seam between the two cells: the tent covers both sides of it for most of its height.
    const Change seam_w = Diff(*bare, *tent, cx + 25, cy - 110, cx + 26, cy + 13);
    const Change seam_e = Diff(*bare, *tent, cx + 26, cy - 110, cx + 27, cy + 13);
    EXPECT_GT(seam_w.count, 60);
    EXPECT_NEAR(seam_w.count, seam_e.count, 6);
}

// The scenes of each land, for a person to look at.
TEST_F(NewLooks, ScenesOfEachLand) {
    struct Put {
        int row, column; // from the player
        int base, base_decal, obj, obj_decal;
    };
    const auto scene = [&](const std::string& name, int floor, const std::vector<Put>& puts) {
        for (int r = Player->Y - 10; r <= Player->Y + 16; ++r)
            for (int c = Player->X - 6; c <= Player->X + 6; ++c) {
                TTile& t = Map_Tile[TileAt(c, r)];
                t.Base = floor;
                t.Base_Decal = t.Obj = t.Obj_Decal = 0;
            }
        for (const Put& p : puts) {
            TTile& t = Map_Tile[TileAt(Player->X + p.column, Player->Y + p.row)];
            if (p.base) t.Base = p.base;
            t.Base_Decal = p.base_decal;
            t.Obj = p.obj;
            t.Obj_Decal = p.obj_decal;
        }
        const plat::PixmapPtr f = Frame();
        ASSERT_TRUE(f);
        Save(*f, name);
    };
    scene("desert", SAND,
          {{4, -2, 0, 193, 0, 0},  {4, -1, 0, 194, 0, 0},  {5, -2, 0, 197, 0, 0},  {6, 1, 0, 0, 97, 0},
           {8, -3, 0, 0, 0, 61},   {9, -3, 0, 0, 0, 63},   {10, 2, 0, 0, 0, 62},   {11, -1, 0, 201, 0, 66},
           {12, 1, 0, 0, 0, 65},   {8, 3, 0, 203, 0, 67},  {3, 2, 0, 0, 0, 64},    {13, -2, 126, 0, 0, 0},
           {13, -1, 126, 0, 0, 0}, {14, -2, 126, 0, 0, 0}, {12, -2, 0, 209, 0, 0}, {12, -1, 0, 209, 100, 0},
           {14, -1, 0, 199, 0, 0}, {2, -3, 0, 0, 99, 0},   {7, -2, 0, 0, 0, 68},   {7, 2, 0, 0, 0, 70}});
    scene("citadel", DUNGEON_FLOOR,
          {{2, -2, 0, 0, STONE_WALL, 73},
           {2, -1, 0, 0, STONE_WALL, 74},
           {2, 0, 0, 0, STONE_WALL, 71},
           {2, 1, 0, 0, STONE_WALL, 73},
           {3, 2, 0, 0, STONE_WALL, 75},
           {4, 2, 0, 0, STONE_WALL, 72},
           {6, -1, 0, 213, 98, 0},
           {6, 1, 0, 214, 98, 0},
           {8, 0, 0, 215, 0, 0},
           {9, -2, 0, 213, 0, 69},
           {10, 1, 0, 0, 0, 70}});
    scene("lighthouse", 13,
          {{2, -2, 0, 0, STONE_WALL, 77},
           {2, -1, 0, 0, STONE_WALL, 77},
           {2, 0, 0, 0, STONE_WALL, 76},
           {2, 1, 0, 0, STONE_WALL, 76},
           {6, 0, 0, 217, BRAZIER_LIT, 78},
           {7, 1, 0, 217, BRAZIER_UNLIT, 78}});
    scene("giants_camp", 9,
          {{5, -2, 0, 0, 0, 79},
           {5, -1, 0, 0, 0, 80},
           {8, 1, 0, 52, 0, 81},
           {9, -3, 0, 0, 0, 83},
           {10, 2, 0, 0, 0, 82},
           {12, -1, 0, 218, 0, 0},
           {11, 0, 0, 219, 0, 0},
           {7, 3, 0, 220, 0, 84}});
    scene("shadowmirk", DUNGEON_FLOOR,
          {{2, -2, 0, 0, STONE_WALL, 86},
           {2, -1, 0, 0, STONE_WALL, 86},
           {2, 0, 0, 0, STONE_WALL, 85},
           {2, 1, 0, 0, STONE_WALL, 89},
           {3, 2, 0, 0, STONE_WALL, 88},
           {7, 0, 0, 216, 0, 87},
           {8, -2, 0, 0, 0, 90}});
}

} // namespace
