// Add_Effect: the reach around the player, the TILE_FX mark, the pruning of far particles, the
// record of every call, the 25 named effects with their particles, the unknown name, and the
// tiles off the map; and the particle a maker starts from.
#include "tests/support/game_test.h"

#include "animation/effect_log.h"
#include "animation/effects.h"
#include "creatures/entity.h"
#include "platform/sys.h"
#include "shell/framework/tw_framework.h"
#include "shell/sound_effects.h"
#include "shell/system.h"
#include "ui/message_log.h"
#include "world/map_model.h"

#include <climits>
#include <cmath>
#include <set>
#include <tuple>

namespace {

using namespace qv;

class AddEffect : public qvtest::GameTest {
protected:
    AddEffect() {
        Sys = std::make_shared<TSystem>();
        Player = std::make_shared<TEntity>();
        Player->X = 50;
        Player->Y = 100;
        Player->Tile = TileAt(50, 100);
        Start_Effect_Log();
    }
    ~AddEffect() override { Stop_Effect_Log(); }

    // Every draw of a call at the low end of its range, or every one at the high end (just
    // below it for a real): what each recipe gives does not depend on the order of its draws.
    // (A third run draws 7 wherever it can, the middle slot of "Port".)
    static std::vector<int> Low() { return {}; }
    static std::vector<int> High() { return std::vector<int>(1000, INT_MAX); }

    static std::vector<std::string> Log_Lines() {
        std::vector<std::string> out;
        for (const auto& line : Message_List) out.push_back(line->TextLine);
        return out;
    }
};

TEST_F(AddEffect, ReachMarkPruneAndRecord) {
    // A particle at the edge of the reach and one beyond it, already running.
    auto near = Tfx::NewFX();
    near->Tile = TileAt(42, 117);
    auto far = Tfx::NewFX();
    far->Tile = TileAt(59, 100);
    FX_List = {near, far};

    const struct {
        int column, row;
        bool reached;
    } calls[] = {
        {58, 100, true},  {42, 83, true},   {50, 117, true}, // 8 columns and 17 rows away
        {59, 100, false}, {41, 100, false}, {50, 118, false}, {50, 82, false},
    };
    // A refused call prunes nothing.
    Add_Effect("Sparks", TileAt(59, 100), 3);
    EXPECT_EQ(FX_List.size(), 2u);
    Clear_Effect_Log();
    for (const auto& c : calls) Add_Effect("Blood", TileAt(c.column, c.row), c.column);
    ASSERT_EQ(Effect_Log().size(), std::size(calls));
    for (std::size_t i = 0; i < std::size(calls); ++i) {
        const auto& c = calls[i];
        const TEffect_Call& call = Effect_Log()[i];
        const int tile = TileAt(c.column, c.row);
        EXPECT_EQ(std::make_tuple(call.Name, call.Tile, call.Variant, call.Reached),
                  std::make_tuple(std::string("Blood"), tile, c.column, c.reached));
        EXPECT_EQ(CheckBit(Map_Tile[tile].Flag, TILE_FX), c.reached ? 1 : 0) << c.column << ", " << c.row;
    }
    // The particles far from the player went with the first accepted call; the near one stays
    // first, and each accepted call added its 30 drops at its own tile.
    ASSERT_EQ(FX_List.size(), 1u + 3 * 30);
    EXPECT_EQ(FX_List.front(), near);
    for (std::size_t i = 1; i < FX_List.size(); ++i) {
        const auto& c = calls[(i - 1) / 30];
        EXPECT_EQ(FX_List[i]->Tile, TileAt(c.column, c.row));
    }

    // Stopped, the recorder keeps nothing.
    Stop_Effect_Log();
    Add_Effect("Blood", Player->Tile, 0);
    EXPECT_TRUE(Effect_Log().empty());
}

TEST_F(AddEffect, EachNamedEffectsParticlesSlotsGlowAndDraws) {
    // Per particle: a burst draws its angle and speed (Power only its angle), then its other
    // chance values; a sparkle its place, turn and birth. "Dirt" draws its place once a call;
    // "Footsplash" draws its sound, and the sound its pitch (the tile is in earshot).
    const struct {
        const char* name;
        int param;
        int count;
        std::set<int> slots;
        int glow;
        std::size_t ints, reals;
    } rows[] = {
        {"Floatie", 450, 1, {0}, 0, 0, 0},
        {"FireFly", 0, 1, {9}, 1, 2, 2},
        {"Colored Smoke", 1, 8, {2}, 0, 8 * 4, 8 * 3},
        {"Colored Smoke", 2, 8, {2}, 0, 8 * 4, 8 * 3},
        {"Colored Smoke", 3, 8, {2}, 0, 8 * 4, 8 * 3},
        {"Colored Smoke", 4, 8, {2}, 0, 8 * 3, 8 * 3},
        {"Colored Smoke", 6, 8, {2}, 0, 8 * 3, 8 * 3},
        {"Colored Smoke", 0, 8, {2}, 0, 8 * 2, 8 * 3},
        {"Blood", 0, 30, {1}, 0, 30 * 2, 30 * 4},
        {"Blood", 2, 30, {1}, 0, 30 * 2, 30 * 4},
        {"Gibs", 1, 8, {3}, 0, 8 * 2, 8 * 4},
        {"MagSparks", 0, 40, {7, 8}, 1, 40 * 2, 40 * 3},
        {"Power", 0, 30, {4}, 1, 30, 30},
        {"Sparks", 0, 20, {4}, 1, 20, 20 * 3},
        {"Frost", 0, 15, {13}, 0, 15, 15 * 4},
        {"Wood Chips", 0, 5, {12}, 0, 5, 5 * 4},
        {"Dirt", 0, 30, {1}, 0, 2 + 30, 30 * 3},
        {"Footsplash", -1, 20, {1}, 0, 20 + 1, 20 * 3 + 1},
        {"Blast", 0, 1, {4}, 1, 0, 0},
        {"Fireball", 0, 1, {4}, 1, 0, 0},
        {"Bubble", 0, 1, {10}, 1, 0, 0},
        {"Compress", 0, 1, {10}, 1, 0, 0},
        {"Sonic", 3, 1, {10}, 0, 0, 0},
        {"Divine Light", 0, 1, {5}, 1, 0, 0},
        {"Port", 0, 20, {6, 7, 8}, 1, 20 * 4, 20},
        {"Stunned", 0, 20, {14}, 1, 20 * 3, 20},
        {"Blue Sparkles", 0, 20, {8}, 1, 20 * 3, 20 * 4},
        {"Flare", 1, 1, {6}, 1, 0, 0},
        {"Flare", 2, 1, {7}, 1, 0, 0},
        {"Flare", 3, 1, {8}, 1, 0, 0},
        {"Flare", 4, 1, {14}, 1, 0, 0},
        {"Flare", 0, 1, {0}, 1, 0, 0},
        {"Flare", 5, 1, {0}, 1, 0, 0},
        {"Flare Burst", 4, 1, {14}, 1, 0, 0},
        {"Flare Burst", 5, 1, {0}, 1, 0, 0},
        {"Green Sparkles", 0, 20, {7}, 1, 20 * 3, 20 * 4},
        {"Shower", 1, 20, {6}, 1, 20 * 2, 20 * 4},
        {"Shower", 2, 20, {7, 8}, 1, 20 * 3, 20 * 4},
        {"Shower", 3, 20, {0}, 1, 20 * 2, 20 * 4},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.name) + " " + std::to_string(row.param));
        std::set<int> slots;
        for (const auto& ends : {Low(), High(), std::vector<int>(1000, 7)}) {
            FX_List.clear();
            plat::sys::ScriptedRandom random(ends);
            Add_Effect(row.name, Player->Tile, row.param);
            ASSERT_EQ(FX_List.size(), static_cast<std::size_t>(row.count));
            for (const auto& p : FX_List) {
                EXPECT_EQ(p->Tile, Player->Tile);
                EXPECT_EQ(p->Glow, row.glow);
                slots.insert(p->Bitmap);
            }
            EXPECT_EQ(random.Asked().size(), row.ints);
            EXPECT_EQ(random.AskedReal().size(), row.reals);
        }
        EXPECT_EQ(slots, row.slots);
    }
    EXPECT_TRUE(Message_List.empty());
}

TEST_F(AddEffect, RecipesAtTheLowEndsOfTheirDraws) {
    // At the low end every angle is 0 degrees, so a burst flies straight right at its lowest
    // speed, lifted by its lift: Xspeed = s, Yspeed = lift.
    constexpr float NEG_INF = -INFINITY;
    const struct {
        const char* name;
        int param;
        float ox, oy, xs, ys, gravity, alpha, alpha_tick, rotation_tick, scale, scale_tick;
        int birth, death, r, g, b;
        const char* text;
    } rows[] = {
        {"Floatie", 450, 0, -5, 0, -0.5f, 0, 1, -0.01f, 0, 1, 0, 0, 90, 255, 255, 255, "450"},
        {"Floatie", -12, 0, -5, 0, -0.5f, 0, 1, -0.01f, 0, 1, 0, 0, 90, 255, 255, 255, "-12"},
        {"Floatie", 0, 0, -5, 0, -0.5f, 0, 1, -0.01f, 0, 1, 0, 0, 90, 255, 255, 255, "0"},
        {"FireFly", 0, -9, -9, 0, 0, 0, 1, 0, 0, 0.75f, 0, 0, 90, 255, 255, 255, ""},
        {"Colored Smoke", 1, -11, -11, 0, 0, 0, 1, -0.0018f, -1, 1, 0, 0, 530, 0, 101, 1, ""},
        {"Colored Smoke", 2, -11, -11, 0, 0, 0, 1, -0.0018f, -1, 1, 0, 0, 530, 101, 51, 0, ""},
        {"Colored Smoke", 3, -11, -11, 0, 0, 0, 1, -0.0018f, -1, 1, 0, 0, 530, 80, 101, 151, ""},
        {"Colored Smoke", 4, -11, -11, 0, 0, 0, 1, -0.0018f, -1, 1, 0, 0, 530, 161, 161, 161, ""},
        {"Colored Smoke", 5, -11, -11, 0, 0, 0, 1, -0.0018f, -1, 1, 0, 0, 530, 1, 1, 1, ""},
        {"Colored Smoke", 6, -11, -11, 0, 0, 0, 1, -0.0018f, -1, 1, 0, 0, 530, 255, 255, 181, ""},
        {"Colored Smoke", 7, -11, -11, 0, 0, 0, 1, -0.0018f, -1, 1, 0, 0, 530, 255, 255, 255, ""},
        {"Blood", 0, 0, 0, 0, -0.4f, 0.03f, 1, 0, -2, 0.9f, 0, 0, 20, 70, 0, 0, ""},
        {"Blood", 1, 0, 0, 0, -0.4f, 0.03f, 1, 0, -2, 0.9f, 0, 0, 20, 0, 150, 0, ""},
        {"Blood", 2, 0, 0, 0, -0.4f, 0.03f, 1, 0, -2, 0.9f, 0, 0, 20, 70, 70, 70, ""},
        {"Blood", 3, 0, 0, 0, -0.4f, 0.03f, 1, 0, -2, 0.9f, 0, 0, 20, 70, 0, 0, ""},
        {"Gibs", 0, 0, 0, 0.1f, -0.5f, 0.02f, 0.8f, 0, -3, 0.2f, 0, 0, 46, 150, 0, 0, ""},
        {"Gibs", 1, 0, 0, 0.1f, -0.5f, 0.02f, 0.8f, 0, -3, 0.2f, 0, 0, 46, 0, 150, 0, ""},
        {"MagSparks", 0, 0, 0, 0.7f, 0, 0, 1, 0, 0, 0.1f, -0.004f, 0, 36, 255, 255, 255, ""},
        {"Power", 0, 0, 0, 1, 0, 0, 1, -0.03f, 0, 0.1f, 0, 0, 21, 255, 255, 255, ""},
        {"Sparks", 0, 0, 0, 0.2f, -0.5f, 0.02f, 1, 0, 0, 0.05f, 0, 0, 46, 255, 255, 255, ""},
        {"Frost", 0, 0, 0, 0.1f, -0.2f, 0.01f, 1, 0, -2, 0.4f, 0, 0, 66, 255, 255, 255, ""},
        {"Wood Chips", 0, 0, 0, 0.1f, -0.5f, 0.02f, 1, 0, -3, 0.5f, 0, 0, 46, 255, 200, 100, ""},
        {"Dirt", 0, -19, -9, 0, -0.35f, 0.025f, 1, 0, -2, 1, 0, 0, 11, 40, 20, 0, ""},
        {"Footsplash", -1, 0, 14, 0.1f, 0, 0.015f, 1, -0.03f, -2, 1, 0, 0, 11, 255, 255, 255, ""},
        {"Blast", 0, 0, 0, 0, 0, 0, 1, -0.06f, 0, 0.1f, 0.17f, 0, 20, 255, 255, 255, ""},
        {"Fireball", 0, 0, 0, 0, -0.2f, 0, 1, 0, 0.5f, 1.2f, -0.015f, 0, 60, 255, 255, 255, ""},
        {"Bubble", 0, 0, 0, 0, 0, 0, 0.8f, -0.05f, 0, 1, 0, 0, 30, 255, 255, 255, ""},
        {"Compress", 0, 0, 0, 0, 0, 0, 0.8f, -0.05f, 0, 1, -0.05f, 0, 30, 255, 255, 255, ""},
        {"Sonic", 1, 0, 0, 0, 0, 0, 1, -1.0f / 15.0f, 0, 0.6f, 0.15f, 0, 15, 255, 255, 255, ""},
        {"Sonic", 6, 0, 0, 0, 0, 0, 1, -1.0f / 30.0f, 0, 0.6f, 0.15f, 0, 30, 255, 255, 255, ""},
        {"Sonic", 7, 0, 0, 0, 0, 0, 1, NEG_INF, 0, 0.6f, 0.15f, 0, 0, 255, 255, 255, ""},
        {"Divine Light", 0, 0, 0, 0, 0, 0, 1, -0.03f, 0, 1, 0, 0, 40, 255, 255, 255, ""},
        {"Flare", 2, 0, 0, 0, 0, 0, 1, 0, 1, 1.3f, -0.03f, 0, 30, 255, 255, 255, ""},
        {"Flare Burst", 1, 0, 0, 0, 0, 0, 1, -0.03f, 5, 0.2f, 0.1f, 0, 50, 255, 255, 255, ""},
        {"Port", 0, -7, -14, 0, 0, 0, 1, 0, -0.5f, 0.5f, -0.02f, 1, 26, 255, 255, 255, ""},
        {"Stunned", 0, -19, -9, 0, -0.5f, 0, 1, -0.04f, -0.5f, 0.25f, 0, 1, 26, 255, 255, 255, ""},
        {"Blue Sparkles", 0, -7, -14, 0, -1, 0, 1, 0, -0.5f, 0.15f, -0.001f, 1, 26, 255, 255, 255, ""},
        {"Green Sparkles", 0, -7, -14, 0, -1, 0, 1, 0, -0.5f, 0.15f, -0.001f, 1, 26, 255, 255, 255, ""},
        {"Shower", 1, -7, -25, 0, 0.1f, 0, 1, 0, -0.5f, 0.15f, -0.001f, 1, 46, 255, 100, 80, ""},
        {"Shower", 2, -7, -25, 0, 0.1f, 0, 1, 0, -0.5f, 0.15f, -0.001f, 1, 46, 255, 255, 255, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.name) + " " + std::to_string(row.param));
        FX_List.clear();
        plat::sys::ScriptedRandom random(Low());
        Add_Effect(row.name, Player->Tile, row.param);
        ASSERT_FALSE(FX_List.empty());
        for (const auto& p : FX_List) {
            EXPECT_EQ(std::make_tuple(p->FX_OriginX, p->FX_OriginY, p->Gravity, p->alpha, p->Alpha_Tick,
                                      p->Rotation_Tick, p->Scale, p->Scale_Tick),
                      std::make_tuple(row.ox, row.oy, row.gravity, row.alpha, row.alpha_tick, row.rotation_tick,
                                      row.scale, row.scale_tick));
            EXPECT_FLOAT_EQ(p->Xspeed, row.xs);
            EXPECT_FLOAT_EQ(p->Yspeed, row.ys);
            EXPECT_EQ(std::make_tuple(p->Birth, p->Death, p->cR, p->cG, p->cB, p->text),
                      std::make_tuple(row.birth, row.death, row.r, row.g, row.b, std::string(row.text)));
            EXPECT_EQ(std::make_tuple(p->Age, p->Rotation), std::make_tuple(0, 0.0f));
        }
    }
}

TEST_F(AddEffect, RecipesAtTheHighEndsOfTheirDraws) {
    // The integer draws at their highest value; a real just below its higher bound.
    const struct {
        const char* name;
        int param;
        float ox, oy;
        int birth, death, r, g, b;
        float scale;
    } rows[] = {
        {"FireFly", 0, 10, 10, 0, 90, 255, 255, 255, 0.75f},
        {"Colored Smoke", 1, 12, 12, 0, 530, 0, 200, 100, 1},
        {"Colored Smoke", 2, 12, 12, 0, 530, 200, 150, 0, 1},
        {"Colored Smoke", 3, 12, 12, 0, 530, 80, 200, 250, 1},
        {"Colored Smoke", 4, 12, 12, 0, 530, 220, 220, 220, 1},
        {"Colored Smoke", 5, 12, 12, 0, 530, 50, 50, 50, 1},
        {"Colored Smoke", 6, 12, 12, 0, 530, 255, 255, 250, 1},
        {"Blood", 0, 0, 0, 0, 55, 150, 0, 0, std::nextafter(1.5f, 0.0f)},
        {"Blood", 1, 0, 0, 0, 55, 0, 235, 0, std::nextafter(1.5f, 0.0f)},
        {"Blood", 2, 0, 0, 0, 55, 150, 150, 150, std::nextafter(1.5f, 0.0f)},
        {"Gibs", 0, 0, 0, 0, 65, 235, 0, 0, std::nextafter(0.7f, 0.0f)},
        {"MagSparks", 0, 0, 0, 0, 50, 255, 255, 255, std::nextafter(0.3f, 0.0f)},
        {"Power", 0, 0, 0, 0, 40, 255, 255, 255, 0.1f},
        {"Sparks", 0, 0, 0, 0, 65, 255, 255, 255, std::nextafter(0.15f, 0.0f)},
        {"Frost", 0, 0, 0, 0, 85, 255, 255, 255, std::nextafter(0.9f, 0.0f)},
        {"Wood Chips", 0, 0, 0, 0, 65, 255, 200, 100, std::nextafter(1.0f, 0.0f)},
        {"Dirt", 0, 20, 10, 0, 30, 40, 20, 0, 1},
        {"Footsplash", -1, 0, 14, 0, 25, 255, 255, 255, 1},
        {"Port", 0, 8, 15, 50, 75, 255, 255, 255, 0.5f},
        {"Stunned", 0, 20, 30, 100, 125, 255, 255, 255, 0.25f},
        {"Blue Sparkles", 0, 8, 15, 50, 75, 255, 255, 255, 0.15f},
        {"Shower", 2, 8, -25, 50, 95, 255, 255, 255, 0.15f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.name) + " " + std::to_string(row.param));
        FX_List.clear();
        plat::sys::ScriptedRandom random(High());
        Add_Effect(row.name, Player->Tile, row.param);
        ASSERT_FALSE(FX_List.empty());
        for (const auto& p : FX_List)
            EXPECT_EQ(std::make_tuple(p->FX_OriginX, p->FX_OriginY, p->Birth, p->Death, p->cR, p->cG, p->cB, p->Scale),
                      std::make_tuple(row.ox, row.oy, row.birth, row.death, row.r, row.g, row.b, row.scale));
    }
    // A speed just below its bound at an angle just below 360 degrees: nearly straight right.
    FX_List.clear();
    plat::sys::ScriptedRandom random(High());
    Add_Effect("Sparks", Player->Tile, 0);
    EXPECT_NEAR(FX_List.front()->Xspeed, 0.6f, 1e-5f);
    EXPECT_NEAR(FX_List.front()->Yspeed, -0.5f, 1e-5f);
}

TEST_F(AddEffect, DirtSharesOneStartPerCall) {
    plat::sys::SeedRnd(1234);
    std::set<std::pair<float, float>> starts;
    for (int call = 0; call < 4; ++call) {
        FX_List.clear();
        Add_Effect("Dirt", Player->Tile, 0);
        ASSERT_EQ(FX_List.size(), 30u);
        std::set<std::pair<float, float>> in_call;
        std::set<int> deaths;
        for (const auto& p : FX_List) {
            in_call.emplace(p->FX_OriginX, p->FX_OriginY);
            deaths.insert(p->Death);
        }
        EXPECT_EQ(in_call.size(), 1u);
        EXPECT_GT(deaths.size(), 1u) << "every other value is drawn per particle";
        starts.insert(*in_call.begin());
    }
    EXPECT_GT(starts.size(), 1u);
}

TEST_F(AddEffect, FootsplashPlaysOneOfItsSoundsWithinEarshot) {
    const struct {
        bool high;
        int column;
        const char* heard; // "" for none
    } cases[] = {
        {false, 50, "Step_Water1"},
        {true, 50, "Step_Water2"},
        {false, 57, "Step_Water1"}, // 7 columns away: still heard, faintly
        {false, 58, ""},            // 8 columns: on the edge of the reach, out of earshot
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        SoundCache.clear();
        FX_List.clear();
        plat::sys::ScriptedRandom random(c.high ? High() : Low());
        Add_Effect("Footsplash", TileAt(c.column, 100), -1);
        EXPECT_EQ(FX_List.size(), 20u);
        std::vector<std::string> heard;
        for (const auto& s : SoundCache) heard.push_back(s.file);
        EXPECT_EQ(heard, *c.heard ? std::vector<std::string>{c.heard} : std::vector<std::string>{});
    }
}

TEST_F(AddEffect, UnknownNameIsReportedInsideTheReachOnly) {
    auto far = Tfx::NewFX();
    far->Tile = TileAt(70, 100);
    FX_List = {far};
    for (const char* name : {"Lightning", "blood", "BlueSparkles", "Flare burst"}) {
        Add_Effect(name, TileAt(51, 101), 0);
        // Still marked, the far particles still pruned; nothing added.
        EXPECT_EQ(CheckBit(Map_Tile[TileAt(51, 101)].Flag, TILE_FX), 1);
        EXPECT_TRUE(FX_List.empty());
    }
    EXPECT_EQ(Log_Lines(), (std::vector<std::string>{
                               "Flare burst effect not recognized!!",
                               "BlueSparkles effect not recognized!!",
                               "blood effect not recognized!!",
                               "Lightning effect not recognized!!",
                           }));
    EXPECT_EQ(Message_List.front()->style, MSG_HARM);
    // Beyond the reach nothing is said.
    Add_Effect("Lightning", TileAt(59, 100), 0);
    EXPECT_EQ(Message_List.size(), 4u);
}

TEST_F(AddEffect, ColoredSmokeAtLowDetailAddsNothingButStillPrunes) {
    auto far = Tfx::NewFX();
    far->Tile = TileAt(50, 120);
    auto near = Tfx::NewFX();
    near->Tile = TileAt(50, 101);
    FX_List = {far, near};
    Sys->GameOption[2] = 1;
    Add_Effect("Colored Smoke", Player->Tile, 4);
    EXPECT_EQ(FX_List, (std::vector<std::shared_ptr<Tfx>>{near}));
    EXPECT_EQ(CheckBit(Map_Tile[Player->Tile].Flag, TILE_FX), 1);
    EXPECT_TRUE(Message_List.empty());
    // Other effects are made at low detail.
    Add_Effect("Blood", Player->Tile, 0);
    EXPECT_EQ(FX_List.size(), 31u);
}

TEST_F(AddEffect, TilesOffTheMapAreIgnored) {
    // Near the first and last rows a tile index off the map still gives a column and a row
    // near the player's: the neighbour above row 0, a chance tile of a dying creature.
    const struct {
        int player_x, player_y, tile;
    } cases[] = {
        {5, 0, -1},       // column -1, row 0
        {0, 1, -100},     // column 0, row -1
        {3, 0, -197},     // column -97, row -1: refused by the reach anyway
        {5, 199, 20005},  // column 5, row 200
        {5, 199, 20000},  // column 0, row 200
        {50, 198, 20050}, // column 50, row 200
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tile);
        Player->X = c.player_x;
        Player->Y = c.player_y;
        Player->Tile = TileAt(c.player_x, c.player_y);
        auto kept = Tfx::NewFX();
        kept->Tile = TileAt(90, 20); // far from the player: an accepted call would drop it
        FX_List = {kept};
        Clear_Effect_Log();
        for (const char* name : {"Port", "Fireball", "no such effect"}) Add_Effect(name, c.tile, 0);
        EXPECT_EQ(FX_List, (std::vector<std::shared_ptr<Tfx>>{kept}));
        EXPECT_TRUE(Message_List.empty());
        ASSERT_EQ(Effect_Log().size(), 3u);
        for (const auto& call : Effect_Log()) EXPECT_FALSE(call.Reached);
    }
    // The first and the last tile of the map are tiles like any other.
    Player->X = 0;
    Player->Y = 0;
    Add_Effect("Port", 0, 0);
    EXPECT_EQ(CheckBit(Map_Tile[0].Flag, TILE_FX), 1);
    Player->X = 99;
    Player->Y = 199;
    Add_Effect("Port", MAP_TILES - 1, 0);
    EXPECT_EQ(CheckBit(Map_Tile[MAP_TILES - 1].Flag, TILE_FX), 1);
    EXPECT_EQ(FX_List.size(), 20u); // the first 20 were pruned by the second call
}

TEST(MapParticle, NewParticleIsOpaqueWhiteAtItsOwnSize) {
    const auto p = Tfx::NewFX();
    EXPECT_EQ(std::make_tuple(p->alpha, p->Scale, p->cR, p->cG, p->cB), std::make_tuple(1.0f, 1.0f, 255, 255, 255));
    EXPECT_EQ(std::make_tuple(p->Tile, p->Bitmap, p->text, p->Age, p->Birth, p->Death, p->Glow),
              std::make_tuple(0, 0, std::string(), 0, 0, 0, 0));
    EXPECT_EQ(std::make_tuple(p->FX_OriginX, p->FX_OriginY, p->Xspeed, p->Yspeed, p->Alpha_Tick, p->Rotation,
                              p->Rotation_Tick, p->Scale_Tick, p->Gravity),
              std::make_tuple(0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f));
}

} // namespace
