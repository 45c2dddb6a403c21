/*
 * Springs each kind of trap through Deploy_Trap and checks the clean-up of the chest and its cell,
 * the message, the frames, the harm done and the experience paid. A test builds a trapped chest,
 * then passes its record with a victim or with nullptr. The dart and the bite harm the victim
 * handed to them, while the powder blast and the hellfire harm whoever stands there even when no
 * victim is given. Where an exact loss depends on a roll, a scripted generator supplies the draw.
 */
#include "tests/world/play_fixture.h"
#include "world/traps.h"

namespace {

using namespace qv;

class Traps : public qvtest::PlayTest {
protected:
    // A trapped chest out of the player's hearing, so that no sound draws from the
    // scripted generator.
    TTInfoPtr Trapped(int trap, int tile = 5070) {
        // The record, the cell's flag and the decal are all set as for a trap already found, so a
        // test can see each of them undone once it is sprung.
        auto r = AddObject(tile, TCODE_CHEST, 27);
        r->Trap = trap;
        r->Discovered = 1;
        SetBit(Map_Tile[tile].Flag, TILE_TRAP_KNOWN);
        Map_Tile[tile].Base_Decal = 54;
        return r;
    }
};

// Kinds 0 and 9 lie outside the eight that have a message below, yet they must be cleaned up in
// the same way. The chest's record itself stays in the list.
TEST_F(Traps, EveryKindIsRemovedWhoeverSpringsIt) {
    for (int trap = 0; trap <= 9; ++trap)
        for (int who = 0; who < 3; ++who) {
            ClearWorldKeepPlayer();
            MovePlayer(2020);
            auto r = Trapped(trap);
            // The player is passed as victim while he stands at 2020, far from the chest at 5070,
            // so the clean-up must work on the record's tile and not on the victim's.
            std::shared_ptr<TEntity> victim = who == 0 ? nullptr : who == 1 ? Player : AddCreature(5070);
            Deploy_Trap(r, victim);
            EXPECT_EQ(r->Trap, 0) << trap << " " << who;
            EXPECT_EQ(r->Discovered, 0) << trap << " " << who;
            EXPECT_EQ(CheckBit(Map_Tile[5070].Flag, TILE_TRAP_KNOWN), 0) << trap;
            EXPECT_EQ(Map_Tile[5070].Base_Decal, 53) << trap;
            EXPECT_EQ(TTInfo::Get(5070), r);
        }
    // Kind 7 leaves fires in this global list, so it is emptied before the test ends.
    Fire_List.clear();
    // A null record must be tolerated; the test passes if the call returns.
    Deploy_Trap(nullptr, Player);
}

// Kinds 3 and 7 present their 13 frames inside the call, so the count is complete when it returns.
// The other kinds present none.
TEST_F(Traps, MessagesAndFrames) {
    const struct {
        int trap;
        const char* message;
        int frames;
    } rows[] = {
        {1, "A trap has been sprung! [Stinger Dart]", 0},  {2, "A trap has been sprung! [Bixby's Noxious Cloud]", 0},
        {3, "A trap has been sprung! [Powder Blast]", 13}, {4, "[A trap has been sprung! [Festering Stew]", 0},
        {5, "A trap has been sprung! [Naga Bite]", 0},     {6, "A trap has been sprung! [Acid Bath]", 0},
        {7, "A trap has been sprung! [Hellfire]", 13},     {8, "A trap has been sprung! [Plaguebath]", 0},
    };
    for (const auto& row : rows) {
        ClearWorldKeepPlayer();
        MovePlayer(2020);
        Message_List.clear();
        const int start = Frames();
        Deploy_Trap(Trapped(row.trap), nullptr);
        EXPECT_EQ(Log(), (std::vector<std::string>{row.message})) << row.trap;
        EXPECT_EQ(Frames() - start, row.frames) << row.trap;
    }
    Fire_List.clear();
}

// The loss is a fixed part plus the draw: 5 for the dart, 10 for the bite and 20 for the
// plaguebath, so a draw of 5 on the dart costs 10. The cloud takes no health and draws nothing,
// but it poisons.
TEST_F(Traps, HarmToTheVictim) {
    const struct {
        int trap;
        std::vector<int> draws;
        int lost;
        int poison;
    } rows[] = {
        {1, {1}, 6, 0},  {1, {5}, 10, 0},  {5, {1}, 11, 0}, {5, {10}, 20, 0},
        {8, {1}, 21, 0}, {8, {10}, 30, 0}, {2, {}, 0, 20},
    };
    for (const auto& row : rows) {
        ClearWorldKeepPlayer();
        MovePlayer(2020);
        auto rat = AddCreature(5070, 0, 500);
        plat::sys::ScriptedRandom rng(row.draws);
        Deploy_Trap(Trapped(row.trap), rat);
        EXPECT_EQ(500 - rat->Current_HP, row.lost) << row.trap;
        // The column just tells whether poison is expected; its length is not compared.
        if (row.poison) {
            EXPECT_GT(rat->Effect[3], 0) << row.trap;
        }
    }
}

TEST_F(Traps, WithoutAVictimOnlyTheAreaHurts) {
    // A dart with nobody: no harm to the player standing on the trap. A powder blast hurts
    // him all the same.
    Player->Action = ACTION_HURT;
    Deploy_Trap(Trapped(1, Player->Tile), nullptr);
    EXPECT_EQ(Player->Current_HP, 1000);
    Deploy_Trap(Trapped(3, Player->Tile), nullptr);
    // The blast takes 20 of the 1000 that the dart left untouched.
    EXPECT_EQ(Player->Current_HP, 980);
}

TEST_F(Traps, CreatureKilledByATrapPaysItsExperience) {
    // The dart on its victim and the powder blast on whoever stands there both pay the
    // player for the kill.
    for (int trap : {1, 3}) {
        ClearWorldKeepPlayer();
        MovePlayer(2020);
        // With one hit point the rat dies from either trap, so the dart's roll needs no script.
        auto rat = AddCreature(5070, 0, 1);
        rat->Award_XP = 30;
        const int xp = Player->Current_XP;
        Deploy_Trap(Trapped(trap), trap == 1 ? rat : nullptr);
        EXPECT_EQ(rat->Action, ACTION_DYING) << trap;
        EXPECT_EQ(Player->Current_XP - xp, 30) << trap;
    }
}

TEST_F(Traps, NagaBitePoisonsAfterTheBite) {
    MovePlayer(2020);
    plat::sys::ScriptedRandom rng({7});
    Player->Action = ACTION_HURT;
    Deploy_Trap(Trapped(5), Player);
    // The draw of 7 gives 10 + 7 = 17. The exact figure also shows that the poison has taken
    // nothing yet when the call returns.
    EXPECT_EQ(Player->Current_HP, 1000 - 17);
    EXPECT_GT(Player->Effect[3], 0);
}

TEST_F(Traps, HellfireBlastsThenScattersFire) {
    // All cells get the same ground, so the number of fires does not depend on where they land.
    for (TTile& c : Map_Tile) c.Base = 10;
    MovePlayer(2020);
    auto rat = AddCreature(5070, 0, 500);
    Deploy_Trap(Trapped(7), nullptr);
    // The blast costs the rat 60 of its 500 although no victim was passed.
    EXPECT_EQ(rat->Current_HP, 440);
    EXPECT_EQ(Fire_List.size(), 9u);
    EXPECT_EQ(CheckBit(Map_Tile[5070].Flag, TILE_BURNING), 1);
    Fire_List.clear();
}

} // namespace
