// The drawn pictures against the manifest and against what the game loads: every picture
// holds its cells, the pictures the game loads have the cells the catalogue gives them,
// and the mouse map sends each pixel to the diamond that the floor tiles draw there.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "content/catalogue.h"
#include "platform/fs.h"
#include "platform/pixmap.h"
#include "tests/support/content_skip.h"

namespace {

// The pictures lie in the build tree and may be absent, so tests that open them can skip; the
// manifest is read from the source tree.
const std::string kArtDir = QV_BINARY_DIR "/content/art/";
const std::string kManifest = QV_SOURCE_DIR "/content/art/manifest";

// The first four fields of a manifest line and its number, which is kept for failure messages.
// Whatever follows the count on the line is not read.
struct Line {
    int lineno = 0;
    std::string file;
    int cw = 0, ch = 0, count = 0;
};

std::vector<Line> ReadManifest() {
    std::ifstream in(kManifest);
    std::vector<Line> out;
    std::string text;
    int n = 0;
    while (std::getline(in, text)) {
        ++n;
        // A # opens a comment only at the start of the line or after a blank or tab, so a value
        // such as col=#102030 keeps its # and the text after it.
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] == '#' && (i == 0 || text[i - 1] == ' ' || text[i - 1] == '\t')) {
                text.erase(i);
                break;
            }
        std::istringstream ws(text);
        Line l;
        l.lineno = n;
        // A line that is blank or holds only a comment yields no file name and is dropped. It has
        // been counted already, so the numbers of later lines stay true.
        if (!(ws >> l.file)) continue;
        // A number that is missing or unreadable leaves its field at 0, and the line is still
        // listed; a cell size of 0 is then caught by the tests.
        ws >> l.cw >> l.ch >> l.count;
        out.push_back(l);
    }
    return out;
}

// The mouse map stands for the whole set: once it is there, any other missing picture is a failure
// and no reason to skip.
bool ArtBuilt() {
    return plat::fs::FileType(kArtDir + "iso_mousemap.png") == 1;
}

// Pixels are read as alpha, red, green and blue from the top byte down, so red lies in bits 16 to
// 23. The mouse map keeps its codes in this channel.
std::uint32_t Red(const plat::Pixmap& pm, int x, int y) {
    return (plat::ReadPixel(pm, x, y) >> 16) & 0xFFu;
}

TEST(ArtManifest, EveryPictureHoldsItsCells) {
    QV_SKIP_WITHOUT_CONTENT(ArtBuilt()) << "pictures not built in " << kArtDir;
    std::vector<Line> lines = ReadManifest();
    ASSERT_FALSE(lines.empty());
    for (const Line& l : lines) {
        SCOPED_TRACE("manifest:" + std::to_string(l.lineno) + " " + l.file);
        plat::PixmapPtr pm = plat::LoadPixmap(kArtDir + l.file);
        ASSERT_TRUE(pm) << "missing or unreadable";
        // Both sizes are divisors below, so a zero must end the test here.
        ASSERT_GT(l.cw, 0);
        ASSERT_GT(l.ch, 0);
        EXPECT_EQ(pm->width % l.cw, 0);
        EXPECT_EQ(pm->height % l.ch, 0);
        int cols = pm->width / l.cw, rows = pm->height / l.ch;
        // Whole cells, at least the count, and no row that holds none of them.
        EXPECT_GE(cols * rows, l.count);
        // With 10 columns and a count of 25, three rows leave 5 spare cells and pass, while four
        // rows leave 15, a whole row too many.
        EXPECT_LT(cols * rows - l.count, cols);
        // Something is drawn in the first and the last cell.
        for (int cell : {0, l.count - 1}) {
            // Cells run left to right, then down: with 10 columns, cell 23 is in column 3 of row
            // 2, both counted from 0.
            int x0 = (cell % cols) * l.cw, y0 = (cell / cols) * l.ch;
            bool any = false;
            for (int y = y0; y < y0 + l.ch && !any; ++y)
                for (int x = x0; x < x0 + l.cw && !any; ++x) any = (plat::ReadPixel(*pm, x, y) >> 24) != 0;
            EXPECT_TRUE(any) << "cell " << cell << " is empty";
        }
    }
}

// This test opens no picture, only the manifest and the catalogue, so it runs without a skip even
// where the art is not built. A picture added to the catalogue is checked only once it is added to
// the list here.
TEST(ArtManifest, ListsEveryPictureTheGameLoadsWithItsCells) {
    // What the game loads, by the catalogue's records, against the manifest as read here.
    const qv::CataloguePicture* needs[] = {
        &qv::PIC_ISO_TILESET_BASE,
        &qv::PIC_ISO_TILESET_OBJ_A,
        &qv::PIC_ISO_TILESET_OBJ_B,
        &qv::PIC_ISO_TILESET_OBJ_C,
        &qv::PIC_ISO_TILESET_OBJ_D,
        &qv::PIC_ISO_TILESET_OBJ_E,
        &qv::PIC_ISO_TILESET_BASE_DECALS,
        &qv::PIC_ISO_TILESET_BASE_DECALS_B,
        &qv::PIC_ISO_TILESET_OBJ_DECALS,
        &qv::PIC_ISO_TILESET_OBJ_DECALS_B,
        &qv::PIC_ISO_TREES,
        &qv::PIC_GRID,
        &qv::PIC_WATER_PHASE,
        &qv::PIC_FIRE_PHASE,
        &qv::PIC_TORCH_FLAME3,
        &qv::PIC_PLAYER,
        &qv::PIC_ITEMS_MASTERSHEET,
        &qv::PIC_MAGITEMGLOW,
        &qv::PIC_SUNMOON,
        &qv::PIC_COMBCORN,
        &qv::PIC_PHASEDIAL,
        &qv::PIC_QT1,
        &qv::PIC_QT2,
        &qv::PIC_QT3,
        &qv::PIC_PIXELPOINT,
        &qv::PIC_FX_ELEMENT,
        &qv::PIC_FX_ELEMENT_SMOKE,
        &qv::PIC_FX_GIB,
        &qv::PIC_FX_BLAST,
        &qv::PIC_FX_DIVINE,
        &qv::PIC_GFX_RED_STAR,
        &qv::PIC_GFX_GREEN_STAR,
        &qv::PIC_GFX_BLUE_STAR,
        &qv::PIC_MENU_FIREFLY,
        &qv::PIC_BUBBLE,
        &qv::PIC_FX_ENTANGLE,
        &qv::PIC_FX_WOODGIB,
        &qv::PIC_FX_SNOWFLAKE,
        &qv::PIC_GFX_WHITE_STAR,
        &qv::PIC_GFX_ITEM_FLARE,
        &qv::PIC_MENU_BAR,
        &qv::PIC_LEVELUP,
        &qv::PIC_SOL1,
        &qv::PIC_SOL2,
        &qv::PIC_COMPASSTILES,
        &qv::PIC_ISO_MOUSEMAP,
        &qv::PIC_BAR_COLORS,
        &qv::PIC_TINYNUMS,
        &qv::PIC_PLAYER_MARKER,
        &qv::PIC_RETICLE,
        &qv::PIC_OL_CLOAK,
        &qv::PIC_ARROW0000,
        &qv::PIC_ARROW0001,
        &qv::PIC_ARROW0002,
        &qv::PIC_ARROW0003,
        &qv::PIC_ARROW0004,
        &qv::PIC_ARROW0005,
        &qv::PIC_ARROW0006,
        &qv::PIC_ARROW0007,
        &qv::PIC_ARROW9,
        &qv::PIC_ARROW10,
        &qv::PIC_ARROW11,
        &qv::PIC_ARROW12,
        &qv::PIC_ARROW13,
        &qv::PIC_POINTER_RETICLE,
        &qv::PIC_TRAP,
        &qv::PIC_TUMBLER_ANIM,
        &qv::PIC_TUMBLER_FRAME,
        &qv::PIC_LINUX_LAUNCH,
        &qv::PIC_CHED,
        &qv::PIC_CHED_TOP,
        &qv::PIC_GEMBAR,
        &qv::PIC_GLW_DICE,
        &qv::PIC_CHED_SKILL_PLQ,
        &qv::PIC_CHED_HELP,
    };
    // Keyed by file name; if a file is listed twice, the later line replaces the earlier.
    std::map<std::string, Line> listed;
    for (const Line& l : ReadManifest()) listed[l.file] = l;
    for (const qv::CataloguePicture* n : needs) {
        SCOPED_TRACE(n->file);
        auto it = listed.find(n->file);
        // Fatal, because the iterator is dereferenced next; the pictures after a missing one are
        // then not checked in that run.
        ASSERT_NE(it, listed.end()) << "not in the manifest";
        EXPECT_EQ(it->second.count, n->cells);
        EXPECT_EQ(it->second.cw, n->cell_w);
        EXPECT_EQ(it->second.ch, n->cell_h);
    }
}

// Samples pixels on both sides of each diamond edge. On row 6, for instance, x 12 still belongs to
// the upper left neighbour (50) and x 13 is the cell's own.
TEST(ArtManifest, MouseMapCodesTheFourCornerNeighbours) {
    QV_SKIP_WITHOUT_CONTENT(ArtBuilt()) << "pictures not built in " << kArtDir;
    plat::PixmapPtr mm = plat::LoadPixmap(kArtDir + "iso_mousemap.png");
    ASSERT_TRUE(mm);
    ASSERT_GE(mm->width, 52);
    ASSERT_GE(mm->height, 26);
    struct Case {
        int x, y;
        std::uint32_t red; // 0 for the cell's own diamond (any other code)
    };
    // The corner tips of the diamond fall to the neighbours: pixel centres are tested.
    const Case cases[] = {
        {0, 0, 50},    {51, 0, 100},  {51, 25, 150}, {0, 25, 200},  {26, 13, 0},   {25, 12, 0}, {24, 0, 50},
        {25, 0, 0},    {26, 0, 0},    {27, 0, 100},  {0, 12, 50},   {0, 13, 200},  {1, 12, 0},  {1, 13, 0},
        {51, 12, 100}, {51, 13, 150}, {50, 12, 0},   {12, 6, 50},   {13, 6, 0},    {38, 19, 0}, {39, 19, 150},
        {13, 19, 0},   {12, 19, 200}, {25, 25, 0},   {24, 25, 200}, {27, 25, 150},
    };
    for (const Case& c : cases) {
        std::uint32_t r = Red(*mm, c.x, c.y);
        bool corner = r == 50 || r == 100 || r == 150 || r == 200;
        // The own diamond has no fixed code: any red value but the four corner codes is accepted.
        if (c.red == 0)
            EXPECT_FALSE(corner) << "(" << c.x << ", " << c.y << ") red " << r;
        else
            EXPECT_EQ(r, c.red) << "(" << c.x << ", " << c.y << ")";
    }
}

// Works out the owner of each of the 52 x 26 pixels by distance, then holds both the mouse map and
// the first floor tile to it, so that pointing and drawing agree along every edge.
TEST(ArtManifest, MouseMapMatchesNearestDiamondAndTheFloorTiles) {
    QV_SKIP_WITHOUT_CONTENT(ArtBuilt()) << "pictures not built in " << kArtDir;
    plat::PixmapPtr mm = plat::LoadPixmap(kArtDir + "iso_mousemap.png");
    plat::PixmapPtr floor = plat::LoadPixmap(kArtDir + "iso_tileset_base.png");
    ASSERT_TRUE(mm);
    ASSERT_TRUE(floor);
    // Centres of the own diamond and of the four corner neighbours, doubled to stay whole.
    const int centres[5][3] = {{52, 26, 0}, {0, 0, 50}, {104, 0, 100}, {104, 52, 150}, {0, 52, 200}};
    for (int y = 0; y < 26; ++y)
        for (int x = 0; x < 52; ++x) {
            // A pixel's centre lies half a pixel in, which doubling turns into the odd whole
            // number 2x + 1.
            int px = 2 * x + 1, py = 2 * y + 1, best = 0, bestD = 1 << 30;
            for (int i = 0; i < 5; ++i) {
                // Height counts double because the diamond is twice as wide as it is high. Pixel
                // (12, 6) becomes (25, 13): 27 + 26 = 53 to the own centre but 25 + 26 = 51 to the
                // upper left one, so code 50 is due. Distances to the own centre and to the
                // nearest corner add up to 104 and are always odd, so they never tie at 52 and the
                // order of the centres does not matter.
                int d = std::abs(px - centres[i][0]) + 2 * std::abs(py - centres[i][1]);
                if (d < bestD) {
                    bestD = d;
                    best = i;
                }
            }
            std::uint32_t r = Red(*mm, x, y);
            bool own = !(r == 50 || r == 100 || r == 150 || r == 200);
            if (best == 0)
                ASSERT_TRUE(own) << "(" << x << ", " << y << ")";
            else
                ASSERT_EQ(r, static_cast<std::uint32_t>(centres[best][2])) << "(" << x << ", " << y << ")";
            // A floor tile covers exactly the pixels that the mouse map gives its cell.
            bool opaque = (plat::ReadPixel(*floor, x, y) >> 24) == 255;
            // No cell offset is added, so this reads the sheet's top left tile. Its edge must be
            // hard: a half transparent pixel inside the diamond counts as not opaque and fails.
            ASSERT_EQ(opaque, own) << "floor tile 1 at (" << x << ", " << y << ")";
        }
}

} // namespace

namespace {

// The hot spots are written out here, in pixels from the picture's top left corner, so moving one
// means changing this table too.
TEST(ArtManifest, CursorsAreDrawnOnTheirHotSpots) {
    QV_SKIP_WITHOUT_CONTENT(ArtBuilt()) << "pictures not built in " << kArtDir;
    struct Hot {
        const char* file;
        int x, y;
    };
    const Hot hots[] = {
        {"arrow0000.png", 25, 3},  {"arrow0001.png", 37, 5},  {"arrow0002.png", 43, 12}, {"arrow0003.png", 37, 18},
        {"arrow0004.png", 25, 22}, {"arrow0005.png", 13, 18}, {"arrow0006.png", 9, 12},  {"arrow0007.png", 12, 6},
        {"arrow9.png", 3, 1},      {"arrow10.png", 0, 19},    {"arrow11.png", 10, 12},   {"arrow12.png", 0, 0},
        {"arrow13.png", 0, 0},
    };
    for (const Hot& h : hots) {
        plat::PixmapPtr pm = plat::LoadPixmap(kArtDir + h.file);
        ASSERT_TRUE(pm) << h.file;
        // Full alpha is asked for, so a hot spot on a softened edge fails.
        EXPECT_EQ(plat::ReadPixel(*pm, h.x, h.y) >> 24, 255u) << h.file << " is not drawn at its hot spot";
    }
}

// Uses the mouse map as a stencil: wherever it gives a pixel to a neighbour, each decal must be
// wholly clear there, or it would spill onto the next tile.
TEST(ArtManifest, FloorDecalsStayOnTheirDiamond) {
    QV_SKIP_WITHOUT_CONTENT(ArtBuilt()) << "pictures not built in " << kArtDir;
    plat::PixmapPtr mm = plat::LoadPixmap(kArtDir + "iso_mousemap.png");
    plat::PixmapPtr decals = plat::LoadPixmap(kArtDir + "iso_tileset_base_decals.png");
    ASSERT_TRUE(mm);
    ASSERT_TRUE(decals);
    const int cw = qv::PIC_ISO_TILESET_BASE_DECALS.cell_w, ch = qv::PIC_ISO_TILESET_BASE_DECALS.cell_h;
    int cols = decals->width / cw, rows = decals->height / ch;
    // Runs over every cell the sheet has room for, so spare cells after the last decal must be
    // clear outside the diamond as well.
    for (int cell = 0; cell < cols * rows; ++cell)
        for (int y = 0; y < 26; ++y)
            for (int x = 0; x < 52; ++x) {
                std::uint32_t r = Red(*mm, x, y);
                bool own = !(r == 50 || r == 100 || r == 150 || r == 200);
                if (own) continue;
                // The stencil position is shifted to the decal's own cell; even an alpha of 1
                // there fails.
                std::uint32_t a = plat::ReadPixel(*decals, (cell % cols) * cw + x, (cell / cols) * ch + y) >> 24;
                ASSERT_EQ(a, 0u) << "decal " << cell + 1 << " at (" << x << ", " << y << ")";
            }
}

} // namespace
