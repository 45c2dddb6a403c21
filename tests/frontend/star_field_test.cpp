// The star field: where new stars come from and in which colours, how a frame plots,
// raises and removes them, and the one star a frame may add at the bottom edge.
#include "frontend/star_field.h"
#include "platform/gfx.h"
#include "platform/sys.h"
#include "tests/support/game_test.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;
namespace gfx = plat::gfx;

class StarField : public qvtest::GameTest {
protected:
    StarField() {
        if (!gfx::DisplayOpen()) gfx::OpenDisplay(800, 600, 0, 60);
        gfx::SetRasterEnabled(false);
        TPointStar::Kill();
    }
    ~StarField() override {
        TPointStar::Kill();
        gfx::StopDrawLog();
        gfx::ClearDrawLog();
        gfx::SetRasterEnabled(true);
    }
    static std::shared_ptr<TPointStar> Star(int x, double y, int layer, int r, int g, int b) {
        auto s = std::make_shared<TPointStar>();
        s->X = x;
        s->Y = y;
        s->Layer = layer;
        s->LumR = r;
        s->LumG = g;
        s->LumB = b;
        return s;
    }
};

TEST_F(StarField, AddMakesStarsByTheirDrawsInOrder) {
    // X, Y (scripted thousandths), layer, red, green; then the second star.
    plat::sys::ScriptedRandom rnd({5, 123456, 2, 230, 210, 800, 0, 3, 240, 240});
    EXPECT_EQ(TPointStar::Add(0), 0);
    TPointStar::Add(-4);
    EXPECT_TRUE(TPointStar::StarField.empty());
    TPointStar::Add(2);
    ASSERT_EQ(TPointStar::StarField.size(), 2u);
    const auto& a = *TPointStar::StarField[0];
    EXPECT_EQ(a.X, 5);
    EXPECT_DOUBLE_EQ(a.Y, 123.456);
    EXPECT_EQ(a.Layer, 2);
    EXPECT_EQ(a.LumR, 110);
    EXPECT_EQ(a.LumG, 90);
    EXPECT_EQ(a.LumB, 135);
    const auto& b = *TPointStar::StarField[1];
    EXPECT_EQ(b.X, 800);
    EXPECT_EQ(b.Layer, 3);
    EXPECT_EQ(b.LumR, 60);
    EXPECT_EQ(b.LumG, 60);
    EXPECT_EQ(b.LumB, 75);
    const std::vector<std::pair<int, int>> asked = {{1, 800}, {1, 3}, {210, 240}, {210, 240},
                                                    {1, 800}, {1, 3}, {210, 240}, {210, 240}};
    EXPECT_EQ(rnd.Asked(), asked);
    TPointStar::Kill();
    EXPECT_TRUE(TPointStar::StarField.empty());
}

TEST_F(StarField, AFrameTwinklesRisesAndDropsTheStarsAboveTheTop) {
    auto& field = TPointStar::StarField;
    field = {
        Star(10, 0.35, 1, 170, 160, 195), // rises to exactly 0: stays one more frame
        Star(20, 0.34, 1, 150, 180, 195), // below 0: gone
        Star(30, 0.2, 2, 100, 100, 135),  // gone
        Star(40, 0.25, 3, 40, 50, 75),    // exactly 0: stays
        Star(50, 300, 3, 30, 60, 75),     // twinkles
    };
    // One twinkle draw a star (1 twinkles), then the draw for a new star, which comes.
    plat::sys::ScriptedRandom rnd({1, 2, 2, 2, 1, 1, 777, 1, 215, 225});
    gfx::StartDrawLog();
    gfx::ClearDrawLog();
    EXPECT_EQ(TPointStar::DrawStarField(), 0);
    std::vector<gfx::DrawCall> plots;
    for (const auto& c : gfx::DrawLog())
        if (c.kind == gfx::DrawKind::Plot) plots.push_back(c);
    ASSERT_EQ(plots.size(), 5u) << "every star is drawn once, the removed ones too";
    const struct {
        float x, y;
        int r, g, b;
    } want[] = {{10, 0.35f, 250, 240, 255},
                {20, 0.34f, 150, 180, 195},
                {30, 0.2f, 100, 100, 135},
                {40, 0.25f, 40, 50, 75},
                {50, 300, 110, 140, 155}};
    for (std::size_t i = 0; i < plots.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(plots[i].x, want[i].x);
        EXPECT_EQ(plots[i].y, want[i].y);
        EXPECT_EQ(plots[i].r, want[i].r);
        EXPECT_EQ(plots[i].g, want[i].g);
        EXPECT_EQ(plots[i].b, want[i].b);
    }
    ASSERT_EQ(field.size(), 4u);
    EXPECT_EQ(field[0]->X, 10);
    EXPECT_EQ(field[0]->Y, 0.0);
    EXPECT_EQ(field[1]->X, 40);
    EXPECT_EQ(field[1]->Y, 0.0);
    EXPECT_EQ(field[2]->X, 50);
    EXPECT_DOUBLE_EQ(field[2]->Y, 300 - 0.25);
    // The new star at the bottom edge: X, layer, red, green.
    EXPECT_EQ(field[3]->X, 777);
    EXPECT_EQ(field[3]->Y, 600.0);
    EXPECT_EQ(field[3]->Layer, 1);
    EXPECT_EQ(field[3]->LumR, 155);
    EXPECT_EQ(field[3]->LumG, 165);
    EXPECT_EQ(field[3]->LumB, 195);
    // A twinkle is 1 in 30 for each star; a new star 1 in 7, anywhere across the screen, on
    // one of three layers, red and green each from 210 to 240.
    const std::vector<std::pair<int, int>> asked = {{1, 30}, {1, 30},  {1, 30}, {1, 30},    {1, 30},
                                                    {1, 7},  {1, 800}, {1, 3},  {210, 240}, {210, 240}};
    EXPECT_EQ(rnd.Asked(), asked);

    // A second frame removes the two stars at 0, and an empty field may still gain one.
    plat::sys::ScriptedRandom none({2, 2, 2, 2, 7});
    TPointStar::DrawStarField();
    EXPECT_EQ(field.size(), 2u);
    TPointStar::Kill();
    plat::sys::ScriptedRandom one({1, 400, 2, 220, 230});
    TPointStar::DrawStarField();
    ASSERT_EQ(field.size(), 1u);
    EXPECT_EQ(field[0]->X, 400);
    EXPECT_EQ(field[0]->LumR, 100);
    EXPECT_EQ(field[0]->LumB, 135);
}

} // namespace
