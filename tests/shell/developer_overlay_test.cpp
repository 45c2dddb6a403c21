// The developer overlay's nine lines, each at its own place, with values worked out by
// hand: the distance to the pointed tile, the clock, the view handle, the player's and the
// mouse's column and row, the memory, the map's names, the light and the display.
#include "creatures/entity.h"
#include "persistence/map_load.h"
#include "platform/gfx.h"
#include "render/game_screen.h"
#include "shell/program/main_loop.h"
#include "shell/system.h"
#include "tests/support/game_test.h"
#include "ui/pointer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace qv;
namespace gfx = plat::gfx;

struct Line {
    std::string text;
    float x, y;
};

class DeveloperOverlay : public qvtest::GameTest {
protected:
    DeveloperOverlay() {
        Sys = std::make_shared<TSystem>();
        Player = std::make_shared<TEntity>();
        EXPECT_TRUE(gfx::OpenDisplay(800, 600, 0, 0));
        Sys->DEVHELP = 1;
        Sys->TGTurns = 2000;
        Sys->Cycle = 560;
        Sys->BitDepth = 16;
        Sys->RefreshHz = 75;
        // Column 18 of the even row 6; the mouse on column 17 of the odd row 5, its
        // diagonal neighbour to the north-west: 26 across and 13 down, 36 pixels apart.
        Player->X = 18;
        Player->Y = 6;
        Player->Tile = 618;
        Player->LightR = 255;
        Player->LightG = 128;
        Player->LightB = 0;
        Player->Light_Falloff = 1.0f;
        Pointer.Tile = 517;
        Global_Map_HandleX = 10;
        Global_Map_HandleY = -12;
        Map_Filename = "35";
        Map_Name = "Harbour";
    }
    ~DeveloperOverlay() override {
        gfx::StopDrawLog();
        gfx::CloseDisplay();
    }
    std::vector<Line> Drawn() {
        gfx::StartDrawLog();
        gfx::ClearDrawLog();
        Developer_Overlay();
        std::vector<Line> lines;
        for (const auto& d : gfx::DrawLog())
            if (d.kind == gfx::DrawKind::Text) lines.push_back({std::string(d.name), d.x, d.y});
        gfx::StopDrawLog();
        return lines;
    }
};

TEST_F(DeveloperOverlay, NineLinesFifteenPixelsApart) {
    const std::vector<Line> lines = Drawn();
    ASSERT_EQ(lines.size(), 9u);
    const std::vector<Line> want = {
        {"DIST: 36", 0, 20},
        {"Total Turns: 2000 - Day Cycle (Mod 1440): 560", 20, 35},
        {"GMH_X,Y: 10,-12", 20, 50},
        {"Player X,Y: 18,6", 20, 65},
        {"Map_Mouse_X,Y: 17,5", 20, 80},
        {"", 20, 95}, // the memory in use: its form below
        {"Map Filename: 35 - Map Name: Harbour", 20, 110},
        {"RGBF: 255|128|0|1.00000000", 20, 125},
        {"BitDepth: 16, RefeshRate: 75", 20, 140},
    };
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i + 1);
        if (!want[i].text.empty()) {
            EXPECT_EQ(lines[i].text, want[i].text);
        }
        EXPECT_EQ(lines[i].x, want[i].x);
        EXPECT_EQ(lines[i].y, want[i].y);
    }
    const std::string& memory = lines[5].text;
    ASSERT_GT(memory.size(), std::string("Alloc_Mem: kb").size());
    EXPECT_EQ(memory.rfind("Alloc_Mem: ", 0), 0u);
    EXPECT_EQ(memory.substr(memory.size() - 2), "kb");
    EXPECT_EQ(memory.substr(11, memory.size() - 13).find_first_not_of("0123456789"), std::string::npos) << memory;
}

TEST_F(DeveloperOverlay, TheFalloffInNineDigitsAndTheMouseOffTheMap) {
    struct Case {
        float falloff;
        int mouse;
        const char* rgbf;
        const char* mouse_line;
        const char* dist;
    };
    // 0.1 as a float is 0.100000001490116...; tile -1 is column -1 of row 0, 988 pixels
    // across and 78 up from the player (the root of 988 x 988 + 156 x 156 is 1000.2); tile
    // 19999 is column 99 of the odd row 199, 4238 across and 2509 down (root 6568.2).
    const std::vector<Case> cases = {
        {0.5f, 618, "RGBF: 255|128|0|0.500000000", "Map_Mouse_X,Y: 18,6", "DIST: 0"},
        {0.1f, -1, "RGBF: 255|128|0|0.100000001", "Map_Mouse_X,Y: -1,0", "DIST: 1000"},
        {12.25f, 19999, "RGBF: 255|128|0|12.2500000", "Map_Mouse_X,Y: 99,199", "DIST: 6568"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rgbf);
        Player->Light_Falloff = c.falloff;
        Pointer.Tile = c.mouse;
        const std::vector<Line> lines = Drawn();
        ASSERT_EQ(lines.size(), 9u);
        EXPECT_EQ(lines[0].text, c.dist);
        EXPECT_EQ(lines[4].text, c.mouse_line);
        EXPECT_EQ(lines[7].text, c.rgbf);
    }
}

TEST_F(DeveloperOverlay, NothingWhileTheModeIsOff) {
    Sys->DEVHELP = 0;
    EXPECT_TRUE(Drawn().empty());
}

} // namespace
