// The status bars of the side panel and their figures: the share of each bar, the load's
// colour, the experience through the level (full, and naming no threshold, from level 21
// on), the health pulse, and where the figures stand.
#include "tests/render/hud_fixture.h"

#include "platform/sys.h"
#include "render/hud.h"

#include <string>

namespace {

using namespace qv;
namespace gfx = plat::gfx;

class StatusBars : public qvtest::HudTest {};

TEST_F(StatusBars, BarsAndFiguresForTheGivenStatistics) {
    const struct {
        const char* what;
        int hp, max_hp, mp, max_mp;
        float weight;
        int max_weight, xp;
        float h, m, w;
        int load_cell;
        float x;
        const char *hp_text, *mp_text, *load_text, *xp_text;
    } cases[] = {
        {"halfway", 20, 40, 10, 20, 50, 100, 500, 0.5f, 0.5f, 0.5f, 3, 0.5f, "20/40", "10/20", "50.0/100 lbs",
         "500/1000"},
        {"a new level, no mana", 40, 40, 0, 0, 95, 100, 1000, 1, 0, 0.95f, 1, 0, "40/40", "0/0", "95.0/100 lbs",
         "1000/2000"},
        {"below empty and above full", -3, 40, 30, 20, 120, 100, 1500, 0, 1.5f, 1, 0, 0.5f, "-3/40", "30/20",
         "120.0/100 lbs", "1500/2000"},
        // A value over a maximum of 0 fills its bar and goes no further.
        {"maxima of 0", 5, 0, 7, 0, 0.04f, 0, 0, 1, 1, 1, 0, 0, "5/0", "7/0", "0.0/0 lbs", "0/1000"},
        {"just short of level 21", 30, 30, 5, 5, 10, 100, 179999, 1, 1, 0.1f, 3, 19999.0f / 20000.0f, "30/30", "5/5",
         "10.0/100 lbs", "179999/180000"},
        // Level 21 has no next threshold, and beyond the table there is no level at all: the
        // bar stands full and the figure is the experience alone.
        {"level 21", 30, 30, 5, 5, 10, 100, 190000, 1, 1, 0.1f, 3, 1, "30/30", "5/5", "10.0/100 lbs", "190000"},
        {"beyond the last level", 30, 30, 5, 5, 10, 100, 250000, 1, 1, 0.1f, 3, 1, "30/30", "5/5", "10.0/100 lbs",
         "250000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Player->Current_HP = c.hp;
        Player->MAX_HP = c.max_hp;
        Player->Current_MP = c.mp;
        Player->MAX_MP = c.max_mp;
        Player->Current_Weight = c.weight;
        Player->Maximum_Weight = c.max_weight;
        Player->Current_XP = c.xp;
        gfx::ClearDrawLog();
        HUD_Status_Bars();
        const auto bars = Named("bars");
        ASSERT_EQ(bars.size(), 4u);
        const struct {
            float x, y;
            int cell;
            float scale;
        } want[] = {{588, 387, 0, c.h}, {695, 387, 5, c.m}, {588, 440, c.load_cell, c.w}, {695, 440, 8, c.x}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(bars[i].x, want[i].x);
            EXPECT_EQ(bars[i].y, want[i].y);
            EXPECT_EQ(bars[i].frame, want[i].cell) << i;
            EXPECT_FLOAT_EQ(bars[i].scale_x, want[i].scale) << i;
            EXPECT_EQ(bars[i].scale_y, 1.0f);
        }
        // Dark copies first, one pixel right of and below the white ones, each centred on
        // its column.
        const auto texts = Of(gfx::DrawKind::Text);
        ASSERT_EQ(texts.size(), 8u);
        const std::string words[] = {c.hp_text, c.mp_text, c.load_text, c.xp_text};
        const int columns[] = {634, 739, 634, 739};
        const int rows[] = {405, 405, 459, 459};
        for (int i = 0; i < 8; ++i) {
            const int f = i % 4;
            const int dark = i < 4 ? 1 : 0;
            EXPECT_EQ(texts[i].name, words[f]);
            EXPECT_EQ(texts[i].x, columns[f] - static_cast<int>(7 * words[f].size()) / 2 + dark);
            EXPECT_EQ(texts[i].y, rows[f] + dark);
            EXPECT_EQ(texts[i].r, dark ? 5 : 255);
        }
        float sx = 0, sy = 0;
        gfx::GetScale(sx, sy);
        EXPECT_EQ(sx, 1.0f);
        EXPECT_EQ(gfx::GetImageFont(), StatFont);
    }
}

TEST_F(StatusBars, FigurePlacesWorkedByHand) {
    // "-3/40" is 35 pixels wide: 17 left of the column.
    Player->Current_HP = -3;
    Player->MAX_HP = 40;
    HUD_Status_Bars();
    const auto texts = Of(gfx::DrawKind::Text);
    ASSERT_EQ(texts.size(), 8u);
    EXPECT_EQ(texts[0].name, "-3/40");
    EXPECT_EQ(texts[0].x, 618.0f);
    EXPECT_EQ(texts[0].y, 406.0f);
    EXPECT_EQ(texts[4].x, 617.0f);
    EXPECT_EQ(texts[4].y, 405.0f);
}

TEST_F(StatusBars, HealthPulsesAtTheHeartbeatThresholdsAndAloneWithIt) {
    plat::sys::FakeClock clock;
    clock.Set(360 * 7 + 30); // |sin 30 degrees| = 0.5
    const struct {
        int max_hp, hp;
        bool pulses;
    } cases[] = {{30, 15, true}, {30, 16, false}, {29, 14, true}, {29, 15, false},
                 {31, 15, true}, {31, 16, false}, {40, -2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.hp) + "/" + std::to_string(c.max_hp));
        Player->MAX_HP = c.max_hp;
        Player->Current_HP = c.hp;
        Player->Effect[3] = 1; // poisoned: the poison colour pulses the same way
        gfx::ClearDrawLog();
        HUD_Status_Bars();
        const auto bars = Named("bars");
        ASSERT_EQ(bars.size(), 4u);
        EXPECT_EQ(bars[0].frame, 6);
        EXPECT_FLOAT_EQ(bars[0].alpha, c.pulses ? 0.5f : 1.0f);
        for (int i = 1; i < 4; ++i) EXPECT_EQ(bars[i].alpha, 1.0f);
        for (const auto& t : Of(gfx::DrawKind::Text)) EXPECT_EQ(t.alpha, 1.0f);
    }
}

TEST_F(StatusBars, LoadColourOnBothSidesOfItsBounds) {
    const struct {
        float weight;
        int cell;
    } cases[] = {{88, 3}, {89, 3}, {90, 1}, {98, 1}, {99, 0}, {100, 0}, {0, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.weight);
        Player->Current_Weight = c.weight;
        Player->Maximum_Weight = 100;
        gfx::ClearDrawLog();
        HUD_Status_Bars();
        EXPECT_EQ(Named("bars").at(2).frame, c.cell);
    }
}

} // namespace
