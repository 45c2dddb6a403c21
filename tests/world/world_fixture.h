// Fixtures of the world tests: a fresh map, maps drawn as ASCII grids, a mouse map picture
// with the four corner codes.
#pragma once

#include "platform/pixmap.h"
#include "render/game_screen.h"
#include "shell/startup_assets.h"
#include "tests/support/game_test.h"
#include "world/map_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qvtest {

// A 52 x 26 mouse map: red 0 inside the diamond, 50 / 100 / 150 / 200 in the upper left,
// upper right, lower right and lower left corners.
inline plat::PixmapPtr MakeMouseMap() {
    auto pm = plat::CreatePixmap(52, 26);
    for (int y = 0; y < 26; ++y)
        for (int x = 0; x < 52; ++x) {
            // Inside the diamond when |x - 25.5| / 26 + |y - 12.5| / 13 <= 1.
            const double fx = (x + 0.5 - 26.0) / 26.0;
            const double fy = (y + 0.5 - 13.0) / 13.0;
            int red = 0;
            if ((fx < 0 ? -fx : fx) + (fy < 0 ? -fy : fy) > 1.0) {
                if (x < 26 && y < 13)
                    red = 50;
                else if (x >= 26 && y < 13)
                    red = 100;
                else if (x >= 26)
                    red = 150;
                else
                    red = 200;
            }
            plat::WritePixel(*pm, x, y, 0xff000000u | (static_cast<unsigned>(red) << 16));
        }
    return pm;
}

// An empty map and view in the middle of a test: the world's and the view's own resets.
inline void ClearWorld() {
    qv::Reset_World_State();
    qv::Reset_Render_State();
}

// Lays an ASCII grid on the map with its first character at (column, row); each row of
// the grid is one map row. '#' a wall (Barrier 1), '.' free, '5' / '6' / '4' those
// barriers; any other character is left to the caller and returned by Find.
struct AsciiMap {
    int column = 0;
    int row = 0;
    std::vector<std::string> lines;

    void Lay() const {
        for (std::size_t r = 0; r < lines.size(); ++r)
            for (std::size_t c = 0; c < lines[r].size(); ++c) {
                const int t = Tile(static_cast<int>(c), static_cast<int>(r));
                switch (lines[r][c]) {
                case '#':
                    qv::Map_Tile[t].Barrier = 1;
                    break;
                case '4':
                    qv::Map_Tile[t].Barrier = 4;
                    break;
                case '5':
                    qv::Map_Tile[t].Barrier = 5;
                    break;
                case '6':
                    qv::Map_Tile[t].Barrier = 6;
                    break;
                default:
                    break;
                }
            }
    }
    int Tile(int c, int r) const { return qv::TileAt(column + c, row + r); }
    // The tile of the first occurrence of ch.
    int Find(char ch) const {
        for (std::size_t r = 0; r < lines.size(); ++r)
            for (std::size_t c = 0; c < lines[r].size(); ++c)
                if (lines[r][c] == ch) return Tile(static_cast<int>(c), static_cast<int>(r));
        ADD_FAILURE() << "no '" << ch << "' in the grid";
        return 0;
    }
};

class WorldTest : public GameTest {
protected:
    WorldTest() { qv::MouseMap = MakeMouseMap(); }
    ~WorldTest() override { qv::MouseMap = nullptr; }
};

} // namespace qvtest
