// A being's nine tiles, the player's arrival on a tile, his light, hiding, the skill
// checks and gold.
#include "tests/creatures/creature_fixture.h"
#include "tests/support/map_in_view.h"

#include "animation/screen_fx.h"
#include "platform/sys.h"
#include "shell/framework/tw_framework.h"
#include "shell/system.h"
#include "ui/message_log.h"
#include "ui/pointer.h"
#include "ui/windows.h"
#include "world/map_model.h"

namespace qvtest {
namespace {

using namespace qv;

// Helpers that keep linked data in step: a being's tile with its coordinates and zones, and a
// tile's code with its record in the list.
class SurroundingsTest : public CreatureTest {
protected:
    // The zones must be refreshed last, because they are worked out from the tile and row just set
    // and AreaCheck goes by them.
    void Place(int tile) {
        hero_->Tile = tile;
        hero_->X = TileColumn(tile);
        hero_->Y = TileRow(tile);
        hero_->UpdateZones();
    }
    // The caller shares the record with the list, so it can watch the code under test change the
    // trap and the discovery mark. Records are appended, so anything dropped later lies behind
    // them.
    TTInfoPtr Object(int tile, int code, int trap = 0, const std::string& script = "") {
        Map_Tile[tile].Tile_Code = code;
        auto r = std::make_shared<TTInfo>();
        r->Tile = tile;
        r->Trap = trap;
        r->Script = script;
        Ext_Tile_List.push_back(r);
        return r;
    }
};

// Zone 0 is the being's own tile; 1 to 8 run clockwise from north. North and south lie two rows
// away, the diagonals one. On an even row the eastern diagonals keep the column and the western
// ones lose one; on an odd row the western ones keep it and the eastern ones gain one.
TEST_F(SurroundingsTest, ZonesByRowParityClampedToTheMap) {
    struct Case {
        int tile;
        std::array<int, 9> zones;
    };
    // Tiles are numbered row * 100 + column, and only that number is clamped, to 0..19999. From
    // tile 7, north would be 7 - 200, so it becomes 0. Columns are not guarded: west of column 0
    // in row 10 is 1000 - 1 = 999, which is column 99 of row 9.
    const Case cases[] = {
        {TileAt(50, 100),
         {TileAt(50, 100), TileAt(50, 98), TileAt(50, 99), TileAt(51, 100), TileAt(50, 101), TileAt(50, 102),
          TileAt(49, 101), TileAt(49, 100), TileAt(49, 99)}},
        {TileAt(50, 101),
         {TileAt(50, 101), TileAt(50, 99), TileAt(51, 100), TileAt(51, 101), TileAt(51, 102), TileAt(50, 103),
          TileAt(50, 102), TileAt(49, 101), TileAt(50, 100)}},
        {TileAt(7, 0), {7, 0, 0, 8, 107, 207, 106, 6, 0}},
        {19999, {19999, 19799, 19900, 19999, 19999, 19999, 19999, 19998, 19899}},
        {TileAt(0, 10),
         {TileAt(0, 10), TileAt(0, 8), TileAt(0, 9), TileAt(1, 10), TileAt(0, 11), TileAt(0, 12), TileAt(99, 10),
          TileAt(99, 9), TileAt(99, 8)}},
    };
    for (const Case& c : cases) {
        TEntity e;
        e.Tile = c.tile;
        // The row has to be set as well as the tile, since its parity decides where the diagonals
        // lie.
        e.Y = TileRow(c.tile);
        e.UpdateZones();
        EXPECT_EQ(e.AreaTile, c.zones) << c.tile;
    }
}

// One call does both jobs on the tile underfoot: it springs and removes the trap, and it runs the
// trigger's script.
TEST_F(SurroundingsTest, ArrivalSpringsTheTrapUnderfootAndRunsItsTrigger) {
    const auto record = Object(HERO_TILE, TCODE_FLOOR_TRIGGER, 1, "drop_item (Widget)");
    record->Discovered = 1; // a known trap still springs
    hero_->Current_HP = hero_->MAX_HP = 200;
    plat::sys::ScriptedRandom rnd({20, 5, 5, 5, 5});
    hero_->AreaCheck();
    EXPECT_EQ(rnd.Asked().at(0), std::make_pair(1, 20));
    EXPECT_EQ(Map_Tile[HERO_TILE].Base_Decal, 53); // the trap's floor, left as removed
    EXPECT_EQ(record->Trap, 0);                    // sprung and removed
    // The first record is the trigger's own; the script's drop adds another at the end of the
    // list.
    ASSERT_GE(Ext_Tile_List.size(), 2u);
    EXPECT_EQ(Ext_Tile_List.back()->Item[0]->Description, "Widget");
}

// Neighbours above the map are clamped to 0, so a zone of 0 may stand for no real tile. AreaCheck
// skips that number altogether, even when the hero does stand on tile 0: no roll is made and the
// trap stays.
TEST_F(SurroundingsTest, TileZeroIsPassedOverEvenUnderfoot) {
    Place(0);
    const auto record = Object(0, TCODE_FLOOR_TRIGGER, 2);
    plat::sys::ScriptedRandom rnd;
    hero_->AreaCheck();
    EXPECT_TRUE(rnd.Asked().empty());
    EXPECT_EQ(record->Trap, 2);
}

// A hidden trap is found when the roll is at most the spot value, here 10 + 25 / 5 = 15, so 16
// misses and 15 finds. Trap 4 is rolled on 1 to 20 and trap 5 on 1 to 30, which makes the latter
// harder to spot.
TEST_F(SurroundingsTest, SpottingTrapsNearby) {
    hero_->NET_SKILL[SK_SPOT_HIDDEN] = 10;
    hero_->NET_ATT[ATT_PER] = 25; // spot 15
    const int east = hero_->AreaTile[3];
    const int west = hero_->AreaTile[7];
    const auto small = Object(east, TCODE_CHEST, 4);
    const auto big = Object(west, TCODE_CHEST, 5);
    Map_Tile[west].Obj = 40;
    // A walk under way and a held button are set up here so that the end of the test can show a
    // discovery stopping both.
    Sys->ConstWalk = 1;
    Pointer.M1 = 2;
    {
        plat::sys::ScriptedRandom rnd({16, 16});
        hero_->AreaCheck();
        EXPECT_EQ(rnd.Asked(), (std::vector<std::pair<int, int>>{{1, 20}, {1, 30}}));
        EXPECT_EQ(small->Discovered + big->Discovered, 0);
    }
    // A missed trap is rolled for again on the next call, so the same two traps can still be
    // found.
    plat::sys::ScriptedRandom rnd({15, 15});
    hero_->AreaCheck();
    EXPECT_EQ(small->Discovered, 1);
    EXPECT_EQ(big->Discovered, 1);
    EXPECT_EQ(CheckBit(Map_Tile[east].Flag, TILE_TRAP_KNOWN), 1);
    EXPECT_EQ(Map_Tile[east].Base_Decal, 54);
    EXPECT_EQ(Map_Tile[west].Base_Decal, 0); // an object stands there
    EXPECT_EQ(StyleOf("You have discovered a trap nearby!"), 1);
    EXPECT_EQ(Sys->ConstWalk, 0);
    EXPECT_EQ(Pointer.M1, 0);
    EXPECT_EQ(small->Trap, 4); // a neighbour's trap is never sprung here
}

// A near trigger fires from a neighbouring tile, here the one to the south, without being stepped
// on.
TEST_F(SurroundingsTest, NearTriggersRunAndOtherCodesAreIgnored) {
    Object(hero_->AreaTile[5], TCODE_NEAR_TRIGGER, 0, "drop_item (Skull)");
    Object(hero_->AreaTile[1], 25, 3, "drop_item (Femur)"); // beyond code 24: no roll, no script
    plat::sys::ScriptedRandom rnd;
    hero_->AreaCheck();
    EXPECT_TRUE(rnd.Asked().empty());
    // The last record is the one made by the drop, since both objects were listed before the call.
    EXPECT_EQ(Ext_Tile_List.back()->Item[0]->Description, "Skull");
}

// Combined sources give one colour and one falloff. Adding the flame to Cat's Eyes lifts red from
// 15 to 240 and green from 95 to 120, while blue stays at 90 and the falloff at 0.62.
TEST_F(SurroundingsTest, LightFromTheSourcesCarried) {
    struct Case {
        std::vector<int> bits;
        int r, g, b;
        float falloff;
    };
    const Case cases[] = {
        {{}, 8, 10, 20, 0.75f},
        {{ENT_LIGHT_TORCH}, 160, 150, 125, 0.80f},
        {{ENT_LIGHT_TORCH, ENT_LIGHT_LANTERN}, 230, 220, 210, 0.76f},
        {{ENT_LIGHT_FLAME, ENT_LIGHT_CATS_EYES}, 240, 120, 90, 0.62f},
        {{ENT_LIGHT_CATS_EYES}, 15, 95, 90, 0.62f},
    };
    for (const Case& c : cases) {
        // The sources are bits of one number, so those of the previous row must be cleared or they
        // would join this row's.
        hero_->Light = 0;
        for (int bit : c.bits) SetBit(hero_->Light, bit);
        hero_->Adjust_Light();
        EXPECT_EQ(hero_->LightR, c.r);
        EXPECT_EQ(hero_->LightG, c.g);
        EXPECT_EQ(hero_->LightB, c.b);
        EXPECT_FLOAT_EQ(hero_->Light_Falloff, c.falloff);
    }
}

TEST_F(SurroundingsTest, TorchOnAndOff) {
    MapInView view;
    view.Floor_Under_Player();
    // Base and net skill are both needed: hiding is refused when the base skill is 0, whatever the
    // net value.
    hero_->SKILL[SK_HIDE_IN_SHADOWS] = hero_->NET_SKILL[SK_HIDE_IN_SHADOWS] = 10;
    hero_->FLAG_HIDDEN = 1;
    // The frames are counted from here, so those drawn while the scene was set up do not matter.
    // Lighting the torch and putting it out each show one.
    const int frames = Sys->TGTicks;
    hero_->TorchOn();
    EXPECT_EQ(CheckBit(hero_->Light, ENT_LIGHT_TORCH), 1);
    EXPECT_EQ(hero_->LightR, 160);
    EXPECT_EQ(hero_->FLAG_HIDDEN, 0);
    EXPECT_EQ(Sys->TGTicks - frames, 1);
    EXPECT_EQ(TScreenFX::List.size(), 1u); // the spark at the torch button
    // The frame lit his cell with the torch in a black night, and hiding measured that
    // light: (160 + 150 + 125) / 3.
    EXPECT_EQ(hero_->Lum, 145);
    hero_->TorchOff();
    EXPECT_EQ(hero_->Light, 0);
    EXPECT_EQ(hero_->LightR, 8);
    // With the torch out the hero hides again by himself, without a separate call from the test.
    EXPECT_EQ(hero_->FLAG_HIDDEN, 1);
    EXPECT_EQ(hero_->Lum, (8 + 10 + 20) / 3); // his own faint light
    EXPECT_EQ(Sys->TGTicks - frames, 2);
    EXPECT_EQ(view.Map_Frames_Presented(), 2);
    // The list of screen effects is shared by the whole program, so the spark would otherwise
    // outlive this test.
    TScreenFX::List.clear();
}

// The hero hides when his tile's brightness is below a limit: 20 at skill 5, plus 8 for a
// neighbour holding a tall object. An object number of 110 counts as tall, 109 does not. A torch,
// lantern or flame rules hiding out even in full darkness.
TEST_F(SurroundingsTest, HidingInShadows) {
    struct Case {
        int base_skill;
        int net_skill;
        int light;
        int shader;
        // The tile's light without the hero's own share. It replaces the shader only when Cat's
        // Eyes is the sole source: 0x10 is 16, below 20, so he hides although the lit tile is
        // white.
        int base_shader;
        int tall_neighbours;
        int hidden;
    };
    const Case cases[] = {
        {5, 5, 0, 0x131313, 0, 0, 1},            // lum 19 < 20
        {5, 5, 0, 0x141414, 0, 0, 0},            // lum 20 is not below 20
        {5, 5, 0, 0x1b1b1b, 0, 1, 1},            // lum 27 < 20 + 8
        {0, 9, 0, 0, 0, 0, 0},                   // a skill from equipment alone never hides
        {5, 5, 8, 0xffffff, 0x101010, 0, 1},     // Cat's Eyes alone: measured without own light
        {5, 5, 8 | 4, 0x101010, 0x101010, 0, 0}, // with the flame: never
        {5, 5, 2, 0, 0, 0, 0},                   // a torch
        {5, 5, 16, 0, 0, 0, 0},                  // a lantern
    };
    for (const Case& c : cases) {
        // A fresh map for each row, or a tall object from an earlier one would still raise the
        // limit.
        Map_Tile.assign(MAP_TILES, TTile{});
        hero_->SKILL[SK_HIDE_IN_SHADOWS] = c.base_skill;
        hero_->NET_SKILL[SK_HIDE_IN_SHADOWS] = c.net_skill;
        hero_->Light = c.light;
        Map_Tile[HERO_TILE].Shader = c.shader;
        Map_Tile[HERO_TILE].BaseShader = c.base_shader;
        for (int d = 1; d <= c.tall_neighbours; ++d) Map_Tile[hero_->AreaTile[d]].Obj = 110;
        Map_Tile[hero_->AreaTile[8]].Obj = 109; // not tall enough to count
        hero_->Check_HideInShadow();
        EXPECT_EQ(hero_->FLAG_HIDDEN, c.hidden) << std::hex << c.shader << " light " << c.light;
        // The shades are all grey, so the low byte equals the brightness. It is stored even when a
        // light source forbids hiding.
        EXPECT_EQ(hero_->Lum, ((c.light == 8 ? c.base_shader : c.shader) & 255)) << std::hex << c.shader;
    }
}

TEST_F(SurroundingsTest, SkillChecks) {
    TEntity& e = *hero_;
    e.NET_SKILL[SK_SKULLDUGGERY] = 0;
    // Without the skill the chance is 0 for every trap, whatever the attributes.
    for (int trap = 0; trap <= 9; ++trap) EXPECT_EQ(e.Ability_Disarm(trap), 0);
    e.NET_SKILL[SK_SKULLDUGGERY] = 10;
    e.NET_ATT[ATT_CONC] = 9; // + 3
    e.NET_ATT[ATT_DEX] = 10; // + 2
    // The base fits 4 * (10 + 3 + 2) = 60. Traps 1 to 8 take off 5 * trap - 4, so trap 2 leaves 60
    // - 6 = 54. Numbers outside that range take off nothing.
    const std::pair<int, int> disarm[] = {{0, 60}, {1, 59}, {2, 54}, {8, 24}, {9, 60}, {-1, 60}};
    for (auto [trap, chance] : disarm) EXPECT_EQ(e.Ability_Disarm(trap), chance) << trap;

    e.NET_SKILL[SK_LORE] = 0;
    e.NET_ATT[ATT_INT] = 0;
    e.NET_ATT[ATT_WIS] = 0;
    // With no skill or attributes the score is the fixed 25, enough for rarity 1 but not 2.
    // Rarities 0, 6 and 9 count as known even so.
    const std::pair<int, int> ids[] = {{1, 1}, {2, 0}, {0, 1}, {6, 1}, {9, 1}};
    for (auto [rarity, known] : ids) EXPECT_EQ(e.Ability_ID(rarity), known) << rarity;
    e.NET_SKILL[SK_LORE] = 10;
    e.NET_ATT[ATT_INT] = 10; // 10 + 2 + 0 + 25 = 37
    EXPECT_EQ(e.Ability_ID(4), 1);
    EXPECT_EQ(e.Ability_ID(5), 0);

    e.NET_SKILL[SK_PICK_LOCKS] = 3;
    e.NET_ATT[ATT_DEX] = 10;
    e.NET_ATT[ATT_INT] = 20; // 25 + 15 + 2 + 2 = 44
    EXPECT_EQ(e.Ability_PickLock(0), 44);
    // The lock's difficulty is subtracted from the 44, and the result stops at 0: 44 - 98 does not
    // go negative.
    EXPECT_EQ(e.Ability_PickLock(40), 4);
    EXPECT_EQ(e.Ability_PickLock(98), 0);

    e.NET_SKILL[SK_SPOT_HIDDEN] = 4;
    e.NET_ATT[ATT_PER] = 14;
    // 4 + 14 / 5, with the fraction dropped.
    EXPECT_EQ(e.Ability_Spot(), 6);
}

// The sign picks "added to" or "removed from", the amount is shown without it, and exactly 1 gets
// the singular wording. The balance runs 10 + 1 - 5 = 6.
TEST_F(SurroundingsTest, GoldChangesHands) {
    hero_->Gold = 10;
    hero_->GoldTransaction(1);
    EXPECT_EQ(Texts().back(), "1 gold piece has been added to Hero's inventory.");
    EXPECT_EQ(StyleOf(Texts().back()), 3);
    hero_->GoldTransaction(-5);
    EXPECT_EQ(Texts().back(), "5 gold pieces have been removed from Hero's inventory.");
    EXPECT_EQ(hero_->Gold, 6);
    Message_List.clear();
    // Set to 0 first so that the flare can be seen to start: an amount of 0 says nothing but still
    // lights it.
    LowAlphaFlare[2] = 0.0f;
    hero_->GoldTransaction(0);
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(LowAlphaFlare[2], 1.0f);
    hero_->GoldTransaction(-20); // not bounded: the callers check first
    EXPECT_EQ(hero_->Gold, -14);
}

} // namespace
} // namespace qvtest
