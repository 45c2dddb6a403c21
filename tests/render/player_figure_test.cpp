// The player figure: the view cell in whose turn it is drawn, its tint and see-through, the
// tent, the body and equipment layers in the order of the facing, and the red flame.
#include "tests/render/figure_fixture.h"

#include "animation/map_slide.h"
#include "render/player_figure.h"
#include "world/map_geometry.h"

#include <algorithm>

namespace {

using namespace qv;

class PlayerFigure : public qvtest::FigureTest {
protected:
    PlayerFigure() {
        kept_flame_cycle_ = Flame_Cycle;
        helm_ = Figure("helm", 216);
        torso_ = Figure("torso", 216);
        legs_ = Figure("legs", 216);
        boots_ = Figure("boots", 216);
        sword_ = Figure("sword", 160, 78, 78, 13, 52);
        dagger_ = Figure("dagger", 160);
        bow_ = Figure("bow", 144);
        shield_ = Figure("shield", 160);
        Map_Tile[Player->Tile].Shader = Packed(20, 30, 40);
    }
    ~PlayerFigure() override { Flame_Cycle = kept_flame_cycle_; }

    void Wear(int helm, int torso, int legs, int boots, int weapon, int shield) {
        COL_Helm = helm;
        COL_Torso = torso;
        COL_Legs = legs;
        COL_Boots = boots;
        COL_Weapon = weapon;
        COL_Shield = shield;
        OL_Helm = helm_;
        OL_Torso = torso_;
        OL_Legs = legs_;
        OL_Boots = boots_;
        OL_Weapon = weapon == 1 ? bow_ : weapon == 2 ? dagger_ : sword_;
        OL_Shield = shield_;
    }

    // Runs the figure's step in the turn of view cell (c, r).
    static void Step(int c = 8, int r = 18) {
        plat::gfx::ClearDrawLog();
        Cell_Player_Figure(Cell_At(c, r, 0, 0));
    }

    static std::vector<std::pair<std::string, int>> Layers() {
        std::vector<std::pair<std::string, int>> out;
        for (const auto& d : Images()) out.emplace_back(std::string(d.name), d.frame);
        return out;
    }

    plat::gfx::ImagePtr helm_, torso_, legs_, boots_, sword_, dagger_, bow_, shield_;
    int kept_flame_cycle_ = 0;
};

using Layer_List = std::vector<std::pair<std::string, int>>;

// The four armour layers and the body at one frame.
Layer_List Body(int f, bool body = true) {
    Layer_List out;
    if (body) out.emplace_back("body", f);
    for (const char* name : {"helm", "torso", "legs", "boots"}) out.emplace_back(name, f);
    return out;
}

Layer_List Then(Layer_List head, const Layer_List& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

TEST_F(PlayerFigure, LayersInTheOrderOfTheFacing) {
    // Body, armour and cloak: Frame + 27 (Facing - 1); the hands: Frame + 20 (Facing - 1);
    // the bow: Frame + 18 (Facing - 1), its frames 13 and 14 for the hurt frames 18 and 19.
    const struct {
        int facing, frame, action, weapon, shield, hp;
        bool cloak;
        Layer_List drawn;
    } cases[] = {
        {4, 12, ACTION_READY, 3, 4, 10, true, Then(Body(93), {{"shield", 72}, {"cloak", 93}, {"sword", 72}})},
        {5, 12, ACTION_READY, 3, 4, 10, true, Then(Body(120), {{"sword", 92}, {"cloak", 120}, {"shield", 92}})},
        {3, 12, ACTION_READY, 1, 4, 10, true, Then(Body(66), {{"shield", 52}, {"cloak", 66}, {"bow", 48}})},
        {3, 12, ACTION_READY, 2, 0, 10, true, Then(Body(66), {{"cloak", 66}, {"dagger", 52}})},
        {3, 18, ACTION_HURT, 1, 4, 10, true, Then(Body(72), {{"shield", 58}, {"cloak", 72}, {"bow", 49}})},
        {3, 19, ACTION_HURT, 1, 0, 10, true, Then(Body(73), {{"cloak", 73}, {"bow", 50}})},
        {3, 17, ACTION_MELEE, 1, 0, 10, true, Then(Body(71), {{"cloak", 71}, {"bow", 53}})},
        {3, 18, ACTION_HURT, 3, 0, 10, true, Then(Body(72), {{"cloak", 72}, {"sword", 58}})},
        // Casting: no hands; the bow shot: no off hand, and the bow's shot cells 15 to 17
        // (the body frame less 9) in the shot frames.
        {3, 21, ACTION_CAST, 3, 4, 10, true, Then(Body(75), {{"cloak", 75}})},
        {3, 12, ACTION_CAST, 3, 4, 10, true, Then(Body(66), {{"cloak", 66}})},
        {3, 25, ACTION_BOW, 1, 4, 10, true, Then(Body(79), {{"cloak", 79}, {"bow", 52}})},
        {6, 24, ACTION_BOW, 1, 4, 10, true, Then(Body(159), {{"bow", 105}, {"cloak", 159}})},
        {1, 26, ACTION_BOW, 1, 0, 10, true, Then(Body(26), {{"cloak", 26}, {"bow", 17}})},
        {1, 26, ACTION_BOW, 3, 0, 10, true, Then(Body(26), {{"cloak", 26}})},
        {3, 12, ACTION_BOW, 1, 4, 10, true, Then(Body(66), {{"cloak", 66}, {"bow", 48}})},
        // Dead while casting: frame 19 still has hand cells, 20 and above have none.
        {8, 19, ACTION_NONE, 3, 4, 10, true, Then(Body(208), {{"sword", 159}, {"cloak", 208}, {"shield", 159}})},
        {8, 20, ACTION_NONE, 3, 4, 10, true, Then(Body(209), {{"cloak", 209}})},
        {4, 20, ACTION_NONE, 1, 4, 10, true, Then(Body(101), {{"cloak", 101}})},
        {8, 22, ACTION_NONE, 1, 1, 10, true, Then(Body(211), {{"cloak", 211}})},
        // The body goes below -4 hit points; the cloak only with a cloak worn.
        {4, 12, ACTION_READY, 0, 0, -4, true, Then(Body(93), {{"cloak", 93}})},
        {4, 12, ACTION_READY, 0, 0, -5, true, Then(Body(93, false), {{"cloak", 93}})},
        {4, 12, ACTION_READY, 3, 4, 10, false, Then(Body(93), {{"shield", 72}, {"sword", 72}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "facing " << c.facing << " frame " << c.frame << " action " << c.action
                                        << " weapon " << c.weapon << " hp " << c.hp);
        Player->Facing = c.facing;
        Player->Frame = c.frame;
        Player->Action = c.action;
        Player->Current_HP = c.hp;
        Wear(1, 1, 1, 1, c.weapon, c.shield);
        Player_Inventory[SLOT_CLOAK] = std::make_shared<TItem>();
        if (c.cloak) Wear_Cloak();
        Step();
        EXPECT_EQ(Layers(), c.drawn);
    }
}

TEST_F(PlayerFigure, NothingWornDrawsTheBodyAlone) {
    // Kinds of 0 with sheets still loaded from earlier equipment: those sheets stay undrawn.
    Wear(0, 0, 0, 0, 0, 0);
    Step();
    EXPECT_EQ(Layers(), (Layer_List{{"body", 93}}));
}

TEST_F(PlayerFigure, TintOfTheOwnTileAndTheBurningLights) {
    // Facing 4 the off hand comes first: the cloak and weapon after it are tinted again. A
    // known trap on the player's tile leaves his colour alone.
    SetBit(Map_Tile[Player->Tile].Flag, TILE_TRAP_KNOWN);
    Wear_Cloak();
    const struct {
        int shield;
        int r, g, b;
    } cases[] = {{1, 255, 255, 255}, {2, 255, 255, 255}, {3, 20, 30, 40}, {4, 20, 30, 40}, {5, 20, 30, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shield);
        Wear(0, 0, 0, 0, 3, c.shield);
        Step();
        EXPECT_EQ(Draws(), (std::vector<Draw>{
                               {"body", 93, 260, 234, 20, 30, 40, 1, false},
                               {"shield", 72, 260, 234, c.r, c.g, c.b, 1, false},
                               {"cloak", 93, 260, 234, 20, 30, 40, 1, false},
                               {"sword", 72, 260, 234, 20, 30, 40, 1, false},
                           }));
        int r, g, b;
        plat::gfx::GetColor(r, g, b);
        EXPECT_EQ(std::make_tuple(r, g, b), std::make_tuple(20, 30, 40));
    }
}

TEST_F(PlayerFigure, TheTileHeLeavesTintsHimInAnotherCell) {
    // Late in a step south the figure is drawn in the turn of view cell (8, 20), whose tile is
    // lit otherwise, and still in the light of his own tile.
    Player->Travel_Dir = DIR_S;
    MapSlideY = -14.0f;
    View(8, 20).Shader = Packed(200, 0, 0);
    Step(8, 18);
    EXPECT_TRUE(Images().empty());
    Step(8, 20);
    EXPECT_EQ(Draws(), (std::vector<Draw>{{"body", 93, 260, 234, 20, 30, 40, 1, false}}));
}

TEST_F(PlayerFigure, SeeThroughFigureUnderAFullFlame) {
    Player->Light = 1 << ENT_LIGHT_FLAME;
    Flame_Cycle = 2;
    Wear_Cloak();
    const struct {
        int invisible, chameleon;
        float alpha;
    } cases[] = {{3, 0, 0.3f}, {0, 3, 0.6f}, {3, 3, 0.6f}, {0, 0, 1.0f}, {-1, -1, 1.0f}, {-2, 0, 1.0f}, {0, -2, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.invisible << " " << c.chameleon);
        Player->Effect[EFF_INVISIBLE] = c.invisible;
        Player->Effect[EFF_CHAMELEON] = c.chameleon;
        Step();
        EXPECT_EQ(Draws(), (std::vector<Draw>{
                               {"body", 93, 260, 234, 20, 30, 40, c.alpha, false},
                               {"cloak", 93, 260, 234, 20, 30, 40, c.alpha, false},
                               {"flame", 2, 286, 207, 255, 0, 0, 1, true},
                           }));
        int r, g, b;
        plat::gfx::GetColor(r, g, b);
        EXPECT_EQ(std::make_tuple(r, g, b), std::make_tuple(255, 0, 0));
        EXPECT_EQ(plat::gfx::GetAlpha(), 1.0f);
        EXPECT_EQ(plat::gfx::GetBlend(), plat::gfx::ALPHABLEND);
    }
}

TEST_F(PlayerFigure, ShiftedViewMovesTheAnchorAndTheFlame) {
    Sys->RendXOffset = 140;
    Player->Light = 1 << ENT_LIGHT_FLAME;
    Wear(0, 0, 0, 0, 3, 0);
    Step();
    EXPECT_EQ(Draws(), (std::vector<Draw>{
                           {"body", 93, 400, 234, 20, 30, 40, 1, false},
                           {"sword", 72, 400, 234, 20, 30, 40, 1, false},
                           {"flame", 0, 426, 207, 255, 0, 0, 1, true},
                       }));
}

TEST_F(PlayerFigure, TheTentInPlaceOfTheBody) {
    // The tent's halves are the first sheet's cells 78 and 79, over his tile and the next.
    Sys->RendXOffset = 140;
    Player->Action = ACTION_CAMP;
    Player->Effect[EFF_INVISIBLE] = 5;
    Wear(1, 1, 1, 1, 3, 4);
    Wear_Cloak();
    Step();
    EXPECT_EQ(Draws(), (std::vector<Draw>{
                           {"objA", 78, 400, 208, 20, 30, 40, 0.3f, false},
                           {"objA", 79, 452, 208, 20, 30, 40, 0.3f, false},
                       }));
    EXPECT_EQ(plat::gfx::GetAlpha(), 1.0f);

    Player->Light = 1 << ENT_LIGHT_FLAME;
    Step();
    ASSERT_EQ(Draws().size(), 3u);
    EXPECT_EQ(Draws()[2], (Draw{"flame", 0, 426, 207, 255, 0, 0, 1, true}));
}

TEST_F(PlayerFigure, DrawnOnceInTheTurnOfItsCell) {
    // Creatures stand on view cells (7, 18), (8, 18), (8, 20) and (9, 20); those drawn before
    // the body tell in whose turn it came. The figure's place never moves.
    Sys->Map_Coloration = 0xFFFFFF;
    Entity_Sprite[3] = Creature_Sheet("A", 52, 52, 120, 0, 0); // (7, 18)
    Entity_Sprite[4] = Creature_Sheet("B", 52, 52, 120, 0, 0); // (8, 18), the player's own tile
    Entity_Sprite[5] = Creature_Sheet("C", 52, 52, 120, 0, 0); // (8, 20)
    Entity_Sprite[6] = Creature_Sheet("D", 52, 52, 120, 0, 0); // (9, 20)
    Creature_At(7, 18, 3);
    Creature_At(8, 18, 4);
    Creature_At(8, 20, 5);
    Creature_At(9, 20, 6);
    const struct {
        int dir;
        float slide_x, slide_y;
        std::string before;
    } cases[] = {
        {0, 0, 0, "AB"},
        {DIR_S, 0, -13.0f, "AB"},
        {DIR_S, 0, -13.01f, "ABC"},
        {DIR_S, 0, -25.5f, "ABC"},
        {DIR_NE, -12.0f, 6.0f, "AB"},
        {DIR_NE, -12.0f, 6.01f, "A"},
        {DIR_NW, 12.0f, 12.5f, "A"},
        {DIR_N, 0, 25.0f, "AB"},
        {DIR_E, -40.0f, 0, "AB"},
        {DIR_SE, -20.0f, -10.0f, "AB"},
        {DIR_SW, 20.0f, -12.9f, "AB"},
        {DIR_W, 40.0f, 0, "AB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "dir " << c.dir << " slide " << c.slide_y);
        Player->Travel_Dir = c.dir;
        MapSlideX = c.slide_x;
        MapSlideY = c.slide_y;
        plat::gfx::ClearDrawLog();
        Draw_Game_Screen();
        const auto draws = Images();
        std::string before;
        int bodies = 0;
        for (const auto& d : draws) {
            if (d.name == "body") {
                ++bodies;
                EXPECT_EQ(std::make_pair(d.x, d.y), std::make_pair(260.0f, 234.0f));
            }
            if (bodies == 0 && d.name.size() == 1) before += std::string(d.name);
        }
        EXPECT_EQ(bodies, 1);
        EXPECT_EQ(before, c.before);
    }
}

} // namespace
