// Creatures through scripts: left dead where they stand, turned friendly or hostile, taken
// off the map (also in the middle of a walk over the list), and the excused crime.
#include "creatures/entity.h"
#include "script/script.h"
#include "shell/system.h"
#include "tests/script/script_fixture.h"
#include "ui/message_log.h"
#include "world/map_model.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;

// Builds creatures by hand on the map and in the list, then checks after a script that the two
// still agree.
class CreatureCommands : public qvtest::ScriptTest {
protected:
    // Appends to Entity_List, so the order of the calls is the order that Ids reports.
    static TEntityPtr Creature(int id, int tile) {
        auto c = std::make_shared<TEntity>();
        c->ID = id;
        // Column and row are worked out from the tile, so that the three positions cannot
        // contradict each other.
        c->X = TileColumn(tile);
        c->Y = TileRow(tile);
        c->Tile = tile;
        c->Action = ACTION_READY;
        c->Alignment = ALIGN_FRIENDLY;
        c->MAX_HP = c->Current_HP = 12;
        // Adding to the list does not mark the map. Without this bit the cell would look free from
        // the start, and the checks that removal frees it would prove nothing.
        Map_Tile[static_cast<std::size_t>(tile)].Flag |= 1 << TILE_OCCUPIED;
        Entity_List.push_back(c);
        return c;
    }
    static std::vector<int> Ids() {
        std::vector<int> out;
        for (const auto& c : Entity_List) out.push_back(c->ID);
        return out;
    }
    static bool Occupied(int tile) { return (Map_Tile[static_cast<std::size_t>(tile)].Flag >> TILE_OCCUPIED) & 1; }
};

TEST_F(CreatureCommands, RemoveNpcTakesEveryCreatureOfTheIdAndFreesTheirCells) {
    Creature(16, 5010);
    Creature(59, 5011);
    Creature(59, 5012);
    Creature(60, 5013);
    // A creature already dying is taken as well; the action does not shield it.
    Creature(59, 5014)->Action = ACTION_DYING;
    Run("remove_npc 59 ; quest 99 2");
    EXPECT_EQ(Ids(), (std::vector<int>{16, 60}));
    for (int t : {5011, 5012, 5014}) EXPECT_FALSE(Occupied(t)) << t;
    EXPECT_TRUE(Occupied(5010));
    EXPECT_TRUE(Occupied(5013));
    EXPECT_TRUE(Log().empty());
    // The marker shows that the run goes on after the removal.
    EXPECT_EQ(Sys->Quest[99], 2);

    // Neither an ID of 0, a missing one nor one that no creature has may match anything.
    for (const char* script : {"remove_npc 0", "remove_npc", "remove_npc 61", "npc_die", "npc_die 0"}) {
        Run(script);
        EXPECT_EQ(Ids(), (std::vector<int>{16, 60})) << script;
    }
    // The npc_die calls above would show here as ACTION_NONE if they had hit a creature.
    for (const auto& c : Entity_List) EXPECT_EQ(c->Action, ACTION_READY);
}

TEST_F(CreatureCommands, ACreatureRemovedDuringAWalkIsNotVisitedAndTheWalkGoesOn) {
    Creature(16, 5010);
    Creature(59, 5011);
    Creature(60, 5012);
    std::vector<int> visited;
    // The loop holds its place in Entity_List while the script takes entries out, including the
    // current one. A container whose iterators break on removal could not be walked like this.
    for (const auto& c : Entity_List) {
        visited.push_back(c->ID);
        // The first creature's script removes the one after it and itself.
        if (c->ID == 16) Run("remove_npc 59 ; remove_npc 16");
    }
    // 59 was removed before its turn and is skipped, while 60 behind it is still reached.
    EXPECT_EQ(visited, (std::vector<int>{16, 60}));
    EXPECT_EQ(Ids(), (std::vector<int>{60}));
}

// In contrast to remove_npc, the creatures stay in the list and keep their cells occupied; only
// the action and the hit points are cleared.
TEST_F(CreatureCommands, NpcDieFreezesEveryCreatureOfTheIdInPlace) {
    const auto a = Creature(16, 5010);
    const auto b = Creature(16, 5011);
    const auto other = Creature(17, 5012);
    // A script that would leave something on the ground if it ran, so the empty Ext_Tile_List
    // below has meaning.
    a->Script = "drop_loot";
    Run("npc_die 16");
    for (const auto& c : {a, b}) {
        EXPECT_EQ(c->Action, ACTION_NONE);
        EXPECT_EQ(c->Current_HP, 0);
        EXPECT_EQ(c->Alignment, ALIGN_FRIENDLY);
        EXPECT_TRUE(Occupied(c->Tile));
    }
    EXPECT_EQ(a->Script, "drop_loot");
    EXPECT_EQ(other->Action, ACTION_READY);
    EXPECT_EQ(Ids(), (std::vector<int>{16, 16, 17}));
    EXPECT_TRUE(Ext_Tile_List.empty()); // no death script, no loot
    EXPECT_TRUE(Log().empty());
}

TEST_F(CreatureCommands, NpcDispChangeSetsTheAlignmentOfTheIdOnly) {
    const auto p = Creature(87, 5010);
    const auto q = Creature(88, 5011);
    // The rows build on each other. The fourth makes the creature hostile again, so the fifth
    // shows that a missing value counts as 0 and sets it wild. The refused values 3 and -1 must
    // then leave it wild.
    const struct {
        const char* script;
        int alignment;
        bool refused;
    } rows[] = {
        {"npc_disp_change 87 2", ALIGN_HOSTILE, false}, {"npc_disp_change 87 1", ALIGN_FRIENDLY, false},
        {"npc_disp_change 87 0", ALIGN_WILD, false},    {"npc_disp_change 87 2", ALIGN_HOSTILE, false},
        {"npc_disp_change 87", ALIGN_WILD, false},      {"npc_disp_change 87 3", ALIGN_WILD, true},
        {"npc_disp_change 87 -1", ALIGN_WILD, true},
    };
    for (const auto& r : rows) {
        Message_List.clear();
        Run(r.script);
        EXPECT_EQ(p->Alignment, r.alignment) << r.script;
        EXPECT_EQ(Log().size(), r.refused ? 1u : 0u) << r.script;
    }
    // The creature with the neighbouring ID keeps its alignment through all the rows.
    EXPECT_EQ(q->Alignment, ALIGN_FRIENDLY);
    EXPECT_EQ(Texts().back(), "Script Error! npc_disp_change: -1 is out of range.");
}

TEST_F(CreatureCommands, NoCrimeExcusesOnlyWhatCameBefore) {
    // The later command wins: an excuse after the crime gives -1, and a crime after the excuse
    // stands at 1.
    Run("commit_crime ; no_crime");
    EXPECT_EQ(Player->CommitedCrime, -1);
    Run("no_crime ; commit_crime");
    EXPECT_EQ(Player->CommitedCrime, 1);
    // CommitedCrime is 1 from the run before, so the -1 shows that no_crime acted before the stray
    // 5 was reported.
    Run("no_crime 5");
    EXPECT_EQ(Player->CommitedCrime, -1);
    EXPECT_EQ(Texts().back(), "Did Not Find Script Keyword: 5");
}

TEST_F(CreatureCommands, DropEntOffTheMapMakesNoCreature) {
    Run("drop_ent 16 20000 ; quest 99 2");
    EXPECT_TRUE(Entity_List.empty());
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Script Error! drop_ent: 20000 is out of range."}));
    // An error in one command does not end the script.
    EXPECT_EQ(Sys->Quest[99], 2);
}

// The named merchants' screens are opened by the trade tests, which can drive them.
TEST_F(CreatureCommands, InitTradeRefusesAKeyOfNoMerchant) {
    Run("init_trade (Farwick) ; quest 99 2");
    EXPECT_EQ(Sys->Quest[99], 2);
    // A command without a key is refused like an unknown name, with an empty one in the message.
    // The log is not cleared between the two runs, so it holds three lines.
    Run("init_trade (Porter) ; init_trade");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Script Error! init_trade: no merchant is named \"Farwick\".",
                                                 "Script Error! init_trade: no merchant is named \"Porter\".",
                                                 "Script Error! init_trade: no merchant is named \"\"."}));
}

} // namespace
