// Screen particles: what each kind makes, how each ages through the passes of the frame's
// end and when it goes, the flight of an item's icon to its button, and the drawing state a
// pass leaves behind.
#include "tests/support/game_test.h"

#include "animation/screen_fx.h"
#include "content/catalogue.h"
#include "items/item.h"
#include "platform/gfx.h"
#include "platform/sys.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "world/map_model.h"

#include <climits>
#include <map>
#include <set>
#include <tuple>

namespace {

using namespace qv;
using plat::gfx::DrawCall;

class ScreenFX : public qvtest::GameTest {
protected:
    ScreenFX() : saved_fx_(FX_Bitmap), saved_icons_(Item_Icons) {
        if (!plat::gfx::DisplayOpen()) plat::gfx::OpenDisplay(800, 600, 0, 0);
        plat::gfx::SetRasterEnabled(false);
        plat::gfx::ResetDrawState();
        Sys = std::make_shared<TSystem>();
        FX_Bitmap.clear();
        for (int i = 0; i < FX_BITMAPS; ++i) FX_Bitmap.push_back(Named("fx" + std::to_string(i), 8, 8, 1));
        Item_Icons = Named("icons", 42, 42, 240);
        plat::gfx::StartDrawLog();
        plat::gfx::ClearDrawLog();
    }
    ~ScreenFX() override {
        plat::gfx::StopDrawLog();
        plat::gfx::SetRasterEnabled(true);
        plat::gfx::ResetDrawState();
        FX_Bitmap = saved_fx_;
        Item_Icons = saved_icons_;
    }

    static plat::gfx::ImagePtr Named(const std::string& name, int w, int h, int cells) {
        auto img = plat::gfx::CreateImage(w, h, cells);
        img->name = name;
        return img;
    }
    // One pass, as the end of a frame runs it; the pictures it drew.
    static std::vector<DrawCall> Pass() {
        plat::gfx::ClearDrawLog();
        TScreenFX::Draw();
        std::vector<DrawCall> out;
        for (const auto& d : plat::gfx::DrawLog())
            if (d.kind == plat::gfx::DrawKind::Image) out.push_back(d);
        return out;
    }
    static bool Listed(const std::shared_ptr<TScreenFX>& p) {
        return std::find(TScreenFX::List.begin(), TScreenFX::List.end(), p) != TScreenFX::List.end();
    }
    // The passes at which a particle was drawn, until it left the list (at most 400 passes).
    struct Life {
        std::vector<int> drawn; // pass numbers, from 1
        int removed = 0;        // the pass after which it was gone
    };
    static std::map<std::shared_ptr<TScreenFX>, Life> Run_All() {
        std::map<std::shared_ptr<TScreenFX>, Life> lives;
        for (int pass = 1; pass <= 400 && !TScreenFX::List.empty(); ++pass) {
            const auto before = TScreenFX::List;
            Pass();
            for (const auto& p : before) {
                if (p->Age > p->Birth) lives[p].drawn.push_back(pass);
                if (!Listed(p)) lives[p].removed = pass;
            }
        }
        return lives;
    }
    static std::vector<int> Low() { return {}; }
    static std::vector<int> High() { return std::vector<int>(10000, INT_MAX); }

private:
    std::vector<plat::gfx::ImagePtr> saved_fx_;
    plat::gfx::ImagePtr saved_icons_;
};

TEST_F(ScreenFX, EachKindsParticlesAndTheirLives) {
    // Pictures of one particle, counted by hand from its shrinking and its Death: a scale s
    // less t a pass is drawn until the pass at which it reaches 0 or less; Death ends it first
    // when Death - Birth is smaller. Where the scale reaches exactly 0 in decimals, float
    // rounding decides between two counts. At the high end a tick just below -0.001 keeps a
    // star of scale 0.5 alive for all of its 160 passes.
    const struct {
        int kind;
        bool high;
        std::size_t count;
        std::set<int> bitmaps;
        int first_drawn; // the pass of its first picture
        int min_pictures, max_pictures;
    } rows[] = {
        {SCREENFX_SPELL_LEARNED, false, 50, {7}, 1, 50, 51}, // 0.1 - 0.002 a pass
        {SCREENFX_SPELL_LEARNED, true, 50, {8}, 1, 160, 160},
        {SCREENFX_IDENTIFY, false, 1, {15}, 1, 34, 34}, // 1 - 0.03 a pass
        {SCREENFX_LOG_NOTE, false, 50, {14}, 1, 50, 51},
        {SCREENFX_LOG_NOTE, true, 50, {9}, 1, 160, 160},
        {SCREENFX_SKILL_GAINED, false, 1, {7}, 1, 43, 43}, // 1.5 - 0.035 a pass
        {SCREENFX_QUEST, false, 50, {14}, 2, 31, 31},      // Birth 1, Death 1 + 30 + 1
        {SCREENFX_QUEST, true, 50, {6}, 61, 34, 34},       // 0.5 - 0.015 a pass
        {SCREENFX_TORCH, false, 1, {6}, 1, 21, 21},        // Death 20 + 1
        {SCREENFX_TORCH, true, 1, {6}, 1, 40, 41},         // 0.4 - 0.01 a pass
        {SCREENFX_ITEM_TO_PACK, false, 1, {-50}, 1, 15, 15},
        {SCREENFX_BREW, false, 30, {10}, 2, 20, 20}, // Birth 1 to 45, Death Birth + 20
        {SCREENFX_BREW, true, 30, {10}, 46, 20, 20},
        {SCREENFX_IMBUE, false, 50, {6}, 1, 50, 51},
        {SCREENFX_IMBUE, true, 50, {6}, 1, 160, 160},
    };
    auto chest = std::make_shared<TTInfo>();
    chest->Item[3] = std::make_shared<TItem>();
    chest->Item[3]->Icon = 50;
    Selected_Ext_Tile = chest;
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.kind) + (row.high ? " high" : " low"));
        TScreenFX::List.clear();
        plat::sys::ScriptedRandom random(row.high ? High() : Low());
        TScreenFX::Create(row.kind, 100, 200, 3);
        ASSERT_EQ(TScreenFX::List.size(), row.count);
        std::set<int> bitmaps;
        for (const auto& p : TScreenFX::List) bitmaps.insert(p->Bitmap);
        EXPECT_EQ(bitmaps, row.bitmaps);
        const auto lives = Run_All();
        EXPECT_TRUE(TScreenFX::List.empty());
        ASSERT_EQ(lives.size(), row.count);
        for (const auto& [p, life] : lives) {
            ASSERT_FALSE(life.drawn.empty());
            const int pictures = static_cast<int>(life.drawn.size());
            EXPECT_EQ(life.drawn.front(), row.first_drawn);
            EXPECT_GE(pictures, row.min_pictures);
            EXPECT_LE(pictures, row.max_pictures);
            // Drawn at every pass from its first picture, and gone at the pass of its last.
            EXPECT_EQ(life.drawn.back(), row.first_drawn + pictures - 1);
            EXPECT_EQ(life.removed, life.drawn.back());
        }
    }
}

TEST_F(ScreenFX, ChoiceStarsTurnOppositeWaysAndShrinkAtTheirOwnRates) {
    TScreenFX::Create(SCREENFX_CHOICE, 300, 250, 0);
    ASSERT_EQ(TScreenFX::List.size(), 2u);
    const auto big = TScreenFX::List[0];
    const auto small = TScreenFX::List[1];
    const auto first = Pass();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(std::make_tuple(std::string(first[0].name), first[0].x, first[0].y, first[0].rotation),
              std::make_tuple(std::string("fx6"), 300.0f, 250.0f, 3.0f));
    EXPECT_FLOAT_EQ(first[0].scale_x, 2.93f);
    EXPECT_EQ(std::make_tuple(std::string(first[1].name), first[1].rotation),
              std::make_tuple(std::string("fx7"), -3.0f));
    EXPECT_FLOAT_EQ(first[1].scale_x, 1.96f);
    const auto lives = Run_All();
    EXPECT_EQ(lives.at(big).drawn.size() + 1, 43u); // 3 - 0.07 a pass: its 43rd picture at -0.01
    EXPECT_GE(lives.at(small).drawn.size() + 1, 50u);
    EXPECT_LE(lives.at(small).drawn.size() + 1, 51u);
}

TEST_F(ScreenFX, ItemIconFliesToItsButton) {
    const struct {
        int icon;
        float xspeed, yspeed;
        float last_x, last_y;
    } cases[] = {
        {50, 36, -12, 640, 20},         // (645 - 100) / 15 = 36; (19 - 200) / 15 = -12, toward zero
        {ICON_TORCH, 33, -12, 595, 20}, // the torch flies to the torch button: (600 - 100) / 15
    };
    auto chest = std::make_shared<TTInfo>();
    chest->Item[7] = std::make_shared<TItem>();
    Selected_Ext_Tile = chest;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.icon);
        chest->Item[7]->Icon = c.icon;
        TScreenFX::Create(SCREENFX_ITEM_TO_PACK, 100, 200, 7);
        ASSERT_EQ(TScreenFX::List.size(), 1u);
        const auto p = TScreenFX::List[0];
        EXPECT_EQ(std::make_tuple(p->Xspeed, p->Yspeed, p->Bitmap, p->Death),
                  std::make_tuple(c.xspeed, c.yspeed, -c.icon, 15));
        for (int pass = 1; pass <= 15; ++pass) {
            // The icon draws in the blending in force: a pass sets none for it.
            plat::gfx::SetBlend(plat::gfx::LIGHTBLEND);
            const auto drawn = Pass();
            ASSERT_EQ(drawn.size(), 1u);
            const DrawCall& d = drawn[0];
            EXPECT_EQ(std::make_tuple(std::string(d.name), d.frame, d.blend),
                      std::make_tuple(std::string("icons"), c.icon, plat::gfx::Blend::LIGHT));
            EXPECT_EQ(std::make_pair(d.x, d.y), std::make_pair(100 + pass * c.xspeed, 200 + pass * c.yspeed));
            if (pass == 15) {
                EXPECT_EQ(std::make_pair(d.x, d.y), std::make_pair(c.last_x, c.last_y));
                EXPECT_NEAR(d.scale_x, 0.55f, 1e-5f);
                EXPECT_NEAR(d.alpha, 0.325f, 1e-5f);
            }
            EXPECT_EQ(TScreenFX::List.empty(), pass == 15);
            EXPECT_EQ(plat::gfx::GetBlend(), plat::gfx::Blend::LIGHT);
        }
    }
    // No item to fly: a slot outside the record's eight, an empty slot, no open record.
    chest->Item[2] = nullptr;
    for (const int slot : {-1, 8, 2}) TScreenFX::Create(SCREENFX_ITEM_TO_PACK, 100, 200, slot);
    Selected_Ext_Tile = nullptr;
    TScreenFX::Create(SCREENFX_ITEM_TO_PACK, 100, 200, 7);
    EXPECT_TRUE(TScreenFX::List.empty());
}

TEST_F(ScreenFX, BubbleRisesFasterEachPass) {
    // Every draw at 5: the bubble waits 5 passes, at (100 + 64 + 5, 200 + 36 + 5).
    plat::sys::ScriptedRandom random(std::vector<int>(1000, 5));
    TScreenFX::Create(SCREENFX_BREW, 100, 200, 0);
    ASSERT_EQ(TScreenFX::List.size(), 30u);
    TScreenFX::List.resize(1);
    const auto p = TScreenFX::List[0];
    EXPECT_EQ(std::make_tuple(p->X, p->Y, p->Birth, p->Death, p->Scale), std::make_tuple(169.0f, 241.0f, 5, 25, 0.05f));
    std::vector<float> rise;
    for (int pass = 1; pass <= 25; ++pass) {
        const auto drawn = Pass();
        EXPECT_EQ(drawn.size(), pass > 5 ? 1u : 0u) << pass;
        if (!drawn.empty()) rise.push_back(241.0f - drawn[0].y);
    }
    EXPECT_TRUE(TScreenFX::List.empty());
    ASSERT_EQ(rise.size(), 20u);
    // Within the float steps of a place near 241 (about 0.00002).
    EXPECT_NEAR(rise[0], 0.07f, 5e-5f);
    EXPECT_NEAR(rise[1], 0.21f, 5e-5f);
    EXPECT_NEAR(rise[2], 0.42f, 5e-5f);
    EXPECT_NEAR(rise[19], 14.7f, 2e-4f);
}

TEST_F(ScreenFX, QuestStarOverTheJournalButton) {
    // Every draw at 60: a red star (int 1..2 gives 2) at (770 + 16, 25 + 15), born at 60.
    plat::sys::ScriptedRandom random(std::vector<int>(1000, 60));
    TScreenFX::Create(SCREENFX_QUEST, 0, 0, 0);
    ASSERT_EQ(TScreenFX::List.size(), 50u);
    const auto p = TScreenFX::List[0];
    EXPECT_EQ(std::make_tuple(p->Bitmap, p->X, p->Y, p->Birth, p->Death), std::make_tuple(6, 786.0f, 40.0f, 60, 150));
    const auto lives = Run_All();
    EXPECT_EQ(lives.at(p).drawn.front(), 61);
    EXPECT_EQ(lives.at(p).drawn.size(), 34u); // 0.5 - 34 x 0.015 is below 0
    EXPECT_EQ(lives.at(p).removed, 94);
}

TEST_F(ScreenFX, IdentifyFlareTakesANewColourEveryPass) {
    TScreenFX::Create(SCREENFX_IDENTIFY, 400, 300, 0);
    plat::sys::ScriptedRandom random({10, 20, 30, 40, 50, 60});
    auto drawn = Pass();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(std::make_tuple(drawn[0].r, drawn[0].g, drawn[0].b, drawn[0].rotation),
              std::make_tuple(10, 20, 30, 5.0f));
    drawn = Pass();
    EXPECT_EQ(std::make_tuple(drawn[0].r, drawn[0].g, drawn[0].b, drawn[0].rotation),
              std::make_tuple(40, 50, 60, 10.0f));
    EXPECT_EQ(random.Asked(), (std::vector<std::pair<int, int>>(6, {1, 255})));
}

TEST_F(ScreenFX, TorchSparkIsTinted) {
    plat::sys::ScriptedRandom random(Low());
    TScreenFX::Create(SCREENFX_TORCH, 0, 0, 0);
    const auto drawn = Pass();
    ASSERT_EQ(drawn.size(), 1u);
    // Speeds -1 and -1, gravity 0.05: (597, 7.05).
    EXPECT_EQ(std::make_tuple(std::string(drawn[0].name), drawn[0].r, drawn[0].g, drawn[0].b, drawn[0].blend),
              std::make_tuple(std::string("fx6"), 255, 255, 100, plat::gfx::Blend::LIGHT));
    EXPECT_FLOAT_EQ(drawn[0].x, 597.0f);
    EXPECT_FLOAT_EQ(drawn[0].y, 7.05f);
}

TEST_F(ScreenFX, LowDetailAndUnknownKindsMakeNothing) {
    TScreenFX::Create(SCREENFX_SKILL_GAINED, 10, 10, 0);
    ASSERT_EQ(TScreenFX::List.size(), 1u);
    const auto before = TScreenFX::List[0];
    Sys->GameOption[2] = 1;
    for (int kind = 0; kind <= 12; ++kind) TScreenFX::Create(kind, 10, 10, 0);
    EXPECT_EQ(TScreenFX::List.size(), 1u);
    // The particle made at High detail runs on.
    EXPECT_EQ(Pass().size(), 1u);
    Sys->GameOption[2] = 0;
    for (int kind : {0, 1, 12, -8}) TScreenFX::Create(kind, 10, 10, 0);
    EXPECT_EQ(TScreenFX::List.size(), 1u);
}

TEST_F(ScreenFX, RemovalAndTheDrawingStateAfterAPass) {
    // Two particles end in one pass, the first by its age and its scale at once; the walk
    // goes on to the third, still drawn, and the fourth, still waiting for its birth.
    auto make = [](int bitmap, int death, float scale_tick) {
        auto p = std::make_shared<TScreenFX>();
        p->Bitmap = bitmap;
        p->Death = death;
        p->Scale_Tick = scale_tick;
        p->cR = 10 * bitmap;
        TScreenFX::List.push_back(p);
        return p;
    };
    const auto both = make(6, 1, -1.0f);
    const auto aged = make(7, 1, 0.0f);
    const auto lives_on = make(8, 5, 0.0f);
    const auto waiting = make(9, 5, 0.0f);
    waiting->Birth = 3;
    plat::gfx::SetRotation(45.0f);
    const auto drawn = Pass();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(std::string(drawn[2].name), "fx8");
    EXPECT_EQ(TScreenFX::List, (std::vector<std::shared_ptr<TScreenFX>>{lives_on, waiting}));
    float sx = 0, sy = 0;
    plat::gfx::GetScale(sx, sy);
    EXPECT_EQ(std::make_tuple(plat::gfx::GetBlend(), plat::gfx::GetAlpha(), plat::gfx::GetRotation(), sx, sy),
              std::make_tuple(plat::gfx::Blend::ALPHA, 1.0f, 0.0f, 1.0f, 1.0f));
    int r = 0, g = 0, b = 0;
    plat::gfx::GetColor(r, g, b);
    EXPECT_EQ(std::make_tuple(r, g, b), std::make_tuple(80, 255, 255)); // the last one drawn

    // A slot without a picture draws nothing and the particle still ages.
    FX_Bitmap[8] = nullptr;
    EXPECT_TRUE(Pass().empty());
    EXPECT_EQ(lives_on->Age, 2);
}

} // namespace
