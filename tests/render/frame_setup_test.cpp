// The set-up of every frame: the window of view cells, the slide in whole pixels, the
// pack window's easing of the view, the ambient colour and the light list.
#include "tests/render/render_fixture.h"

#include "animation/map_slide.h"
#include "render/frame_setup.h"
#include "ui/windows.h"
#include "world/map_geometry.h"

#include <tuple>

namespace {

using namespace qv;

class FrameSetup : public qvtest::RenderTest {};

TEST_F(FrameSetup, WindowFollowsTheStepAndThePackWindow) {
    const struct {
        int travel_dir;
        int handle_y;
        bool pack;
        int xmin, xmax, ymin, ymax, skip_row;
    } cases[] = {
        {0, 20, false, 1, 14, -2, 43, 37},      // at rest
        {DIR_N, 20, false, 1, 14, -4, 43, 37},  // the two rows a step north brings in
        {DIR_S, 20, false, 1, 14, -2, 45, 39},  // the bare row moves down with the last
        {DIR_NE, 21, false, 1, 14, -2, 43, 37}, // diagonal steps leave the window
        {DIR_E, 20, false, 2, 14, -2, 43, 37},  {DIR_E, 21, false, 3, 15, -2, 43, 37}, // east on an odd handle row
        {DIR_E, -3, false, 3, 15, -2, 43, 37}, // a negative odd handle row is odd
        {DIR_W, 20, false, 1, 13, -2, 43, 37},  {DIR_W, 21, false, 2, 14, -2, 43, 37},
        {0, 20, true, -3, 14, -2, 43, 37}, // the pack window uncovers four columns
        {DIR_E, 21, true, -1, 15, -2, 43, 37},
    };
    for (const auto& c : cases) {
        Player->Travel_Dir = c.travel_dir;
        Global_Map_HandleY = c.handle_y;
        GUI_Inventory = c.pack ? std::make_shared<TInventory>() : nullptr;
        Draw_Game_Screen();
        const TRender_Frame& f = Render_Frame;
        EXPECT_EQ(std::make_tuple(f.View_Xmin, f.View_Xmax, f.View_Ymin, f.View_Ymax, f.Floor_Skip_Row),
                  std::make_tuple(c.xmin, c.xmax, c.ymin, c.ymax, c.skip_row))
            << "dir " << c.travel_dir << " handle row " << c.handle_y << " pack " << c.pack;
    }
}

TEST_F(FrameSetup, FloorPassWalksTheWholeWindowButTheBareRow) {
    for (auto& t : Map_Tile) t.Base = 1;
    Draw_Game_Screen();
    // Columns 1 to 14 of rows -2 to 43, less row 37, and the player's shadow.
    EXPECT_EQ(Images().size(), 14u * 45u + 1);
    for (const auto& d : Images()) EXPECT_NE(d.y, 13 * 37) << "the bare row got a floor";
}

TEST_F(FrameSetup, SlideInWholePixels) {
    const struct {
        float slide;
        int pixels;
    } cases[] = {{-13.8f, -14}, {13.8f, 13}, {-0.5f, -1}, {0.5f, 0}, {0.0f, 0}, {-3.0f, -4}, {2.7f, 2}};
    for (const auto& c : cases) EXPECT_EQ(Slide_Pixels(c.slide), c.pixels) << c.slide;
    MapSlideX = -13.8f;
    MapSlideY = 13.8f;
    Draw_Game_Screen();
    EXPECT_EQ(Render_Frame.Slide_X, -14);
    EXPECT_EQ(Render_Frame.Slide_Y, 13);
}

// The view's shift in the frames drawn one after another.
std::vector<int> Shifts(int frames) {
    std::vector<int> out;
    for (int i = 0; i < frames; ++i) {
        Draw_Game_Screen();
        out.push_back(Sys->RendXOffset);
    }
    return out;
}

TEST_F(FrameSetup, PackWindowEasesTheViewRightAndBack) {
    Shifts(1); // closed: the counter stands at 140
    GUI_Inventory = std::make_shared<TInventory>();
    EXPECT_EQ(Shifts(19), (std::vector<int>{0, 29, 52, 70, 85, 97, 106, 113, 119, 124, 128, 131, 133, 135, 137, 138,
                                            139, 140, 140}));
    GUI_Inventory = nullptr;
    EXPECT_EQ(Shifts(18), (std::vector<int>{111, 88, 70, 55, 43, 34, 27, 21, 16, 12, 9, 7, 5, 3, 2, 1, 0, 0}));
}

TEST_F(FrameSetup, PackWindowWithAnotherWindowHoldsTheView) {
    // Opened while the statistics window is open: the view stays at rest.
    Shifts(1);
    GUI_Stats = std::make_shared<TStats>();
    GUI_Inventory = std::make_shared<TInventory>();
    EXPECT_EQ(Shifts(3), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Render_Frame.View_Xmin, -3);
    GUI_Stats = nullptr;
    EXPECT_EQ(Shifts(3), (std::vector<int>{0, 29, 52}));

    // At 140 the equipment window opens: the view stays until the pack closes.
    Shifts(20);
    ASSERT_EQ(Sys->RendXOffset, 140);
    GUI_Paperdoll = std::make_shared<TPaperdoll>();
    EXPECT_EQ(Shifts(2), (std::vector<int>{140, 140}));
    GUI_Inventory = nullptr;
    EXPECT_EQ(Shifts(2), (std::vector<int>{111, 88}));
}

TEST_F(FrameSetup, PickingResultsNeverOutliveTheirFrame) {
    HL_Tile = 1234;
    HL_Entity = std::make_shared<TEntity>();
    Draw_Game_Screen();
    EXPECT_EQ(HL_Tile, 0);
    EXPECT_EQ(HL_Entity, nullptr);
}

TEST_F(FrameSetup, AmbientColourFillsTheScanWindowClamped) {
    Sys->Map_Coloration = Packed(250, 100, 50);
    Sys->GameOption[9] = 10;
    constexpr int SENTINEL = 0x010203;
    for (auto& t : Map_Tile) t.BaseShader = SENTINEL;
    Draw_Game_Screen();
    // The scan window: view columns -2 to 17 and rows -4 to 45, so map columns 8 to 27 and
    // rows 16 to 65; both sides of each edge.
    const int ambient = Packed(255, 110, 60);
    for (int row = 15; row <= 66; ++row)
        for (int col = 7; col <= 28; ++col) {
            const bool inside = row >= 16 && row <= 65 && col >= 8 && col <= 27;
            EXPECT_EQ(Map_Tile[TileAt(col, row)].BaseShader, inside ? ambient : SENTINEL) << col << ", " << row;
        }
}

TEST_F(FrameSetup, ScanBeyondTheMapWritesTheClampedCells) {
    // The handle above and left of the map: the rows above clamp to cell 0, and a column left
    // of the map reaches the end of the row above.
    Global_Map_HandleX = -5;
    Global_Map_HandleY = -10;
    Sys->Map_Coloration = Packed(1, 2, 3);
    Draw_Game_Screen();
    EXPECT_EQ(Map_Tile[0].BaseShader, Packed(1, 2, 3));
    EXPECT_EQ(Map_Tile[TileAt(99, 0)].BaseShader, Packed(1, 2, 3)); // column -1 of row 1
    EXPECT_EQ(Map_Tile[TileAt(15, 0)].BaseShader, 0);               // beyond the scan's last column
}

TEST_F(FrameSetup, LightListTakesTheFirst29SourcesInRowOrder) {
    // Twenty-nine warm cells in the scan window's top rows (all of row -4, then columns -2
    // to 6 of row -3), and a thirtieth in the middle of the view, far below them.
    for (int c = -2; c <= 17; ++c) View(c, -4).Light = 1 << LIGHT_WARM;
    for (int c = -2; c <= 6; ++c) View(c, -3).Light = 1 << LIGHT_WARM;
    View(8, 30).Light = 1 << LIGHT_WARM;
    Draw_Game_Screen();
    const TLight_List& list = Render_Frame.Light_List;
    ASSERT_EQ(list.Light_Count, 29);
    EXPECT_EQ(std::make_tuple(list.Light_X[1], list.Light_Y[1]), std::make_tuple(52 * -2 - 156, 13 * -4));
    // Entry 29 is view cell (6, -3): an odd row, 26 pixels right on an even handle row.
    EXPECT_EQ(std::make_tuple(list.Light_X[29], list.Light_Y[29]), std::make_tuple(52 * 6 + 26 - 156, 13 * -3));
    EXPECT_EQ(std::make_tuple(list.Light_R[29], list.Light_G[29], list.Light_B[29]), std::make_tuple(155, 140, 130));
    // The thirtieth casts nothing, not even on its own cell: the others lie 858 pixels away
    // and more, so the cell keeps the ambient black.
    EXPECT_EQ(View(8, 30).BaseShader, 0);
}

TEST_F(FrameSetup, LightColourByHighestBitAndPlaceWithTheUnroundedSlide) {
    MapSlideX = -13.8f;
    View(2, 0).Light = (1 << LIGHT_WARM) | (1 << LIGHT_BLUE);
    View(3, 0).Light = 1 << 5; // no colour bit: a place in the list that lights nothing
    View(4, 0).Light = (1 << LIGHT_GREEN) | (1 << LIGHT_RED);
    Draw_Game_Screen();
    const TLight_List& l = Render_Frame.Light_List;
    ASSERT_EQ(l.Light_Count, 3);
    auto entry = [&](int i) {
        return std::make_tuple(l.Light_X[i], l.Light_Y[i], l.Light_R[i], l.Light_G[i], l.Light_B[i]);
    };
    // 104 - 156 - 13.8 = -65.8, truncated toward zero; the floor would sit at -66.
    EXPECT_EQ(entry(1), std::make_tuple(-65, 0, 0, 80, 240));
    EXPECT_EQ(entry(2), std::make_tuple(0, 0, 0, 0, 0));
    EXPECT_EQ(entry(3), std::make_tuple(38, 0, 220, 40, 0)); // 52 - 13.8 = 38.2
}

} // namespace
