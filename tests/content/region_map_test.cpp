// The regional map that "Map of Divezuduv" shows, read from the built picture: each place
// that quick travel reaches is marked and named where its arrival tile lies on the world's
// grid of maps, the title stands at the top, the sea lies where the coast and the islands
// need it, and the strip under the map, where the game writes its prompt, is plain.
#include "platform/pixmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

constexpr int W = 520, H = 400;
// The maps' grid on the sheet: cells of 94 x 82 pixels from (24, 62), a map's 100 columns
// across a cell and its 200 rows down it.
constexpr float GRID_X = 24, GRID_Y = 62, CELL_W = 94, CELL_H = 82;
// The colours the generator keeps for these marks alone.
constexpr std::uint32_t LABEL_INK = 0x28160C; // (40, 22, 12)
constexpr std::uint32_t MARKER = 0x96241A;    // (150, 36, 26)
constexpr std::uint32_t STRIP = 0x3A281A;     // (58, 40, 26)

struct Destination {
    const char* name;
    int grid_column, grid_row; // the map's cell on the grid
    int tile;                  // the arrival tile on that map
    // Where its name is written, from the mark: left, top, right, bottom.
    int label[4];
};
// Aridell 35 and Grimmhold East sit in the middle column; 34 and 44 west of it; 43 north;
// 14, 32 and 22 along the south. The names stand beside their marks where the others leave
// room: Grimmhold's two above its walls, one to each side.
constexpr Destination DESTINATIONS[] = {
    {"Aridell", 2, 1, 4071, {6, -4, 60, 16}},          {"Bordertown", 2, 2, 12242, {-36, 4, 36, 22}},
    {"Grimmhold East", 2, 1, 2706, {8, -42, 98, -22}}, {"Grimmhold West", 1, 1, 2096, {-106, -40, -8, -20}},
    {"Blackwater", 3, 2, 14779, {-36, 4, 36, 22}},     {"Vela", 4, 2, 13484, {-16, -24, 16, -4}},
    {"Loneloft", 2, 0, 2014, {8, -10, 62, 8}},         {"Tangletree Ossuary", 0, 1, 13722, {-18, 4, 112, 22}},
};

struct Point {
    int x, y;
};
Point Place_Of(const Destination& d) {
    return {static_cast<int>(GRID_X + CELL_W * (d.grid_column + (d.tile % 100) / 100.0f)),
            static_cast<int>(GRID_Y + CELL_H * (d.grid_row + (d.tile / 100) / 200.0f))};
}

std::uint32_t Rgb(const plat::Pixmap& pm, int x, int y) {
    return pm.At(x, y) & 0xFFFFFFu;
}
// Near a colour: within a few steps of it on each channel, as a letter's strokes are where
// the face covers them almost whole (its soft edges fade into the paper).
bool Near(std::uint32_t a, std::uint32_t b) {
    for (int shift : {0, 8, 16})
        if (std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)) > 14) return false;
    return true;
}
int Count(const plat::Pixmap& pm, std::uint32_t rgb, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = std::max(0, y0); y <= std::min(H - 1, y1); ++y)
        for (int x = std::max(0, x0); x <= std::min(W - 1, x1); ++x) n += Near(Rgb(pm, x, y), rgb) ? 1 : 0;
    return n;
}
// Water is tinted toward blue-green: its green stands above its red, where the paper's
// red-heavy tones keep red above green on every land.
bool Water_At(const plat::Pixmap& pm, int x, int y) {
    int r = 0, g = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const std::uint32_t p = Rgb(pm, x + dx, y + dy);
            r += static_cast<int>(p >> 16 & 0xFF);
            g += static_cast<int>(p >> 8 & 0xFF);
        }
    return g > r;
}

class RegionMap : public ::testing::Test {
protected:
    void SetUp() override {
        map = plat::LoadPixmap(std::string(QV_BINARY_DIR) + "/content/art/regmap1.png");
        ASSERT_TRUE(map) << "regmap1.png is not built";
        ASSERT_EQ(map->width, W);
        ASSERT_EQ(map->height, H);
    }
    plat::PixmapPtr map;
};

TEST_F(RegionMap, EveryQuickTravelPlaceIsMarkedAndNamedWhereItLies) {
    for (const Destination& d : DESTINATIONS) {
        const Point p = Place_Of(d);
        EXPECT_GE(Count(*map, MARKER, p.x - 6, p.y - 6, p.x + 6, p.y + 6), 9) << d.name << " has no mark at its place";
        // The name beside it: letters of the label ink where it is written.
        const int* l = d.label;
        EXPECT_GE(Count(*map, LABEL_INK, p.x + l[0], p.y + l[1], p.x + l[2], p.y + l[3]), 25)
            << d.name << " is not written beside its mark at (" << p.x << ", " << p.y << ")";
        EXPECT_FALSE(Water_At(*map, p.x, p.y)) << d.name << " lies in the water";
    }
    // The title across the top.
    EXPECT_GE(Count(*map, LABEL_INK, 150, 16, 370, 50), 150);
    // The label ink is kept for those names: none of it lies far from them.
    int stray = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (!Near(Rgb(*map, x, y), LABEL_INK)) continue;
            bool near = x >= 150 && x <= 370 && y >= 16 && y <= 50;
            for (const Destination& d : DESTINATIONS) {
                const Point p = Place_Of(d);
                const int* l = d.label;
                near = near || (x >= p.x + l[0] && x <= p.x + l[2] && y >= p.y + l[1] && y <= p.y + l[3]);
            }
            if (!near && ++stray <= 5) ADD_FAILURE() << "label ink at (" << x << ", " << y << ")";
        }
    EXPECT_EQ(stray, 0);
}

TEST_F(RegionMap, TheSeaLiesWhereTheCoastsAndIslandsNeedIt) {
    const struct {
        const char* where;
        int x, y;
        bool water;
    } points[] = {
        {"the bay between Bordertown and Zivadozi", 216, 320, true},
        {"Zivadozi's island", 166, 336, false},
        {"the sea west of the Salted Coast", 120, 280, true},
        {"the northern sea west of Loneloft", 196, 80, true},
        {"Lake Atria in the Heart of Tangletree", 82, 178, true},
        {"the mountains east of Aridell", 352, 150, false},
        {"Crakamir's sands", 450, 160, false},
        {"the sea south of Blackwater", 380, 345, true},
    };
    for (const auto& p : points) EXPECT_EQ(Water_At(*map, p.x, p.y), p.water) << p.where;
}

TEST_F(RegionMap, TheStripUnderTheMapIsPlainForThePrompt) {
    // The game writes its prompt 15 pixels above the picture's bottom edge.
    for (int y = H - 28; y < H; ++y)
        for (int x = 0; x < W; ++x) ASSERT_EQ(Rgb(*map, x, y), STRIP) << "at (" << x << ", " << y << ")";
}

} // namespace
