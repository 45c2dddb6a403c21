// The numbered story events: the dispatch, and each event on a small map holding its cells
// (the events never ask which map is loaded).
#include "animation/effect_log.h"
#include "content/catalogue.h"
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "platform/fs.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/sys.h"
#include "script/script.h"
#include "script/story_events.h"
#include "shell/framework/tw_framework.h"
#include "shell/sound_effects.h"
#include "shell/system.h"
#include "tests/script/script_fixture.h"
#include "tests/support/temp_home.h"
#include "ui/message_log.h"
#include "world/area_effects.h"
#include "world/map_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <sstream>

namespace qvtest {
// The creature sheet and stand-in sprites of the creature tests' fixture (creature_fixture.h,
// whose own player tile clashes with this fixture's).
void Use_Content_Sheet();
void Fake_Sprite(int g);
} // namespace qvtest

namespace {

using namespace qv;
using Lines = std::vector<std::pair<std::string, int>>;

class StoryEvents : public qvtest::ScriptTest {
protected:
    StoryEvents() {
        // Events make creatures by kind number, and a kind that is not on the sheet is skipped, so
        // the sheet has to be in place before any event runs.
        qvtest::Use_Content_Sheet();
        // The sprite sheets of the goblins, the Dirachnid, the guards and the Chancellor.
        for (int g : {4, 9, 10, 17, 19, 60, 71}) qvtest::Fake_Sprite(g);
        // Many tests compare the whole log, so it has to start empty whatever the set-up wrote.
        Message_List.clear();
    }
    // Places a creature by hand at the end of Entity_List, so list order is the order of the
    // calls. The tile is marked occupied as well, because tests check that an event which removes
    // a creature also frees its cell.
    static std::shared_ptr<TEntity> Standing(int id, int tile, const std::string& script = "") {
        auto e = std::make_shared<TEntity>();
        e->ID = id;
        e->Name = "Creature " + std::to_string(id);
        e->Tile = tile;
        e->X = TileColumn(tile);
        e->Y = TileRow(tile);
        e->Script = script;
        e->Action = ACTION_READY;
        SetBit(Map_Tile[static_cast<std::size_t>(tile)].Flag, TILE_OCCUPIED);
        Entity_List.push_back(e);
        return e;
    }
    // Gives kind and tile in list order, so a comparison checks which creatures there are and also
    // the order in which they were added.
    static std::vector<std::pair<int, int>> Kinds_And_Tiles() {
        std::vector<std::pair<int, int>> out;
        for (const auto& e : Entity_List) out.emplace_back(e->ID, e->Tile);
        return out;
    }
    static std::vector<std::string> Scripts() {
        std::vector<std::string> out;
        for (const auto& e : Entity_List) out.push_back(e->Script);
        return out;
    }
    // Fills the record's item places from 0 on; an empty name makes a blank item, which lets a
    // test leave a gap before the item that counts.
    static void Container(int tile, const std::vector<std::string>& names) {
        auto record = Object(tile);
        for (std::size_t i = 0; i < names.size(); ++i) {
            record->Item[i] = std::make_shared<TItem>();
            record->Item[i]->Description = names[i];
        }
    }
    // Slots get a new blank item each, not null, since Filled reads the description of every slot.
    // Separate objects keep a change in one slot from showing in another.
    static void ResetSlots() {
        for (auto& slot : Player_Inventory) slot = std::make_shared<TItem>();
    }
    // Counts from slot 0 up to and including SLOT_LAST, so worn and quick slots are covered as
    // well as the pack.
    static int Filled(const std::string& description) {
        int n = 0;
        for (int s = 0; s <= SLOT_LAST; ++s)
            if (Slot_Item(s).Description == description) ++n;
        return n;
    }
};

// Everything an event could touch, written out so that two states compare at a glance.
std::string Game_State() {
    std::ostringstream out;
    for (int q : Sys->Quest) out << q << ',';
    out << '|' << Player->Gold << ',' << Player->Current_XP << ',' << Player->Available_Skill_Points << '|';
    for (std::size_t t = 0; t < Map_Tile.size(); ++t) {
        const TTile& c = Map_Tile[t];
        // Blank cells are left out to keep the text short. The index is written with the values,
        // so something that moves to another cell still makes a difference.
        if (c.Obj || c.Obj_Decal || c.Flag || c.Light)
            out << t << ':' << c.Obj << ',' << c.Obj_Decal << ',' << c.Flag << ',' << c.Light << ';';
    }
    out << '|';
    for (const auto& r : Ext_Tile_List) out << r->Tile << r->Script << ';';
    for (int s = 0; s <= SLOT_LAST; ++s) out << Slot_Item(s).Description << ';';
    for (const auto& e : Entity_List) out << e->ID << '@' << e->Tile << ';';
    // Lengths are enough here: a new log line, a sound asked for the first time or a new effect
    // makes one of them longer.
    out << '|' << Message_List.size() << ',' << SoundCache.size() << ',' << Effect_Log().size();
    return out.str();
}

TEST_F(StoryEvents, NumbersWithoutAnEventAnswerNothingAndChangeNothing) {
    // A world on which every event would change something.
    Player->Gold = 500;
    for (int s = 1; s <= 3; ++s) Put(s, "Easter Egg");
    Standing(90, 10229);
    Object(10154, 0, "travel");
    const std::string before = Game_State();
    // Besides 0 and negatives these are the gaps 18 and 19, the first number past event 20, and
    // both ends of the int range, which a lookup without bounds would mishandle.
    for (int n : {0, 18, 19, 21, -1, INT_MAX, INT_MIN}) {
        EXPECT_EQ(Special_Condition(n), 0) << n;
        EXPECT_EQ(Game_State(), before) << n;
    }
    Run("cond_special 19 ; add_gold 5");
    // An answer of 0 ends the run at cond_special, so the 5 gold pieces are not added.
    EXPECT_EQ(Player->Gold, 500);
}

TEST_F(StoryEvents, TheTwoContainersAreNotInterchangeable) {
    // The strength potion must lie in 6030 and a healing elixir in 6432. Either may be in any
    // place of its container, as the second row shows with a blank and an apple before them, and
    // the elixir's grade is free: II and III both pass.
    const struct {
        std::vector<std::string> first, second;
        bool record_second;
        int answer;
    } rows[] = {
        {{"Healing Elixir I"}, {"Potion of Ogre Strength"}, true, 0}, // swapped
        {{"", "Potion of Ogre Strength"}, {"Apple", "", "Healing Elixir II"}, true, 1},
        {{"Potion of Ogre Strength"}, {"Healing Elixir III"}, true, 1},
        {{"Potion of Ogre Strength"}, {"healing elixir I"}, true, 0}, // letter case counts
        {{"Potion of Ogre Strength"}, {}, false, 0},                  // no record at 6432
    };
    for (const auto& r : rows) {
        // Without this the row that wants no record at 6432 would find the one from the row
        // before.
        Ext_Tile_List.clear();
        Container(6030, r.first);
        if (r.record_second) Container(6432, r.second);
        EXPECT_EQ(Special_Condition(1), r.answer);
        // Both stay where they are.
        if (r.record_second) {
            EXPECT_EQ(TTInfo::Get(6432)->Item[0]->Description, r.second.empty() ? "" : r.second[0]);
        }
    }
    // Nothing is cleared between the rows, so this covers the right answers too: the event only
    // tests and leaves any message or sound to the script.
    EXPECT_TRUE(Message_List.empty());
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(StoryEvents, TheTollIsPaidWithSeventyFiveGoldOrThreatened) {
    // 74: the threat only, the thugs stay.
    Player->Gold = 74;
    Standing(14, 12340);
    EXPECT_EQ(Special_Condition(2), 0);
    EXPECT_EQ(Log(),
              (Lines{{"Vidar the Knife: Looks like you're a little short on gold, eh? Don't let him escape, boys! "
                      "We've got ourselves a rat to skin!",
                      MSG_STORY}}));
    // One gold piece short, so nothing is taken, not even what he has.
    EXPECT_EQ(Player->Gold, 74);
    EXPECT_EQ(Entity_List.size(), 1u);
    EXPECT_TRUE(Sounds().empty());

    // 75: paid; the creatures on the four cells run off, one that stepped off stays.
    Message_List.clear();
    Player->Gold = 75;
    // The thug from the first part still stands at 12340, so with those placed here the four cells
    // 12340, 12344, 13240 and 13044 are all filled. 13045 is next to one of them but not on the
    // list.
    Standing(14, 12344);
    Standing(14, 13240);
    auto stepped_off = Standing(14, 13045);
    Standing(14, 13044);
    EXPECT_EQ(Special_Condition(2), 0);
    EXPECT_EQ(Player->Gold, 0);
    EXPECT_EQ(Log(), (Lines{{"75 gold pieces have been removed from Hero's inventory.", MSG_EVENT},
                            {"Vidar the Knife: Hey boys, we're drinkin' tonight! Let's go!", MSG_STORY},
                            {"The thugs quickly run off into the forest with your gold.", MSG_STORY}}));
    EXPECT_EQ(Sounds(), std::vector<std::string>{"SFX_Coins"});
    EXPECT_EQ(Kinds_And_Tiles(), (std::vector<std::pair<int, int>>{{14, 13045}}));
    // Removing a creature must also clear the occupied bit of its cell, or the empty cell would go
    // on counting as taken.
    for (int t : {12340, 12344, 13240, 13044}) EXPECT_FALSE(Map_Tile[t].Flag & (1 << TILE_OCCUPIED)) << t;
    EXPECT_TRUE(Map_Tile[13045].Flag & (1 << TILE_OCCUPIED));
    // And the script that paid goes no further.
    Player->Gold = 100;
    // 100 - 75 = 25. Had the run gone on, add_gold would have made it 30, so even a toll that is
    // paid answers 0.
    Run("cond_special 2 ; add_gold 5");
    EXPECT_EQ(Player->Gold, 25);
}

TEST_F(StoryEvents, TheFourOfferings) {
    // The description does not mention a ring; the item category does.
    auto ring = [] {
        auto r = std::make_shared<TItem>();
        r->Description = "Plain Band";
        r->Item_Category = IC_RING;
        return r;
    };
    auto club = [] {
        auto c = std::make_shared<TItem>();
        c->Description = "Club";
        c->Skill_Req = 19;
        return c;
    };
    // The ring and the club lie in places 3 and 7, so an offering has to be found anywhere in its
    // container, not just in the first place.
    Object(6376)->Item[3] = ring();
    Object(6078)->Item[7] = club();
    Container(6179, {"Ash"});
    EXPECT_EQ(Special_Condition(3), 0); // no apple yet
    // Three offerings out of four answer 0 but still click.
    EXPECT_EQ(Sounds(), std::vector<std::string>{"trap_click"});
    Container(6481, {"Apple"});
    EXPECT_EQ(Special_Condition(3), 1);
    // The click is listed from the first try, and a name appears once, so only the laugh is new.
    // The list cannot tell whether the second try clicked again.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"trap_click", "ghost_laugh"}));
    EXPECT_EQ(TTInfo::Get(6481)->Item[0]->Description, "Apple");
    EXPECT_TRUE(Message_List.empty());
}

TEST_F(StoryEvents, TheGoblinKeysCountInEverySlotAndOnlyFourOpenTheStone) {
    const std::string singular =
        "Although you have a key that fits a keyhole, it appears all four keys must be inserted "
        "at once to unlock the stone.";
    const std::string plural = "Although you have keys that fit in the keyholes, it appears all four keys must be "
                               "inserted at once to unlock the stone.";
    // The four names differ, and one of each is needed; the tests below give the first ones of
    // this array.
    const char* keys[] = {"Gold Goblin Key", "Blue Goblin Key", "Green Goblin Key", "Red Goblin Key"};
    // The pack, a worn slot and a quick slot; the one in the hand is no slot.
    const int slots[] = {1, 79, 92, 40};
    const struct {
        int count;
        std::vector<std::string> log;
    } rows[] = {{0, {}}, {1, {singular}}, {2, {plural}}, {3, {plural}}};
    for (const auto& r : rows) {
        // Keys from the row before would add to the count, so the slots are emptied first.
        ResetSlots();
        Message_List.clear();
        for (int i = 0; i < r.count; ++i) Put(slots[i], keys[i]);
        EXPECT_EQ(Special_Condition(4), 0) << r.count;
        EXPECT_EQ(Texts(), r.log) << r.count;
        // With fewer than four keys none is used up, and the gold one is still in its slot.
        EXPECT_EQ(Filled(keys[0]), r.count > 0 ? 1 : 0);
    }
    ResetSlots();
    Message_List.clear();
    for (int i = 0; i < 4; ++i) Put(slots[i], keys[i]);
    // An item that is no key shows that opening the stone takes the keys and leaves the rest of
    // the pack.
    Put(5, "Crux of Ages");
    EXPECT_EQ(Special_Condition(4), 1);
    for (const char* k : keys) EXPECT_EQ(Filled(k), 0) << k;
    EXPECT_EQ(Slot_Item(5).Description, "Crux of Ages");
    EXPECT_EQ(Sys->Quest[55], QUEST_DONE);
    EXPECT_EQ(Player->Current_XP, 1250); // never given: half of 2500
}

TEST_F(StoryEvents, TheCruxOfAgesChangesTheHallEachTime) {
    Map_Tile[9950].Obj = OBJ_PEDESTAL;
    auto portal = Object(10154, 0, "travel goblin_cit_l2 5050");
    Standing(90, 10229);
    Standing(90, 5050); // wherever he stands
    Sys->Quest[56] = QUEST_ACTIVE;
    EXPECT_EQ(Special_Condition(7), 1);
    EXPECT_EQ(Map_Tile[9950].Obj, 151);
    EXPECT_EQ(portal->Script, "message(This portal has become inactive.)");
    EXPECT_EQ(Sys->Quest[56], QUEST_DONE);
    // Both creatures of kind 90 are gone and a single one of kind 89 stands at 10229, so the
    // number made does not follow the number removed.
    EXPECT_EQ(Kinds_And_Tiles(), (std::vector<std::pair<int, int>>{{89, 10229}}));
    // The new creature carries the next step of the story: its script closes with event 9, which
    // brings the guards once he falls.
    EXPECT_EQ(Scripts(), std::vector<std::string>{"quest 57 2 ; cond_special 9"});
    EXPECT_FALSE(Map_Tile[5050].Flag & (1 << TILE_OCCUPIED));
    // Read from the log itself to keep the tile beside each name. Effects() gives names only and
    // leaves out those started beyond the player's reach.
    std::vector<std::pair<std::string, int>> effects;
    for (const auto& call : Effect_Log()) effects.emplace_back(call.Name, call.Tile);
    EXPECT_EQ(effects,
              (std::vector<std::pair<std::string, int>>{{"Sparks", 9950}, {"Flare Burst", 9950}, {"Power", 9750}}));
    EXPECT_EQ(Sounds().front(), "sfx_power");
    EXPECT_EQ(Log().front(),
              (std::pair<std::string, int>{"You Set the Crux of Ages within the prongs atop the pedestal. "
                                           "Suddenly there is an immense burst of energy and the prongs "
                                           "snap shut, holding the Crux securely in place!",
                                           MSG_STORY}));

    // Again, without the portal's record: a second Chancellor, nothing more for the quest.
    Ext_Tile_List.clear();
    const int xp = Player->Current_XP;
    // The missing portal record must not stop the event; it still answers 1.
    EXPECT_EQ(Special_Condition(7), 1);
    // The event removes kind 90 only and does not look for an earlier 89, so two now share the
    // tile.
    EXPECT_EQ(Kinds_And_Tiles(), (std::vector<std::pair<int, int>>{{89, 10229}, {89, 10229}}));
    // Quest 56 is already done, and finishing a done quest pays nothing.
    EXPECT_EQ(Player->Current_XP, xp);
}

TEST_F(StoryEvents, SixteenGuardsComeInTableOrderEachTime) {
    EXPECT_EQ(Special_Condition(9), 0);
    EXPECT_EQ(Log(), (Lines{{"As the Chancellor falls to the floor, a gate opens and a platoon of Spire Guards rushes "
                             "into the room. 'Assassin!' they yell as they charge at you...",
                             MSG_STORY}}));
    // Stops the test on a wrong count, since the loop below uses each creature's place as an index
    // into the guard table.
    ASSERT_EQ(Entity_List.size(), 16u);
    std::size_t i = 0;
    for (const auto& e : Entity_List) {
        EXPECT_EQ(e->ID, 23);
        // The macro evaluates its arguments once, so i moves on by one for each guard.
        EXPECT_EQ(e->Tile, Guard_Spawn_Data[i++]);
        EXPECT_EQ(e->Script, "quest_step 60");
    }
    // The loop compares the guards with the same table the event may use, so a change to the table
    // alone would pass there. These two fixed tiles pin its ends.
    EXPECT_EQ(Guard_Spawn_Data.front(), 10734);
    EXPECT_EQ(Guard_Spawn_Data.back(), 11536);
    Special_Condition(9);
    // Nothing checks for guards already in the room, so a second call adds 16 more to the 16
    // there.
    EXPECT_EQ(Entity_List.size(), 32u);
}

TEST_F(StoryEvents, TheEggCradles) {
    const std::string one = "You have an egg in your inventory that fits in a cradle perfectly; however it appears all "
                            "three cradles must be filled for anything to happen.";
    const std::string two = "The two eggs in your inventory seem to fit the cradles perfectly; however it appears all "
                            "three cradles must be filled for anything to happen.";
    // Exactly three eggs are wanted. Four do not count as three: they give no hint, no rack and no
    // gain, just as none does.
    const struct {
        int eggs;
        std::vector<std::string> log;
    } rows[] = {{0, {}}, {1, {one}}, {2, {two}}, {4, {}}};
    for (const auto& r : rows) {
        ResetSlots();
        Message_List.clear();
        // The first egg goes to slot 85 and the rest to 11, 12 and 13, so the count has to reach
        // beyond the pack.
        for (int i = 0; i < r.eggs; ++i) Put(i == 0 ? 85 : 10 + i, "Easter Egg");
        EXPECT_EQ(Special_Condition(10), 0) << r.eggs;
        EXPECT_EQ(Texts(), r.log);
        EXPECT_EQ(Filled("Easter Egg"), r.eggs);
        EXPECT_EQ(Map_Tile[14048].Obj, 0);
    }
    // Three, one of them in a worn slot, at 1,500 experience: exactly 2,000 after.
    ResetSlots();
    Message_List.clear();
    for (int s : {3, 71, 90}) Put(s, "Easter Egg");
    // The boost is the distance to the next threshold, not a fixed sum: 2000 - 1500 = 500, the
    // number in the experience line below.
    Player->Current_XP = 1500;
    EXPECT_EQ(Special_Condition(10), 1);
    EXPECT_EQ(Player->Current_XP, 2000);
    EXPECT_EQ(Filled("Easter Egg"), 0);
    EXPECT_EQ(Map_Tile[14048].Obj, 88);
    const Lines log = Log();
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[0],
              (std::pair<std::string, int>{"The three eggs in your inventory fit perfectly in the cradles of the "
                                           "display rack!",
                                           MSG_INFO}));
    EXPECT_EQ(log[1], (std::pair<std::string, int>{"Automatic experience boost to the next level...", MSG_STORY}));
    EXPECT_EQ(log[2].first, "+500 experience points.");
    EXPECT_EQ(Sounds().back(), "sfx_positive");
    // At the highest level there is no next one: nothing is gained.
    for (int s : {3, 71, 90}) Put(s, "Easter Egg");
    Player->Current_XP = 5'000'000;
    // The event still answers 1 when no experience can be gained, so the script that called it
    // goes on.
    EXPECT_EQ(Special_Condition(10), 1);
    EXPECT_EQ(Player->Current_XP, 5'000'000);
}

TEST_F(StoryEvents, WaterLeverIntruderAndBoat) {
    // The purest water.
    EXPECT_EQ(Special_Condition(12), 1);
    EXPECT_EQ(Player->Available_Skill_Points, 2);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"sfx_positive"});

    // The lever, with and without its record; the relit fire lights its cells at once.
    for (bool record : {true, false}) {
        Ext_Tile_List.clear();
        // Both fire cells are blanked, or the second round would find them lit by the first and
        // prove nothing.
        Map_Tile[10150] = Map_Tile[10051] = TTile{};
        // In the second round there is no lever record to rewrite; the fire, the quest and the
        // experience must come out the same.
        if (record) Object(10049, 0, "toggle_switch ; cond_special 14");
        Sys->Quest[67] = 1;
        Player->Current_XP = 0;
        EXPECT_EQ(Special_Condition(14), 1);
        for (int t : {10150, 10051}) {
            EXPECT_EQ(Map_Tile[t].Obj, 121) << t;
            EXPECT_TRUE(Map_Tile[t].Light & (1 << LIGHT_WARM)) << t;
        }
        // The 500 points belong to the event. Quest 67 only moves from 1 to 2 and is not finished,
        // so its own award of 2000 is not paid here.
        EXPECT_EQ(Player->Current_XP, 500);
        EXPECT_EQ(Sys->Quest[67], 2);
        if (record) {
            // The lever's script is replaced, so pulling it again shows a message and cannot run
            // event 14 a second time.
            EXPECT_EQ(TTInfo::Get(10049)->Script,
                      "message(This lever is locked. The lighthouse fire cannot be extinguished this way.)");
        }
    }

    // The intruder: kinds and tiles in order.
    Message_List.clear();
    EXPECT_EQ(Special_Condition(16), 0);
    // The lever left quest 67 at 2, and this event moves it on to 3.
    EXPECT_EQ(Sys->Quest[67], 3);
    EXPECT_EQ(Texts().front(), "There he is- the intruder who has relit the lighthouse fire! Kill him!");
    EXPECT_EQ(Kinds_And_Tiles(),
              (std::vector<std::pair<int, int>>{
                  {9, 10248}, {9, 10349}, {9, 10350}, {9, 9747}, {10, 11051}, {10, 10752}, {10, 9646}, {19, 9344}}));

    // The boat: only a file at the path would be a voyage; the script ends either way.
    const std::string voyage = "You take the boat to Ash Island.";
    const std::string current = "The current appears to be pulling the boat to sea, but now is not a good time to take "
                                "this voyage.";
    // The path is relative, and the fixture has made its temporary folder the current one, so
    // these files stay out of the real data folder.
    plat::fs::CreateDir("data");
    const struct {
        int make; // 0 nothing, 1 a folder, 2 a file
        std::string line;
    } rows[] = {{0, current}, {1, current}, {2, voyage}};
    for (const auto& r : rows) {
        // The row before may have left a folder or a file under this name, so both kinds are
        // removed before the next one is made.
        plat::fs::DeleteDir("data/ash.map", true);
        plat::fs::DeleteFile("data/ash.map");
        if (r.make == 1) plat::fs::CreateDir("data/ash.map");
        if (r.make == 2) qvtest::WriteFile("data/ash.map", "x");
        Message_List.clear();
        const int gold = Player->Gold;
        Run("cond_special 17 ; add_gold 5");
        EXPECT_EQ(Texts(), std::vector<std::string>{r.line});
        // The gold is the same in each case, because the event answers 0 even when the voyage line
        // is shown.
        EXPECT_EQ(Player->Gold, gold);
    }
}

TEST_F(StoryEvents, TheLarvaeGoTenAtMostAndSlotZeroIsNeverRead) {
    // Twelve: the first ten by slot order go, two stay.
    Put(0, "Hive Larvae");
    // The larvae lie in slots 7, 14 and so on up to 84. The tenth is in slot 70, so 77 and 84 are
    // the ones left over.
    for (int s = 1; s <= 12; ++s) Put(s * 7, "Hive Larvae");
    EXPECT_EQ(Special_Condition(15), 1);
    EXPECT_EQ(Slot_Item(0).Description, "Hive Larvae");
    EXPECT_EQ(Slot_Item(70).Description, "");
    EXPECT_EQ(Slot_Item(77).Description, "Hive Larvae");
    EXPECT_EQ(Slot_Item(84).Description, "Hive Larvae");
    // Slots 0, 77 and 84. Filled counts slot 0 although the event passes it by.
    EXPECT_EQ(Filled("Hive Larvae"), 3);
    // Seven: all go, and the line is the same.
    ResetSlots();
    for (int s = 1; s <= 7; ++s) Put(s, "Hive Larvae");
    // Seven are enough for an answer of 1: the event takes up to ten but does not ask for ten.
    EXPECT_EQ(Special_Condition(15), 1);
    EXPECT_EQ(Filled("Hive Larvae"), 0);
    // The number in the line is fixed text, not a count of what was taken.
    EXPECT_EQ(Log(), (Lines{{"10 Hive Larvae removed from inventory.", MSG_STORY},
                            {"10 Hive Larvae removed from inventory.", MSG_STORY}}));
}

TEST_F(StoryEvents, AKindTheSheetLacksIsSkipped) {
    // The result is null for an unknown kind and nothing joins the list, so code that uses the new
    // creature has to test for null first.
    EXPECT_EQ(Spawn_Story_Creature(77777, 5050, "x"), nullptr);
    EXPECT_TRUE(Entity_List.empty());
}

TEST_F(StoryEvents, EveryCreatureDiesAndTheWalkFollowsTheDeaths) {
    EXPECT_EQ(Special_Condition(20), 0); // an empty map
    // The first death appends a creature (which dies too) and removes a later one (skipped).
    Standing(4, 5050, "drop_ent 4 5250 ; remove_npc 6");
    // Creature 4 dies first, and its script puts another of kind 4 at the end of the list and
    // removes creature 6. The walk therefore cannot rely on a size or position taken before a
    // death, as the list may grow or shrink under it.
    Standing(5, 5052);
    Standing(6, 5054, "add_gold 1000");
    EXPECT_EQ(Special_Condition(20), 0);
    EXPECT_TRUE(Entity_List.empty());
    // Creature 6 was removed and did not die, so its script, which would have given 1000 gold
    // pieces, did not run.
    EXPECT_EQ(Player->Gold, 0);
    EXPECT_EQ(Map_Tile[5250].Base_Decal, 19); // the newcomer's remains
}

class StoryFrames : public qvtest::ModalScriptTest {
protected:
    StoryFrames() {
        qvtest::Use_Content_Sheet();
        for (int g : {9, 17, 87}) qvtest::Fake_Sprite(g);
        Message_List.clear();
    }
};

TEST_F(StoryFrames, TheTorchesGoOutOneAFrame) {
    // The hero stands in the hall, so every sound is heard.
    Player->X = 75;
    Player->Y = 141;
    Player->Tile = TileAt(75, 141);
    // Listed in the order in which the torches go out, which the expected decals further down
    // depend on.
    const int tiles[] = {14373, 13975, 14576, 14374, 13976, 14577};
    // There are two pictures of a lit torch. 18 goes out to 16 and 17 to 15, so each loses 2.
    const int lit[] = {18, 18, 18, 17, 17, 17};
    for (int i = 0; i < 6; ++i) {
        Map_Tile[tiles[i]].Obj_Decal = lit[i];
        SetBit(Map_Tile[tiles[i]].Light, LIGHT_WARM);
    }
    // Five lit: nothing at all.
    Map_Tile[14577].Obj_Decal = 15;
    // The decals are written into one string, so the six can be compared at once before and after
    // the call.
    std::string before;
    for (int t : tiles) before += std::to_string(Map_Tile[t].Obj_Decal) + ",";
    EXPECT_EQ(Special_Condition(5), 0);
    EXPECT_EQ(Frames(), 0);
    EXPECT_TRUE(Sounds().empty());
    EXPECT_TRUE(Effect_Log().empty());
    std::string after;
    for (int t : tiles) after += std::to_string(Map_Tile[t].Obj_Decal) + ",";
    EXPECT_EQ(after, before);

    // Six: at each frame presented, the decals out so far, one flare a step, 10 ms apart.
    Map_Tile[14577].Obj_Decal = 17;
    // Time is read from the fixture's fake clock, so the pauses can be measured without depending
    // on the machine's speed.
    clock_.Set(1000);
    struct Seen {
        std::string decals;
        std::size_t flares;
        int ms;
        bool warm;
    };
    std::vector<Seen> seen;
    // The hook runs inside Special_Condition each time a frame is shown, which is the one chance
    // to see the steps between. It holds references to locals of this test, so it is taken off
    // right after the call.
    plat::gfx::SetFlipHook([&] {
        std::string d;
        for (int t : tiles) d += std::to_string(Map_Tile[t].Obj_Decal) + ",";
        seen.push_back({d, Effect_Log().size(), clock_.Now(), (Map_Tile[13778].Light & 1) != 0});
    });
    EXPECT_EQ(Special_Condition(5), 1);
    plat::gfx::SetFlipHook(nullptr);
    // An assertion, because the checks below index up to seen[5].
    ASSERT_EQ(seen.size(), 6u);
    const char* decals[] = {"16,18,18,17,17,17,", "16,16,18,17,17,17,", "16,16,16,17,17,17,",
                            "16,16,16,15,17,17,", "16,16,16,15,15,17,", "16,16,16,15,15,15,"};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(seen[i].decals, decals[i]) << i;
        // The flare is already in the log when its frame is shown, so the first frame sees one and
        // the sixth sees six.
        EXPECT_EQ(seen[i].flares, i + 1) << i;
        if (i > 0) {
            EXPECT_GE(seen[i].ms - seen[i - 1].ms, 10) << i;
        }
        // The light at 13778 must still be off in the sixth frame; it comes on only after that one
        // has been shown.
        EXPECT_FALSE(seen[i].warm);
    }
    // After the last frame: its pause, the warm light and a pause, and no frame.
    EXPECT_EQ(clock_.Now() - seen[5].ms, 20);
    for (const auto& call : Effect_Log()) {
        EXPECT_EQ(call.Name, "Flare");
        EXPECT_EQ(call.Variant, 2);
    }
    for (int t : tiles) EXPECT_FALSE(Map_Tile[t].Light & 1) << t;
    EXPECT_TRUE(Map_Tile[13778].Light & 1);
    // Six torches go out, but a sound name is listed once, so the list shows the order of the two
    // sounds and not how often they were asked for.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"sfx_torchoff", "sfx_torchon"}));
    // Solved: the empty decals cannot pass again.
    EXPECT_EQ(Special_Condition(5), 0);
    // Still the six frames of the solved run: the second call answered 0 without drawing.
    EXPECT_EQ(Frames(), 6);
}

TEST_F(StoryFrames, TheGoblinCurseDrawsThirtyFramesWithoutReadingInput) {
    Player->X = 35;
    Player->Y = 42;
    Player->Tile = 4235;
    for (auto& cell : Map_Tile) cell.Base = 1; // ground that burns
    // The key is queued before the event; if a frame of the curse read input, it would be gone
    // afterwards.
    plat::input::InjectChar('k');
    EXPECT_EQ(Special_Condition(13), 0);
    EXPECT_EQ(Frames(), 30);
    EXPECT_EQ(plat::input::GetChar(), 'k'); // still queued
    const auto sounds = Sounds();
    const auto curse = std::find(sounds.begin(), sounds.end(), "gob_curse");
    // The curse has to be the first sound asked for, before those of the fire and the creatures.
    EXPECT_EQ(curse, sounds.begin());
    EXPECT_GT(std::find(sounds.begin(), sounds.end(), "sfx_compress"), curse);
    EXPECT_NE(std::find(Texts().begin(), Texts().end(), "Infidel!"), Texts().end());
    // Fire as far as a radius of 3 reaches about its centre.
    std::vector<int> burning;
    for (const auto& f : Fire_List) burning.push_back(f->Tile);
    Fire_List.clear();
    // The list and the burning bits are both cleared, so the direct call below starts from the
    // same ground as the event did.
    for (auto& cell : Map_Tile) ClearBit(cell.Flag, TILE_BURNING);
    ScatterFire(4235, 3);
    std::vector<int> radius3;
    for (const auto& f : Fire_List) radius3.push_back(f->Tile);
    // The expected cells come from ScatterFire itself, so the test fixes the centre and the radius
    // without repeating the shape of the fire.
    EXPECT_EQ(burning, radius3);
    // Guards the comparison above, which two empty lists would also pass.
    EXPECT_NE(std::find(burning.begin(), burning.end(), 4235), burning.end());
    std::vector<std::pair<int, int>> made;
    for (const auto& e : Entity_List) made.emplace_back(e->ID, e->Tile);
    EXPECT_EQ(made, (std::vector<std::pair<int, int>>{{9, 3732}, {9, 3837}, {9, 5139}}));
}

} // namespace
