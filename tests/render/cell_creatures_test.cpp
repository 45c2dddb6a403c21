// The creatures of a view cell: what each one puts on the screen and in which colour, its
// brightness and anchor, the creature under the pointer (pixel-exact, first in drawing order)
// and the frames its sheet has no cell for.
#include "tests/render/figure_fixture.h"

#include "render/later_passes.h"

#include <algorithm>

namespace {

using namespace qv;

class CellCreatures : public qvtest::FigureTest {
protected:
    CellCreatures() { kept_flame_cycle_ = Flame_Cycle; }
    ~CellCreatures() override { Flame_Cycle = kept_flame_cycle_; }

    // Runs the creatures step of view cell (5, 10), placed at (100, 200), lit by `shader`.
    void Step(int shader, int x = 100, int y = 200) {
        View(5, 10).Shader = shader;
        plat::gfx::ClearDrawLog();
        Cell_Creatures(Cell_At(5, 10, x, y));
    }

    // Where in the log the first draw of a picture at a given frame lies; -1 when not drawn.
    static int Index_Of(const std::string& name, int frame = -1) {
        const auto draws = Images();
        for (std::size_t i = 0; i < draws.size(); ++i)
            if (draws[i].name == name && (frame < 0 || draws[i].frame == frame)) return static_cast<int>(i);
        return -1;
    }

    int kept_flame_cycle_ = 0;
};

TEST_F(CellCreatures, DecalRingSpriteAndOverlayOfOneCreature) {
    // A 104 x 104 sprite (XoFF 52, YoFF 52) facing 3 at frame 4 of 15: sheet frame 4 + 2 x 15
    // = 34, drawn from (100 - 26, 200 - 26 - 52) = (74, 122), its bottom edge on 226. The
    // pointer's tile is the creature's, so it is chosen and ringed with the flame phase's ring.
    Entity_Sprite[7] = Creature_Sheet("MO7", 104, 104, 120, 0, 0);
    auto e = Creature_At(5, 10, 7);
    e->XoFF = 52;
    e->YoFF = 52;
    e->Facing = 3;
    e->Frame = 4;
    e->Effect[EFF_ENTANGLED] = 3;
    Pointer.Tile = ViewTile(5, 10);
    Flame_Cycle = 3;
    Step(Packed(30, 60, 90));

    EXPECT_EQ(Draws(), (std::vector<Draw>{
                           {"decal", 2, 100, 200, 30, 60, 90, 1, false},
                           {"reticle", 3, 100, 200, 255, 255, 255, 1, true},
                           {"MO7", 34, 74, 122, 30, 60, 90, 1, false},
                           {"entangle", 0, 100, 174, 30, 60, 90, 1, false},
                       }));
    EXPECT_EQ(e->Lum, 60); // (30 + 60 + 90) / 3
    EXPECT_EQ(std::make_pair(e->Pixel_X, e->Pixel_Y), std::make_pair(100, 200));
    EXPECT_EQ(HL_Entity, e);
    EXPECT_EQ(Entity_Pick_Count, 2);
    EXPECT_EQ(plat::gfx::GetBlend(), plat::gfx::ALPHABLEND);
}

TEST_F(CellCreatures, APersonsOneFacingSheetShowsWhicheverWayHeTurns) {
    // A person's sheet of one facing with 2 frames: facing 1 and facing 6 (after a step, or as
    // a map stored him) both draw his frame 1; an eight-facing sheet at facing 6 draws 1 + 5 x 2.
    Entity_Sprite[63] = Creature_Sheet("MO63", 52, 52, 2, 0, 0);
    Entity_Sprite[3] = Creature_Sheet("MO3", 52, 52, 16, 0, 0);
    const struct { int gfx, directions, facing, frame; } rows[] = {{63, 1, 1, 1}, {63, 1, 6, 1}, {3, 8, 6, 11}};
    for (const auto& r : rows) {
        Entity_List.clear();
        auto e = Creature_At(5, 10, r.gfx);
        e->Directions = r.directions;
        e->FrameCount = 2;
        e->Facing = r.facing;
        e->Frame = 1;
        Step(Packed(30, 60, 90));
        const std::string sheet = "MO" + std::to_string(r.gfx);
        EXPECT_GE(Index_Of(sheet, r.frame), 0) << sheet << " facing " << r.facing;
    }
}

TEST_F(CellCreatures, ColoursBrightnessAndTheGhost) {
    // A 52 x 52 sprite at rest in the cell at (100, 200): drawn from (100, 174); entangled.
    Entity_Sprite[3] = Creature_Sheet("MO3", 52, 52, 120, 0, 0);
    const struct {
        int r, g, b, id;
        bool predator, trap;
        bool decal;
        int sr, sg, sb, lum;
    } cases[] = {
        {30, 60, 90, 1, false, false, true, 30, 60, 90, 60},
        {255, 255, 254, 1, false, false, true, 255, 255, 254, 254},
        {1, 1, 0, 1, false, true, true, 1, 1, 0, 0}, // a known trap tints objects, not creatures
        {40, 40, 40, 20, false, false, false, 255, 255, 255, 40},
        {40, 40, 40, 20, true, false, false, 40, 255, 40, 40},
        {10, 20, 30, 1, true, false, true, 10, 255, 30, 20},
        {255, 255, 255, 1, true, false, true, 255, 255, 255, 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.r << "," << c.g << "," << c.b << " id " << c.id);
        Entity_List.clear();
        auto e = Creature_At(5, 10, 3, c.id);
        e->Effect[EFF_ENTANGLED] = 1;
        Player->Effect[EFF_PREDATOR_SIGHT] = c.predator ? 4 : 0;
        View(5, 10).Flag = (1 << TILE_OCCUPIED) | (c.trap ? 1 << TILE_TRAP_KNOWN : 0);
        Step(Packed(c.r, c.g, c.b));
        std::vector<Draw> expected;
        if (c.decal) expected.push_back({"decal", 2, 100, 200, c.r, c.g, c.b, 1, false});
        expected.push_back({"MO3", 0, 100, 174, c.sr, c.sg, c.sb, 1, false});
        expected.push_back({"entangle", 0, 100, 174, c.sr, c.sg, c.sb, 1, false});
        EXPECT_EQ(Draws(), expected);
        EXPECT_EQ(e->Lum, c.lum);
    }
}

TEST_F(CellCreatures, TheSlideMovesAllButTheOverlay) {
    // XoFF 26 and YoFF 26: a 78 x 78 sprite 13 pixels left of the anchor and 52 above it.
    // Sliding 13 pixels west the anchor is (87, 200); the roots stay at (100, 174).
    Entity_Sprite[4] = Creature_Sheet("MO4", 78, 78, 120, 0, 0);
    auto e = Creature_At(5, 10, 4);
    e->XoFF = 26;
    e->YoFF = 26;
    e->Ent_Slide_X = -13.0f;
    e->Effect[EFF_ENTANGLED] = 1;
    Pointer.Tile = ViewTile(5, 10);
    Step(Packed(255, 255, 255));
    EXPECT_EQ(Draws(), (std::vector<Draw>{
                           {"decal", 2, 87, 200, 255, 255, 255, 1, false},
                           {"reticle", 0, 87, 200, 255, 255, 255, 1, true},
                           {"MO4", 0, 74, 148, 255, 255, 255, 1, false},
                           {"entangle", 0, 100, 174, 255, 255, 255, 1, false},
                       }));
    EXPECT_EQ(e->Pixel_X, 87);
}

TEST_F(CellCreatures, AnAnchorOfAFractionIsCutTowardZero) {
    // The cell at (0, 200) and a slide of -3.5: the anchor is -3.5, stored as -3, and the
    // sprite is tested from x -3 (not -4), so it covers x -3 to 48 while drawn from -3.5.
    Entity_Sprite[3] = Creature_Sheet("MO3", 52, 52, 120, 30, 30);
    auto e = Creature_At(5, 10, 3);
    e->Ent_Slide_X = -3.5f;
    e->Ent_Slide_Y = 0.75f;
    for (const auto& [px, picked] :
         {std::pair{48, true}, std::pair{49, false}, std::pair{-3, true}, std::pair{-4, false}}) {
        SCOPED_TRACE(px);
        HL_Entity = nullptr;
        Entity_Pick_Count = 0;
        Pointer.X = px;
        Pointer.Y = 180;
        Step(Packed(255, 255, 255), 0, 200);
        EXPECT_EQ(HL_Entity != nullptr, picked);
        EXPECT_EQ(std::make_pair(e->Pixel_X, e->Pixel_Y), std::make_pair(-3, 200));
        ASSERT_EQ(Index_Of("MO3"), picked ? 2 : 1);
        EXPECT_EQ(Images()[static_cast<std::size_t>(Index_Of("MO3"))].x, -3.5f);
        EXPECT_EQ(Images()[static_cast<std::size_t>(Index_Of("MO3"))].y, 174.75f);
    }
}

TEST_F(CellCreatures, OnlyAnOccupiedTileIsLookedAt) {
    Entity_Sprite[3] = Creature_Sheet("MO3", 52, 52, 120, 0, 0);
    auto e = Creature_At(5, 10, 3);
    e->Lum = 7;
    e->Pixel_X = 8;
    e->Pixel_Y = 9;
    ClearBit(View(5, 10).Flag, TILE_OCCUPIED);
    Pointer.Tile = ViewTile(5, 10);
    Step(Packed(30, 60, 90));
    EXPECT_TRUE(Images().empty());
    EXPECT_EQ(std::make_tuple(e->Lum, e->Pixel_X, e->Pixel_Y), std::make_tuple(7, 8, 9));
    EXPECT_EQ(HL_Entity, nullptr);
}

TEST_F(CellCreatures, TwoOnOneTileInListOrderOneRing) {
    Entity_Sprite[3] = Creature_Sheet("MO3", 52, 52, 120, 0, 0);
    Entity_Sprite[4] = Creature_Sheet("MO4", 52, 52, 120, 0, 0);
    auto first = Creature_At(5, 10, 3);
    auto second = Creature_At(5, 10, 4);
    Pointer.Tile = ViewTile(5, 10);
    Step(Packed(255, 255, 255));
    std::vector<std::pair<std::string, int>> drawn;
    for (const auto& d : Images()) drawn.emplace_back(std::string(d.name), d.frame);
    EXPECT_EQ(drawn, (std::vector<std::pair<std::string, int>>{
                         {"decal", 2}, {"reticle", 0}, {"MO3", 0}, {"decal", 2}, {"MO4", 0}}));
    EXPECT_EQ(HL_Entity, first);
}

TEST_F(CellCreatures, FramesOutsideTheSheetAreNeitherDrawnNorPicked) {
    // 8 facings of 15 frames: cells 0 to 119. The pointer lies over the sprite, not on its tile.
    Entity_Sprite[3] = Creature_Sheet("MO3", 52, 52, 120, 0, 0);
    const struct {
        int facing, frame, cell; // cell -1: none
    } cases[] = {
        {1, 0, 0}, {8, 14, 119}, {9, 0, -1}, {8, 15, -1}, {0, 14, -1}, {1, -1, -1},
    };
    Pointer.X = 120;
    Pointer.Y = 190;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "facing " << c.facing << " frame " << c.frame);
        Entity_List.clear();
        HL_Entity = nullptr;
        Entity_Pick_Count = 0;
        auto e = Creature_At(5, 10, 3);
        e->Facing = c.facing;
        e->Frame = c.frame;
        Step(Packed(255, 255, 255));
        EXPECT_EQ(Index_Of("MO3", c.cell) >= 0, c.cell >= 0);
        EXPECT_EQ(Index_Of("MO3") >= 0, c.cell >= 0);
        EXPECT_EQ(HL_Entity != nullptr, c.cell >= 0);
        EXPECT_EQ(Index_Of("decal"), 0); // the creature itself is still there
    }
}

TEST_F(CellCreatures, WithoutASheetOnlyItsTileChoosesIt) {
    // Sprite numbers with no sheet behind them, one past each end of the table included.
    Pointer.X = 120;
    Pointer.Y = 190;
    for (int gfx : {0, 5, -1, ENTITY_SPRITES}) {
        for (bool on_tile : {false, true}) {
            SCOPED_TRACE(testing::Message() << "gfx " << gfx << " on tile " << on_tile);
            Entity_List.clear();
            HL_Entity = nullptr;
            Entity_Pick_Count = 0;
            auto e = Creature_At(5, 10, gfx);
            Pointer.Tile = on_tile ? ViewTile(5, 10) : -1;
            Step(Packed(255, 255, 255));
            EXPECT_EQ(HL_Entity != nullptr, on_tile);
            EXPECT_EQ(Images().size(), on_tile ? 2u : 1u); // the decal, and the ring when chosen
            EXPECT_EQ(e->Pixel_X, 100);
        }
    }
}

// ---- whole frames ----

// The map lit white; view cell (c, r) lies at x = 52c - 156, 26 more on odd rows, y = 13r.
class CreatureFrames : public CellCreatures {
protected:
    CreatureFrames() {
        Sys->Map_Coloration = 0xFFFFFF;
        // A 52 x 52 sprite sheet with its pixel (10, 20) clear.
        Entity_Sprite[3] = Creature_Sheet("MO3", 52, 52, 120, 10, 20);
        Entity_Sprite[4] = Creature_Sheet("MO4", 52, 52, 120, 10, 20);
        Entity_Sprite[5] = Creature_Sheet("MO5", 52, 52, 120, 10, 20);
    }
    void Frame_At(int x, int y) {
        Pointer.X = x;
        Pointer.Y = y;
        plat::gfx::ClearDrawLog();
        Draw_Game_Screen();
    }
};

TEST_F(CreatureFrames, PixelExactPickingOfASprite) {
    // View cell (5, 10) at (104, 130): the sprite covers x 104 to 155 and y 104 to 155; its
    // clear pixel lies at (114, 124). The pointer's tile is elsewhere.
    auto e = Creature_At(5, 10, 3);
    const struct {
        int x, y;
        bool picked;
    } cases[] = {
        {114, 124, false}, {115, 124, true}, {114, 125, true},  {104, 104, true},  {103, 104, false},
        {104, 103, false}, {155, 155, true}, {156, 155, false}, {155, 156, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        Frame_At(c.x, c.y);
        EXPECT_EQ(HL_Entity, c.picked ? e : nullptr);
        EXPECT_EQ(Index_Of("reticle") >= 0, c.picked);
        EXPECT_EQ(std::make_pair(e->Pixel_X, e->Pixel_Y), std::make_pair(104, 130));
    }
}

TEST_F(CreatureFrames, TheFirstInDrawingOrderIsChosen) {
    // A at view (5, 10) covers y 104 to 155, B at (5, 12) y 130 to 181 over it: the pointer
    // at (120, 140) lies over both. C stands on the pointer's tile, its sprite elsewhere.
    const struct {
        int c_column, c_row;
        char chosen;
    } cases[] = {
        {9, 14, 'A'}, // C comes after A: A's sprite wins over C's tile
        {9, 8, 'C'},  // C comes first: its tile wins over A's sprite
        {2, 10, 'C'}, // the same row, further left
        {8, 10, 'A'}, // the same row, further right
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "C at " << c.c_column << "," << c.c_row);
        Entity_List.clear();
        auto a = Creature_At(5, 10, 3);
        auto b = Creature_At(5, 12, 4);
        auto cc = Creature_At(c.c_column, c.c_row, 5);
        Pointer.Tile = ViewTile(c.c_column, c.c_row);
        Frame_At(120, 140);
        EXPECT_EQ(HL_Entity, c.chosen == 'A' ? a : cc);
        const auto draws = Images();
        EXPECT_EQ(std::count_if(draws.begin(), draws.end(), [](const auto& d) { return d.name == "reticle"; }), 1);
    }
}

TEST_F(CreatureFrames, ACrowdIsDrawnCellByCellAndOnATileInListOrder) {
    // 120 creatures over the view, told apart by their sheet cell (creature i shows cell i),
    // listed in a shuffled order, several to a tile, some on tiles whose mark is clear. They
    // must come out row by row from the top, left to right, and on one tile in list order.
    unsigned seed = 7;
    auto next = [&seed](unsigned n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % n);
    };
    std::vector<int> order(120);
    for (int i = 0; i < 120; ++i) order[static_cast<std::size_t>(i)] = i;
    for (int i = 119; i > 0; --i)
        std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(next(i + 1))]);
    for (int i : order) {
        auto e = Creature_At(1 + next(12), 2 + next(12) * 3, 3 + i % 3);
        e->Facing = 1 + i / 15;
        e->Frame = i % 15;
    }
    for (int k = 0; k < 6; ++k) ClearBit(View(1 + next(12), 2 + next(12) * 3).Flag, TILE_OCCUPIED);
    Pointer.Tile = -1;
    Frame_At(5, 5);

    std::vector<int> expected;
    const TRender_Frame& f = Render_Frame;
    for (int r = f.View_Ymin; r <= f.View_Ymax; ++r)
        for (int c = f.View_Xmin; c <= f.View_Xmax; ++c) {
            const int t = ViewTile(c, r);
            if (!CheckBit(Map_Tile[t].Flag, TILE_OCCUPIED)) continue;
            for (const auto& e : Entity_List)
                if (e->Tile == t) expected.push_back(e->Frame + (e->Facing - 1) * e->FrameCount);
        }
    std::vector<int> drawn;
    for (const auto& d : Images())
        if (d.name == "MO3" || d.name == "MO4" || d.name == "MO5") drawn.push_back(d.frame);
    ASSERT_GT(expected.size(), 80u);
    EXPECT_LT(expected.size(), 120u); // some stood on a tile without its mark
    EXPECT_EQ(drawn, expected);
}

TEST_F(CreatureFrames, NoSpriteAndNoTileChoosesNobody) {
    Creature_At(5, 10, 3);
    Pointer.Tile = ViewTile(6, 10);
    Frame_At(400, 500);
    EXPECT_EQ(HL_Entity, nullptr);
    EXPECT_EQ(Index_Of("reticle"), -1);
}

TEST_F(CreatureFrames, ACreatureWinsOverAnObjectAtTheEndOfTheFrame) {
    // A known trap's plate on view cell (6, 10) is picked by its tile in the floor pass; the
    // creature at (5, 10) under the pointer then takes the highlight from it.
    View(6, 10).Base = 1;
    View(6, 10).Base_Decal = 54; // the plate of a known trap
    Pointer.Tile = ViewTile(6, 10);
    Frame_At(400, 500); // no creature under the pointer: the plate stays
    EXPECT_EQ(HL_Tile, ViewTile(6, 10));
    EXPECT_EQ(HL_Entity, nullptr);

    auto e = Creature_At(5, 10, 3);
    Frame_At(120, 140);
    EXPECT_EQ(HL_Entity, e);
    EXPECT_EQ(HL_Tile, 0);

    // Over a panel the creature is still ringed while drawing, then let go.
    Pointer.Focus = FOCUS_MAP + 1;
    Frame_At(120, 140);
    EXPECT_GE(Index_Of("reticle"), 0);
    EXPECT_EQ(HL_Entity, nullptr);
    EXPECT_EQ(HL_Tile, 0);
}

TEST_F(CreatureFrames, ACellBesideTheMapShowsNoCreature) {
    // With the view starting at map column -2, view column 1 of row 10 lies off the map and
    // shows the clamped tile at the end of the row above: map (99, 29).
    Global_Map_HandleX = -2;
    auto e = std::make_shared<TEntity>();
    e->GFX = 3;
    e->FrameCount = 15;
    e->Facing = 1;
    e->Tile = TileAt(99, 29);
    e->Pixel_X = 5;
    SetBit(Map_Tile[e->Tile].Flag, TILE_OCCUPIED);
    Entity_List.push_back(e);
    Pointer.Tile = e->Tile;
    Frame_At(400, 500);
    EXPECT_EQ(Index_Of("MO3"), -1);
    EXPECT_EQ(HL_Entity, nullptr);
    EXPECT_EQ(e->Pixel_X, 5);
}

TEST_F(CreatureFrames, ACreatureBehindAWallIsDrawnBeforeIt) {
    // The creature stands at view (5, 10); walls (first object sheet, object 1) stand on its
    // own cell and on the cells in front of it, (5, 11) and (5, 12), lower on the screen.
    Iso_Tileset_Obj_A = Named(Solid(52, 52, 96), "objA");
    Creature_At(5, 10, 3);
    for (int r : {10, 11, 12}) View(5, r).Obj = 1;
    Frame_At(400, 500);
    std::vector<float> wall_rows; // the y of each wall drawn, in drawing order
    int sprite = -1;
    const auto draws = Images();
    for (std::size_t i = 0; i < draws.size(); ++i) {
        if (draws[i].name == "MO3") sprite = static_cast<int>(i);
        if (draws[i].name == "objA") wall_rows.push_back(draws[i].y + 26);
    }
    ASSERT_GE(sprite, 0);
    ASSERT_FALSE(wall_rows.empty());
    // The wall of its own cell (y 130) comes before it, those in front (143, 156) after it.
    int before = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(sprite); ++i)
        if (draws[i].name == "objA") ++before;
    EXPECT_EQ(wall_rows, (std::vector<float>{130, 143, 156}));
    EXPECT_EQ(before, 1);
}

} // namespace
