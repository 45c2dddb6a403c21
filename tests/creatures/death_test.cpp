// Death after the dying animation, the special deaths, and crushing under a portcullis.
#include "tests/creatures/creature_fixture.h"
#include "tests/support/map_in_view.h"
#include "tests/support/scheduled_input.h"

#include "creatures/entity_factory.h"
#include "platform/sys.h"
#include "shell/framework/tw_framework.h"
#include "shell/system.h"
#include "world/map_model.h"

#include <algorithm>

namespace qvtest {
namespace {

using namespace qv;

// Adds what the deaths need beyond the basic world: the creature sheet and a sprite for number 17,
// because the death of creature 87 makes a new creature 17 through the factory.
class DeathTest : public CreatureTest {
protected:
    DeathTest() {
        Use_Content_Sheet();
        Fake_Sprite(17);
    }
    // The items dropped on the map by scripts, by name.
    std::vector<std::string> Drops() const {
        std::vector<std::string> out;
        // Only the first item of each record is read, so a test that expects several drops has its
        // creatures die on different tiles.
        for (const auto& r : Ext_Tile_List) {
            if (r->Item[0]) out.push_back(r->Item[0]->Description);
        }
        return out;
    }
};

// Death is called directly here, without Trauma, so the state of a dying creature is set up by
// hand first.
TEST_F(DeathTest, RemovesTheCreatureAndFreesItsCells) {
    auto beast = Creature(4, TileAt(51, 100));
    // Creature does not mark its cell as occupied, so the bit is set here to give Death something
    // to clear.
    SetBit(Map_Tile[beast->Tile].Flag, TILE_OCCUPIED);
    beast->Travel_Dir = 3; // a step under way had reserved the east cell
    SetBit(Map_Tile[beast->AreaTile[3]].Flag, TILE_RESERVED);
    beast->Attk_Entity = hero_;
    beast->Action = ACTION_DYING;
    beast->Current_HP = -3;
    beast->Death();
    EXPECT_FALSE(Entity_List.Contains(beast.get()));
    EXPECT_EQ(beast->Action, ACTION_NONE);
    EXPECT_EQ(beast->Mobility, MOBILITY_FIXED);
    EXPECT_EQ(beast->Attk_Entity.lock(), nullptr);
    EXPECT_EQ(beast->Current_HP, -3);
    // The whole flag word is compared with 0, so a bit left behind or set by mistake would show as
    // well.
    EXPECT_EQ(Map_Tile[beast->Tile].Flag, 0);
    EXPECT_EQ(Map_Tile[beast->AreaTile[3]].Flag, 0);
    EXPECT_EQ(Map_Tile[beast->Tile].Base_Decal, 19); // remains

    auto slime = Creature(5, TileAt(52, 100));
    slime->Death();
    EXPECT_EQ(Map_Tile[slime->Tile].Base_Decal, 0); // no remains of a slime
}

// Creature 10 drops something when a draw of 1 to 4 gives 1, and a second draw of 1 to 2 then
// picks Arrow for 1 or Flight Arrow for 2.
TEST_F(DeathTest, LootByKindAndDeathScripts) {
    {
        plat::sys::ScriptedRandom rnd({1, 1});
        Creature(10, TileAt(51, 100))->Death();
        EXPECT_EQ(rnd.Asked(), (std::vector<std::pair<int, int>>{{1, 4}, {1, 2}}));
    }
    {
        plat::sys::ScriptedRandom rnd({1, 2});
        Creature(10, TileAt(51, 102))->Death();
    }
    {
        plat::sys::ScriptedRandom rnd({2});
        Creature(10, TileAt(51, 104))->Death();
        EXPECT_EQ(rnd.Asked().size(), 1u); // 1 in 4 missed: no second draw
    }
    Creature(20, TileAt(51, 106))->Death();
    // The drops come in the order of the deaths; the third creature 10 adds nothing between the
    // arrows and the Ectoplasm.
    EXPECT_EQ(Drops(), (std::vector<std::string>{"Arrow", "Flight Arrow", "Ectoplasm"}));
    for (int id : {9, 14}) {
        // 3 misses the 1 in 5 chance, and the record shows that no further draw follows a miss.
        plat::sys::ScriptedRandom rnd({3});
        Creature(id, TileAt(53, 100))->Death();
        EXPECT_EQ(rnd.Asked(), (std::vector<std::pair<int, int>>{{1, 5}})) << id;
    }
    // A death script replaces the loot of the kind.
    auto hacker = Creature(9, TileAt(55, 100));
    hacker->Script = "drop_item (Silver Key)";
    // No values are scripted, because the death script must keep Death from drawing at all.
    plat::sys::ScriptedRandom rnd;
    hacker->Death();
    EXPECT_TRUE(rnd.Asked().empty());
    EXPECT_EQ(Drops().back(), "Silver Key");
}

// A death script replaces loot but not a death that affects the area: creature 19 still explodes
// while its script is set.
TEST_F(DeathTest, AreaDeathsStillComeWithADeathScript) {
    auto grubb = Creature(7, TileAt(51, 100));
    grubb->Death();
    EXPECT_EQ(LastVariant("Colored Smoke"), 2); // the acid
    auto bomber = Creature(19, TileAt(56, 100));
    bomber->Script = "drop_item (Widget)";
    const int frames = Sys->TGTicks;
    bomber->Death();
    EXPECT_EQ(Effects("Blast"), 1);
    // The blast plays inside Death, which returns only after 13 ticks have passed.
    EXPECT_EQ(Sys->TGTicks - frames, 13);
}

// The death of creature 17 runs 151 ticks with one map frame each, then empties Entity_List, the
// bystanders included. Their own pointers keep them readable after that.
TEST_F(DeathTest, TheDirachnidBurstsAndEndsEveryOtherCreature) {
    MapInView view;
    view.Floor_Under_Player();
    auto spider = Creature(17, TileAt(51, 100));
    auto other = Creature(4, TileAt(55, 100));
    auto person = Creature(60, TileAt(56, 100));
    const int frames = Sys->TGTicks;
    spider->Death();
    EXPECT_EQ(Sys->TGTicks - frames, 151);
    EXPECT_EQ(view.Map_Frames_Presented(), 151) << "the burst shows the map in every frame";
    EXPECT_EQ(Effects("Gibs"), 5);
    EXPECT_EQ(LastVariant("Colored Smoke"), 3);
    EXPECT_TRUE(Entity_List.empty());
    EXPECT_EQ(other->Action, ACTION_NONE);
    EXPECT_EQ(person->Mobility, MOBILITY_FIXED);
}

// Creature 87 is replaced by a creature 17 on the same tile, turned towards the player and holding
// the tile as occupied. The newcomer brings a script of its own.
TEST_F(DeathTest, GramukTurnsIntoTheDirachnid) {
    auto gramuk = Creature(87, TileAt(52, 101));
    const int t0 = gramuk->Tile;
    gramuk->Death();
    EXPECT_EQ(Effects("Port"), 20);
    ASSERT_EQ(Entity_List.size(), 1u);
    const auto spider = Entity_List.Snapshot()[0];
    EXPECT_EQ(spider->ID, 17);
    EXPECT_EQ(spider->Tile, t0);
    EXPECT_EQ(spider->Facing, Direction_Toward(52, 101, HERO_TILE));
    EXPECT_EQ(spider->Script, "drop_item (Silver Key) ; narrative 77");
    EXPECT_EQ(CheckBit(Map_Tile[t0].Flag, TILE_OCCUPIED), 1);
    // With a death script the script runs, and it still turns.
    auto again = Creature(87, TileAt(54, 101));
    again->Script = "drop_item (Widget)";
    again->Death();
    // The count has not moved from 20, so a creature with a death script turns without the Port
    // effects.
    EXPECT_EQ(Effects("Port"), 20);
    EXPECT_EQ(Entity_List.size(), 2u);
    // The Silver Key belongs to the script of the new creature, which is still alive, so only the
    // Widget has been dropped.
    EXPECT_EQ(Drops(), std::vector<std::string>{"Widget"});
}

// Both conditions are needed: the first guard dies with Quest[60] not yet 16 and nothing special
// happens. By the second death the first guard is gone and the quest value is set.
TEST_F(DeathTest, TheLastSpireGuardOfTheRampageEndsTheGame) {
    auto guard = Creature(23, TileAt(51, 100));
    EXPECT_NO_THROW(guard->Death());
    Sys->Quest[60] = 16;
    auto last = Creature(23, TileAt(52, 100));
    // The ending's box, then its first frame, each answered by a key.
    ScheduledInput in;
    auto box = in.NextModal();
    box.At(1).Type('a');
    box.At(3).Type('x');
    EXPECT_THROW(last->Death(), plat::ProgramEnd);
}

// Crushing bypasses damage: the beast leaves the world with its 10 hit points, no remains are
// drawn and 25 experience points are paid. Its cells are freed and its script runs as in Death.
TEST_F(DeathTest, CrushedUnderAPortcullis) {
    auto beast = Creature(4, TileAt(51, 100));
    SetBit(Map_Tile[beast->Tile].Flag, TILE_OCCUPIED);
    beast->Travel_Dir = 5;
    SetBit(Map_Tile[beast->AreaTile[5]].Flag, TILE_RESERVED);
    beast->Script = "drop_item (Widget)";
    plat::sys::ScriptedRandom rnd({100});
    beast->Crushed();
    EXPECT_EQ(Texts()[0], "You've crushed a Beast4 under a portcullis!");
    EXPECT_EQ(StyleOf("You've crushed a Beast4 under a portcullis!"), 4);
    EXPECT_EQ(hero_->Current_XP, 25);
    EXPECT_EQ(LastVariant("Floatie"), 450);
    EXPECT_EQ(Effects("Gibs"), 1);
    EXPECT_EQ(beast->Current_HP, 10);
    EXPECT_EQ(CheckBit(Map_Tile[beast->Tile].Flag, TILE_OCCUPIED), 0);
    EXPECT_EQ(Map_Tile[beast->AreaTile[5]].Flag, 0); // not left blocked until the map reloads
    EXPECT_EQ(Map_Tile[beast->Tile].Base_Decal, 0);
    EXPECT_FALSE(Entity_List.Contains(beast.get()));
    EXPECT_EQ(Drops(), std::vector<std::string>{"Widget"});

    auto person = Creature(60, TileAt(53, 100));
    person->Name = "Gaius";
    person->Crushed();
    EXPECT_EQ(StyleOf("You've crushed Gaius under a portcullis!"), 4);
    // The second crushing pays another 25 on top of the first: 25 + 25 = 50.
    EXPECT_EQ(hero_->Current_XP, 50);
}

} // namespace
} // namespace qvtest
