// Add_Effect as it stands until the named effects are built: the reach around the player,
// the TILE_FX mark, the pruning of far particles, and the record of every call; and the
// particle a maker starts from.
#include "tests/support/game_test.h"

#include "animation/effect_log.h"
#include "animation/effects.h"
#include "creatures/entity.h"
#include "shell/framework/tw_framework.h"
#include "world/map_model.h"

#include <tuple>

namespace {

using namespace qv;

class AddEffect : public qvtest::GameTest {
protected:
    AddEffect() {
        Player = std::make_shared<TEntity>();
        Player->X = 50;
        Player->Y = 100;
        Player->Tile = TileAt(50, 100);
        Start_Effect_Log();
    }
    ~AddEffect() override { Stop_Effect_Log(); }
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
    // The particles far from the player went with the first accepted call; no call made one.
    EXPECT_EQ(FX_List, (std::vector<std::shared_ptr<Tfx>>{near}));

    // Stopped, the recorder keeps nothing.
    Stop_Effect_Log();
    Add_Effect("Blood", Player->Tile, 0);
    EXPECT_TRUE(Effect_Log().empty());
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
