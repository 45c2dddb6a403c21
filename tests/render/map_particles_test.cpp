// The particle step of a map cell: a particle's life counted in visits of its cell, its
// motion, fading, turning and growing, its colour against the cell's light, the damage
// numbers, and the TILE_FX mark that keeps the list walk away from other cells.
#include "tests/render/effect_sheets.h"
#include "tests/render/render_fixture.h"

#include "animation/effects.h"
#include "render/map_particles.h"
#include "shell/framework/tw_framework.h"

#include <tuple>

namespace {

using namespace qv;
using plat::gfx::Blend;

constexpr int FIRE_PIT = 52; // the floor decal of a fire pit
using plat::gfx::DrawCall;

class MapParticles : public qvtest::RenderTest {
protected:
    static constexpr int T = 5050; // the cell visited, drawn at (X, Y)
    static constexpr int X = 100;
    static constexpr int Y = 200;

    MapParticles() { Map_Tile[T].Shader = Packed(255, 255, 255); }

    // A new particle of the tile at the end of the list, living long unless the test says
    // otherwise, with its tile marked as Add_Effect marks it.
    static std::shared_ptr<Tfx> Particle(int tile = T) {
        auto p = Tfx::NewFX();
        p->Tile = tile;
        p->Death = 1000;
        SetBit(Map_Tile[tile].Flag, TILE_FX);
        FX_List.push_back(p);
        return p;
    }
    // One visit of the tile's cell at (X, Y); the pictures it drew.
    static std::vector<DrawCall> Visit(int tile = T) {
        plat::gfx::ClearDrawLog();
        Draw_Tile_FX(tile, X, Y);
        return Images();
    }
    static bool Listed(const std::shared_ptr<Tfx>& p) {
        return std::find(FX_List.begin(), FX_List.end(), p) != FX_List.end();
    }
    static void ExpectRestingState() {
        float sx = 0, sy = 0;
        plat::gfx::GetScale(sx, sy);
        EXPECT_EQ(plat::gfx::GetBlend(), Blend::ALPHA);
        EXPECT_EQ(plat::gfx::GetAlpha(), 1.0f);
        EXPECT_EQ(plat::gfx::GetRotation(), 0.0f);
        EXPECT_EQ(std::make_pair(sx, sy), std::make_pair(1.0f, 1.0f));
    }

    qvtest::EffectSheets sheets_;
};

TEST_F(MapParticles, LifeCountedInVisitsOfItsCell) {
    const struct {
        int birth, death;
        int first_age, last_age, pictures; // ages at the first and last picture
    } cases[] = {
        {3, 5, 3, 6, 4}, // hidden at ages 0 to 2, removed right after its picture at 6
        {0, 0, 0, 1, 2},
        {10, 5, 10, 10, 1}, // born after its death: one picture, then gone
        {0, 90, 0, 91, 92},
    };
    for (const auto& c : cases) {
        FX_List.clear();
        auto p = Particle();
        p->Birth = c.birth;
        p->Death = c.death;
        p->Yspeed = 1.0f;
        std::vector<int> ages;
        std::vector<float> ys;
        int visits = 0;
        while (Listed(p) && visits < 300) {
            const int age = p->Age;
            const auto drawn = Visit();
            ++visits;
            EXPECT_EQ(p->Age, age + 1) << "aged at every visit, waiting or not";
            if (drawn.empty()) continue;
            ASSERT_EQ(drawn.size(), 1u);
            ages.push_back(age);
            ys.push_back(drawn[0].y);
        }
        ASSERT_FALSE(ages.empty()) << c.birth << "/" << c.death;
        EXPECT_EQ(ages.front(), c.first_age) << c.birth << "/" << c.death;
        EXPECT_EQ(ages.back(), c.last_age) << c.birth << "/" << c.death;
        EXPECT_EQ(static_cast<int>(ages.size()), c.pictures) << c.birth << "/" << c.death;
        EXPECT_EQ(visits, c.last_age + 1) << "removed in the visit of its last picture";
        // Still while it waits: the first picture already holds one step of its speed.
        EXPECT_EQ(ys.front(), Y + 1.0f) << c.birth << "/" << c.death;
    }
}

TEST_F(MapParticles, MotionFadeTurnAndGrowthOfEachVisit) {
    auto p = Particle();
    p->Xspeed = 2.0f;
    p->Yspeed = -1.0f;
    p->Gravity = 0.03f;
    p->Alpha_Tick = -0.25f;
    p->Rotation_Tick = 10.0f;
    p->Scale_Tick = 0.5f;
    p->Bitmap = 3;
    // Speed first, then the place: -1 + 0.03 = -0.97, the place -0.97; then -0.94 and -1.91.
    struct Step {
        float x, y, yspeed, alpha, rotation, scale;
    };
    const Step steps[] = {
        {128, 199.03f, -0.97f, 0.75f, 10, 1.5f}, {130, 198.09f, -0.94f, 0.5f, 20, 2.0f},
        {132, 197.18f, -0.91f, 0.25f, 30, 2.5f}, {134, 196.3f, -0.88f, 0.0f, 40, 3.0f},
        {136, 195.45f, -0.85f, 0.0f, 50, 3.5f}, // its alpha -0.25: drawn unseen, kept on
    };
    for (const Step& s : steps) {
        const auto drawn = Visit();
        ASSERT_EQ(drawn.size(), 1u);
        const DrawCall& d = drawn[0];
        EXPECT_EQ(d.name, "fx3");
        EXPECT_FLOAT_EQ(d.x, s.x);
        EXPECT_FLOAT_EQ(d.y, s.y);
        EXPECT_FLOAT_EQ(p->Yspeed, s.yspeed);
        EXPECT_FLOAT_EQ(d.alpha, s.alpha);
        EXPECT_FLOAT_EQ(d.rotation, s.rotation);
        EXPECT_FLOAT_EQ(d.scale_x, s.scale);
        EXPECT_FLOAT_EQ(d.scale_y, s.scale);
        ExpectRestingState();
    }
    EXPECT_FLOAT_EQ(p->alpha, -0.25f);
    EXPECT_TRUE(Listed(p));

    // Falling from rest under gravity 0.5: pictures at 0.5, 1.5 and 3 below the corner.
    FX_List.clear();
    auto fall = Particle();
    fall->Gravity = 0.5f;
    for (const float y : {200.5f, 201.5f, 203.0f}) EXPECT_EQ(Visit().at(0).y, y);
}

TEST_F(MapParticles, FireflyPulsesWithItsAge) {
    const struct {
        int bitmap, age;
        float alpha;
    } cases[] = {
        {9, 0, 0.0f},  {9, 15, 0.5f}, {9, 45, 1.0f},
        {9, 90, 0.0f}, {8, 45, 0.5f}, // any other picture fades by its tick: 0.3 + 0.2
    };
    for (const auto& c : cases) {
        FX_List.clear();
        auto p = Particle();
        p->Bitmap = c.bitmap;
        p->Age = c.age;
        p->alpha = 0.3f;
        p->Alpha_Tick = 0.2f;
        const auto drawn = Visit();
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_NEAR(drawn[0].alpha, c.alpha, 1e-6) << c.bitmap << " at " << c.age;
        EXPECT_NEAR(p->alpha, c.alpha, 1e-6) << c.bitmap << " at " << c.age;
    }
}

TEST_F(MapParticles, GlowIsLightAndOtherParticlesAreCappedByTheCellsLight) {
    using Colour = std::tuple<int, int, int>;
    const struct {
        int glow;
        Colour own, drawn;
        Blend blend;
    } cases[] = {
        {0, {255, 255, 255}, {100, 80, 60}, Blend::ALPHA},
        {0, {50, 200, 30}, {50, 80, 30}, Blend::ALPHA},
        {0, {100, 81, 59}, {100, 80, 59}, Blend::ALPHA}, // at, one over and one under the cap
        {1, {255, 255, 255}, {255, 255, 255}, Blend::LIGHT},
        {2, {50, 200, 30}, {50, 200, 30}, Blend::LIGHT}, // any glow but 0
    };
    Map_Tile[T].Shader = Packed(100, 80, 60);
    for (const auto& c : cases) {
        FX_List.clear();
        auto p = Particle();
        p->Glow = c.glow;
        std::tie(p->cR, p->cG, p->cB) = c.own;
        const auto drawn = Visit();
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(Colour(drawn[0].r, drawn[0].g, drawn[0].b), c.drawn) << "glow " << c.glow;
        EXPECT_EQ(drawn[0].blend, c.blend) << "glow " << c.glow;
        int r = 0, g = 0, b = 0;
        plat::gfx::GetColor(r, g, b);
        EXPECT_EQ(Colour(r, g, b), c.drawn) << "the colour stays as the last particle set it";
        ExpectRestingState();
    }
}

TEST_F(MapParticles, NumbersAreWhiteDigitsFromTheCellsTopCorner) {
    using Digit = std::tuple<int, float, float>; // frame, x, y
    const struct {
        std::string text;
        int glow;
        std::vector<Digit> digits;
        Blend blend;
    } cases[] = {
        {"27", 0, {{2, 126, 200}, {7, 130, 200}}, Blend::ALPHA},
        {"-3", 1, {{0, 126, 200}, {3, 130, 200}}, Blend::LIGHT}, // a minus sign reads 0
        {"1x05", 0, {{1, 126, 200}, {0, 130, 200}, {0, 134, 200}, {5, 138, 200}}, Blend::ALPHA},
    };
    Map_Tile[T].Shader = Packed(40, 40, 40);
    for (const auto& c : cases) {
        FX_List.clear();
        auto p = Particle();
        p->text = c.text;
        p->Glow = c.glow;
        p->Bitmap = 4;
        p->FX_OriginX = 40.0f; // plays no part
        std::tie(p->cR, p->cG, p->cB) = std::make_tuple(10, 20, 30);
        std::vector<Digit> digits;
        for (const auto& d : Visit()) {
            EXPECT_EQ(d.name, "digits") << c.text;
            EXPECT_EQ(std::make_tuple(d.r, d.g, d.b), std::make_tuple(255, 255, 255)) << c.text;
            EXPECT_EQ(d.blend, c.blend) << c.text;
            digits.emplace_back(d.frame, d.x, d.y);
        }
        EXPECT_EQ(digits, c.digits) << c.text;
    }

    // A damage number of 450: rising 0.5 and fading 0.01 a picture, 92 pictures, the first
    // 5.5 pixels up at alpha 0.99, the last 51 up.
    FX_List.clear();
    auto p = Particle();
    p->text = "450";
    p->FX_OriginY = -5.0f;
    p->Yspeed = -0.5f;
    p->Alpha_Tick = -0.01f;
    p->Death = 90;
    std::vector<std::vector<DrawCall>> pictures;
    while (Listed(p) && pictures.size() < 200) pictures.push_back(Visit());
    ASSERT_EQ(pictures.size(), 92u);
    ASSERT_EQ(pictures.front().size(), 3u);
    EXPECT_EQ(pictures.front()[2].x, 134.0f);
    EXPECT_EQ(pictures.front()[0].y, 194.5f);
    EXPECT_FLOAT_EQ(pictures.front()[0].alpha, 0.99f);
    ASSERT_EQ(pictures.back().size(), 3u);
    EXPECT_EQ(pictures.back()[0].y, 149.0f);
}

TEST_F(MapParticles, OnlyAMarkedCellWalksTheListAndAnEmptyListClearsTheMark) {
    const auto odd_state = [] {
        plat::gfx::SetBlend(plat::gfx::LIGHTBLEND);
        plat::gfx::SetAlpha(0.4f);
        plat::gfx::SetRotation(33.0f);
        plat::gfx::SetScale(2.0f, 3.0f);
        plat::gfx::SetColor(1, 2, 3);
    };
    // A particle of an unmarked tile is not looked at, and the state stays as it was.
    auto p = Particle();
    ClearBit(Map_Tile[T].Flag, TILE_FX);
    odd_state();
    EXPECT_TRUE(Visit().empty());
    EXPECT_EQ(p->Age, 0);
    EXPECT_EQ(plat::gfx::GetBlend(), Blend::LIGHT);
    EXPECT_EQ(plat::gfx::GetAlpha(), 0.4f);
    EXPECT_EQ(plat::gfx::GetRotation(), 33.0f);

    // A marked cell reached while the list is empty loses its mark; the state is put back
    // but for the colour.
    FX_List.clear();
    SetBit(Map_Tile[T].Flag, TILE_FX);
    odd_state();
    EXPECT_TRUE(Visit().empty());
    EXPECT_EQ(CheckBit(Map_Tile[T].Flag, TILE_FX), 0);
    ExpectRestingState();
    int r = 0, g = 0, b = 0;
    plat::gfx::GetColor(r, g, b);
    EXPECT_EQ(std::make_tuple(r, g, b), std::make_tuple(1, 2, 3));

    // Tiles A and B: A's particle ends first, yet A keeps its mark while B's lives; the
    // frame after B's last picture clears both.
    const int A = T, B = T + 1;
    auto a = Particle(A);
    a->Death = 0;
    auto b_ = Particle(B);
    b_->Death = 3;
    const struct {
        int a_pictures, b_pictures;
        int a_mark, b_mark;
    } frames[] = {
        {1, 1, 1, 1}, {1, 1, 1, 1},               // A's second picture is its last
        {0, 1, 1, 1}, {0, 1, 1, 1}, {0, 1, 1, 1}, // B's last picture: A was visited before it and found it alive
        {0, 0, 0, 0},
    };
    for (const auto& f : frames) {
        odd_state();
        EXPECT_EQ(static_cast<int>(Visit(A).size()), f.a_pictures);
        ExpectRestingState();
        EXPECT_EQ(static_cast<int>(Visit(B).size()), f.b_pictures);
        EXPECT_EQ(CheckBit(Map_Tile[A].Flag, TILE_FX), f.a_mark);
        EXPECT_EQ(CheckBit(Map_Tile[B].Flag, TILE_FX), f.b_mark);
    }
    EXPECT_TRUE(FX_List.empty());
}

TEST_F(MapParticles, ARetiredParticleLeavesTheWalkGoingOnInListOrder) {
    auto first = Particle();
    first->Bitmap = 1;
    first->Age = 1;
    first->Death = 0; // retires in this visit
    auto other = Particle(T + 100);
    other->Bitmap = 2;
    auto second = Particle();
    second->Bitmap = 3;
    const auto drawn = Visit();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].name, "fx1");
    EXPECT_EQ(drawn[1].name, "fx3") << "the later one over the earlier";
    EXPECT_EQ(FX_List, (std::vector<std::shared_ptr<Tfx>>{other, second}));
    EXPECT_EQ(other->Age, 0);
    EXPECT_EQ(second->Age, 1);
}

TEST_F(MapParticles, APictureNumberOutsideTheTableOrAMissingPictureDrawsNothing) {
    const struct {
        int bitmap;
        const char* drawn; // nullptr: nothing
    } cases[] = {{-1, nullptr}, {0, "fx0"}, {15, "fx15"}, {16, nullptr}};
    for (const auto& c : cases) {
        FX_List.clear();
        auto p = Particle();
        p->Bitmap = c.bitmap;
        p->Death = 0;
        for (int visit = 0; visit < 2; ++visit) {
            const auto drawn = Visit();
            if (c.drawn) {
                ASSERT_EQ(drawn.size(), 1u) << c.bitmap;
                EXPECT_EQ(drawn[0].name, c.drawn);
            } else {
                EXPECT_TRUE(drawn.empty()) << c.bitmap;
            }
        }
        EXPECT_FALSE(Listed(p)) << "retired on time all the same: " << c.bitmap;
        EXPECT_EQ(p->Age, 2);
    }
    // Pictures the start-up could not load: a missing slot, and no table at all.
    FX_List.clear();
    FX_Bitmap[4] = nullptr;
    Particle()->Bitmap = 4;
    EXPECT_TRUE(Visit().empty());
    FX_Bitmap.clear();
    Particle()->Bitmap = 0;
    EXPECT_TRUE(Visit().empty());
    EXPECT_EQ(FX_List.size(), 2u);
}

TEST_F(MapParticles, TheObjectPassRunsTheStepAfterTheCellsFireInItsLight) {
    // View cell (8, 18) at (260, 234): burning, a fire pit on an even tile, one particle.
    Sys->TGTicks = 1;
    Sys->Map_Coloration = Packed(20, 30, 40);
    Fire_Phase = 2;
    Flame_Cycle = 1;
    TTile& cell = View(8, 18);
    SetBit(cell.Flag, TILE_BURNING);
    cell.Base_Decal = FIRE_PIT;
    auto p = Particle(ViewTile(8, 18));
    p->FX_OriginY = -4.0f;
    Draw_Game_Screen();
    std::vector<std::tuple<std::string, int, float, float, int, int, int>> drawn;
    for (const auto& d : Images())
        if (d.name == "fire" || d.name == "flame" || d.name == "fx0")
            drawn.emplace_back(std::string(d.name), d.frame, d.x, d.y, d.r, d.g, d.b);
    ASSERT_EQ(ViewTile(8, 18) % 2, 0);
    EXPECT_EQ(drawn, (decltype(drawn){
                         {"fire", 2, 260, 208, 255, 255, 255},
                         {"flame", 1, 286, 247, 255, 255, 255},
                         {"fx0", 0, 286, 230, 20, 30, 40}, // no brighter than the ambient light
                     }));
    EXPECT_EQ(p->Age, 1);
}

TEST_F(MapParticles, AViewCellBesideTheMapRunsNoParticles) {
    // With the view's corner at map column -2 and row -5, every view cell above the map's
    // first row, and those left of its first column, stands for tile 0, which view cell
    // (2, 5) shows: drawn at x = 104 - 26 (odd row, odd handle row) - 156 = -78, y = 65.
    Global_Map_HandleX = -2;
    Global_Map_HandleY = -5;
    Sys->TGTicks = 1;
    auto p = Particle(0);
    Draw_Game_Screen();
    std::vector<std::pair<float, float>> drawn;
    for (const auto& d : Images())
        if (d.name == "fx0") drawn.emplace_back(d.x, d.y);
    EXPECT_EQ(drawn, (std::vector<std::pair<float, float>>{{-52, 65}}));
    EXPECT_EQ(p->Age, 1);
}

} // namespace
