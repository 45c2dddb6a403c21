// The drawn creature sheets, the lock and trap pictures, the container windows, the blank
// automap and the launch menu against what the game does with them: every creature cell
// holds a figure that fits its cell, facings and actions look different, the frame leaves
// its opening clear, and wells and buttons lie where the pointer's hit regions are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "content/catalogue.h"
#include "platform/fs.h"
#include "platform/pixmap.h"
#include "tests/support/content_skip.h"
#include "tests/support/temp_home.h"

namespace {

const std::string kArtDir = QV_BINARY_DIR "/content/art/";
const std::string kManifest = QV_SOURCE_DIR "/content/art/manifest";
const std::string kArtgen = QV_BINARY_DIR "/tools/artgen/qv_artgen";

bool Built(const std::string& file) {
    return plat::fs::FileType(kArtDir + file) == 1;
}

std::uint32_t Alpha(std::uint32_t argb) {
    return argb >> 24;
}
int Luma(std::uint32_t argb) {
    return static_cast<int>(((argb >> 16) & 0xFFu) * 3 + ((argb >> 8) & 0xFFu) * 6 + (argb & 0xFFu)) / 10;
}

struct Sheet {
    int lineno = 0;
    std::string file;
    int cw = 0, ch = 0, count = 0, frames = 15;
    std::string body;
};

// The manifest's creature lines.
std::vector<Sheet> CreatureSheets() {
    std::ifstream in(kManifest);
    std::vector<Sheet> out;
    std::string text;
    for (int n = 1; std::getline(in, text); ++n) {
        std::istringstream ws(text);
        Sheet s;
        std::string handle, style, kv;
        if (!(ws >> s.file >> s.cw >> s.ch >> s.count >> handle >> style) || style != "creature") continue;
        s.lineno = n;
        while (ws >> kv) {
            if (kv.rfind("frames=", 0) == 0) s.frames = std::atoi(kv.c_str() + 7);
            if (kv.rfind("body=", 0) == 0) s.body = kv.substr(5);
        }
        out.push_back(s);
    }
    return out;
}

// One cell of a sheet, whatever its layout.
struct Cell {
    const plat::Pixmap* pm;
    int x0, y0, w, h;
    std::uint32_t At(int x, int y) const { return plat::ReadPixel(*pm, x0 + x, y0 + y); }
    bool Opaque(int x, int y) const { return Alpha(At(x, y)) > 128; }
};

Cell CellOf(const plat::Pixmap& pm, const Sheet& s, int i) {
    int cols = pm.width / s.cw;
    return {&pm, (i % cols) * s.cw, (i / cols) * s.ch, s.cw, s.ch};
}

// Bounds of the figure's solid pixels (the soft ground shadow is not solid).
struct Box {
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
    bool Empty() const { return x1 < 0; }
};
Box Solid(const Cell& c) {
    Box b;
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x)
            if (Alpha(c.At(x, y)) > 200) {
                b.x0 = std::min(b.x0, x);
                b.y0 = std::min(b.y0, y);
                b.x1 = std::max(b.x1, x);
                b.y1 = std::max(b.y1, y);
            }
    return b;
}

int Differing(const Cell& a, const Cell& b) {
    int n = 0;
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x) n += a.At(x, y) != b.At(x, y);
    return n;
}

TEST(CreatureSheets, EveryCellHoldsAFigureThatFitsAndStandsOnItsTile) {
    std::vector<Sheet> sheets = CreatureSheets();
    QV_SKIP_WITHOUT_CONTENT(!(sheets.empty() || !Built(sheets[0].file))) << "no creature sheets built in " << kArtDir;
    for (const Sheet& s : sheets) {
        SCOPED_TRACE("manifest:" + std::to_string(s.lineno) + " " + s.file + " body=" + s.body);
        plat::PixmapPtr pm = plat::LoadPixmap(kArtDir + s.file);
        ASSERT_TRUE(pm);
        for (int i = 0; i < s.count; ++i) {
            Box b = Solid(CellOf(*pm, s, i));
            ASSERT_FALSE(b.Empty()) << "cell " << i << " is empty";
            int frame = i % s.frames;
            if (frame <= 1 || frame >= 12) {
                // Standing and falling figures keep clear of the cell's sides and top.
                EXPECT_GT(b.x0, 0) << "cell " << i;
                EXPECT_LT(b.x1, s.cw - 1) << "cell " << i;
                EXPECT_GT(b.y0, 0) << "cell " << i;
            }
            // Standing (or hovering) and lying, they reach down to the floor diamond, whose
            // centre is 13 pixels above the cell's bottom.
            if (frame <= 1 || frame == 14) {
                EXPECT_GE(b.y1, s.ch - 26) << "cell " << i << " floats above its tile";
            }
        }
    }
}

TEST(CreatureSheets, FacingsAndActionsLookDifferent) {
    std::vector<Sheet> sheets = CreatureSheets();
    QV_SKIP_WITHOUT_CONTENT(!(sheets.empty() || !Built(sheets[0].file))) << "no creature sheets built in " << kArtDir;
    for (const Sheet& s : sheets) {
        SCOPED_TRACE(s.file + " body=" + s.body);
        plat::PixmapPtr pm = plat::LoadPixmap(kArtDir + s.file);
        ASSERT_TRUE(pm);
        if (s.frames == 2) {
            // A person who never turns breathes between its two pictures.
            EXPECT_GT(Differing(CellOf(*pm, s, 0), CellOf(*pm, s, 1)), 0);
            continue;
        }
        ASSERT_EQ(s.frames, 15);
        ASSERT_EQ(s.count, 120);
        for (int d = 0; d < 8; ++d) {
            // Each facing differs from the next one round.
            int cell = d * 15, next = ((d + 1) % 8) * 15;
            EXPECT_GT(Differing(CellOf(*pm, s, cell), CellOf(*pm, s, next)), 20)
                << "facings " << d + 1 << ", " << (d + 1) % 8 + 1;
            // Standing, a step, the wind-up, the strike, the recoil and lying dead are six pictures.
            const int pictures[] = {0, 4, 9, 10, 12, 14};
            for (int a : pictures)
                for (int b : pictures) {
                    if (a >= b) continue;
                    EXPECT_GT(Differing(CellOf(*pm, s, cell + a), CellOf(*pm, s, cell + b)), 10)
                        << "facing " << d + 1 << ": pictures " << a << " and " << b << " are the same";
                }
            // The fallen body lies low: it reaches less high than the standing one.
            Box up = Solid(CellOf(*pm, s, cell)), down = Solid(CellOf(*pm, s, cell + 14));
            EXPECT_GT(down.y0, up.y0) << "facing " << d + 1 << ": lying no lower than standing";
        }
    }
}

// The Port and Gfx cells of a kind's row of the creature sheet.
struct Looks {
    int port = -1, gfx = 0;
};
Looks LooksOf(int id) {
    std::ifstream in(QV_SOURCE_DIR "/content/embedded/entities.csv");
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> cells;
        std::istringstream row(line);
        for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
        if (cells.size() > 8 && cells[1] == std::to_string(id))
            return {std::atoi(cells[7].c_str()), std::atoi(cells[8].c_str())};
    }
    return {};
}

bool GoblinGreen(std::uint32_t argb) {
    const int r = static_cast<int>((argb >> 16) & 0xFFu), g = static_cast<int>((argb >> 8) & 0xFFu),
              b = static_cast<int>(argb & 0xFFu);
    return g > r + 20 && g > b + 40;
}

// The persons whom the story makes goblins and giants look it, on the map and in the
// conversation: a goblin shows green skin; a giant stands
// half again as tall and as broad as a man in every facing. A goblin's face is green with
// ears that reach out past the face; a giant's face reaches further across the window than
// any man's.
TEST(PersonLooks, GoblinsAndGiantsLookTheirKindOnTheMapAndInTheirFaces) {
    QV_SKIP_WITHOUT_CONTENT(Built("NPC_Ports.png") && Built("MO50.png")) << "pictures not built in " << kArtDir;
    std::vector<Sheet> sheets = CreatureSheets();
    const auto sheet_of = [&](int gfx) {
        for (const Sheet& s : sheets)
            if (s.file == "MO" + std::to_string(gfx) + ".png") return s;
        return Sheet{};
    };
    const Sheet man = sheet_of(50);
    ASSERT_EQ(man.body, "human");
    plat::PixmapPtr men = plat::LoadPixmap(kArtDir + man.file), faces = plat::LoadPixmap(kArtDir + "NPC_Ports.png");
    ASSERT_TRUE(men && faces);
    const auto face = [&](int port) { return Cell{faces.get(), (port % 8) * 60, (port / 8) * 60, 60, 60}; };
    // How far left along row 31 a face's cheek colour reaches (the colour at (20, 31)).
    const auto cheek_reach = [&](int port) {
        const Cell c = face(port);
        int x = 20;
        while (x > 0 && c.At(x - 1, 31) == c.At(20, 31)) --x;
        return x;
    };
    enum Kind { GOBLIN, GIANT };
    const std::pair<int, Kind> persons[] = {{96, GOBLIN}, {87, GOBLIN}, {68, GIANT}, {85, GIANT}};
    std::vector<int> kin_faces;
    for (const auto& [id, kind] : persons) kin_faces.push_back(LooksOf(id).port);
    int man_reach = 60; // the widest face of the people who are neither
    for (int port = 0; port < 40; ++port)
        if (std::find(kin_faces.begin(), kin_faces.end(), port) == kin_faces.end())
            man_reach = std::min(man_reach, cheek_reach(port));
    for (const auto& [id, kind] : persons) {
        const Looks looks = LooksOf(id);
        SCOPED_TRACE("kind " + std::to_string(id) + " sheet " + std::to_string(looks.gfx) + " face " +
                     std::to_string(looks.port));
        const Sheet s = sheet_of(looks.gfx);
        ASSERT_EQ(s.count, 120);
        plat::PixmapPtr pm = plat::LoadPixmap(kArtDir + s.file);
        ASSERT_TRUE(pm);
        for (int d = 0; kind == GIANT && d < 8; ++d) {
            const Box him = Solid(CellOf(*pm, s, d * 15)), one = Solid(CellOf(*men, man, d * 15));
            const int h = him.y1 - him.y0 + 1, w = him.x1 - him.x0 + 1;
            const int mh = one.y1 - one.y0 + 1, mw = one.x1 - one.x0 + 1;
            EXPECT_GE(h * 2, mh * 3) << "facing " << d + 1 << ": " << h << " against a man's " << mh;
            EXPECT_GE(w * 2, mw * 3) << "facing " << d + 1 << ": " << w << " against a man's " << mw;
        }
        const Cell c = face(looks.port);
        if (kind == GOBLIN) {
            int green = 0;
            for (int d : {3, 4, 5}) { // the facings toward the viewer show the face and hands
                const Cell front = CellOf(*pm, s, d * 15);
                for (int y = 0; y < front.h; ++y)
                    for (int x = 0; x < front.w; ++x) green += front.Opaque(x, y) && GoblinGreen(front.At(x, y));
            }
            EXPECT_GE(green, 30) << "no goblin's skin on the sprite";
            EXPECT_TRUE(GoblinGreen(c.At(20, 31))) << "the face's cheek is not a goblin's";
            bool ear = false;
            for (int y = 10; y < 40; ++y) ear |= c.At(6, y) == c.At(20, 31);
            EXPECT_TRUE(ear) << "no ear reaches out past the face";
        } else {
            EXPECT_FALSE(GoblinGreen(c.At(20, 31)));
            EXPECT_LE(cheek_reach(looks.port) + 3, man_reach) << "the face is no broader than a man's";
        }
    }
}

TEST(LockPictures, FrameLeavesItsOpeningClearOverTheTrapAndThePins) {
    QV_SKIP_WITHOUT_CONTENT(Built(qv::PIC_TUMBLER_FRAME.file)) << "pictures not built in " << kArtDir;
    plat::PixmapPtr frame = plat::LoadPixmap(kArtDir + qv::PIC_TUMBLER_FRAME.file);
    plat::PixmapPtr trap = plat::LoadPixmap(kArtDir + qv::PIC_TRAP.file);
    plat::PixmapPtr pins = plat::LoadPixmap(kArtDir + qv::PIC_TUMBLER_ANIM.file);
    ASSERT_TRUE(frame && trap && pins);
    // The game draws the frame at (32, 42) over the trap at (52, 62), and at (28, 40) over
    // pin i at (48 + 50 i, 60): both fill the frame from (20, 20), 250 pixels wide.
    for (int y = 0; y < frame->height; ++y)
        for (int x = 0; x < frame->width; ++x) {
            bool opening = x >= 20 && x < 270 && y >= 20 && y < 20 + 99;
            std::uint32_t a = Alpha(plat::ReadPixel(*frame, x, y));
            if (opening)
                ASSERT_EQ(a, 0u) << "frame covers the game at (" << x << ", " << y << ")";
            else
                ASSERT_EQ(a, 255u) << "frame has a hole at (" << x << ", " << y << ")";
        }
    // The trap and the pins are opaque across the opening, so nothing of the map shows.
    for (const plat::PixmapPtr& pm : {trap, pins})
        for (int y = 0; y < std::min(pm->height, 99); ++y)
            for (int x = 0; x < pm->width; ++x) ASSERT_EQ(Alpha(plat::ReadPixel(*pm, x, y)), 255u);
    // The four trap states and the three pin states are different pictures.
    const Sheet t{0, qv::PIC_TRAP.file, qv::PIC_TRAP.cell_w, qv::PIC_TRAP.cell_h, qv::PIC_TRAP.cells, 4, ""};
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            EXPECT_GT(Differing(CellOf(*trap, t, a), CellOf(*trap, t, b)), 50) << "trap " << a << " and " << b;
    const Sheet p{0,
                  qv::PIC_TUMBLER_ANIM.file,
                  qv::PIC_TUMBLER_ANIM.cell_w,
                  qv::PIC_TUMBLER_ANIM.cell_h,
                  qv::PIC_TUMBLER_ANIM.cells,
                  15,
                  ""};
    for (int pin = 0; pin < 5; ++pin) {
        EXPECT_GT(Differing(CellOf(*pins, p, pin), CellOf(*pins, p, pin + 5)), 50) << "pin " << pin << " jiggled";
        EXPECT_GT(Differing(CellOf(*pins, p, pin), CellOf(*pins, p, pin + 10)), 50) << "pin " << pin << " set";
    }
}

TEST(ContainerWindows, SlotsAndButtonsLieOnTheirHitRegions) {
    QV_SKIP_WITHOUT_CONTENT(Built("container_chest.png")) << "pictures not built in " << kArtDir;
    for (const char* file : {"container_chest.png", "container_rock.png"}) {
        SCOPED_TRACE(file);
        plat::PixmapPtr pm = plat::LoadPixmap(kArtDir + file);
        ASSERT_TRUE(pm);
        ASSERT_EQ(pm->width, 220);
        ASSERT_EQ(pm->height, 110);
        for (int y = 0; y < pm->height; ++y)
            for (int x = 0; x < pm->width; ++x) ASSERT_EQ(Alpha(plat::ReadPixel(*pm, x, y)), 255u);
        // Slot s: 42 x 42 from (23 + 42 (s mod 4), 14 + 42 (s div 4)), a dark well round
        // the icon drawn at its centre.
        for (int s = 0; s < 8; ++s) {
            int x0 = 23 + 42 * (s % 4), y0 = 14 + 42 * (s / 4);
            for (int y = y0 + 3; y < y0 + 39; ++y)
                for (int x = x0 + 3; x < x0 + 39; ++x)
                    ASSERT_LT(Luma(plat::ReadPixel(*pm, x, y)), 40) << "slot " << s << " at (" << x << ", " << y << ")";
        }
        // No well outside the grid, where a click takes nothing.
        for (int y = 14; y < 98; ++y)
            for (int x : {18, 194, 196}) EXPECT_GE(Luma(plat::ReadPixel(*pm, x, y)), 20) << x << ", " << y;
        // The close button right of x 196 above y 19 is red; the take-all button between
        // y 19 and 39 carries light lettering; row 19 belongs to neither.
        long red = 0, green = 0;
        for (int y = 4; y < 17; ++y)
            for (int x = 199; x < 215; ++x) {
                std::uint32_t p = plat::ReadPixel(*pm, x, y);
                red += (p >> 16) & 0xFF;
                green += (p >> 8) & 0xFF;
            }
        EXPECT_GT(red, green * 3 / 2);
        int light = 0;
        for (int y = 21; y < 38; ++y)
            for (int x = 198; x < 216; ++x) light += Luma(plat::ReadPixel(*pm, x, y)) > 150;
        EXPECT_GT(light, 15);
        for (int y : {19})
            for (int x = 199; x < 215; ++x) EXPECT_LT(Luma(plat::ReadPixel(*pm, x, y)), 150);
    }
}

TEST(WorldPictures, AutomapIsDarkAndOpaqueAndLaunchWellsAreDark) {
    QV_SKIP_WITHOUT_CONTENT(Built("Automap_Window.png")) << "pictures not built in " << kArtDir;
    plat::PixmapPtr am = plat::LoadPixmap(kArtDir + "Automap_Window.png");
    ASSERT_TRUE(am);
    ASSERT_EQ(am->width, 200);
    ASSERT_EQ(am->height, 200);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
            std::uint32_t p = plat::ReadPixel(*am, x, y);
            ASSERT_EQ(Alpha(p), 255u);
            ASSERT_LT(Luma(p), 40);
        }
    plat::PixmapPtr menu = plat::LoadPixmap(kArtDir + "linux_launch.png");
    ASSERT_TRUE(menu);
    // The launcher writes its labels in white and green, centred on x 165, at these rows.
    for (int y : {219, 278, 335})
        for (int dy = 0; dy < 16; ++dy)
            for (int x = 60; x < 270; ++x)
                ASSERT_LT(Luma(plat::ReadPixel(*menu, x, y + dy)), 60) << x << ", " << y + dy;
}

// The generator refuses creature lines it cannot draw, naming the line.
TEST(CreatureStyle, RefusesBadLinesWithTheirLine) {
    QV_SKIP_WITHOUT_CONTENT(!(plat::fs::FileType(kArtgen) != 1)) << "qv_artgen not built";
    struct Case {
        const char* line;
        const char* says;
    };
    const Case cases[] = {
        {"MO1.png 52 52 120 0 creature cols=15", "body"},
        {"MO1.png 52 52 120 0 creature body=dragon", "body"},
        {"MO1.png 52 52 120 0 creature body=wolf walk=5", "walk"},
        {"MO1.png 52 52 2 0 creature body=human frames=3", "frames"},
        {"MO1.png 52 52 120 0 creature body=human garb=toga", "garb"},
        {"MO1.png 52 52 120 0 creature body=human size=900", "size"},
        {"MO1.png 52 52 120 0 creature body=human col=#zz0000", "col"},
        {"MO1.png 52 52 120 0 creature body=human wings=yes", "wings"},
        {"NPC_Ports.png 60 60 40 0 npc_ports giants=17,40", "giants"},
        {"NPC_Ports.png 60 60 40 0 npc_ports goblins=x", "goblins"},
    };
    qvtest::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        qvtest::WriteFile(dir / "manifest", std::string("# a comment line\n") + c.line + "\n");
        std::string cmd = "'" + kArtgen + "' '" + (dir / "manifest") + "' '" + (dir / "out") + "' 2> '" +
                          (dir / "err") + "' > /dev/null";
        EXPECT_NE(std::system(cmd.c_str()), 0);
        std::string err = qvtest::ReadFileText(dir / "err");
        EXPECT_NE(err.find("manifest:2:"), std::string::npos) << err;
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
    }
}

} // namespace
