// The thrown flask's area on the floor while left Shift is held: exactly the cells its
// fire would reach around the tile under the pointer, in light red, and nothing else.
#include "tests/render/render_fixture.h"

#include "creatures/entity_support.h"
#include "items/item.h"
#include "render/floor_pass.h"

#include <climits>
#include <set>
#include <tuple>

namespace {

using namespace qv;

class FlaskPreview : public qvtest::RenderTest {
protected:
    FlaskPreview() {
        Player_Inventory.resize(PLAYER_INVENTORY_ENTRIES);
        Sys->ForceAttack = 1;
    }
    static void Hold(const std::string& description) {
        auto item = std::make_shared<TItem>();
        item->Description = description;
        Player_Inventory[SLOT_WEAPON] = item;
    }
    // Every map cell the step would draw in the preview's red.
    static std::set<int> Tinted() {
        std::set<int> out;
        for (int t = 0; t < MAP_TILES; ++t) {
            plat::gfx::SetColor(1, 2, 3);
            TView_Cell cell;
            cell.Cell_Tile = t;
            Cell_Flask_Tint(cell);
            int r, g, b;
            plat::gfx::GetColor(r, g, b);
            if (std::make_tuple(r, g, b) == std::make_tuple(255, 100, 100))
                out.insert(t);
            else
                EXPECT_EQ(std::make_tuple(r, g, b), std::make_tuple(1, 2, 3)) << t;
        }
        return out;
    }
};

TEST_F(FlaskPreview, TheAreaOfEachFlaskAroundThePointer) {
    // 5050 lies on an even row (50), 5150 on an odd one (51).
    const std::set<int> oil1_even = {5050, 4949, 4950, 5150, 5149};
    const std::set<int> oil2_even = {5050, 4949, 4950, 5150, 5149, 5049, 4850, 5051, 5250};
    const std::set<int> oil3_even = {5050, 4949, 4950, 5150, 5149, 5049, 4850, 5051, 5250, 5249, 4849, 4851, 5251};
    const struct {
        int force;
        const char* weapon;
        int pointer;
        std::set<int> tinted;
    } cases[] = {
        {1, "Demon Oil I", 5050, oil1_even},
        {1, "Demon Oil I", 5150, {5150, 5050, 5051, 5251, 5250}},
        {1, "Demon Oil II", 5050, oil2_even},
        {1, "Demon Oil III", 5050, oil3_even},
        {1, "Flask of Incinerator Fuel", 5050, oil3_even}, // its central fire only
        {0, "Demon Oil III", 5050, {}},                    // Shift not held
        {1, "", 5050, {}},                                 // an empty hand
        {1, "Short Sword", 5050, {}},
        {1, "demon oil i", 5050, {}}, // the name exactly, letter case too
        {1, "Demon Oil I ", 5050, {}},
        {1, "Demon Oil IV", 5050, {}},
        // Beside the west edge the pattern wraps to column 99 of the row above.
        {1, "Demon Oil II", 5100, {5100, 5000, 5001, 5201, 5200, 5099, 4900, 5101, 5300}},
        // At the south edge the cells below the map are none.
        {1, "Demon Oil III", 19950, {19950, 19850, 19851, 19949, 19750, 19951, 19749, 19751}},
        // Entries of 0 or less tint nothing: the first cell never shows the preview.
        {1, "Demon Oil III", 0, {100, 99, 1, 200, 199, 201}},
        {1, "Demon Oil I", 100, {100, 1, 201, 200}}, // odd row: entry 1 is 100 - 100 = 0
        // One row above the map: the row counts as even (-50 / 100 is 0).
        {1, "Demon Oil I", -50, {50, 49}},
        {1, "Demon Oil III", -201, {}}, // its nearest entry, -201 + 201, is 0: no tile
        {1, "Demon Oil III", -202, {}},
        {1, "Demon Oil III", 20200, {19999}}, // -201 reaches the map's last cell
        {1, "Demon Oil III", 20201, {}},
        {1, "Demon Oil III", INT_MIN, {}},
        {1, "Demon Oil III", INT_MAX, {}},
    };
    for (const auto& c : cases) {
        Sys->ForceAttack = c.force;
        Hold(c.weapon);
        Pointer.Tile = c.pointer;
        EXPECT_EQ(Tinted(), c.tinted) << c.weapon << " at " << c.pointer;
    }
}

TEST_F(FlaskPreview, EverythingOfATintedFloorCellAndTheShadowAfterIt) {
    // Demon Oil I with the pointer on view cell (8, 20), map (18, 40): the area is view
    // cells (8, 20), (7, 19), (8, 19), (8, 21) and (7, 21); (8, 19) has no floor and
    // (9, 20) lies outside. The grid is on. Odd view rows start 26 pixels right.
    Sys->Map_Coloration = Packed(20, 30, 40);
    Sys->GameOption[1] = 1;
    Sys->TGTicks = 1;
    Water_Phase2 = 5; // the water frame of an even tile
    Hold("Demon Oil I");
    Pointer.Tile = ViewTile(8, 20);
    View(7, 19).Base = 1;
    View(8, 20).Base = 130;
    View(8, 20).Base_Decal = 13;
    View(9, 20).Base = 1;
    View(7, 21).Base = 1;
    View(8, 21).Base = 1;
    using Draw = std::tuple<std::string, int, float, float, int, int, int>;
    auto draws = [] {
        std::vector<Draw> out;
        for (const auto& d : Images()) out.emplace_back(std::string(d.name), d.frame, d.x, d.y, d.r, d.g, d.b);
        return out;
    };
    Draw_Game_Screen();
    EXPECT_EQ(draws(), (std::vector<Draw>{
                           {"floor", 0, 234, 247, 255, 100, 100},
                           {"grid", 0, 234, 247, 255, 100, 100},
                           {"floor", 129, 260, 260, 255, 100, 100},
                           {"water", 5, 260, 260, 255, 100, 100},
                           {"decal", 12, 260, 260, 255, 100, 100},
                           {"grid", 0, 260, 260, 255, 100, 100},
                           {"floor", 0, 312, 260, 20, 30, 40},
                           {"grid", 0, 312, 260, 20, 30, 40},
                           {"floor", 0, 234, 273, 255, 100, 100},
                           {"grid", 0, 234, 273, 255, 100, 100},
                           {"floor", 0, 286, 273, 255, 100, 100},
                           {"grid", 0, 286, 273, 255, 100, 100},
                           {"decal", 2, 260, 234, 255, 100, 100}, // the shadow, in the last cell's colour
                       }));

    // Shift released: the same cells in their own light.
    Sys->ForceAttack = 0;
    plat::gfx::ClearDrawLog();
    Draw_Game_Screen();
    for (const auto& d : Images()) EXPECT_EQ(std::make_tuple(d.r, d.g, d.b), std::make_tuple(20, 30, 40)) << d.name;
}

} // namespace
