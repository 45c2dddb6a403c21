/*
 * Checks how Alter_Map turns a code into a change of one map cell or of the object record on it.
 * Each test puts a cell or record into a known state, makes the call and reads both back. Cell
 * codes work on the tile argument and need no record; record codes work on the record's own tile.
 * Guard rows repeat a change that is already made and expect nothing to happen. The break and keg
 * tests cover the codes that turn an object into remains or remove its record.
 */
#include "tests/world/play_fixture.h"
#include "world/alter_map.h"

namespace {

using namespace qv;

class AlterMap : public qvtest::PlayTest {};

// Paired pictures move by two and keep their variant: taking a torch turns 17 into 15 and 18 into
// 16, raising a portcullis turns 216 into 218. In the last row the portcullis is already down at
// 215 and Barrier stays 0, which shows that the guard leaves the whole cell alone instead of
// closing it again.
TEST_F(AlterMap, CellCodes) {
    // One row per code of the cell alone: the cell before, the code, the cell after.
    const struct {
        int code;
        TTile before;
        TTile after;
    } rows[] = {
        // Barrier, Base, Base_Decal, Obj, Obj_Decal, Tile_Code, BaseShader, Shader, Flag, Light
        {MAP_TORCH_TAKE, {0, 0, 0, 0, 17, 13, 0, 0, 0, 1}, {0, 0, 0, 0, 15, 13, 0, 0, 0, 0}},
        {MAP_TORCH_TAKE, {0, 0, 0, 0, 18, 13, 0, 0, 0, 1}, {0, 0, 0, 0, 16, 13, 0, 0, 0, 0}},
        {MAP_TORCH_TAKE, {0, 0, 0, 0, 15, 13, 0, 0, 0, 1}, {0, 0, 0, 0, 15, 13, 0, 0, 0, 1}}, // guard
        {MAP_TORCH_PLACE, {0, 0, 0, 0, 16, 13, 0, 0, 0, 0}, {0, 0, 0, 0, 18, 13, 0, 0, 0, 1}},
        {MAP_TORCH_PLACE, {0, 0, 0, 0, 17, 13, 0, 0, 0, 0}, {0, 0, 0, 0, 17, 13, 0, 0, 0, 0}}, // guard
        {MAP_BLOOD, {0, 0, 14, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 15, 0, 0, 0, 0, 0, 0, 0}},
        {MAP_BLOOD, {0, 0, 23, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 23, 0, 0, 0, 0, 0, 0, 0}},
        {MAP_SCORCH, {0, 0, 14, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 19, 0, 0, 0, 0, 0, 0, 0}},
        {MAP_SCORCH, {0, 0, 62, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 62, 0, 0, 0, 0, 0, 0, 0}},
        {MAP_CLEAR_BARRIER, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {MAP_PORTCULLIS_UP, {1, 0, 0, 216, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 218, 0, 0, 0, 0, 0, 0}},
        {MAP_PORTCULLIS_UP, {0, 0, 0, 217, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 217, 0, 0, 0, 0, 0, 0}},
        {MAP_PORTCULLIS_DOWN, {0, 0, 0, 217, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 215, 0, 0, 0, 0, 0, 0}},
        {MAP_PORTCULLIS_DOWN, {0, 0, 0, 215, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 215, 0, 0, 0, 0, 0, 0}},
    };
    const int t = 5052;
    for (const auto& row : rows) {
        Map_Tile[t] = row.before;
        // The rows share one tile, so smoke logged by an earlier row would be counted again in
        // this one.
        Clear_Effect_Log();
        Alter_Map(row.code, t, nullptr);
        const TTile& c = Map_Tile[t];
        const TTile& e = row.after;
        EXPECT_EQ(c.Barrier, e.Barrier) << row.code;
        EXPECT_EQ(c.Base_Decal, e.Base_Decal) << row.code;
        EXPECT_EQ(c.Obj, e.Obj) << row.code;
        EXPECT_EQ(c.Obj_Decal, e.Obj_Decal) << row.code;
        EXPECT_EQ(c.Light, e.Light) << row.code;
        // Only a portcullis really coming down raises smoke.
        const bool smoke = row.code == MAP_PORTCULLIS_DOWN && row.before.Obj == 217;
        EXPECT_EQ(EffectsNamed("Colored Smoke", t), smoke ? 1 : 0) << row.code;
    }
}

// Blood steps a clean cell through 13, 14 and 15 and then stays at 15. Scorch replaces a decal
// below 19, blood included, with 19 and leaves 19 and above as they are, so 15 becomes 19 but 23
// stays 23.
TEST_F(AlterMap, BloodGrowsInThreeStagesAndScorchKeepsHigherDecals) {
    const int t = 5052;
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        Alter_Map(MAP_BLOOD, t, nullptr);
        seen.push_back(Map_Tile[t].Base_Decal);
    }
    EXPECT_EQ(seen, (std::vector<int>{13, 14, 15, 15}));
    for (int decal : {0, 13, 14, 15, 19, 23, 62, 78}) {
        Map_Tile[t].Base_Decal = decal;
        Alter_Map(MAP_SCORCH, t, nullptr);
        EXPECT_EQ(Map_Tile[t].Base_Decal, decal < 19 ? 19 : decal) << decal;
    }
}

// Each row changes only what its code is about: unlocking takes Lock from 30 to 0 and keeps Trap
// 2, removing the trap does the reverse. Opening a door clears its barrier, but an opened chest
// still blocks its cell.
TEST_F(AlterMap, RecordCodes) {
    const struct {
        int code;
        int state, obj, barrier, lock, trap;                     // before
        int new_state, new_obj, new_barrier, new_lock, new_trap; // after
    } rows[] = {
        {MAP_DOOR_OPEN, 1, 40, 1, 0, 0, 2, 41, 0, 0, 0},
        {MAP_DOOR_OPEN, 2, 41, 0, 0, 0, 2, 41, 0, 0, 0}, // guard: already open
        {MAP_DOOR_CLOSE, 2, 41, 0, 0, 0, 1, 40, 1, 0, 0},
        {MAP_DOOR_CLOSE, 1, 40, 1, 0, 0, 1, 40, 1, 0, 0}, // guard: already closed
        {MAP_UNLOCK, 1, 40, 1, 30, 2, 1, 40, 1, 0, 2},
        {MAP_REMOVE_TRAP, 1, 40, 1, 30, 2, 1, 40, 1, 30, 0},
        {MAP_SWITCH_4, 5, 71, 0, 0, 0, 4, 70, 0, 0, 0},
        {MAP_SWITCH_5, 4, 70, 0, 0, 0, 5, 71, 0, 0, 0},
        {MAP_CHEST_OPEN, 1, 27, 1, 0, 0, 2, 28, 1, 0, 0},
        {MAP_CHEST_CLOSE, 2, 28, 1, 0, 0, 1, 27, 1, 0, 0},
        {20, 1, 40, 1, 5, 5, 1, 40, 1, 5, 5}, // unknown code
    };
    for (const auto& row : rows) {
        ClearWorldKeepPlayer();
        auto r = AddObject(4040, TCODE_DOOR, row.obj);
        r->State = row.state;
        r->Lock = row.lock;
        r->Trap = row.trap;
        Map_Tile[4040].Barrier = row.barrier;
        // Tile 9999 is wrong on purpose. The change must land on 4040, the tile the record was
        // made for, and the last check of the loop makes sure 9999 got no picture.
        Alter_Map(row.code, 9999, r); // the tile argument is not theirs
        EXPECT_EQ(r->State, row.new_state) << row.code;
        EXPECT_EQ(Map_Tile[4040].Obj, row.new_obj) << row.code;
        EXPECT_EQ(Map_Tile[4040].Barrier, row.new_barrier) << row.code;
        EXPECT_EQ(r->Lock, row.new_lock) << row.code;
        EXPECT_EQ(r->Trap, row.new_trap) << row.code;
        EXPECT_EQ(Map_Tile[9999].Obj, 0) << row.code;
    }
}

TEST_F(AlterMap, RemoveTrapClearsTheKnownFlagAndSpendsThePlate) {
    auto first = AddObject(4040, TCODE_CHEST, 27);
    // A second record on the same tile, put into the list directly behind the first, shows which
    // one is taken when the call names none.
    auto second = std::make_shared<TTInfo>(4040, 0);
    Ext_Tile_List.push_back(second);
    first->Trap = 3;
    first->Discovered = 1;
    second->Trap = 4;
    SetBit(Map_Tile[4040].Flag, TILE_TRAP_KNOWN);
    Map_Tile[4040].Base_Decal = 54;
    Alter_Map(MAP_REMOVE_TRAP, 4040, nullptr); // no record: the first of the tile
    EXPECT_EQ(first->Trap, 0);
    EXPECT_EQ(first->Discovered, 0);
    EXPECT_EQ(second->Trap, 4);
    EXPECT_EQ(CheckBit(Map_Tile[4040].Flag, TILE_TRAP_KNOWN), 0);
    // The trodden plate has a picture of its own, one below the armed one: 54 becomes 53. Flag and
    // decal belong to the cell, so they change with this one call although the second record keeps
    // its trap.
    EXPECT_EQ(Map_Tile[4040].Base_Decal, 53);
    Alter_Map(MAP_REMOVE_TRAP, 4041, nullptr); // no record at all: nothing
}

TEST_F(AlterMap, RecordCodesWithoutARecordChangeNothing) {
    Map_Tile[4040].Obj = 40;
    // The picture was written straight into the cell, so there is no record to find by tile
    // either. Each of these codes has to notice that and return before it touches the cell.
    for (int code = 8; code <= 19; ++code) Alter_Map(code, 4040, nullptr);
    EXPECT_EQ(Map_Tile[4040].Obj, 40);
    // The indexes just below and just past the map must be turned away before Map_Tile is read;
    // the calls pass by returning.
    Alter_Map(MAP_CLEAR_BARRIER, -1, nullptr); // off the map
    Alter_Map(MAP_BLOOD, MAP_TILES, nullptr);
}

TEST_F(AlterMap, Breaks) {
    {
        auto door = AddObject(4040, TCODE_DOOR, 40);
        Map_Tile[4040].Barrier = 1;
        // Smashing leaves nothing to search: the record is gone, the cell is passable and only
        // decal 78 marks the place.
        Alter_Map(MAP_SMASH, 4040, door);
        EXPECT_EQ(TTInfo::Get(4040), nullptr);
        const TTile& c = Map_Tile[4040];
        EXPECT_EQ(c.Tile_Code, 0);
        EXPECT_EQ(c.Obj, 0);
        EXPECT_EQ(c.Barrier, 0);
        EXPECT_EQ(c.Base_Decal, 78);
    }
    {
        auto chest = AddObject(4042, TCODE_CHEST, 27);
        chest->Lock = 30;
        chest->Trap = 2;
        chest->Item[0]->Description = "Gem";
        Map_Tile[4042].Barrier = 1;
        // Breaking, unlike smashing, keeps the record and its items. Lock and trap are cleared and
        // the barrier goes, while the tile code still says chest.
        Alter_Map(MAP_BREAK_OBJECT, 4042, chest);
        EXPECT_EQ(Map_Tile[4042].Obj, 6);
        EXPECT_EQ(Map_Tile[4042].Barrier, 0);
        EXPECT_EQ(Map_Tile[4042].Tile_Code, TCODE_CHEST);
        EXPECT_EQ(chest->Lock, 0);
        EXPECT_EQ(chest->Trap, 0);
        EXPECT_EQ(chest->Description, "a broken object.");
        EXPECT_EQ(chest->State, STATE_BROKEN);
        EXPECT_EQ(chest->Item[0]->Description, "Gem");
        EXPECT_EQ(TTInfo::Get(4042), chest);
    }
    {
        auto barrel = AddObject(4044, TCODE_BARREL, 3);
        barrel->Item[1]->Description = "Apple";
        // A broken barrel loses its picture and lies as decal 62 under the remains code, with its
        // record and contents kept.
        Alter_Map(MAP_BREAK_BARREL, 4044, barrel);
        EXPECT_EQ(Map_Tile[4044].Tile_Code, TCODE_REMAINS);
        EXPECT_EQ(Map_Tile[4044].Obj, 0);
        EXPECT_EQ(Map_Tile[4044].Base_Decal, 62);
        EXPECT_EQ(barrel->Description, "a broken barrel.");
        EXPECT_EQ(barrel->State, STATE_BROKEN);
        EXPECT_EQ(barrel->Item[1]->Description, "Apple");
    }
}

TEST_F(AlterMap, KegWithNothingLeftBlowsToNothing) {
    // A first slot that is blank or reads "Random" counts as nothing left, so in both cases the
    // record goes and no message is logged.
    for (const char* first : {"", "Random"}) {
        ClearWorldKeepPlayer();
        // Taken anew in each pass, so the difference below counts the frames of one blast only.
        const int start = Frames();
        auto keg = AddObject(6060, TCODE_KEG, 3);
        keg->Item[0]->Description = first;
        Alter_Map(MAP_KEG_BLAST, 6060, keg);
        EXPECT_EQ(TTInfo::Get(6060), nullptr);
        EXPECT_EQ(Map_Tile[6060].Tile_Code, 0);
        EXPECT_EQ(Map_Tile[6060].Base_Decal, 23);
        EXPECT_FALSE(Logged("There appears to be something laying in the remains of the powder keg!"));
        EXPECT_EQ(Frames() - start, 13) << "the blast comes last, one frame a cell";
    }
}

TEST_F(AlterMap, KegWithSomethingLeftBecomesRemains) {
    auto keg = AddObject(6060, TCODE_KEG, 3);
    keg->Item[0]->Description = "Gold Ring";
    // Set so that the check below can show that a blasted keg keeps its State, where a broken
    // chest or barrel gets STATE_BROKEN.
    keg->State = STATE_CLOSED;
    Alter_Map(MAP_KEG_BLAST, 6060, keg);
    EXPECT_EQ(TTInfo::Get(6060), keg);
    EXPECT_EQ(Map_Tile[6060].Tile_Code, TCODE_REMAINS);
    EXPECT_EQ(Map_Tile[6060].Obj, 0);
    EXPECT_EQ(Map_Tile[6060].Base_Decal, 62);
    EXPECT_EQ(keg->Description, "the remains of a blasted powder keg.");
    EXPECT_EQ(keg->State, STATE_CLOSED);
    EXPECT_EQ(keg->Item[0]->Description, "Gold Ring");
    EXPECT_TRUE(Logged("There appears to be something laying in the remains of the powder keg!"));
}

TEST_F(AlterMap, KegScriptRunsBeforeTheCellChanges) {
    // The dropped bag lands next to the keg because the keg still stands on its cell
    // while its script runs.
    auto keg = AddObject(6060, TCODE_KEG, 3);
    keg->Script = "drop_item (Burnt Note)";
    Alter_Map(MAP_KEG_BLAST, 6060, keg);
    // Index rows are 100 cells long and staggered, so the cell straight north lies two rows back:
    // 6060 - 200 = 5860.
    const int north = 6060 - 200;
    EXPECT_EQ(Map_Tile[north].Tile_Code, TCODE_CONTAINER);
    auto bag = TTInfo::Get(north);
    // Stops here when no bag was dropped, since the next line reads through the pointer.
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->Item[0]->Description, "Burnt Note");
}

} // namespace
