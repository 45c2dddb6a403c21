// The fades beyond the map's west, east and south edges: where the object pass notes the
// edges, and the lines of each fade with their alpha ramp.
#include "tests/render/render_fixture.h"

#include "render/later_passes.h"

#include <tuple>

namespace {

using namespace qv;

class EdgeFades : public qvtest::RenderTest {
protected:
    struct Line {
        float x, y, x2, y2, alpha;
    };
    static std::vector<Line> Lines() {
        std::vector<Line> out;
        for (const auto& d : plat::gfx::DrawLog())
            if (d.kind == plat::gfx::DrawKind::Line) {
                EXPECT_EQ(std::make_tuple(d.r, d.g, d.b), std::make_tuple(0, 0, 0));
                out.push_back({d.x, d.y, d.x2, d.y2, d.alpha});
            }
        return out;
    }
    static bool Vertical(const Line& l) { return l.x == l.x2; }
};

TEST_F(EdgeFades, EdgesNotedFromTheWindowsLastRow) {
    // Map column 99 at view column 9 (handle column 90), column 2 at view column 7 (handle
    // -5), row 197 at view row 27 (handle row 170, y 13 x 27 = 351). The edge x is where
    // the edge column's cells of even map rows lie: c x 52 - 156, 26 less when the handle
    // row is odd. The east fade comes before the south one, the west after it.
    const struct {
        int hx, hy;
        int col_edge, col_x, row_edge, row_y;
        std::vector<std::tuple<bool, float, int>> fades; // vertical, first line at, lines
    } cases[] = {
        {90, 20, 2, 312, 0, 0, {{true, 312, 259}}},
        {90, 21, 2, 286, 0, 0, {{true, 286, 285}}},
        {-5, 20, 1, 208, 0, 0, {{true, 208, 209}}},
        {90, 170, 2, 312, 2, 351, {{true, 312, 259}, {false, 351, 120}}},
        {-5, 170, 1, 208, 2, 351, {{false, 351, 120}, {true, 208, 209}}},
        {10, 20, 0, 0, 0, 0, {}},
    };
    for (const auto& c : cases) {
        Global_Map_HandleX = c.hx;
        Global_Map_HandleY = c.hy;
        plat::gfx::ClearDrawLog();
        Draw_Game_Screen();
        const TRender_Frame& f = Render_Frame;
        EXPECT_EQ(std::make_tuple(f.ColEdge, f.ColEdge_X, f.Edge_Fade_Kind, f.Edge_Fade_Y),
                  std::make_tuple(c.col_edge, c.col_x, c.row_edge, c.row_y))
            << c.hx << ", " << c.hy;
        // The runs of lines in the order drawn.
        std::vector<std::tuple<bool, float, int>> runs;
        for (const Line& l : Lines()) {
            if (runs.empty() || std::get<0>(runs.back()) != Vertical(l))
                runs.emplace_back(Vertical(l), Vertical(l) ? l.x : l.y, 0);
            ++std::get<2>(runs.back());
        }
        EXPECT_EQ(runs, c.fades) << c.hx << ", " << c.hy;
    }
}

TEST_F(EdgeFades, EachFadeDarkensOutwardFromItsEdge) {
    // East from 560: eleven lines to 570 at 0.025 to 0.275.
    Render_Frame.ColEdge = 2;
    Render_Frame.ColEdge_X = 560;
    Map_Edge_Fades(Render_Frame);
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 11u);
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(std::make_tuple(lines[i].x, lines[i].y, lines[i].x2, lines[i].y2),
                  std::make_tuple(560.0f + i, 0.0f, 560.0f + i, 470.0f));
        EXPECT_NEAR(lines[i].alpha, 0.025 * (i + 1), 1e-6);
    }

    // South from 400 to 470; west from 100 down to 0, opaque from the 41st line on.
    plat::gfx::ClearDrawLog();
    Render_Frame.ColEdge = 1;
    Render_Frame.ColEdge_X = 100;
    Render_Frame.Edge_Fade_Kind = 2;
    Render_Frame.Edge_Fade_Y = 400;
    Map_Edge_Fades(Render_Frame);
    lines = Lines();
    ASSERT_EQ(lines.size(), 71u + 101u);
    EXPECT_EQ(std::make_tuple(lines[0].x, lines[0].y, lines[0].x2, lines[0].y2), std::make_tuple(0, 400, 570, 400));
    EXPECT_EQ(lines[70].y, 470.0f);
    EXPECT_EQ(lines[71].x, 100.0f);
    EXPECT_EQ(lines[171].x, 0.0f);
    EXPECT_LT(lines[71 + 39].alpha, 1.0f); // the 40th: the sum of forty 0.025s, just under 1
    EXPECT_NEAR(lines[71 + 39].alpha, 1.0, 1e-5);
    EXPECT_EQ(lines[71 + 40].alpha, 1.0f);
    EXPECT_EQ(lines[171].alpha, 1.0f);
}

TEST_F(EdgeFades, EdgeBeyondTheMapViewDrawsNoLine) {
    const struct {
        int col_edge, col_x, row_edge, row_y;
    } cases[] = {
        {2, 571, 0, 0},   // east beyond the view's right side
        {1, -1, 0, 0},    // west beyond its left
        {0, 0, 2, 471},   // south below its bottom
        {0, 300, 1, 100}, // the north fade is drawn elsewhere
    };
    for (const auto& c : cases) {
        plat::gfx::ClearDrawLog();
        plat::gfx::SetColor(255, 255, 255);
        plat::gfx::SetAlpha(0.5f);
        Render_Frame.ColEdge = c.col_edge;
        Render_Frame.ColEdge_X = c.col_x;
        Render_Frame.Edge_Fade_Kind = c.row_edge;
        Render_Frame.Edge_Fade_Y = c.row_y;
        Map_Edge_Fades(Render_Frame);
        EXPECT_TRUE(Lines().empty()) << c.col_x << ", " << c.row_y;
        // The colour is black all the same, the alpha untouched.
        int r, g, b;
        plat::gfx::GetColor(r, g, b);
        EXPECT_EQ(std::make_tuple(r, g, b), std::make_tuple(0, 0, 0));
        EXPECT_EQ(plat::gfx::GetAlpha(), 0.5f);
    }
}

} // namespace
