// Projectiles in flight: the launch's line, the walk along it, the marks and light they
// leave on the cells under them, their colour and spin, the arrival reported to the
// shooter, and the cells of the object pass that move them.
#include "tests/render/render_fixture.h"

#include "animation/line_plot.h"
#include "shell/framework/tw_framework.h"

#include <tuple>

namespace {

using namespace qv;

// Without the cell colour map a point finds the cell of the plain 52 x 26 grid under it:
// column (x / 52) + 3 and even view row 2 x (y / 26) of the view. Every place below is
// worked out by that rule.
class Projectiles : public qvtest::RenderTest {
protected:
    Projectiles() : mouse_map_(MouseMap), arrow_(plat::gfx::CreateImage(8, 8)) {
        MouseMap = nullptr;
        arrow_->name = "arrow";
        plat::gfx::MidHandleImage(arrow_);
        shooter_ = std::make_shared<TEntity>();
    }
    ~Projectiles() override { MouseMap = mouse_map_; }

    // A flat projectile at screen point (x, y), flying right toward end_x, its mark on
    // `tile`.
    std::shared_ptr<TLinePlot> Flat(int x, int y, int end_x, int speed, int tile) {
        auto p = std::make_shared<TLinePlot>();
        p->x = x;
        p->y = y;
        p->EndX = end_x;
        p->DeltaX = end_x - x;
        p->XStep = 1;
        p->YStep = 1;
        p->Speed = speed;
        p->CurrentTile = tile;
        p->GFXObj = arrow_;
        p->OriginEnt = shooter_;
        SetBit(Map_Tile[tile].Flag, TILE_PROJECTILE);
        Projectile_List.push_back(p);
        return p;
    }

    using Drawn = std::tuple<float, float, int, int, int, plat::gfx::Blend, float>; // x, y, colour, blend, rotation
    static std::vector<Drawn> Arrows() {
        std::vector<Drawn> out;
        for (const auto& d : Images())
            if (d.name == "arrow") out.emplace_back(d.x, d.y, d.r, d.g, d.b, d.blend, d.rotation);
        return out;
    }
    static bool Marked(int tile) { return CheckBit(Map_Tile[tile].Flag, TILE_PROJECTILE) != 0; }

    PixmapPtr mouse_map_;
    plat::gfx::ImagePtr arrow_;
    std::shared_ptr<TEntity> shooter_;
};

TEST_F(Projectiles, ArrowAcrossFourColumnsArrivesInItsEighteenthPass) {
    // View at (10, 20); the shooter on column 18, row 38 (view row 18, even): its point is
    // 52 x 5 + 26 = 286 across and 13 x 18 = 234 down, the start 13 above it. Tile 3822 is
    // four columns right on the same row: (494, 234).
    shooter_->X = 18;
    shooter_->Y = 38;
    shooter_->Tile = 3818;
    TLinePlot::Create(shooter_, 3822, "Arrow");
    ASSERT_EQ(Projectile_List.size(), 1u);
    TLinePlot& p = *Projectile_List[0];
    EXPECT_EQ(std::make_tuple(p.Steep, p.x, p.y, p.EndX, p.DeltaX, p.DeltaY, p.DeltaError, p.error, p.XStep, p.YStep),
              std::make_tuple(0, 286, 221, 494, 208, 13, 13, 0, 1, 1));
    // atan2(208, 13) in degrees: 93.576.
    EXPECT_NEAR(p.Angle, 93.576f, 0.001f);
    EXPECT_EQ(p.CurrentTile, 3818);
    EXPECT_TRUE(Marked(3818));
    EXPECT_EQ(p.OriginEnt, shooter_);

    p.Speed = 12;
    p.GFXObj = arrow_;
    // y goes down one at steps 9, 25, ... 201 (the error passes 104 every 16 steps).
    TLinePlot::Draw();
    EXPECT_EQ(Arrows().front(), Drawn(298, 222, 0, 0, 0, plat::gfx::ALPHABLEND, p.Angle));
    for (int pass = 2; pass <= 17; ++pass) TLinePlot::Draw();
    // 17 x 12 = 204 steps: at (490, 234), its mark on the cell under (490, 260): view
    // column 9 + 3, view row 20, so map column 22, row 40.
    EXPECT_EQ(Arrows().size(), 17u);
    EXPECT_EQ(std::get<0>(Arrows().back()), 490);
    EXPECT_EQ(std::get<1>(Arrows().back()), 234);
    EXPECT_EQ(shooter_->Proj_Impact, 0);
    EXPECT_EQ(p.CurrentTile, 4022);
    EXPECT_TRUE(Marked(4022));
    EXPECT_FALSE(Marked(3818));

    TLinePlot::Draw(); // the 4th step reaches 494: the rest are dropped, nothing drawn
    EXPECT_EQ(shooter_->Proj_Impact, 1);
    EXPECT_TRUE(Projectile_List.empty());
    EXPECT_EQ(Arrows().size(), 17u);
    EXPECT_FALSE(Marked(4022));
}

TEST_F(Projectiles, StraightUpAndStraightDown) {
    // The same shooter aimed eight rows up (tile 3018: (286, 130)) and at its own tile.
    shooter_->X = 18;
    shooter_->Y = 38;
    shooter_->Tile = 3818;
    TLinePlot::Create(shooter_, 3018, "Frost");
    TLinePlot::Create(shooter_, 3818, "Frost");
    ASSERT_EQ(Projectile_List.size(), 2u);
    const TLinePlot& up = *Projectile_List[0];
    EXPECT_EQ(std::make_tuple(up.Steep, up.x, up.y, up.EndX, up.DeltaX, up.DeltaY, up.XStep, up.YStep),
              std::make_tuple(1, 221, 286, 130, 91, 0, -1, -1));
    EXPECT_FLOAT_EQ(up.Angle, 0.0f);
    const TLinePlot& down = *Projectile_List[1];
    EXPECT_EQ(std::make_tuple(down.Steep, down.x, down.EndX, down.DeltaX, down.XStep),
              std::make_tuple(1, 221, 234, 13, 1));
    EXPECT_FLOAT_EQ(down.Angle, 180.0f);
}

TEST_F(Projectiles, LineStepsAndTheirEnd) {
    // The error term against DeltaX: equal leaves y, greater moves it; the end at the third
    // of eight steps drops the other five and draws nothing.
    const struct {
        int delta_x, delta_error, speed;
        int x, y, error;
        bool arrived;
    } cases[] = {
        {10, 5, 1, 101, 100, 5, false},                                // 2 x 5 = 10: not greater, y stays
        {10, 6, 1, 101, 101, -4, false},                               // 12 > 10
        {10, 6, 2, 102, 101, 2, false},  {3, 0, 8, 103, 100, 0, true}, // the end at the third step
        {10, 6, 0, 100, 100, 0, false},                                // no steps: drawn where it is
        {10, 6, -2, 100, 100, 0, false},
    };
    for (const auto& c : cases) {
        Projectile_List.clear();
        plat::gfx::ClearDrawLog();
        shooter_->Proj_Impact = 0;
        auto p = Flat(100, 100, 100 + c.delta_x, c.speed, 2814);
        p->DeltaError = c.delta_error;
        TLinePlot::Draw();
        EXPECT_EQ(std::make_tuple(p->x, p->y, p->error), std::make_tuple(c.x, c.y, c.error)) << c.delta_error;
        EXPECT_EQ(shooter_->Proj_Impact, c.arrived ? 1 : 0);
        EXPECT_EQ(Projectile_List.size(), c.arrived ? 0u : 1u);
        EXPECT_EQ(Arrows().size(), c.arrived ? 0u : 1u);
    }
}

TEST_F(Projectiles, ColourOfTheCellItLandsOnAndItsSpin) {
    // From (100, 74), mark on view cell (4, 6) = tile 2614; one step to (101, 74) puts the
    // point below it at (101, 100): view row 6 still. A second projectile at (100, 80)
    // steps to (101, 80): below it (101, 106), view row 8, map row 28: tile 2814.
    Map_Tile[2614].Shader = Packed(10, 20, 30);
    Map_Tile[2814].Shader = Packed(200, 100, 50);
    auto stays = Flat(100, 74, 200, 1, 2614);
    auto moves = Flat(100, 80, 200, 1, 2614);
    stays->Angle = 45.0f;
    stays->Rotation = 10;
    TLinePlot::Draw();
    // The second one leaving cleared the mark the first still needs.
    EXPECT_FALSE(Marked(2614));
    TLinePlot::Draw();
    TLinePlot::Draw();
    const auto a = Arrows();
    ASSERT_EQ(a.size(), 6u);
    EXPECT_EQ(a[0], Drawn(101, 74, 10, 20, 30, plat::gfx::ALPHABLEND, 55.0f));
    EXPECT_EQ(a[1], Drawn(101, 80, 200, 100, 50, plat::gfx::ALPHABLEND, 0.0f)); // the new cell's colour
    EXPECT_EQ(a[4], Drawn(103, 74, 10, 20, 30, plat::gfx::ALPHABLEND, 75.0f));  // 30 degrees in three passes
    EXPECT_FLOAT_EQ(stays->Angle, 75.0f);
    EXPECT_EQ(moves->CurrentTile, 2814);
    // The first set it again at its next pass.
    EXPECT_TRUE(Marked(2614));
    EXPECT_TRUE(Marked(2814));
    EXPECT_FLOAT_EQ(plat::gfx::GetRotation(), 0.0f);
    EXPECT_EQ(plat::gfx::GetBlend(), plat::gfx::ALPHABLEND);
}

TEST_F(Projectiles, GlowLightsTheCellUnderItAndTakesTheLightAway) {
    // A red glow from tile 2614 (whose red light the map set too) onto 2814, then home.
    Map_Tile[2614].Light = (1 << LIGHT_RED) | (1 << LIGHT_WARM);
    auto p = Flat(100, 80, 103, 1, 2614);
    p->Glow = LIGHT_RED;
    TLinePlot::Draw();
    EXPECT_EQ(Arrows().front(), Drawn(101, 80, 255, 255, 255, plat::gfx::LIGHTBLEND, 0.0f));
    EXPECT_EQ(plat::gfx::GetBlend(), plat::gfx::ALPHABLEND);
    EXPECT_EQ(Map_Tile[2614].Light, 1 << LIGHT_WARM); // the map's own red is gone too
    EXPECT_FALSE(Marked(2614));
    EXPECT_EQ(Map_Tile[2814].Light, 1 << LIGHT_RED);
    EXPECT_TRUE(Marked(2814));
    TLinePlot::Draw();
    TLinePlot::Draw(); // arrives at 103 on its cell 2814
    EXPECT_EQ(shooter_->Proj_Impact, 1);
    EXPECT_EQ(Map_Tile[2814].Light, 0);
    EXPECT_FALSE(Marked(2814));
}

TEST_F(Projectiles, PointBelowTheMapCountsAsItsColumnOnTheNearestRow) {
    // The point 26 below can lie past the map's last row, or (view far above the map)
    // before its first: the mark stays on the map, in the same column.
    const struct {
        int handle_y, y, tile;
    } cases[] = {
        {190, 117, 19914}, // (101, 143): view row 10 = map row 200, column 14
        {-10, -40, 14},    // (101, -14): view row 0 = map row -10, column 14
    };
    for (const auto& c : cases) {
        Projectile_List.clear();
        Global_Map_HandleY = c.handle_y;
        auto p = Flat(100, c.y, 200, 1, 5000);
        TLinePlot::Draw();
        EXPECT_EQ(p->CurrentTile, c.tile) << c.handle_y;
        EXPECT_TRUE(Marked(c.tile));
        EXPECT_FALSE(Marked(5000));
    }
}

TEST_F(Projectiles, MarkedCellsOfTheViewRunTheFlight) {
    // A mark with nothing in flight stays and draws nothing.
    SetBit(View(4, 8).Flag, TILE_PROJECTILE);
    Draw_Game_Screen();
    EXPECT_TRUE(Arrows().empty());
    EXPECT_TRUE(Marked(ViewTile(4, 8)));

    // Two projectiles on two cells of the view, both staying on their cells: the pass
    // runs at each cell for both, so each moves twice and is drawn twice, in list order.
    // (102, 100) and (104, 100) lie above view cell (4, 8); (302, 300) and (304, 300)
    // above (8, 24).
    auto a = Flat(100, 100, 400, 2, ViewTile(4, 8));
    auto b = Flat(300, 300, 600, 2, ViewTile(8, 24));
    // A third whose mark lies off the window's columns does not run the pass itself.
    auto far = Flat(800, 100, 900, 2, ViewTile(30, 8));
    far->GFXObj = nullptr;
    Draw_Game_Screen();
    const auto drawn = Arrows();
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(std::make_pair(std::get<0>(drawn[0]), std::get<1>(drawn[0])), std::make_pair(102.0f, 100.0f));
    EXPECT_EQ(std::make_pair(std::get<0>(drawn[1]), std::get<1>(drawn[1])), std::make_pair(302.0f, 300.0f));
    EXPECT_EQ(std::make_pair(std::get<0>(drawn[2]), std::get<1>(drawn[2])), std::make_pair(104.0f, 100.0f));
    EXPECT_EQ(std::make_pair(std::get<0>(drawn[3]), std::get<1>(drawn[3])), std::make_pair(304.0f, 300.0f));
    EXPECT_EQ(far->x, 804); // moved with the others, at the two marked cells
}

TEST_F(Projectiles, FlightDownTheScreenOvertakesThePass) {
    // Straight down from (100, 100), 26 pixels a pass: each pass carries its mark two view
    // rows down, to a cell the object pass has yet to reach, so one frame moves it again
    // and again, until it arrives at y 230 in the fifth pass.
    auto p = std::make_shared<TLinePlot>();
    p->Steep = 1;
    p->x = 100; // screen y
    p->y = 100; // screen x
    p->EndX = 230;
    p->DeltaX = 130;
    p->XStep = 1;
    p->YStep = 1;
    p->Speed = 26;
    p->GFXObj = arrow_;
    p->OriginEnt = shooter_;
    p->CurrentTile = ViewTile(4, 8);
    SetBit(View(4, 8).Flag, TILE_PROJECTILE);
    Projectile_List.push_back(p);
    Draw_Game_Screen();
    std::vector<std::pair<float, float>> at;
    for (const auto& d : Arrows()) at.emplace_back(std::get<0>(d), std::get<1>(d));
    EXPECT_EQ(at, (std::vector<std::pair<float, float>>{{100, 126}, {100, 152}, {100, 178}, {100, 204}}));
    EXPECT_EQ(shooter_->Proj_Impact, 1);
    EXPECT_TRUE(Projectile_List.empty());
}

TEST_F(Projectiles, CellBesideTheMapReachesTheNeighbouringRow) {
    // View column 1 at handle column -3 shows map column -2 of row 28: index 2798, the
    // far end of row 27. Its mark runs the pass like any other: to (102, 100), whose point
    // below, (102, 126), lies over map column 1 + 3 - 3 = 1 of row 28, view cell (4, 8),
    // which the row reaches later: to (104, 100), over column 2, view cell (5, 8): to
    // (106, 100), still over column 2.
    Global_Map_HandleX = -3;
    auto p = Flat(100, 100, 400, 2, 2798);
    Draw_Game_Screen();
    EXPECT_EQ(p->x, 106);
    EXPECT_EQ(p->CurrentTile, 2802);
}

} // namespace
