#include "tests/world/play_fixture.h"
#include "world/area_effects.h"
#include "world/area_pattern.h"

#include <set>

namespace {

using namespace qv;

class AreaEffects : public qvtest::PlayTest {
protected:
    AreaEffects() {
        // The ground burns everywhere unless a test says otherwise.
        for (TTile& c : Map_Tile) c.Base = 10;
    }
    std::set<int> Burning() const {
        std::set<int> out;
        for (int t = 0; t < MAP_TILES; ++t)
            if (CheckBit(Map_Tile[t].Flag, TILE_BURNING)) out.insert(t);
        return out;
    }
};

TEST_F(AreaEffects, PatternByRowParityAndRadius) {
    const auto even = Area_Pattern(5050, 3);
    EXPECT_EQ(even,
              (std::array<int, 13>{5050, 4949, 4950, 5150, 5149, 5049, 4850, 5051, 5250, 5249, 4849, 4851, 5251}));
    const auto odd = Area_Pattern(5150, 1);
    EXPECT_EQ(odd, (std::array<int, 13>{5150, 5050, 5051, 5251, 5250, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Area_Pattern(5150, 0), (std::array<int, 13>{5150}));
    EXPECT_EQ(Area_Pattern(5150, 12), Area_Pattern(5150, 3));
    // Plain sums: column 0 reaches column 99 of the row above.
    EXPECT_EQ(Area_Pattern(5000, 2)[5], 4999);
}

TEST_F(AreaEffects, ScatterFireRadius) {
    const struct {
        int radius;
        std::size_t cells;
    } rows[] = {{0, 1}, {1, 5}, {2, 9}, {3, 13}, {12, 13}};
    for (const auto& row : rows) {
        ClearWorldKeepPlayer();
        for (TTile& c : Map_Tile) c.Base = 10;
        Fire_List.clear();
        ScatterFire(6060, row.radius);
        const auto burning = Burning();
        EXPECT_EQ(burning.size(), row.cells) << row.radius;
        EXPECT_EQ(Fire_List.size(), row.cells) << row.radius;
        const auto pattern = Area_Pattern(6060, row.radius);
        for (int t : burning) EXPECT_NE(std::find(pattern.begin(), pattern.end(), t), pattern.end());
    }
    Fire_List.clear();
}

TEST_F(AreaEffects, FireLightsBurnsAwayAndSkipsStoneAndWater) {
    plat::sys::ScriptedRandom rng({2});
    Map_Tile[6060].Obj = 93; // burns away
    Map_Tile[6060 - 101].Obj = 90;
    Map_Tile[6060 - 100].Base = 0;  // no ground
    Map_Tile[6060 + 100].Base = 57; // stone
    Map_Tile[6060 + 99].Base = 90;  // water
    Map_Tile[6060 - 101].Base_Decal = 13;
    ScatterFire(6060, 1);
    EXPECT_EQ(Burning(), (std::set<int>{6060, 6060 - 101}));
    const TTile& c = Map_Tile[6060];
    EXPECT_EQ(c.Obj, 0);
    EXPECT_EQ(c.Base_Decal, 23);
    EXPECT_EQ(CheckBit(c.Light, LIGHT_WARM), 1);
    EXPECT_EQ(Map_Tile[6060 - 101].Obj, 90);
    EXPECT_EQ(Map_Tile[6060 - 101].Base_Decal, 13);
    ASSERT_EQ(Fire_List.size(), 2u);
    EXPECT_EQ(Fire_List[0]->Tile, 6060);
    EXPECT_EQ(Fire_List[0]->Duration, 20); // 18 + the roll 2
    EXPECT_EQ(Fire_List[1]->Duration, 19); // 18 + the lowest roll (none scripted)
    EXPECT_EQ(rng.Asked().front(), (std::pair<int, int>{1, 3}));
    Fire_List.clear();
}

TEST_F(AreaEffects, CentreOnStoneStillSpreadsAndBurningCellsAreFed) {
    Map_Tile[6060].Base = 0;
    ScatterFire(6060, 1);
    EXPECT_EQ(Burning().size(), 4u);
    Fire_List[0]->Duration = 3;
    Fire_List[1]->Duration = 25;
    Clear_Effect_Log();
    const std::size_t before = Fire_List.size();
    ScatterFire(6060 - 101, 0); // already burning: fed only
    EXPECT_EQ(Fire_List.size(), before);
    EXPECT_EQ(Fire_List[0]->Duration, 20);
    EXPECT_EQ(Fire_List[1]->Duration, 25);
    EXPECT_EQ(EffectsNamed("Fireball", 6060 - 101), 0);
    Fire_List.clear();
}

TEST_F(AreaEffects, FireSkipsIndexZeroAndOffTheMap) {
    ScatterFire(100, 3); // ring tiles below 0 and the tile 0 itself
    for (int t : Burning()) EXPECT_GT(t, 0);
    EXPECT_EQ(CheckBit(Map_Tile[0].Flag, TILE_BURNING), 0);
    ScatterFire(19950, 3);
    ScatterFire(-500, 3);
    ScatterFire(40000, 3);
    Fire_List.clear();
}

TEST_F(AreaEffects, BlastRingsAndTheirDamage) {
    // The player on a cell of each ring; the damage there is what he loses.
    const struct {
        int damage, position, lost;
    } rows[] = {
        {100, 0, 100}, {100, 1, 75}, {100, 5, 56}, {100, 12, 42}, {60, 4, 45}, {60, 8, 33}, {60, 9, 24},
        {50, 2, 37},   {50, 6, 27},  {50, 11, 20}, {20, 3, 15},   {20, 7, 11}, {20, 10, 8},
    };
    for (const auto& row : rows) {
        ClearWorldKeepPlayer();
        const int centre = 5050;
        MovePlayer(Area_Pattern_Tile(centre, row.position));
        Player->Current_HP = 1000;
        Player->Action = ACTION_READY;
        Blast(centre, row.damage);
        EXPECT_EQ(1000 - Player->Current_HP, row.lost) << row.damage << " at position " << row.position;
    }
}

TEST_F(AreaEffects, BlastHitsOccupiedCellsAndObjects) {
    qvtest::MapInView view;
    MovePlayer(2020);
    view.Floor_Under_Player();
    auto flagged = AddCreature(5050);
    auto unflagged = AddCreature(5051);
    ClearBit(Map_Tile[5051].Flag, TILE_OCCUPIED);
    auto far = AddCreature(5052);
    auto barrel = AddObject(4949, TCODE_BARREL, 7); // ring 1, factor 0.5
    barrel->Condition = 100;
    const int start = Frames();
    Blast(5050, 40);
    EXPECT_EQ(Frames() - start, 13);
    EXPECT_EQ(view.Map_Frames_Presented(), 13) << "each blast frame shows the map";
    EXPECT_EQ(flagged->Current_HP, 460);
    EXPECT_EQ(unflagged->Current_HP, 500) << "a creature on a blast cell without the flag is not hit";
    EXPECT_EQ(far->Current_HP, 500);
    EXPECT_EQ(barrel->Condition, 70); // 30 x 2 x 0.5
}

TEST_F(AreaEffects, KegChainDrawsItsFramesInside) {
    // A blast sets off a keg, whose blast sets off a second keg: 13 frames each.
    MovePlayer(2020);
    auto keg1 = AddObject(5050, TCODE_KEG, 3); // east of the centre, ring 2
    keg1->Condition = 10;
    auto keg2 = AddObject(5051, TCODE_KEG, 3); // east of keg 1, outside the first blast
    keg2->Condition = 10;
    keg2->Item[0]->Description = "Gem";
    auto barrel = AddObject(5250, TCODE_BARREL, 3); // in the reach of all three blasts
    barrel->Condition = 1000;
    const int start = Frames();
    Blast(5049, 60);
    EXPECT_EQ(Frames() - start, 39);
    EXPECT_EQ(TTInfo::Get(5050), nullptr);
    EXPECT_EQ(TTInfo::Get(5051), keg2);
    EXPECT_EQ(Map_Tile[5051].Tile_Code, TCODE_REMAINS);
    // Hit by each blast once: ring 2 of keg 1 (56, capped 100), ring 3 of keg 2 (42,
    // capped 100), and last ring 3 of the first blast (24 x 2 x 1.5 = 72).
    EXPECT_EQ(barrel->Condition, 1000 - 100 - 100 - 72);
}

TEST_F(AreaEffects, BlastSurvivesTheRemovalOfTheRecordItIsOn) {
    // Two records on one cell: the keg listed first breaks and leaves the list while the
    // walk stands on it; the second record is still visited (its cell holds no picture
    // that can be hurt any more), and nothing dangles.
    MovePlayer(2020);
    auto keg = AddObject(5050, TCODE_KEG, 3);
    keg->Condition = 5;
    auto sign = std::make_shared<TTInfo>(5050, 0);
    sign->Condition = 5;
    Ext_Tile_List.push_back(sign);
    const int start = Frames();
    Blast(5050, 100);
    EXPECT_EQ(Frames() - start, 26);
    EXPECT_EQ(Ext_Tile_List, (std::vector<TTInfoPtr>{sign}));
    EXPECT_EQ(sign->Condition, 5);
}

TEST_F(AreaEffects, AcidHurtsCreaturesWhateverTheirFlag) {
    MovePlayer(2020);
    auto a = AddCreature(5050);
    auto b = AddCreature(5150); // south-east of 5050, ring 1
    ClearBit(Map_Tile[5150].Flag, TILE_OCCUPIED);
    auto outside = AddCreature(5249); // ring 3
    plat::sys::ScriptedRandom rng({4, 10});
    AcidSpray(5050);
    EXPECT_EQ(a->Current_HP, 500 - 14);
    EXPECT_EQ(b->Current_HP, 500 - 20);
    EXPECT_EQ(outside->Current_HP, 500);
}

class Acid : public AreaEffects {
protected:
    // Sprays the cell east of the player, so that he stands on its west neighbour. The
    // spray's sound is in hearing reach and draws a real first, which takes the first
    // scripted value; the integer draws follow. At low detail the spray's smoke is not made,
    // whose particles would draw rolls of their own.
    void Spray(std::vector<int> draws) {
        ClearWorldKeepPlayer();
        Sys->GameOption[2] = 1;
        Message_List.clear();
        Player->Current_HP = 1000;
        Player->Action = ACTION_HURT;
        draws.insert(draws.begin(), 0);
        rng_ = std::make_unique<plat::sys::ScriptedRandom>(std::move(draws));
        AcidSpray(Player->Tile + 1);
    }
    std::unique_ptr<plat::sys::ScriptedRandom> rng_;
};

TEST_F(Acid, ArmourOfSixtyAlwaysAvoids) {
    Player->NET_AR = 60;
    Spray({100});
    EXPECT_EQ(Log(), (std::vector<std::string>{"You were able to avoid the splash of acid!"}));
    EXPECT_EQ(rng_->Asked().front(), (std::pair<int, int>{1, 100}));
}

TEST_F(Acid, SlotTable) {
    const struct {
        int roll;
        const char* item;
        const char* first;
        const char* loss;
        int hurt_roll; // 0 no harm
        int lost_hp;
    } rows[] = {
        {72, "Iron Helm", "There is a spray of acid and you try to jump out of they way, but you are hit in the face!",
         "Your helm was destroyed!", 0, 0},
        {72, "", "There is a spray of acid and you try to jump out of they way, but you are hit in the face!", "", 3,
         13},
        {75, "", "There is a spray of acid and you try to jump out of they way, but you are hit in the chest!", "", 15,
         25},
        {75, "", "There is a spray of acid and you try to jump out of they way, but you are hit in the chest!", "", 1,
         11},
        {79, "Greaves", "There is a spray of acid and you try to jump out of they way, but you are hit in the legs!",
         "Your leg armor was destroyed!", 0, 0},
        {73, "Cloak", "", "Your cloak was destroyed by acid!", 0, 0},
        {73, "", "", "", 0, 0},
        {74, "Amulet", "", "", 0, 0},
        {76, "Sword", "", "Your weapon was destroyed by acid!", 0, 0},
        {77, "Belt", "", "Your belt was destroyed by acid!", 0, 0},
        {78, "Leather Gloves", "", "Your Leather Gloves were destroyed by acid!", 0, 0},
        {80, "Ring", "", "", 0, 0},
        {81, "Ring", "", "", 0, 0},
        {82, "Buckler", "", "Your Buckler was destroyed by acid!", 0, 0},
        {83, "Boots", "", "Your Boots were destroyed by acid!", 0, 0},
    };
    for (const auto& row : rows) {
        for (auto& slot : Player_Inventory) slot = std::make_shared<TItem>();
        Player_Inventory[row.roll]->Description = row.item;
        Player->NET_AR = 0;
        // Draws: the avoid roll (100 fails), the slot, then the harm roll when there is one.
        std::vector<int> draws = {100, row.roll};
        if (row.hurt_roll) draws.push_back(row.hurt_roll);
        Spray(draws);
        std::vector<std::string> expected;
        if (*row.first) expected.push_back(row.first);
        if (*row.loss) expected.push_back(row.loss);
        auto log = Log();
        // The player's own report of his wound follows; only the acid's lines count here.
        if (row.lost_hp) log.resize(std::min<std::size_t>(log.size(), expected.size()));
        EXPECT_EQ(log, expected) << row.roll << " " << row.item;
        const bool destroyed = *row.loss;
        // A loss rebuilds the statistics, which may bound the hit points anew.
        if (!destroyed) {
            EXPECT_EQ(1000 - Player->Current_HP, row.lost_hp) << row.roll;
        }
        EXPECT_EQ(Player_Inventory[row.roll]->Description.empty(), destroyed || !*row.item) << row.roll;
    }
}

} // namespace
