// The veils over the finished map: the fog's grid, drift, wrap and strength, the colour it
// takes from the map's objects, and the screen fade.
#include "tests/render/render_fixture.h"

#include "animation/line_plot.h"
#include "animation/map_slide.h"
#include "persistence/map_load.h"
#include "render/later_passes.h"
#include "shell/framework/tw_framework.h"

#include <tuple>

namespace {

using namespace qv;

class Fog : public qvtest::RenderTest {
protected:
    Fog() {
        Fog_Map = plat::gfx::CreateImage(4, 4);
        Fog_Map->name = "fog";
        Sys->Map_Fog = 1;
        GFX_Offset_X = 0.0f;
        GFX_Offset_Y = 0.0f;
    }
    ~Fog() override {
        Fog_Map = nullptr;
        GFX_Offset_X = 0.0f;
        GFX_Offset_Y = 0.0f;
    }
    static std::vector<plat::gfx::DrawCall> Tiles() {
        std::vector<plat::gfx::DrawCall> out;
        for (const auto& d : Images())
            if (d.name == "fog") out.push_back(d);
        return out;
    }
    // The fog step of `frames` frames in a row.
    static void Frames(int frames) {
        for (int i = 0; i < frames; ++i) Fog_Layer(Render_Frame);
    }
};

TEST_F(Fog, TwentyFiveTilesInTheColourLeftBeforeIt) {
    GFX_Offset_X = 100.0f;
    GFX_Offset_Y = -50.0f;
    Sys->FogFade = 0.5f;
    plat::gfx::SetColor(10, 20, 30);
    Fog_Layer(Render_Frame);
    const auto tiles = Tiles();
    ASSERT_EQ(tiles.size(), 25u);
    // Row by row from 300 above the offsets, each from 300 left of them; drifted 0.3.
    for (int i = 0; i < 25; ++i) {
        const float x = -199.7f + 300.0f * static_cast<float>(i % 5);
        const float y = -350.0f + 300.0f * static_cast<float>(i / 5);
        EXPECT_FLOAT_EQ(tiles[i].x, x) << i;
        EXPECT_FLOAT_EQ(tiles[i].y, y) << i;
        EXPECT_EQ(tiles[i].frame, 0);
        EXPECT_EQ(std::make_tuple(tiles[i].r, tiles[i].g, tiles[i].b), std::make_tuple(10, 20, 30));
        EXPECT_FLOAT_EQ(tiles[i].alpha, 0.501f);
        EXPECT_EQ(tiles[i].blend, plat::gfx::ALPHABLEND);
    }
    EXPECT_EQ(plat::gfx::GetAlpha(), 1.0f);
}

TEST_F(Fog, DriftsRightAndWrapsEveryThousandAndOneFrames) {
    // The tile of column 0, row 0 is the seventh drawn and stands at the offsets.
    Frames(1);
    EXPECT_FLOAT_EQ(Tiles()[6].x, 0.3f);
    Frames(998);
    plat::gfx::ClearDrawLog();
    Frames(1); // the 1000th
    EXPECT_FLOAT_EQ(Tiles()[6].x, 300.00006f);
    EXPECT_GT(GFX_Offset_X, 300.0f);
    plat::gfx::ClearDrawLog();
    Frames(1); // wraps, without drift
    EXPECT_EQ(Tiles()[6].x, 0.0f);
    EXPECT_EQ(Tiles()[6].y, 0.0f);
}

TEST_F(Fog, OffsetsWrapAtTheirEnds) {
    const struct {
        float x, y, x_after, y_after;
    } cases[] = {
        {300.0f, 300.0f, 0.0f, 300.0f}, // x wraps at 300 itself, y only above it
        {299.9f, 300.5f, 300.2f, 0.0f},
        {-300.1f, -300.0f, -299.8f, -300.0f}, // the drift brings x back inside
        {-300.5f, -300.5f, 0.0f, 0.0f},       // -300.2 after the drift: still beyond
    };
    for (const auto& c : cases) {
        GFX_Offset_X = c.x;
        GFX_Offset_Y = c.y;
        Frames(1);
        EXPECT_FLOAT_EQ(GFX_Offset_X, c.x_after) << c.x;
        EXPECT_FLOAT_EQ(GFX_Offset_Y, c.y_after) << c.y;
    }
}

TEST_F(Fog, ThinsByDayAndThickensByNight) {
    const struct {
        int cycle;
        float fade, after;
    } cases[] = {
        {699, 0.5f, 0.501f},   {700, 0.5f, 0.499f},      {1399, 0.5f, 0.499f},
        {1400, 0.5f, 0.501f},  {0, 1.0f, 1.0f},          {800, 0.0f, 0.0f}, // at the bounds nothing moves
        {0, 0.9995f, 1.0005f}, {800, 0.0005f, -0.0005f},                    // a step may pass a bound
    };
    for (const auto& c : cases) {
        Sys->Cycle = c.cycle;
        Sys->FogFade = c.fade;
        Frames(1);
        EXPECT_FLOAT_EQ(Sys->FogFade, c.after) << c.cycle << " from " << c.fade;
    }
}

TEST_F(Fog, FullRiseAndFallInSinglePrecision) {
    Fog_Map = nullptr; // no picture: the grid is left out, the strength still moves
    Frames(1000);
    EXPECT_LT(Sys->FogFade, 1.0f);
    Frames(1);
    EXPECT_NEAR(Sys->FogFade, 1.00099, 1e-6);
    Sys->Cycle = 700;
    Frames(1001);
    EXPECT_GE(Sys->FogFade, 0.0f);
    Frames(1);
    EXPECT_NEAR(Sys->FogFade, -0.0009999, 1e-6);
    Frames(5);
    EXPECT_NEAR(Sys->FogFade, -0.0009999, 1e-6);
    EXPECT_TRUE(Images().empty());
}

TEST_F(Fog, MapWithoutFogLeavesItAsItWas) {
    Sys->Map_Fog = 0;
    Sys->FogFade = 0.4f;
    GFX_Offset_X = 12.0f;
    Draw_Game_Screen();
    EXPECT_TRUE(Tiles().empty());
    EXPECT_EQ(Sys->FogFade, 0.4f);
    EXPECT_EQ(GFX_Offset_X, 12.0f);
}

TEST_F(Fog, ClosingVeilsOverTheMapInOrder) {
    // The map's south edge in view (map row 197 at view row 27, y 351) and the view half
    // faded. The cells are lit in the ambient (20, 30, 40) but have no floor, so the colours
    // the map sets are the projectile's and, last, the player's, each drawn in its cell's
    // light: the fog takes the last of them.
    Global_Map_HandleY = 170;
    Player->Tile = ViewTile(8, 18);
    Sys->Map_Coloration = Packed(20, 30, 40);
    Sys->ScreenFade = 0.5f;
    Sys->FogFade = 0.2f;
    auto p = std::make_shared<TLinePlot>();
    p->x = 100;
    p->y = 100;
    p->EndX = 400;
    p->DeltaX = 300;
    p->XStep = 1;
    p->YStep = 1;
    p->Speed = 1;
    p->CurrentTile = ViewTile(4, 8); // the cell under (101, 126)
    SetBit(View(4, 8).Flag, TILE_PROJECTILE);
    Projectile_List.push_back(p);
    Draw_Game_Screen();

    const auto tiles = Tiles();
    ASSERT_EQ(tiles.size(), 25u);
    EXPECT_EQ(std::make_tuple(tiles[0].r, tiles[0].g, tiles[0].b), std::make_tuple(20, 30, 40));
    EXPECT_FLOAT_EQ(tiles[0].alpha, 0.201f);
    std::string order;
    for (const auto& d : plat::gfx::DrawLog()) {
        const char k = d.name == "fog"                       ? 'F'
                       : d.kind == plat::gfx::DrawKind::Line ? 'L'
                       : d.kind == plat::gfx::DrawKind::Rect ? 'R'
                                                             : '\0';
        if (k != '\0' && (order.empty() || order.back() != k)) order += k;
    }
    EXPECT_EQ(order, "FLR");
}

TEST_F(Fog, ScreenFadeDarkensTheMapView) {
    const struct {
        float fade;
        bool rect;
    } cases[] = {{0.0f, false}, {-0.1f, false}, {0.5f, true}, {1.0f, true}};
    for (const auto& c : cases) {
        plat::gfx::ClearDrawLog();
        plat::gfx::SetColor(10, 20, 30);
        plat::gfx::SetAlpha(0.3f);
        Sys->ScreenFade = c.fade;
        Screen_Fade();
        std::vector<plat::gfx::DrawCall> rects;
        for (const auto& d : plat::gfx::DrawLog())
            if (d.kind == plat::gfx::DrawKind::Rect) rects.push_back(d);
        ASSERT_EQ(rects.size(), c.rect ? 1u : 0u) << c.fade;
        if (c.rect) {
            const auto& r = rects[0];
            EXPECT_EQ(std::make_tuple(r.x, r.y, r.x2, r.y2), std::make_tuple(0, 0, 590, 470));
            EXPECT_EQ(std::make_tuple(r.r, r.g, r.b), std::make_tuple(0, 0, 0));
            EXPECT_EQ(r.alpha, c.fade);
        }
        int red, green, blue;
        plat::gfx::GetColor(red, green, blue);
        EXPECT_EQ(std::make_tuple(red, green, blue), std::make_tuple(255, 255, 255));
        EXPECT_EQ(plat::gfx::GetAlpha(), 1.0f);
    }
}

} // namespace
