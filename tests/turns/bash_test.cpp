// The player's blow at a map object: how each thing in the hand strikes (seen in the
// damage a barrel takes), the missiles spent, the weapon that falls apart, the hurt fist,
// the shake, the crime of an owned chest, and water that only runs its script.
#include "tests/turns/combat_fixture.h"

#include "content/catalogue.h"
#include "persistence/formats/map_file.h"
#include "persistence/map_load.h"
#include "persistence/save_folder.h"
#include "platform/stream.h"
#include "tests/support/temp_home.h"
#include "world/map_model.h"
#include "world/object_damage.h"

namespace {

using namespace qv;
using qvtest::CombatTest;
using qvtest::Draws;

class BashTest : public CombatTest {
protected:
    static constexpr int OBJECT = FIGHT + 1;

    BashTest() {
        Player->Base_Damage = 8;
        Player->Bash_Mode = 1;
        Player->Action = ACTION_MELEE;
        object_ = std::make_shared<TTInfo>();
        object_->Tile = OBJECT;
        object_->Condition = 100;
        Map_Tile[OBJECT].Obj = OBJ_BARREL; // 1.5 times the blow
        Map_Tile[OBJECT].Tile_Code = TCODE_BARREL;
        Ext_Tile_List.push_back(object_);
        Selected_Ext_Tile = object_;
    }

    static Draws Bash(std::vector<int> values) {
        plat::sys::ScriptedRandom rnd(std::move(values));
        Player_Bash();
        return rnd.Asked();
    }

    TTInfoPtr object_;
};

TEST_F(BashTest, EachThingInTheHandStrikesItsOwnWay) {
    // A force of 8 on a barrel: light 8 x 0.5 x 1.5 = 6, heavy 12, fist 8 x 0.75 = 6 x 1.5 = 9,
    // blast 24.
    const struct {
        const char* weapon;
        int skill, unarmed;
        int damage;
        Draws draws; // after the force's
        int hp_lost;
    } cases[] = {
        {"Short Sword", SK_SWORDS, 0, 6, {{1, 75}}, 0},
        {"Dagger", SK_SHORT_BLADED, 0, 6, {{1, 75}}, 0},
        {"Battle Axe", SK_CLEAVING, 0, 12, {{1, 200}}, 0},
        {"Mace", SK_BLUDGEONING, 0, 12, {{1, 200}}, 0},
        {"", 0, 1, 12, {{1, 200}}, 0},
        {"", 0, 0, 9, {{1, 2}}, 1}, // the cry of the hurt fist, no breakage draw
        {"Demon Oil II", SK_THROWN, 0, 24, {}, 0},
        {"Demon Oil I", SK_THROWN, 0, 24, {}, 0},
        {"Demon Oil III", SK_THROWN, 0, 24, {}, 0},
        {"Demon Oil", SK_THROWN, 0, 6, {{1, 75}}, 0},
        {"Flask of Incinerator Fuel", SK_THROWN, 0, 6, {{1, 75}}, 0},
        {"Short Bow", SK_BOW, 0, 6, {{1, 75}}, 0},
    };
    for (const auto& c : cases) {
        Message_List.clear();
        object_->Condition = 100;
        Player->Current_HP = 1000;
        Player->Action = ACTION_MELEE;
        Player->Bash_Mode = 1;
        Player->NET_SKILL[SK_UNARMED_COMBAT] = c.unarmed;
        Player_Inventory[SLOT_WEAPON] = std::make_shared<TItem>();
        if (*c.weapon) Put(SLOT_WEAPON, c.weapon, c.skill, 3);
        Put(SLOT_QUIVER, "Arrow", 0, 5);
        Sys->TGTicks += 7;
        Draws want = {{1, 8}};
        want.insert(want.end(), c.draws.begin(), c.draws.end());
        EXPECT_EQ(Bash({8, 2, 2}), want) << c.weapon;
        EXPECT_EQ(object_->Condition, 100 - c.damage) << c.weapon;
        EXPECT_TRUE(Logged("Object condition: " + std::to_string(100 - c.damage) + "%")) << c.weapon;
        EXPECT_EQ(Player->Current_HP, 1000 - c.hp_lost) << c.weapon;
        EXPECT_EQ(Tile_Shake, (std::array<int, 2>{OBJECT, Sys->TGTicks})) << c.weapon;
        EXPECT_EQ(Player->Bash_Mode, 0) << c.weapon;
        // Thrown things and arrows are spent; nothing breaks here.
        EXPECT_EQ(Player_Inventory[SLOT_WEAPON]->Quantity, *c.weapon ? (c.skill == SK_THROWN ? 2 : 3) : 0) << c.weapon;
        EXPECT_EQ(Player_Inventory[SLOT_QUIVER]->Quantity, c.skill == SK_BOW ? 4 : 5) << c.weapon;
    }
}

TEST_F(BashTest, TheForceIsOneToTheTopPlusTheBonus) {
    Put(SLOT_WEAPON, "Mace", SK_BLUDGEONING);
    Map_Tile[OBJECT].Obj = OBJ_CRATE_FRAIL; // 2.5 times the blow
    const struct {
        int base, bonus, drawn;
        std::pair<int, int> asked;
        int damage;
    } cases[] = {{8, 0, 1, {1, 8}, 2}, {8, 0, 8, {1, 8}, 20}, {8, 3, 1, {1, 8}, 10},
                 {0, 0, 0, {0, 1}, 0}, {0, 0, 1, {0, 1}, 2},  {1, 0, 1, {1, 1}, 2}};
    for (const auto& c : cases) {
        object_->Condition = 100;
        Player->Base_Damage = c.base;
        Player->Bonus_Damage = c.bonus;
        const Draws draws = Bash({c.drawn, 2});
        ASSERT_FALSE(draws.empty());
        EXPECT_EQ(draws[0], c.asked) << c.base << " " << c.drawn;
        EXPECT_EQ(object_->Condition, 100 - c.damage) << c.base << " " << c.drawn;
    }
}

TEST_F(BashTest, AWeaponFallsApartOnADrawOfOne) {
    const struct {
        const char* weapon;
        int skill;
        int draw, eye;
        bool breaks, eye_hit;
    } cases[] = {
        {"Short Sword", SK_SWORDS, 1, 1, true, true},      {"Short Sword", SK_SWORDS, 1, 2, true, false},
        {"Short Sword", SK_SWORDS, 2, 1, false, false},    {"Battle Axe", SK_CLEAVING, 1, 2, true, false},
        {"Battle Axe", SK_CLEAVING, 200, 1, false, false}, {"Iron Spear", SK_THROWN, 1, 1, false, false},
        {"Short Bow", SK_BOW, 1, 1, false, false},
    };
    for (const auto& c : cases) {
        Message_List.clear();
        SoundCache.clear();
        Player->Current_HP = 1000;
        Player->Action = ACTION_MELEE;
        Put(SLOT_WEAPON, c.weapon, c.skill, 3);
        Put(SLOT_QUIVER, "Arrow", 0, 5);
        Bash({8, c.draw, c.eye, 1});
        EXPECT_EQ(Slot_Filled(SLOT_WEAPON), !c.breaks) << c.weapon << " " << c.draw;
        EXPECT_EQ(Logged(std::string("Your ") + c.weapon + " just fell apart!!"), c.breaks) << c.weapon;
        EXPECT_EQ(Logged("A piece of it flew up and hit you in the eye!"), c.eye_hit) << c.weapon;
        // (The statistics recomputed after the break hold the hit points to what this bare
        // test character has, so the hurt is seen in the log.)
        EXPECT_EQ(Logged("Tester suffers 1 point of damage."), c.eye_hit) << c.weapon;
        const auto sounds = Sounds();
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "SFX_Break"), c.breaks ? 1 : 0) << c.weapon;
        if (c.breaks) {
            EXPECT_EQ(Log()[Log().size() - (c.eye_hit ? 3 : 1)].style, MSG_WARN);
            EXPECT_EQ(Player->Action, ACTION_READY) << c.weapon;
        }
    }
}

TEST_F(BashTest, EveryBashOfAnOwnedChestIsACrimeEvenWhenItIsBroken) {
    for (const auto& [code, condition, state, crime] : {std::tuple{TCODE_CHEST, 100, 0, 1},
                                                        {TCODE_CHEST, 0, 0, 1},
                                                        {TCODE_CHEST, 50, STATE_BROKEN, 1},
                                                        {TCODE_BARREL, 100, 0, 0},
                                                        {TCODE_CONTAINER, 100, 0, 0}}) {
        Player->CommitedCrime = 0;
        Tile_Shake = {0, 0};
        Map_Tile[OBJECT].Tile_Code = code;
        Map_Tile[OBJECT].Obj = OBJ_CHEST_IRON.spans[0][0];
        object_->Condition = condition;
        object_->State = state;
        Bash({8, 2});
        EXPECT_EQ(Player->CommitedCrime, crime) << code << " " << condition << " " << state;
        EXPECT_EQ(Tile_Shake[0], OBJECT) << code; // a broken one still shakes
    }
    // ...and still sounds, where it stands.
    Hear_The_Fight();
    SoundCache.clear();
    Put(SLOT_WEAPON, "Mace", SK_BLUDGEONING); // no hurt fist to be heard
    Bash({8, 0, 2});                          // (the sound's pitch takes the second number)
    EXPECT_EQ(Sounds(), std::vector<std::string>{"SFX_Bash"});
}

TEST_F(BashTest, WithoutAnObjectOnlyTheMissileIsSpent) {
    Selected_Ext_Tile = nullptr;
    Put(SLOT_WEAPON, "Flask of Incinerator Fuel", SK_THROWN, 1);
    Player->Action = ACTION_RANGED;
    EXPECT_EQ(Bash({1}), (Draws{{1, 8}}));
    EXPECT_FALSE(Slot_Filled(SLOT_WEAPON));
    EXPECT_TRUE(Logged("That was your last Flask of Incinerator Fuel!"));
    EXPECT_EQ(Tile_Shake, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(Player->Bash_Mode, 0);
    EXPECT_EQ(object_->Condition, 100);
}

TEST_F(BashTest, WaterOnlyRunsItsScriptAtEveryBlow) {
    Put(SLOT_WEAPON, "Mace", SK_BLUDGEONING);
    for (const int obj : {19, 22}) {
        Map_Tile[OBJECT].Obj = obj;
        for (const char* script : {"commit_crime", ""}) {
            Player->CommitedCrime = 0;
            object_->Script = script;
            Bash({8, 2});
            EXPECT_EQ(Player->CommitedCrime, *script ? 1 : 0) << obj << " " << script;
            EXPECT_EQ(object_->Condition, 100) << obj;
            EXPECT_EQ(Tile_Shake[0], OBJECT) << obj;
        }
    }
    // A scripted object that is not water is only struck.
    Map_Tile[OBJECT].Obj = OBJ_BARREL;
    object_->Script = "commit_crime";
    Player->CommitedCrime = 0;
    Bash({8, 2});
    EXPECT_EQ(Player->CommitedCrime, 0);
    EXPECT_EQ(object_->Condition, 88);
}

TEST_F(BashTest, WaterWhoseScriptLeavesTheMapEndsTheBlowThere) {
    // The map it leads to has an owned chest on the same cell.
    qvtest::TempDir dir;
    SavePath = dir.Path() + "/";
    MapFile m;
    m.Header.Map_Filename = "below";
    m.Header.Map_Name = "Below";
    m.Header.Start_X = 40;
    m.Header.Start_Y = 60;
    m.Cells.resize(MAP_FILE_CELLS);
    m.Cells[OBJECT].Obj = static_cast<std::uint16_t>(OBJ_CHEST_IRON.spans[0][0]);
    m.Cells[OBJECT].Tile_Code = TCODE_CHEST;
    auto buffer = std::make_shared<plat::BufferStream>();
    plat::LEStream out(buffer);
    Write_MapFile(out, m);
    qvtest::WriteFile(dir / "tmp/below.map", std::string(buffer->Data().begin(), buffer->Data().end()));
    qvtest::WriteFile(dir / "tmp/below.ent", "");

    Put(SLOT_WEAPON, "Mace", SK_BLUDGEONING);
    Map_Tile[OBJECT].Obj = 19;
    object_->Script = "map_port below";
    Bash({8, 2});
    SavePath.clear();
    ASSERT_EQ(Map_Filename, "below");
    // The water's record went with its map: nothing of the new map is struck, shaken or
    // counted as a crime.
    EXPECT_EQ(Player->CommitedCrime, 0);
    EXPECT_EQ(Tile_Shake[0], 0);
    EXPECT_EQ(object_->Condition, 100);
    EXPECT_EQ(Player->Bash_Mode, 0);
}

} // namespace
