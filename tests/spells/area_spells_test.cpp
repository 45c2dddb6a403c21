// The area spells: Sonic Blast's radius by level, its size check and save with their
// bounds, the stun it leaves; the 600-pixel reach of Mass Boil and Supernova; Supernova's
// frames, pauses and order of victims.
#include "persistence/formats/tile_codes.h"
#include "tests/spells/spell_fixture.h"

namespace {

using namespace qv;

class AreaSpells : public qvtest::SpellBodies {};

TEST_F(AreaSpells, SonicBlastRadiusByLevel) {
    const int radius[] = {100, 125, 150, 175, 200, 250};
    for (int level = 1; level <= 6; ++level) {
        const int r = radius[level - 1];
        ClearWorldKeepPlayer();
        // Small enough to be stunned at every level, and to live through the bruise of 5 and 6.
        const auto inside = AddCreature(Farthest_Within(r), ALIGN_WILD, 1);
        const auto outside = AddCreature(Nearest_Beyond(r), ALIGN_WILD, 1);
        inside->Current_HP = outside->Current_HP = 100;
        EXPECT_TRUE(Spell_Sonic_Blast(Aim("Sonic Blast", level)));
        EXPECT_EQ(inside->Action, ACTION_STUNNED)
            << "level " << level << " at " << Distance(Player->Tile, inside->Tile);
        EXPECT_EQ(outside->Action, ACTION_READY)
            << "level " << level << " at " << Distance(Player->Tile, outside->Tile);
    }
    // Level 6 reaches past level 5's radius: 250, not 225.
    EXPECT_GT(Distance(Player->Tile, Farthest_Within(250)), 225);
}

TEST_F(AreaSpells, SonicBlastSizeCheckAndSave) {
    // t = 12 x L less a draw of 1 to 5: a creature bigger than t resists; the rest save
    // against magick on a draw at most their resistance.
    const struct {
        int level, max_hp, size_draw, resist, save_draw;
        bool stunned;
    } rows[] = {
        {1, 11, 1, 0, 100, true}, {1, 12, 1, 0, 100, false}, {1, 7, 5, 0, 100, true},  {1, 8, 5, 0, 100, false},
        {6, 71, 1, 0, 100, true}, {6, 72, 1, 0, 100, false}, {6, 67, 5, 0, 100, true}, {6, 68, 5, 0, 100, false},
        {3, 1, 1, 30, 30, false}, {3, 1, 1, 30, 31, true},
    };
    for (const auto& row : rows) {
        ClearWorldKeepPlayer();
        Message_List.clear();
        const auto rat = AddCreature(5051, ALIGN_WILD, row.max_hp);
        rat->NET_MAG_RESIST = row.resist;
        plat::sys::ScriptedRandom rng({row.size_draw, row.save_draw, 1});
        EXPECT_TRUE(Spell_Sonic_Blast(Aim("Sonic Blast", row.level)));
        EXPECT_EQ(rat->Action == ACTION_STUNNED, row.stunned) << "level " << row.level << ", hit points " << row.max_hp
                                                              << ", draws " << row.size_draw << " " << row.save_draw;
        EXPECT_EQ(Logged("[Save vs Magick SUCCESS!] Rat has resisted being stunned."), !row.stunned);
        if (!row.stunned) {
            EXPECT_EQ(StyleOf("[Save vs Magick SUCCESS!] Rat has resisted being stunned."), MSG_WARN);
        }
    }
}

TEST_F(AreaSpells, SonicBlastStunsForOneRoundMoreThanItSays) {
    const struct {
        int level, rounds;
        const char* text;
        int hurt;
    } rows[] = {
        {1, 1, "[Save vs Magick FAILED!] Rat has been stunned for 1 round!", 0},
        {2, 3, "[Save vs Magick FAILED!] Rat has been stunned for 3 rounds!", 0},
        {5, 2, "[Save vs Magick FAILED!] Rat has been stunned for 2 rounds!", 3},
    };
    for (const auto& row : rows) {
        ClearWorldKeepPlayer();
        Message_List.clear();
        const auto rat = AddCreature(5051, ALIGN_WILD, 1);
        rat->Current_HP = 100;
        rat->Event_Point = -5;
        plat::sys::ScriptedRandom rng({1, 100, row.rounds, 3});
        EXPECT_TRUE(Spell_Sonic_Blast(Aim("Sonic Blast", row.level)));
        EXPECT_EQ(rat->Effect[EFF_STUNNED], row.rounds + 1);
        EXPECT_EQ(rat->Action, ACTION_STUNNED);
        EXPECT_EQ(rat->Event_Point, Sys->TGTicks);
        EXPECT_EQ(StyleOf(row.text), MSG_STORY) << row.text;
        EXPECT_EQ(100 - rat->Current_HP, row.hurt) << "level " << row.level;
        EXPECT_EQ(EffectsNamed("Stunned", 5051), 1);
        EXPECT_EQ(rat->Alignment, ALIGN_WILD);
        // The size draw, the save, the rounds, and at level 5 the bruise: each from its own range.
        std::vector<std::pair<int, int>> ranges = {{1, 5}, {1, 100}, {1, 3}};
        if (row.level >= 5) ranges.emplace_back(1, 3);
        // The effects' particles draw after them.
        const auto& asked = rng.Asked();
        ASSERT_GE(asked.size(), ranges.size());
        const std::vector<std::pair<int, int>> body(asked.begin(), asked.begin() + static_cast<long>(ranges.size()));
        EXPECT_EQ(body, ranges) << "level " << row.level;
    }
}

TEST_F(AreaSpells, SonicBlastPassesOverTheStunnedAndLevelsWithoutARadius) {
    const auto rat = AddCreature(5051, ALIGN_WILD, 1);
    rat->Action = ACTION_STUNNED;
    rat->Effect[EFF_STUNNED] = 1;
    EXPECT_TRUE(Spell_Sonic_Blast(Aim("Sonic Blast", 3)));
    EXPECT_EQ(rat->Effect[EFF_STUNNED], 1);
    EXPECT_TRUE(Log().empty());

    rat->Action = ACTION_READY;
    for (const int level : {0, 7, -1}) {
        EXPECT_TRUE(Spell_Sonic_Blast(Aim("Sonic Blast", level)));
        EXPECT_EQ(rat->Action, ACTION_READY) << level;
        EXPECT_TRUE(Log().empty()) << level;
    }
    EXPECT_TRUE(Sounded("SonicBlast"));
}

TEST_F(AreaSpells, MassBoilAndSupernovaReachBelowSixHundredPixels) {
    const struct {
        const char* spell;
        SpellBody body;
    } rows[] = {{"Mass Boil", Spell_Mass_Boil}, {"Supernova", Spell_Supernova}};
    for (const auto& row : rows) {
        ClearWorldKeepPlayer();
        // A wall between shields nothing.
        Map_Tile[5051].Barrier = 1;
        const auto inside = AddCreature(Farthest_Within(599));
        const auto outside = AddCreature(Nearest_Beyond(599));
        EXPECT_TRUE(row.body(Aim(row.spell, 1)));
        EXPECT_LT(inside->Current_HP, 500) << row.spell << " at " << Distance(Player->Tile, inside->Tile);
        EXPECT_EQ(outside->Current_HP, 500) << row.spell << " at " << Distance(Player->Tile, outside->Tile);
    }
    EXPECT_GE(Distance(Player->Tile, Nearest_Beyond(599)), 600);
}

TEST_F(AreaSpells, SupernovaShowsEachVictimCreaturesFirst) {
    const int creatures[] = {5250, 4850, 5053};
    for (int t : creatures) AddCreature(t);
    AddCreature(Nearest_Beyond(599)); // out of reach: no frame, no pause
    auto chest1 = AddObject(5150, TCODE_CHEST, qvtest::WOOD_CHEST);
    auto chest2 = AddObject(4950, TCODE_CHEST, qvtest::WOOD_CHEST);
    chest1->Condition = chest2->Condition = 100;
    Clear_Effect_Log();
    plat::sys::ScriptedRandom lowest;
    const int frames = Frames();
    const std::int32_t started = clock_.Now();
    EXPECT_TRUE(Spell_Supernova(Aim("Supernova", 1)));
    EXPECT_EQ(Frames() - frames, 6);
    EXPECT_GE(clock_.Now() - started, 100);
    std::vector<int> blasts;
    for (const auto& call : Effect_Log())
        if (call.Name == "Blast") blasts.push_back(call.Tile);
    EXPECT_EQ(blasts, (std::vector<int>{5250, 4850, 5053, 5150, 4950}));
    // A chest's blow is doubled as a blast's: 3 x 2 on wood of 0.5.
    EXPECT_EQ(chest1->Condition, 97);
    EXPECT_EQ(chest2->Condition, 97);
}

} // namespace

namespace {

using namespace qv;

TEST_F(AreaSpells, SupernovaGoesOnPastAKegThatLeavesTheList) {
    // The keg breaks under the spell and blasts (13 frames of its own) and leaves the
    // list; the chest listed after it is still shown and struck, once.
    auto keg = AddObject(5054, TCODE_KEG, OBJ_BARREL);
    keg->Condition = 5;
    auto chest = AddObject(4450, TCODE_CHEST, qvtest::WOOD_CHEST);
    chest->Condition = 100;
    plat::sys::ScriptedRandom lowest;
    const int frames = Frames();
    Clear_Effect_Log();
    EXPECT_TRUE(Spell_Supernova(Aim("Supernova", 1)));
    EXPECT_EQ(Frames() - frames, 1 + 13 + 2);
    EXPECT_EQ(Ext_Tile_List, (std::vector<TTInfoPtr>{chest}));
    EXPECT_EQ(EffectsNamed("Blast", 4450), 1);
    EXPECT_EQ(chest->Condition, 97);
}

} // namespace
