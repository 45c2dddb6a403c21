// The automap and quick-travel panel: what each Cartography shows, where the marks stand,
// which cells the creature scan reads, and the lit and hovered rows of the list.
#include "tests/render/hud_fixture.h"

#include "render/hud.h"
#include "world/automap.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

using namespace qv;
namespace gfx = plat::gfx;

class AutomapPanel : public qvtest::HudTest {
protected:
    AutomapPanel() { AutoMap_Image = Picture("automap", 200, 200, 1); }
    ~AutomapPanel() override { AutoMap_Image = nullptr; }
    using Mark = std::tuple<float, float, int, int, int>; // x, y, colour
    static std::vector<Mark> Marks() {
        std::vector<Mark> out;
        for (const auto& d : Named("marker")) out.emplace_back(d.x, d.y, d.r, d.g, d.b);
        return out;
    }
    static void Occupy(int c, int r) { Map_Tile[std::clamp(c + 100 * r, 0, MAP_TILES - 1)].Flag |= 1 << TILE_OCCUPIED; }
};

TEST_F(AutomapPanel, CartographyDecidesWhatShows) {
    Player->X = 10;
    Player->Y = 20;
    Occupy(12, 30);
    const struct {
        int skill, row;
        bool picture;
        std::vector<Mark> marks;
    } cases[] = {
        {0, 20, false, {}},
        {1, 20, true, {{606, 95, 255, 255, 255}}},
        {15, 21, true, {{607, 96, 255, 255, 255}}},
        {16, 20, true, {{606, 95, 255, 255, 255}, {610, 105, 255, 0, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skill);
        Player->NET_SKILL[7] = c.skill;
        Player->Y = c.row;
        gfx::ClearDrawLog();
        HUD_Automap_Panel();
        const auto map = Named("automap");
        EXPECT_EQ(map.size(), c.picture ? 1u : 0u);
        if (c.picture) {
            EXPECT_EQ(std::make_tuple(map[0].x, map[0].y), std::make_tuple(586.0f, 76.0f));
        }
        EXPECT_EQ(Marks(), c.marks);
        int r = 0, g = 0, b = 0;
        gfx::GetColor(r, g, b);
        EXPECT_EQ(std::make_tuple(r, g, b), std::make_tuple(255, 255, 255));
    }
    // No picture yet: the player's mark still shows.
    AutoMap_Image = nullptr;
    Player->NET_SKILL[7] = 5;
    gfx::ClearDrawLog();
    HUD_Automap_Panel();
    EXPECT_EQ(Marks().size(), 1u);
}

TEST_F(AutomapPanel, CreatureScanStopsTwoRowsShortAndReadsClampedCells) {
    Player->NET_SKILL[7] = 20;
    Player->X = 0;
    Player->Y = 0; // its mark at (586, 75)
    // The handle (10, 20) with the window (1, 14, -2, 43): columns 11 to 24, rows 18 to 61.
    for (const auto& [c, r] :
         std::vector<std::pair<int, int>>{{11, 18}, {24, 61}, {12, 62}, {12, 63}, {10, 30}, {25, 30}, {24, 17}})
        Occupy(c, r);
    HUD_Automap_Panel();
    EXPECT_EQ(Marks(), (std::vector<Mark>{{586, 75, 255, 255, 255}, {608, 93, 255, 0, 0}, {635, 136, 255, 0, 0}}));

    // Off the map's top the indices clamp to cell 0: every scanned cell above row 0 reads
    // it, and each is marked at its own place, odd negative rows shifted right.
    for (auto& t : Map_Tile) t = TTile{};
    Occupy(0, 0);
    Global_Map_HandleY = -5; // rows -7 to 36
    gfx::ClearDrawLog();
    HUD_Automap_Panel();
    const auto marks = Marks();
    ASSERT_EQ(marks.size(), 1u + 7 * 14);
    EXPECT_EQ(marks[1], (Mark{609, 68, 255, 0, 0}));     // (11, -7)
    EXPECT_EQ(marks.back(), (Mark{635, 74, 255, 0, 0})); // (24, -1)
}

TEST_F(AutomapPanel, QuickTravelListLightsUnlockedRowsAndHoversOnlyThem) {
    Sys->QTMenu = 1;
    Sys->QuickTravel = (1 << 1) | (1 << 3) | (1 << 0) | (1 << 9); // bits 0 and 9 name no destination
    Player->NET_SKILL[7] = 20;
    Map_Tile[0].Flag = 1 << TILE_OCCUPIED;
    const struct {
        int focus;
        std::vector<float> hovered; // y of each hovered row
    } cases[] = {{FOCUS_QT_MENU + 3, {144}}, {FOCUS_QT_MENU + 2, {}}, {FOCUS_QT_MENU, {}}, {FOCUS_QT_MENU + 1, {100}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.focus);
        Pointer.Focus = c.focus;
        gfx::ClearDrawLog();
        HUD_Automap_Panel();
        EXPECT_TRUE(Named("automap").empty());
        EXPECT_TRUE(Marks().empty());
        ASSERT_EQ(Named("qt_back").size(), 1u);
        const auto lit = Named("qt_lit");
        ASSERT_EQ(lit.size(), 2u);
        EXPECT_EQ(std::make_tuple(lit[0].frame, lit[0].x, lit[0].y), std::make_tuple(0, 586.0f, 100.0f));
        EXPECT_EQ(std::make_tuple(lit[1].frame, lit[1].x, lit[1].y), std::make_tuple(2, 586.0f, 144.0f));
        std::vector<float> hovered;
        for (const auto& d : Named("qt_hover")) {
            EXPECT_EQ(d.frame, (static_cast<int>(d.y) - 100) / 22);
            hovered.push_back(d.y);
        }
        EXPECT_EQ(hovered, c.hovered);
        // The hovered row lies over its lit row.
        if (!c.hovered.empty()) {
            EXPECT_EQ(gfx::DrawLog().back().name, "qt_hover");
        }
    }
}

} // namespace
