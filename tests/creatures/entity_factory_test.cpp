// The creature factory over the game's own creature sheet: rows read exactly, placement,
// the sprite cache, and rows or sheets that cannot serve.
#include "tests/creatures/creature_fixture.h"

#include "creatures/entity_factory.h"
#include "platform/gfx.h"
#include "platform/pixmap.h"
#include "platform/stream.h"
#include "platform/sys.h"
#include "shell/framework/tw_framework.h"
#include "shell/startup_assets.h"
#include "tests/support/temp_home.h"
#include "world/map_model.h"

namespace qvtest {
namespace {

using namespace qv;

// Creates creatures from the game's own sheet and compares their fields with what the rows should
// give, then looks at placement, sprite loading and failed lookups. Most tests go through Make,
// which scripts the random draw and calls Generate_Entity on one default tile. The sprite cache
// Entity_Sprite is shared state: the constructor fills it with fakes so that creation needs no
// image files, and tests concerned with loading empty it first. The last test works one level
// lower, passing rows of a small sheet of its own from Find_Sheet_Row to Fill_From_Sheet.
class FactoryTest : public CreatureTest {
protected:
    FactoryTest() {
        Use_Content_Sheet();
        // Numbering starts at 1. A filled slot keeps Generate_Entity from loading an image, and a
        // failed load would end the program.
        for (int g = 1; g < ENTITY_SPRITES; ++g) Fake_Sprite(g);
    }
    std::shared_ptr<TEntity> Make(int id, int tile = TileAt(40, 90)) {
        // Answers the draw for the starting frame and stays in force only until Make returns.
        plat::sys::ScriptedRandom rnd({1});
        return Generate_Entity(id, tile);
    }
};

// Rows of different character are compared field by field. Neighbouring cells often differ, as the
// resistances 0, 20, 5 and 0 do, so a value read one column off shows up.
TEST_F(FactoryTest, TellingRowsReadCellForCell) {
    const auto e = Make(1);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Name, "Fanged Salamander");
    EXPECT_EQ(e->ID, 1);
    EXPECT_EQ(e->Species, 1);
    EXPECT_EQ(e->Directions, 8);
    EXPECT_EQ(e->FrameCount, 15);
    EXPECT_EQ(e->XoFF, 0);
    EXPECT_EQ(e->YoFF, 0);
    EXPECT_EQ(e->Portrait, -1);
    EXPECT_EQ(e->GFX, 1);
    EXPECT_EQ(e->Alignment, 0);
    EXPECT_EQ(e->Mobility, 1);
    EXPECT_EQ(e->MAX_HP, 9);
    EXPECT_EQ(e->NET_AR, 4);
    EXPECT_EQ(e->NET_ToHit, 4);
    EXPECT_EQ(e->Base_Damage, 3);
    EXPECT_EQ(e->Award_XP, 8);
    EXPECT_FLOAT_EQ(e->MoveSpeed, 0.5f);
    EXPECT_EQ(e->AnimRate, 5);
    EXPECT_EQ(e->Ability, 0);
    EXPECT_EQ(e->NET_ELM_RESIST, 0);
    EXPECT_EQ(e->NET_TOX_RESIST, 20);
    EXPECT_EQ(e->NET_MAG_RESIST, 5);
    EXPECT_EQ(e->NET_DIS_RESIST, 0);
    EXPECT_EQ(e->AttackMethod, ACTION_MELEE);
    EXPECT_EQ(e->Range, 60);
    EXPECT_EQ(e->OpenDoors, 0);
    EXPECT_EQ(e->IsFlying, 0);
    EXPECT_EQ(e->SND_IDLE, "MO1_IDLE");
    EXPECT_EQ(e->SND_WALK, "MO1_MOVE");
    EXPECT_EQ(e->SND_ATTACK, "MO1_ATTACK");
    EXPECT_EQ(e->SND_HURT, "");
    EXPECT_EQ(e->SND_WEAPON, "");
    EXPECT_EQ(e->SND_HITMISS, 4);
    EXPECT_EQ(e->SND_DIE, "MO1_DIE");
    // A creature's character sheet stays empty.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(e->ATTRIBUTE[i] + e->NET_ATT[i], 0);
    for (int i = 0; i < 25; ++i) EXPECT_EQ(e->SKILL[i] + e->NET_SKILL[i], 0);
    EXPECT_EQ(e->RoundsPerTurn, 1);

    const auto archer = Make(10);
    ASSERT_NE(archer, nullptr);
    // The row number is not the species number: kind 10 is species 8, just as kind 55 below is
    // species 50.
    EXPECT_EQ(archer->Species, 8);
    EXPECT_EQ(archer->MAX_HP, 45);
    EXPECT_EQ(archer->Award_XP, 80);
    EXPECT_FLOAT_EQ(archer->MoveSpeed, 0.75f);
    EXPECT_EQ(archer->NET_MAG_RESIST, 35);
    EXPECT_EQ(archer->AttackMethod, ACTION_BOW);
    EXPECT_EQ(archer->Range, 325);
    EXPECT_EQ(archer->OpenDoors, 1);
    EXPECT_EQ(archer->SND_WALK, "MO9_MOVE");
    EXPECT_EQ(archer->SND_WEAPON, "SFX_NPC_bow");
    EXPECT_EQ(archer->SND_HITMISS, 3);

    const auto eleanor = Make(55);
    ASSERT_NE(eleanor, nullptr);
    EXPECT_EQ(eleanor->Species, 50);
    EXPECT_EQ(eleanor->Directions, 1);
    EXPECT_EQ(eleanor->FrameCount, 2);
    EXPECT_EQ(eleanor->Portrait, 4);
    EXPECT_EQ(eleanor->Alignment, ALIGN_FRIENDLY);
    EXPECT_EQ(eleanor->Mobility, MOBILITY_HOLD);
    EXPECT_EQ(eleanor->MAX_HP, 1);
    EXPECT_EQ(eleanor->SND_IDLE, "");
    EXPECT_EQ(eleanor->SND_HURT, "SFX_FEM_HURT");
    EXPECT_EQ(eleanor->Facing, 1); // one direction: never turned toward the player

    // Erubor keeps to his altar, where a visitor looks for him.
    const auto erubor = Make(83);
    ASSERT_NE(erubor, nullptr);
    EXPECT_EQ(erubor->Mobility, MOBILITY_HOLD);
}

TEST_F(FactoryTest, KindsWithRulesOfTheirOwn) {
    const auto dirachnid = Make(17);
    ASSERT_NE(dirachnid, nullptr);
    EXPECT_EQ(dirachnid->Name, "Dirachnid "); // the trailing blank is part of the name
    // Both rows leave attack method, range, door opening and flight at zero. The sum checks the
    // four fields in one go.
    for (int id : {89, 90}) {
        const auto e = Make(id);
        ASSERT_NE(e, nullptr) << id;
        EXPECT_EQ(e->AttackMethod + e->Range + e->OpenDoors + e->IsFlying, 0) << id;
    }
    // The Chancellor before and after the Crux is in place: one man, two faces.
    EXPECT_NE(Make(89)->Portrait, Make(90)->Portrait);
    for (int id : {15, 16, 17, 22}) EXPECT_EQ(Make(id)->SND_WEAPON, "") << id;
    const auto guard = Make(23);
    EXPECT_EQ(guard->GFX, 60);
    // The offsets are added to a base cell of 52 by 52. XoFF 0 keeps the width at 52 and YoFF 26
    // raises the height to 78, the cell size that the sprite test expects of sheet 60.
    EXPECT_EQ(guard->XoFF + 52, 52);
    EXPECT_EQ(guard->YoFF + 52, 78);
    EXPECT_EQ(Make(19)->MAX_HP, 15);
    for (int id : {15, 52, 75, 80, 83, 84, 87, 94}) EXPECT_EQ(Make(id)->AttackMethod, ACTION_CAST) << id;
}

// The kinds fill two blocks, 1 to 23 and 51 to 96. The numbers between and beyond them belong to
// no creature, as the test of unknown kinds confirms.
TEST_F(FactoryTest, EveryKindThatTheRulesNameIsThere) {
    for (int id = 1; id <= 23; ++id) EXPECT_NE(Make(id), nullptr) << id;
    for (int id = 51; id <= 96; ++id) EXPECT_NE(Make(id), nullptr) << id;
    // The names the rules go by: special deaths, creature spells, story events.
    const std::pair<int, const char*> named[] = {{3, "Walking Corpse"},
                                                 {5, "Fungal Slime"},
                                                 {6, "Skeleton"},
                                                 {7, "Acid Grubb"},
                                                 {8, "Giant Arachnid"},
                                                 {9, "Goblin Hacker"},
                                                 {10, "Goblin Archer"},
                                                 {11, "Hive Queen"},
                                                 {14, "Thug"},
                                                 {15, "Dimensional Eye"},
                                                 {19, "Goblin Bombthug"},
                                                 {20, "Poltergeist"},
                                                 {23, "Spire Guard"},
                                                 {52, "Michael"},
                                                 {75, "Jonathon"},
                                                 {80, "Walter"},
                                                 {83, "Erubor"},
                                                 {84, "Shadowmirk Acolyte"},
                                                 {87, "Gramuk"},
                                                 {89, "Chancellor Malcolm"},
                                                 {90, "Chancellor Malcolm"},
                                                 {94, "Siam"}};
    // Names are compared exactly, so renumbering or renaming a row in the sheet fails here before
    // a rule silently meets the wrong creature.
    for (auto [id, name] : named) EXPECT_EQ(Make(id)->Name, name);
}

TEST_F(FactoryTest, UnknownKindsGiveNoCreatureAndTouchNothing) {
    // With the cache empty, a sprite load attempted before the row is known to exist would not be
    // hidden by a fake already in the slot.
    Entity_Sprite.assign(ENTITY_SPRITES, nullptr);
    // The numbers sit at the edges: -1 and 0 below the first block, 24 and 50 at both ends of the
    // gap, 97 just past the last row.
    for (int id : {0, 24, 50, 97, -1}) {
        EXPECT_EQ(Make(id, TileAt(40, 90)), nullptr) << id;
        // A flag of 0 shows that the tile was not marked occupied for a creature that never came
        // to be.
        EXPECT_EQ(Map_Tile[TileAt(40, 90)].Flag, 0);
    }
}

TEST_F(FactoryTest, PlacementOnTheTile) {
    const int tile = TileAt(47, 95);
    plat::sys::ScriptedRandom rnd({2});
    const auto e = Generate_Entity(9, tile);
    ASSERT_NE(e, nullptr);
    // The first draw picks the starting frame. It counts from 1 while Frame counts from 0, so the
    // scripted 2 gives frame 1.
    EXPECT_EQ(rnd.Asked().front(), std::make_pair(1, 2));
    EXPECT_EQ(e->Frame, 1);
    EXPECT_EQ(e->X, 47);
    EXPECT_EQ(e->Y, 95);
    EXPECT_EQ(e->Tile, tile);
    EXPECT_EQ(e->HomeTile, tile);
    EXPECT_EQ(e->Current_HP, e->MAX_HP);
    EXPECT_EQ(e->Action, ACTION_READY);
    EXPECT_EQ(e->Facing, Direction_Toward(47, 95, HERO_TILE)); // turned toward the player
    // Direction 3 is east, and tiles along a row are numbered consecutively, so the neighbour is
    // tile + 1.
    EXPECT_EQ(e->AreaTile[3], tile + 1);
    EXPECT_EQ(CheckBit(Map_Tile[tile].Flag, TILE_OCCUPIED), 1);
    // Generate_Entity marks the tile but does not enter the creature in Entity_List. That step is
    // left to whoever asked for it.
    EXPECT_FALSE(Entity_List.Contains(e.get()));
}

TEST_F(FactoryTest, SpriteSheetsLoadOncePerNumberWithTheFirstKindsCells) {
    TempDir dir;
    // Drops the fakes from the constructor, since a filled slot would prevent the load under test.
    Entity_Sprite.assign(ENTITY_SPRITES, nullptr);
    const std::string old_path = GFXpath;
    // The file name is appended directly to GFXpath, hence the closing slash.
    GFXpath = dir.Path() + "/";
    // Sheet 60: 8 directions of 15 frames of 52 x 78.
    const auto pm = plat::CreatePixmap(52 * 15, 78 * 8);
    ASSERT_TRUE(plat::SavePixmapPNG(*pm, dir / "MO60.png", 1));
    const auto guard = Make(23);
    ASSERT_NE(Entity_Sprite[60], nullptr);
    EXPECT_EQ(Entity_Sprite[60]->width, 52);
    EXPECT_EQ(Entity_Sprite[60]->height, 78);
    // The whole sheet is cut into cells: 780 / 52 = 15 across and 624 / 78 = 8 down, 120 in all.
    EXPECT_EQ(Entity_Sprite[60]->frames, 120);
    const auto cached = Entity_Sprite[60];
    Make(60); // the town guards' own kind finds the sheet in place
    // The pointer itself is compared, because a reload of the same file would give equal sizes but
    // a different sprite.
    EXPECT_EQ(Entity_Sprite[60], cached);

    // A sheet that cannot be loaded ends the program with a notice naming the number.
    try {
        // Slot 1 has been empty since the cache was cleared, and the temporary directory holds
        // nothing but MO60.png.
        Make(1);
        FAIL() << "the program should end";
    } catch (const plat::ProgramEnd& end) {
        EXPECT_NE(end.status, 0);
    }
    // GFXpath is global and outlives the temporary directory, so later tests need the old value
    // back.
    GFXpath = old_path;
}

// Number 1 must not match the 11 row, and of the two rows numbered 1 the first one wins.
TEST_F(FactoryTest, RowsAreFoundByTheirExactNumberText) {
    // The registration receives a bare pointer to these bytes, so the string is static and stays
    // in place after the test ends. The static flag below makes the registration happen once, even
    // if the test is repeated.
    static const std::string sheet = "Name,ID\r\nOne,1\r\nEleven,11\r\nOne again,1\r\nShort,5,x\r\n";
    static const bool once = plat::RegisterIncbin("incbin/creature_rows_test.csv",
                                                  reinterpret_cast<const std::uint8_t*>(sheet.data()), sheet.size());
    (void)once;
    bool found = false;
    // Cells count from 1, so index 1 is the first column, the name.
    EXPECT_EQ(Find_Sheet_Row("incbin::incbin/creature_rows_test.csv", 1, found)[1], "One");
    EXPECT_TRUE(found);
    EXPECT_EQ(Find_Sheet_Row("incbin::incbin/creature_rows_test.csv", 11, found)[1], "Eleven");
    EXPECT_TRUE(Find_Sheet_Row("incbin::incbin/creature_rows_test.csv", 2, found).empty());
    // A row of the wrong width fills nothing.
    TEntity e;
    // Row 5 does exist but has only three cells. Fill_From_Sheet refuses it and leaves the name
    // unset.
    EXPECT_FALSE(Fill_From_Sheet(e, Find_Sheet_Row("incbin::incbin/creature_rows_test.csv", 5, found)));
    EXPECT_EQ(e.Name, "");
    // No sheet at all.
    EXPECT_TRUE(Find_Sheet_Row("incbin::incbin/no_such_sheet.csv", 1, found).empty());
    EXPECT_FALSE(found);
}

} // namespace
} // namespace qvtest
