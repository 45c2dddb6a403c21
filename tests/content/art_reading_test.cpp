// Drawn pictures that must read at a glance at their real size: figures seen from the side
// keep their shoulders and stride, each creature kind has a shape of its own, and trees
// stand whole inside their cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/fs.h"
#include "platform/pixmap.h"
#include "tests/support/content_skip.h"

namespace {

const std::string kArtDir = QV_BINARY_DIR "/content/art/";

bool Built(const std::string& file) {
    return plat::fs::FileType(kArtDir + file) == 1;
}

struct Cell {
    const plat::Pixmap* pm;
    int x0, y0, w, h;
    bool Solid(int x, int y) const { return (plat::ReadPixel(*pm, x0 + x, y0 + y) >> 24) > 128; }
};

Cell CellOf(const plat::Pixmap& pm, int cw, int ch, int i) {
    int cols = pm.width / cw;
    return {&pm, (i % cols) * cw, (i / cols) * ch, cw, ch};
}

struct Box {
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
};
Box SolidBox(const Cell& c) {
    Box b;
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x)
            if (c.Solid(x, y)) {
                b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y);
                b.x1 = std::max(b.x1, x), b.y1 = std::max(b.y1, y);
            }
    return b;
}

// From the leftmost to the rightmost solid pixel of a row, 0 for an empty row.
int Span(const Cell& c, int y) {
    int x0 = -1, x1 = -1;
    for (int x = 0; x < c.w; ++x)
        if (c.Solid(x, y)) {
            if (x0 < 0) x0 = x;
            x1 = x;
        }
    return x0 < 0 ? 0 : x1 - x0 + 1;
}

// The player seen from the east (facing 3) and from the west (facing 7): 27 cells a facing,
// walking in cells 0 to 9, standing in 10 to 12. Side on, a body a pole 2 to 3 pixels wide
// (5 with its outline) does not read as a person: the shoulders, turned a little toward the
// viewer, span at least 9 pixels with the outline, and the stride at its longest shows the
// legs apart, at least 12 pixels across the two shins and feet.
TEST(ReadableArt, SideViewFiguresHaveShouldersAndStride) {
    QV_SKIP_WITHOUT_CONTENT(Built("player.png")) << "pictures not built in " << kArtDir;
    plat::PixmapPtr pm = plat::LoadPixmap(kArtDir + "player.png");
    ASSERT_TRUE(pm);
    for (int facing : {3, 7})
        for (int frame : {0, 2, 5, 7, 10}) {
            SCOPED_TRACE("facing " + std::to_string(facing) + " frame " + std::to_string(frame));
            Cell c = CellOf(*pm, 52, 52, (facing - 1) * 27 + frame);
            Box b = SolidBox(c);
            ASSERT_GE(b.x1, 0);
            // The shoulders lie some 10 to 13 rows under the top of the head.
            int shoulders = 0;
            for (int y = b.y0 + 10; y <= b.y0 + 13; ++y) shoulders = std::max(shoulders, Span(c, y));
            EXPECT_GE(shoulders, 9);
            if (frame == 2 || frame == 7) { // the stride at its longest
                int feet = 0;
                for (int y = b.y1 - 8; y <= b.y1; ++y) feet = std::max(feet, Span(c, y)); // the shins and feet
                EXPECT_GE(feet, 12);
            }
        }
}

// A silhouette scaled to a 24 x 24 square from its solid box, so that one body drawn at two
// sizes gives the same mask.
std::vector<bool> Shape(const Cell& c) {
    Box b = SolidBox(c);
    std::vector<bool> m(24 * 24, false);
    if (b.x1 < 0) return m;
    for (int v = 0; v < 24; ++v)
        for (int u = 0; u < 24; ++u) {
            int x = b.x0 + (u * (b.x1 - b.x0 + 1)) / 24, y = b.y0 + (v * (b.y1 - b.y0 + 1)) / 24;
            m[static_cast<std::size_t>(v * 24 + u)] = c.Solid(x, y);
        }
    return m;
}

// Shared solid area over the area either covers: 1 for one shape recoloured or rescaled.
double Overlap(const std::vector<bool>& a, const std::vector<bool>& b) {
    int both = 0, either = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        both += a[i] && b[i];
        either += a[i] || b[i];
    }
    return either ? static_cast<double>(both) / either : 1.0;
}

// Kinds that are easily taken for one another (the same family, or once the same picture
// recoloured) must differ in shape, seen from the front (facing 5) and from the side (facing
// 3), standing (picture 0 of the 15 of a facing) and striking (picture 10).
TEST(ReadableArt, CreatureKindsOfOneFamilyDifferInShape) {
    struct Sheet {
        const char* file;
        int cw, ch;
    };
    struct Pair {
        Sheet a, b;
    };
    const Sheet mo1{"MO1.png", 52, 52}, mo4{"MO4.png", 52, 52}, mo8{"MO8.png", 78, 52}, mo17{"MO17.png", 104, 78};
    const Sheet mo9{"MO9.png", 52, 52}, mo10{"MO10.png", 52, 52}, mo19{"MO19.png", 52, 52};
    const Sheet mo13{"MO13.png", 52, 78}, mo20{"MO20.png", 52, 78};
    const Pair pairs[] = {{mo1, mo4}, {mo8, mo17}, {mo13, mo20}, {mo9, mo10}, {mo9, mo19}, {mo10, mo19}};
    QV_SKIP_WITHOUT_CONTENT(Built("MO1.png")) << "pictures not built in " << kArtDir;
    for (const Pair& p : pairs) {
        plat::PixmapPtr a = plat::LoadPixmap(kArtDir + p.a.file), b = plat::LoadPixmap(kArtDir + p.b.file);
        ASSERT_TRUE(a && b) << p.a.file << " " << p.b.file;
        for (int cell : {4 * 15, 4 * 15 + 10, 2 * 15, 2 * 15 + 10}) {
            double o = Overlap(Shape(CellOf(*a, p.a.cw, p.a.ch, cell)), Shape(CellOf(*b, p.b.cw, p.b.ch, cell)));
            EXPECT_LT(o, 0.8) << p.a.file << " and " << p.b.file << " cell " << cell;
        }
    }
}

// Each tree of iso_trees.png stands whole in its 52 x 130 cell: nothing solid on the cell's
// top row or on its left and right columns, where the picture would be cut off.
TEST(ReadableArt, TreesStayInsideTheirCells) {
    QV_SKIP_WITHOUT_CONTENT(Built("iso_trees.png")) << "pictures not built in " << kArtDir;
    plat::PixmapPtr pm = plat::LoadPixmap(kArtDir + "iso_trees.png");
    ASSERT_TRUE(pm);
    for (int i = 0; i < 5; ++i) {
        Cell c = CellOf(*pm, 52, 130, i);
        int touching = 0;
        for (int x = 0; x < c.w; ++x) touching += c.Solid(x, 0);
        for (int y = 0; y < c.h; ++y) touching += c.Solid(0, y) + c.Solid(c.w - 1, y);
        EXPECT_EQ(touching, 0) << "tree " << i;
        EXPECT_GE(SolidBox(c).y0, 2) << "tree " << i;
    }
}

} // namespace
