// The fades to black beyond the map's west, east and south edges: each cell of the object
// pass notes where an edge lies on the screen, and after the fog the fades are drawn from
// what the window's last row noted.
#include "platform/gfx.h"
#include "render/later_passes.h"
#include "render/object_pass.h"

namespace qv {

namespace {

// The map column and row at which the fades begin.
constexpr int WEST_EDGE_COLUMN = 2;
constexpr int EAST_EDGE_COLUMN = 99;
constexpr int SOUTH_EDGE_ROW = 197;
// The map view the fades cover.
constexpr int FADE_RIGHT = 570;
constexpr int FADE_BOTTOM = 470;
// Each line outward from the edge is this much darker; from the 41st line on they are black.
constexpr float FADE_STEP = 0.025f;

// One fade of lines from `from` to `to` by `step` (+1 or -1), ends included; none when
// `from` lies beyond `to`.
template <typename Line> void Fade(int from, int to, int step, Line line) {
    float a = FADE_STEP;
    for (int v = from; step > 0 ? v <= to : v >= to; v += step) {
        plat::gfx::SetAlpha(a);
        line(static_cast<float>(v));
        a = a + FADE_STEP;
    }
}

} // namespace

void Cell_Edge_Memory(TRender_Frame& frame, const TObject_Cell& cell) {
    // The window's last row is odd, so on it this is where the edge column's cells of even
    // map rows are drawn, whichever the parity of the view's first row.
    const int edge_x = frame.Even_Handle_Row ? cell.Cell_X - 26 : cell.Cell_X;
    if (cell.Map_Column == WEST_EDGE_COLUMN) {
        frame.ColEdge = 1;
        frame.ColEdge_X = edge_x;
    }
    if (cell.Map_Column == EAST_EDGE_COLUMN) {
        frame.ColEdge = 2;
        frame.ColEdge_X = edge_x;
    }
    if (cell.Map_Row == SOUTH_EDGE_ROW) {
        frame.Edge_Fade_Kind = 2;
        frame.Edge_Fade_Y = cell.Cell_Y;
    }
}

void Map_Edge_Fades(const TRender_Frame& frame) {
    namespace gfx = plat::gfx;
    gfx::SetColor(0, 0, 0);
    const auto column = [](float x) { gfx::DrawLine(x, 0, x, FADE_BOTTOM, true); };
    const auto row = [](float y) { gfx::DrawLine(0, y, FADE_RIGHT, y, true); };
    if (frame.ColEdge == 2) Fade(frame.ColEdge_X, FADE_RIGHT, 1, column);
    if (frame.Edge_Fade_Kind == 2) Fade(frame.Edge_Fade_Y, FADE_BOTTOM, 1, row);
    if (frame.ColEdge == 1) Fade(frame.ColEdge_X, 0, -1, column);
}

} // namespace qv
