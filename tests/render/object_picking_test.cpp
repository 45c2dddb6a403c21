// What the object pass finds under the pointer: objects by the codes the player can use,
// pixel by pixel on the picture drawn for them; object decals of inscriptions and sconces;
// the last hit in drawing order; and the sconce flames.
#include "tests/render/object_fixture.h"

#include "render/object_pass.h"
#include "world/object_damage.h"

namespace {

using namespace qv;

class ObjectPicking : public qvtest::ObjectTest {
protected:
    void PointAt(int x, int y) {
        Pointer.X = x;
        Pointer.Y = y;
    }
    using Pick = std::tuple<int, int, int, int>; // tile, x, y, layer
    static Pick Picked() { return {HL_Tile, HL_X, HL_Y, HL_Layer}; }
    // View cell (8, 18) is drawn at (260, 234).
    Pick Cell(int layer) const { return {ViewTile(8, 18), 260, 234, layer}; }
};

TEST_F(ObjectPicking, CodesThePlayerCanUse) {
    // Object 1 at (260, 208); the pointer on a solid pixel of it.
    Solid(Iso_Tileset_Obj_A, 0);
    View(8, 18).Obj = 1;
    PointAt(271, 228);
    const struct {
        int code;
        bool picked;
    } cases[] = {{-1, false}, {0, false},  {2, false}, {6, false}, {8, false}, {9, false}, {12, false}, {13, false},
                 {14, false}, {25, false}, {1, true},  {3, true},  {4, true},  {5, true},  {7, true},   {10, true},
                 {11, true},  {15, true},  {16, true}, {30, true}, {38, true}, {99, true}};
    for (const auto& c : cases) {
        View(8, 18).Tile_Code = c.code;
        Draw_Game_Screen();
        EXPECT_EQ(HL_Tile, c.picked ? ViewTile(8, 18) : 0) << "code " << c.code;
        if (c.picked) {
            EXPECT_EQ(Picked(), Cell(3)) << "code " << c.code;
        }
    }
}

TEST_F(ObjectPicking, EachObjectIsTestedOnItsOwnFrameWhereItIsDrawn) {
    // Only the named frame is solid; its picture covers x 260 to 311 and, whatever its
    // height, ends on row 259.
    const struct {
        int obj;
        plat::gfx::ImagePtr* sheet;
        int frame, top;
    } cases[] = {
        {1, &Iso_Tileset_Obj_A, 0, 208},    {96, &Iso_Tileset_Obj_A, 95, 208},  {101, &Iso_Tileset_Obj_B, 0, 182},
        {160, &Iso_Tileset_Obj_B, 59, 182}, {161, &Iso_Tileset_Obj_C, 0, 182},  {220, &Iso_Tileset_Obj_C, 59, 182},
        {221, &Iso_Tileset_Obj_D, 0, 182},  {250, &Iso_Tileset_Obj_D, 29, 182}, {97, &Iso_Tileset_Obj_E, 0, 130},
        {100, &Iso_Tileset_Obj_E, 3, 130},
    };
    for (const auto& c : cases) {
        Solid(*c.sheet, c.frame);
        View(8, 18).Obj = c.obj;
        View(8, 18).Tile_Code = TCODE_DOOR;
        const struct {
            int x, y;
            bool hit;
        } points[] = {{260, c.top, true},      {311, 259, true},  {259, c.top, false},
                      {260, c.top - 1, false}, {312, 259, false}, {311, 260, false}};
        for (const auto& p : points) {
            PointAt(p.x, p.y);
            Draw_Game_Screen();
            EXPECT_EQ(HL_Tile, p.hit ? ViewTile(8, 18) : 0) << "object " << c.obj << " at " << p.x << ", " << p.y;
            if (p.hit) {
                EXPECT_EQ(Picked(), Cell(3));
            }
        }
        for (auto& cell : (*c.sheet)->cells) std::fill(cell->pixels.begin(), cell->pixels.end(), 0u);
    }
}

TEST_F(ObjectPicking, TreesAndObjectsWithoutAPictureAreNeverPicked) {
    for (auto* sheet : {&Iso_Tileset_Obj_A, &Iso_Tileset_Obj_B, &Iso_Tileset_Obj_C, &Iso_Trees})
        for (int f = 0; f < (*sheet)->frames; ++f) Solid(*sheet, f);
    View(8, 18).Tile_Code = TCODE_DOOR;
    PointAt(271, 228); // on every picture the cell could show
    for (const int obj : {251, 253, 255, 256}) {
        View(8, 18).Obj = obj;
        Draw_Game_Screen();
        EXPECT_EQ(HL_Tile, 0) << "object " << obj;
    }
}

TEST_F(ObjectPicking, TheFrontMostSolidPixelWins) {
    // A tall object at view cell (8, 17), drawn at (286, 169), reaches down over the low
    // object of (8, 18) at (260, 208). The pointer at (290, 220) is on pixel (4, 51) of
    // the first and pixel (30, 12) of the second.
    Solid(Iso_Tileset_Obj_B, 0);
    View(8, 17).Obj = 101;
    View(8, 17).Tile_Code = TCODE_DOOR;
    View(8, 18).Obj = 1;
    View(8, 18).Tile_Code = TCODE_CHEST;
    PointAt(290, 220);

    Solid(Iso_Tileset_Obj_A, 0, 30, 12); // see-through under the pointer: the door behind is hit
    Draw_Game_Screen();
    EXPECT_EQ(Picked(), (Pick{ViewTile(8, 17), 286, 221, 3}));

    Solid(Iso_Tileset_Obj_A, 0); // solid: the chest in front replaces the door
    Draw_Game_Screen();
    EXPECT_EQ(Picked(), Cell(3));

    // An inscription in front, at (260, 182), replaces the door as well.
    View(8, 18) = TTile{};
    View(8, 18).Obj_Decal = 3;
    View(8, 18).Tile_Code = TCODE_READ_DECAL;
    Solid(Iso_Tileset_Obj_Decal, 2);
    Draw_Game_Screen();
    EXPECT_EQ(Picked(), Cell(4));
}

TEST_F(ObjectPicking, PickedWhereDrawnWhateverItsColourOrAlpha) {
    Solid(Iso_Tileset_Obj_A, 0);
    Solid(Iso_Tileset_Obj_C, 39);
    View(8, 18).Tile_Code = TCODE_DOOR;
    // At (312, 220) the pointer is one pixel right of object 1 at rest.
    const struct {
        int obj, flag;
        bool shake, players_tile;
        int x;
        bool hit;
    } cases[] = {
        {1, 0, false, false, 312, false},
        {1, 0, true, false, 312, true}, // moved a pixel right, and HL_X with it
        {1, 1 << TILE_TRAP_KNOWN, false, false, 311, true},
        {200, 1 << TILE_TRAP_KNOWN, false, true, 311, true}, // drawn at alpha 0.5
    };
    for (const auto& c : cases) {
        View(8, 18).Obj = c.obj;
        View(8, 18).Flag = c.flag;
        Tile_Shake = {c.shake ? ViewTile(8, 18) : 0, 0};
        Player->Tile = c.players_tile ? ViewTile(8, 18) : 0;
        PointAt(c.x, 220);
        Draw_Game_Screen();
        if (c.hit) {
            EXPECT_EQ(Picked(), (Pick{ViewTile(8, 18), c.shake ? 261 : 260, 234, 3})) << "object " << c.obj;
        } else {
            EXPECT_EQ(HL_Tile, 0) << "object " << c.obj;
        }
    }
}

TEST_F(ObjectPicking, DecalsOfInscriptionsAndSconces) {
    // Every decal frame solid; the pointer at (270, 200) lies on the decal drawn at
    // (260, 182). The trap is known, yet the decal is in the cell's plain light. The
    // flames' feet: (416 - 120, 219) for decal 17 and (416 - 143, 219) for decal 18.
    for (int f = 0; f < 60; ++f) Solid(Iso_Tileset_Obj_Decal, f);
    for (int f = 0; f < 30; ++f) Solid(Iso_Tileset_Obj_Decal_B, f);
    PointAt(270, 200);
    const Draw decal3{"obj_decal", 2, 260, 182, 200, 120, 40, 1, ALPHA};
    const struct {
        int code, decal;
        std::vector<Draw> drawn;
        bool picked;
    } cases[] = {
        {TCODE_READ_DECAL, 3, {decal3}, true},
        {TCODE_DOOR, 3, {decal3}, false},
        {0, 3, {decal3}, false},
        {TCODE_SCONCE, 15, {{"obj_decal", 14, 260, 182, 200, 120, 40, 1, ALPHA}}, true},
        {TCODE_SCONCE, 16, {{"obj_decal", 15, 260, 182, 200, 120, 40, 1, ALPHA}}, true},
        {TCODE_SCONCE, 20, {{"obj_decal", 19, 260, 182, 200, 120, 40, 1, ALPHA}}, true},
        {TCODE_SCONCE,
         17,
         {{"obj_decal", 16, 260, 182, 200, 120, 40, 1, ALPHA}, {"flame", 2, 296, 219, 255, 255, 255, 1, LIGHT}},
         true},
        {TCODE_SCONCE,
         18,
         {{"obj_decal", 17, 260, 182, 200, 120, 40, 1, ALPHA}, {"flame", 2, 273, 219, 255, 255, 255, 1, LIGHT}},
         true},
        {0, 17, {{"obj_decal", 16, 260, 182, 200, 120, 40, 1, ALPHA}}, false},
        {TCODE_READ_DECAL, 60, {{"obj_decal", 59, 260, 182, 200, 120, 40, 1, ALPHA}}, true},
        // The second sheet shows 61 to 90, its cells as tall as the trees'; 91 is past it.
        {TCODE_READ_DECAL, 61, {{"obj_decal_b", 0, 260, 130, 200, 120, 40, 1, ALPHA}}, true},
        {0, 90, {{"obj_decal_b", 29, 260, 130, 200, 120, 40, 1, ALPHA}}, false},
        {TCODE_READ_DECAL, 91, {}, false},
        {TCODE_SCONCE, 91, {}, false},
        {TCODE_READ_DECAL, 0, {}, false},
        {TCODE_READ_DECAL, -1, {}, false},
    };
    for (const auto& c : cases) {
        TTile& t = View(8, 18);
        t.Obj_Decal = c.decal;
        t.Tile_Code = c.code;
        t.Flag = 1 << TILE_TRAP_KNOWN;
        plat::gfx::ClearDrawLog();
        Draw_Game_Screen();
        EXPECT_EQ(ObjectDraws(), c.drawn) << "code " << c.code << " decal " << c.decal;
        EXPECT_EQ(HL_Tile, c.picked ? ViewTile(8, 18) : 0) << "code " << c.code << " decal " << c.decal;
        if (c.picked) {
            EXPECT_EQ(Picked(), Cell(4));
        }
    }

    // The flame is light, not a thing: over a see-through pixel of the sconce it is not hit.
    for (int f = 0; f < 10; ++f) Solid(Torch_Flame, f);
    Solid(Iso_Tileset_Obj_Decal, 16, 30, 18);
    PointAt(290, 200); // on the flame of decal 17 (x 287 to 304, y 189 to 218)
    View(8, 18).Obj_Decal = 17;
    View(8, 18).Tile_Code = TCODE_SCONCE;
    Draw_Game_Screen();
    EXPECT_EQ(HL_Tile, 0);
}

TEST_F(ObjectPicking, NeighbouringSconcesFlickerHalfACycleApart) {
    // Tiles 250 and 251, map cells (50, 2) and (51, 2), at view cells (10, 18) and
    // (11, 18) of handle (40, -16): drawn at 364 and 416, flames 36 pixels further right.
    Global_Map_HandleX = 40;
    Global_Map_HandleY = -16;
    for (const int tile : {250, 251}) {
        Map_Tile[tile].Obj_Decal = 17;
        Map_Tile[tile].Tile_Code = TCODE_SCONCE;
    }
    Draw_Game_Screen();
    EXPECT_EQ(ObjectDraws(), (std::vector<Draw>{
                                 {"obj_decal", 16, 364, 182, 200, 120, 40, 1, ALPHA},
                                 {"flame", 2, 400, 219, 255, 255, 255, 1, LIGHT},
                                 {"obj_decal", 16, 416, 182, 200, 120, 40, 1, ALPHA},
                                 {"flame", 7, 452, 219, 255, 255, 255, 1, LIGHT},
                             }));
}

TEST_F(ObjectPicking, DecalStepLeavesWhiteAfterASconceAndTheLightColourAfterOthers) {
    Draw_Game_Screen(); // lights the cells
    TObject_Cell cell;
    static_cast<TView_Cell&>(cell) = Make_View_Cell(Render_Frame, 8, 18);
    cell.Row_X = Row_X_Base(Render_Frame, 18);
    const struct {
        int code, decal;
        plat::gfx::Blend before;
        std::tuple<int, int, int, plat::gfx::Blend> after;
    } cases[] = {
        {TCODE_SCONCE, 17, ALPHA, {255, 255, 255, ALPHA}},   {TCODE_SCONCE, 15, ALPHA, {255, 255, 255, ALPHA}},
        {TCODE_READ_DECAL, 3, ALPHA, {200, 120, 40, ALPHA}}, {0, 3, LIGHT, {200, 120, 40, ALPHA}},
        {TCODE_SCONCE, 0, LIGHT, {1, 2, 3, LIGHT}}, // no decal: nothing changes
    };
    for (const auto& c : cases) {
        View(8, 18).Obj_Decal = c.decal;
        View(8, 18).Tile_Code = c.code;
        plat::gfx::SetColor(1, 2, 3);
        plat::gfx::SetBlend(c.before);
        Cell_Object_Decal(cell);
        int r, g, b;
        plat::gfx::GetColor(r, g, b);
        EXPECT_EQ(std::make_tuple(r, g, b, plat::gfx::GetBlend()), c.after)
            << "code " << c.code << " decal " << c.decal;
    }
}

} // namespace
