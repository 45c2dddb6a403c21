// The player's timed actions as the animation pass plays them: the cells shown, the blow,
// launch or release at its frame (seen in the attack's to-hit line, or in the object a bash
// shakes and the flask it spends),
// the end, and the actions whose frames jump or whose missile is lost.
#include "animation/animation_controller.h"
#include "animation/line_plot.h"
#include "animation/player_actions.h"
#include "magic/spell.h"
#include "shell/sound_effects.h"
#include "tests/world/play_fixture.h"
#include "world/map_geometry.h"
#include "world/map_model.h"
#include "world/object_damage.h"

#include <map>
#include <string>
#include <vector>

namespace {

using namespace qv;

// Drives one action at a time on a clock moved by hand. A test starts it with Begin or Cast, plays
// it with Pass, Pass_To or Jump_To, and stands in for the missile's flight with Arrive. Times are
// given as dt, the ticks since the start.
class PlayerActions : public qvtest::PlayTest {
protected:
    PlayerActions() {
        SoundCache.clear();
        Sys->TGTicks = 1000;
        for (TTile& c : Map_Tile) c.Base = 10; // ground that burns
        // Tile 5056 is column 56 of row 50; the tests that move the target count from there.
        rat_ = AddCreature(5056);
        Player->Attk_Entity = rat_;
        Player->Attk_Tile = rat_->Tile;
        // A bow shot spends an arrow as it lands.
        auto arrows = std::make_shared<TItem>();
        arrows->Description = "Arrow";
        arrows->Quantity = 50;
        Player_Inventory[SLOT_QUIVER] = arrows;
    }
    // The spell is held by a global, so a cast left unfinished would otherwise reach the next
    // test.
    ~PlayerActions() override { Casting_Spell = nullptr; }

    // As the starters do: the action begins in this frame, its first pass sees dt 1.
    void Begin(int action) {
        Player->Action = action;
        Player->Event_Point = Sys->TGTicks;
        // The same tick as Event_Point, so that Dt() agrees with the time the action itself counts
        // from.
        start_ = Sys->TGTicks;
    }
    // The clock moves before the animation runs, which is why the first pass after Begin has dt 1
    // and not 0.
    static void Pass() {
        ++Sys->TGTicks;
        Animation_Controller();
    }
    int Dt() const { return Sys->TGTicks - start_; }
    // Passes until the pass with that dt has run.
    void Pass_To(int dt) {
        while (Dt() < dt) Pass();
    }
    // The pass with that dt as the next one, as when a screen presented frames of its own.
    void Jump_To(int dt) {
        // One tick short of the goal, because Pass adds the last one. The ticks between are never
        // animated, so whatever belongs to them is either lost or made up later.
        Sys->TGTicks = start_ + dt - 1;
        Pass();
    }
    // The player's landed attacks on the rat: each writes its to-hit line.
    int Attacks() const {
        // Matches only the start of the line, so the probability and the outcome of the roll don't
        // matter; a miss counts as an attack too.
        const auto log = Log();
        return static_cast<int>(std::count_if(log.begin(), log.end(), [](const std::string& l) {
            return l.rfind("Tester attacks Rat, ToHit probability [", 0) == 0;
        }));
    }
    // A bash at an object shakes it from the frame it lands in.
    void Bash_At_Object() {
        // With the shake set to zero, a later value in Tile_Shake[1] can only come from the blow
        // under test, and it is the tick at which the blow landed.
        Selected_Ext_Tile = AddObject(5052, 0);
        Tile_Shake = {0, 0};
    }
    // A stack of thrown things in the weapon hand; a throw spends one as it lands.
    static void Hold_Thrown(const std::string& name, int quantity = 5) {
        // Changes the item already in the slot, so the slot must hold one before this is called.
        TItem& w = *Player_Inventory[SLOT_WEAPON];
        w.Description = name;
        w.Skill_Req = SK_THROWN;
        w.Quantity = quantity;
    }
    // Looks through the whole cache, so a sound is found from the pass that plays it until the
    // test clears the cache.
    static bool Sounded(const std::string& name) {
        return std::any_of(SoundCache.begin(), SoundCache.end(),
                           [&](const TSoundElement& e) { return e.file == name; });
    }
    // The flight's arrival: the missile leaves the list and its shooter learns of it.
    static void Arrive() {
        // Both lines are needed: an empty list without the arrival mark is taken as a missile lost
        // in flight, and the action then ends without a blow. The mark goes from 1, arrived, to 2,
        // blow dealt and winding down, and back to 0 at the end.
        Projectile_List.clear();
        Player->Proj_Impact = 1;
    }
    // Counts by shooter, so missiles of other creatures don't matter.
    static int Own_Missiles() {
        return static_cast<int>(std::count_if(Projectile_List.begin(), Projectile_List.end(),
                                              [](const auto& p) { return p->OriginEnt == Player; }));
    }
    // Builds a level 1 spell aimed at the rat where it stands now. A failure other than 0 marks
    // the cast as disrupted. Begin comes last, so the spell is in place before the first pass
    // looks for it.
    void Cast(const std::string& name, int realm, int failure = 0) {
        auto spell = std::make_shared<TSpell>();
        spell->Name = name;
        spell->Realm = realm;
        spell->Level = 1;
        spell->Failure = failure;
        spell->XEntity = rat_;
        spell->XTile = rat_->Tile;
        Casting_Spell = spell;
        Begin(ACTION_CAST);
    }

    std::shared_ptr<TEntity> rat_;
    int start_ = 0;
};

TEST_F(PlayerActions, MeleeSwingStrikesAt21AndEndsAt41) {
    // The first round strikes the rat, the second bashes an object. A bash writes no to-hit line,
    // so its blow is read from the shake and from Bash_Mode going back to 0.
    for (const int bash : {0, 1}) {
        Message_List.clear();
        Sys->RoundCount = 0;
        Player->Bash_Mode = bash;
        if (bash) Bash_At_Object();
        Begin(ACTION_MELEE);
        // The first and last pass of each cell, so that a change one tick early or late shows:
        // cell 14, for example, is held from dt 8 to 14.
        const std::map<int, int> frames = {{1, 13},  {7, 13},  {8, 14},  {14, 14}, {15, 15}, {20, 15},
                                           {21, 16}, {24, 16}, {25, 17}, {40, 17}, {41, 12}};
        for (int dt = 1; dt <= 41; ++dt) {
            Pass();
            if (frames.count(dt)) {
                EXPECT_EQ(Player->Frame, frames.at(dt)) << dt;
            }
            // The sound starts with cell 15, six passes before the blow, and so says nothing of
            // whether it hits.
            EXPECT_EQ(Sounded("combat_miss"), dt >= 15) << dt;
            if (bash) {
                // The tick of the blow, kept unchanged by later passes. The first round runs from
                // 1000 to 1041, so the bash of the second lands at 1062.
                EXPECT_EQ(Tile_Shake[1], dt >= 21 ? start_ + 21 : 0) << dt;
                EXPECT_EQ(Player->Bash_Mode, dt >= 21 ? 0 : 1) << dt;
            } else {
                EXPECT_EQ(Attacks(), dt >= 21 ? 1 : 0) << dt;
            }
            EXPECT_EQ(Actions(), dt >= 41 ? 1 : 0) << dt;
            EXPECT_EQ(Player->Action, dt >= 41 ? ACTION_READY : ACTION_MELEE) << dt;
            EXPECT_EQ(Player->ActionLastTurn, ACTION_MELEE) << dt;
        }
        EXPECT_EQ(Attacks(), bash ? 0 : 1);
        EXPECT_EQ(Player->Bash_Mode, 0);
        // Without this the second round would find the first round's sound from its first pass on.
        SoundCache.clear();
    }
}

TEST_F(PlayerActions, APassedOverStrikeIsLostAndTheSwingStillEnds) {
    Begin(ACTION_MELEE);
    Pass_To(20);
    // The blow belongs to dt 21 exactly, and going from 20 to 30 skips it for good. The end is a
    // limit instead: 55 is past 41, so the swing still finishes and counts as a turn. Launches and
    // releases differ and are made up late.
    Jump_To(30);
    EXPECT_EQ(Attacks(), 0);
    Jump_To(55);
    EXPECT_EQ(Player->Action, ACTION_READY);
    EXPECT_EQ(Attacks(), 0);
    EXPECT_EQ(Actions(), 1);
}

TEST_F(PlayerActions, BowShotLaunchesAt35AndEnds13PassesAfterTheArrival) {
    for (const int bash : {0, 1}) {
        Message_List.clear();
        Sys->RoundCount = 0;
        Player->Bash_Mode = bash;
        if (bash) Bash_At_Object();
        // The first round spent an arrow, and the counts below start from 50 again.
        Player_Inventory[SLOT_QUIVER]->Quantity = 50;
        Player_Inventory[SLOT_WEAPON]->Description = "Short Bow";
        Player_Inventory[SLOT_WEAPON]->Skill_Req = SK_BOW;
        Begin(ACTION_BOW);
        for (int dt = 1; dt <= 34; ++dt) {
            Pass();
            EXPECT_EQ(Player->Frame, dt < 10 ? 24 : 25) << dt;
            EXPECT_EQ(Projectile_List.size(), 0u) << dt;
        }
        EXPECT_TRUE(Sounded("SFX_Pullbow"));
        // This is the pass with dt 35, the first in which the missile exists.
        Pass();
        EXPECT_EQ(Own_Missiles(), 1);
        EXPECT_EQ(Player->Frame, 26);
        // No limit on the flight.
        for (int dt = 36; dt <= 200; ++dt) Pass();
        EXPECT_EQ(Own_Missiles(), 1);
        EXPECT_EQ(Player->Frame, 26);
        EXPECT_EQ(Player->Action, ACTION_BOW);
        // While the arrow flies there is no blow and no arrow is spent; both wait for the arrival.
        EXPECT_EQ(Attacks(), 0);
        EXPECT_EQ(Tile_Shake[1], 0);
        EXPECT_EQ(Player_Inventory[SLOT_QUIVER]->Quantity, 50);

        Arrive();
        Pass();
        // The tick of the pass that dealt the blow. In the first round the flight is held until dt
        // 200, so this is 1201 and the action ends 13 passes later, at 1214.
        const int arrival = Sys->TGTicks;
        if (bash) {
            EXPECT_EQ(Tile_Shake[1], arrival);
        } else {
            EXPECT_EQ(Attacks(), 1);
        }
        EXPECT_EQ(Player->Action, ACTION_BOW); // the blow sees the bow shot, which takes an arrow
        EXPECT_EQ(Player_Inventory[SLOT_QUIVER]->Quantity, 49);
        EXPECT_EQ(Player->Proj_Impact, 2);
        // The end is counted from this tick and not from the launch, so the length of the flight
        // makes no difference to it.
        EXPECT_EQ(Player->Proj_Impact_Time, arrival);
        EXPECT_EQ(Player->Frame, 12);
        for (int after = 1; after <= 12; ++after) {
            Pass();
            ASSERT_EQ(Player->Action, ACTION_BOW) << after;
        }
        EXPECT_EQ(Actions(), 0);
        Pass();
        EXPECT_EQ(Player->Action, ACTION_READY);
        EXPECT_EQ(Player->Proj_Impact, 0);
        EXPECT_EQ(Player->Proj_Impact_Time, 0);
        EXPECT_EQ(Player->ActionLastTurn, ACTION_BOW);
        EXPECT_EQ(Actions(), 1);
        EXPECT_EQ(Attacks(), bash ? 0 : 1);
        EXPECT_EQ(Player_Inventory[SLOT_QUIVER]->Quantity, 49);
    }
}

// Unlike the bow, whose flight is shown in one cell, the throw has a last swing cell due at dt 30,
// which can fall after an early impact.
TEST_F(PlayerActions, ThrowLaunchesAt25AndEnds11PassesAfterTheImpact) {
    Hold_Thrown("Iron Spear");
    Begin(ACTION_RANGED);
    const std::map<int, int> frames = {{1, 13}, {9, 13}, {10, 14}, {16, 14}, {17, 15}, {24, 15}, {25, 16}};
    for (int dt = 1; dt <= 25; ++dt) {
        Pass();
        if (frames.count(dt)) {
            EXPECT_EQ(Player->Frame, frames.at(dt)) << dt;
        }
        EXPECT_EQ(Own_Missiles(), dt >= 25 ? 1 : 0) << dt;
        EXPECT_EQ(Sounded("combat_miss"), dt >= 17) << dt;
    }
    // Landing before dt 30: the cell of the impact gives way to the swing's last at 30,
    // which stays after the end.
    Pass_To(26);
    EXPECT_EQ(Attacks(), 0);
    // The next pass, dt 27, deals the blow. Eleven more lead to dt 38, so the action is still
    // running at 37.
    Arrive();
    Pass();
    EXPECT_EQ(Attacks(), 1);
    EXPECT_EQ(Player_Inventory[SLOT_WEAPON]->Quantity, 4);
    EXPECT_EQ(Player->Frame, 12);
    Pass_To(29);
    EXPECT_EQ(Player->Frame, 12);
    Pass();
    EXPECT_EQ(Player->Frame, 17);
    Pass_To(37);
    EXPECT_EQ(Player->Action, ACTION_RANGED);
    Pass();
    EXPECT_EQ(Player->Action, ACTION_READY);
    EXPECT_EQ(Player->Frame, 17);
    EXPECT_EQ(Actions(), 1);
    EXPECT_EQ(Player->ActionLastTurn, ACTION_RANGED);
}

TEST_F(PlayerActions, WhatThrownThingsFlyAsAndBurnWith) {
    // Where the words stand in the name does not count: "Demon Dart" and "Dart of the Demon" both
    // fly as a dart. A name with no known word flies as a spear. The numerals contain one another,
    // so "III" must give 3 although "I" and "II" are found in it too.
    const struct {
        const char* description;
        const char* missile;
        int flask;
    } cases[] = {
        {"Iron Throwing Dart", "Dart", 0},
        {"Stone", "Dart", 0},
        {"Iron Spear", "Spear", 0},
        {"Harpoon", "Spear", 0},
        {"Penetrators", "Spear", 0},
        {"Penatrator", "Dart", 0},
        {"Demon Oil I", "Demon", 1},
        {"Demon Oil II", "Demon", 2},
        {"Demon Oil III", "Demon", 3},
        {"Demon Oil", "Demon", 0},
        {"Flask of Incinerator Fuel", "Demon", 4},
        {"Demon Dart", "Dart", 0}, // the last word found decides
        {"Dart of the Demon", "Dart", 0},
        {"demon oil ii", "Spear", 0}, // letter case counts
        {"", "Spear", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Thrown_Missile(c.description), c.missile) << c.description;
        EXPECT_EQ(Flask_Kind(c.description), c.flask) << c.description;
    }
    EXPECT_EQ(Spell_Missile("Fire Dart"), "FireDart");
    EXPECT_EQ(Spell_Missile("Fireball"), "Fireball");
    EXPECT_EQ(Spell_Missile("Deep Freeze"), "Frost");
    EXPECT_EQ(Spell_Missile("Poison Spray"), "Poison");
    // An empty result means the spell has no missile and takes effect at its release.
    EXPECT_EQ(Spell_Missile("fireball"), "");
    EXPECT_EQ(Spell_Missile("Sonic Blast"), "");
}

TEST_F(PlayerActions, DemonOilBurnsAroundTheTargetThenTheBlowLands) {
    // The number of burning tiles grows with the flask: 5, 9, then 13. The spear is thrown in the
    // same way and must light nothing.
    const struct {
        const char* flask;
        std::size_t burning;
    } cases[] = {{"Demon Oil I", 5}, {"Demon Oil II", 9}, {"Demon Oil III", 13}, {"Iron Spear", 0}};
    for (const auto& c : cases) {
        ClearWorldKeepPlayer();
        // The ground is laid again after the world is cleared, since fire needs tiles that burn.
        for (TTile& t : Map_Tile) t.Base = 10;
        SoundCache.clear();
        Hold_Thrown(c.flask);
        Player->Attk_Tile = 5060;
        Player->Bash_Mode = 1;
        Begin(ACTION_RANGED);
        Pass_To(25);
        Arrive();
        const int before = Sys->TGTicks;
        Pass();
        EXPECT_EQ(Fire_List.size(), c.burning) << c.flask;
        EXPECT_EQ(CheckBit(Map_Tile[5060].Flag, TILE_BURNING), c.burning > 0 ? 1 : 0) << c.flask;
        // The blow spends the flask.
        EXPECT_EQ(Player_Inventory[SLOT_WEAPON]->Quantity, 4) << c.flask;
        EXPECT_EQ(Player->Bash_Mode, 0) << c.flask;
        EXPECT_EQ(Sys->TGTicks, before + 1) << c.flask; // no frames of its own
        // The wind-down of 11 passes is that of a plain throw; the fire adds nothing to it.
        Pass_To(Dt() + 11);
        EXPECT_EQ(Player->Action, ACTION_READY) << c.flask;
        Fire_List.clear();
    }
}

TEST_F(PlayerActions, IncineratorFuelBurstsFiveTimesAndItsFramesAreNoPartOfTheWindDown) {
    Hold_Thrown("Flask of Incinerator Fuel");
    const int c = 6060;
    Player->Attk_Tile = c;
    Player->Bash_Mode = 1;
    Selected_Ext_Tile = nullptr; // a bare tile
    Begin(ACTION_RANGED);
    Pass_To(25);
    Arrive();
    // The tick that the next pass itself takes, so the difference below holds just the frames
    // presented inside that pass.
    const int before = Sys->TGTicks + 1;
    Pass();
    // Nine frames between the ten bursts, and the thirteen of each of the five blasts.
    EXPECT_EQ(Sys->TGTicks - before, 9 + 5 * 13);
    // The blasts after the first are centred three rows above and below the target. From 6060 they
    // lie at 5759, 5762, 6362 and 6359.
    for (const int centre : {c, c - 301, c - 298, c + 302, c + 299})
        EXPECT_EQ(CheckBit(Map_Tile[centre].Flag, TILE_BURNING), 1) << centre;
    // The blow, after the bursts, spends the flask.
    EXPECT_EQ(Player_Inventory[SLOT_WEAPON]->Quantity, 4);
    EXPECT_EQ(Player->Bash_Mode, 0);
    // The impact time is taken after the bursts. Taken before them, their 74 frames would already
    // exceed the 11 of the wind-down, and the action would end on the next pass.
    EXPECT_EQ(Player->Proj_Impact_Time, Sys->TGTicks);
    for (int after = 1; after <= 10; ++after) Pass();
    EXPECT_EQ(Player->Action, ACTION_RANGED);
    Pass();
    EXPECT_EQ(Player->Action, ACTION_READY);
}

TEST_F(PlayerActions, FuelBurstsOffTheMapAreLeftOut) {
    // On row 1 two of the four further centres fall below tile 0; their patterns would
    // wrap onto the far end of the map.
    Hold_Thrown("Flask of Incinerator Fuel");
    // From tile 150 the two upper centres would be -151 and -148 and are dropped; the lower ones,
    // 452 and 449, still burn.
    const int c = 150;
    Player->Attk_Tile = c;
    Player->Bash_Mode = 1;
    Begin(ACTION_RANGED);
    Pass_To(25);
    Arrive();
    const int before = Sys->TGTicks + 1;
    Pass();
    // Every frame between the bursts, and the blasts of the three centres on the map.
    EXPECT_EQ(Sys->TGTicks - before, 9 + 3 * 13);
    // The tiles from row 190 to the end of the map, where a negative tile number would land if it
    // wrapped.
    for (int t = 19000; t < MAP_TILES; ++t) ASSERT_EQ(CheckBit(Map_Tile[t].Flag, TILE_BURNING), 0) << t;
    for (const int centre : {c, c + 302, c + 299}) EXPECT_EQ(CheckBit(Map_Tile[centre].Flag, TILE_BURNING), 1);
    EXPECT_EQ(Player_Inventory[SLOT_WEAPON]->Quantity, 4);
    EXPECT_EQ(Player->Bash_Mode, 0);
}

TEST_F(PlayerActions, CastSoundsByRealm) {
    // Realm 1 has a sound of its own; 0 stands for a realm without one and gets the same sound as
    // 2.
    const struct {
        int realm;
        const char* sound;
    } cases[] = {{1, "CAST_DIV"}, {2, "SFX_CAST_ELEM"}, {0, "SFX_CAST_ELEM"}};
    for (const auto& c : cases) {
        SoundCache.clear();
        Cast("Poison Spray", c.realm);
        Pass();
        EXPECT_EQ(Player->Frame, 20);
        // Exactly one sound, so the cast neither repeats it nor plays both.
        ASSERT_EQ(SoundCache.size(), 1u) << c.realm;
        EXPECT_EQ(SoundCache[0].file, c.sound) << c.realm;
    }
}

TEST_F(PlayerActions, ADisruptedCastFailsAt35AndSpendsNothing) {
    // Set to a known amount, so that the check after the failure shows no points were taken.
    Player->Current_MP = 50;
    Cast("Sonic Blast", 2, 1);
    for (int dt = 1; dt <= 34; ++dt) {
        Pass();
        ASSERT_EQ(Player->Frame, dt < 20 ? 20 : 21) << dt;
    }
    // The failure comes at dt 35, the pass in which a working spell would be released, and ends
    // the action at once without a wind-down.
    Pass();
    EXPECT_EQ(Player->Frame, 12);
    EXPECT_EQ(Player->Action, ACTION_READY);
    EXPECT_EQ(Casting_Spell, nullptr);
    ASSERT_FALSE(Message_List.empty());
    EXPECT_EQ(Message_List.front()->TextLine.rfind("[Point-blank casting FAILED!] You have been interrupted", 0), 0u);
    EXPECT_EQ(Message_List.front()->style, MSG_STORY);
    EXPECT_TRUE(Sounded("SFX_spellfail"));
    EXPECT_EQ(Player->Current_MP, 50);
    EXPECT_EQ(Actions(), 1);
    EXPECT_TRUE(Projectile_List.empty());
    // Goes past dt 48, where a spell released at 35 would end, to show that the failed cast is not
    // ended and counted a second time.
    Pass_To(60);
    EXPECT_EQ(Player->Frame, 12);
    EXPECT_EQ(Actions(), 1);
}

TEST_F(PlayerActions, ASpellWithoutMissileResolvesAt35AndEndsAt48) {
    Cast("Sonic Blast", 2);
    Pass_To(34);
    EXPECT_FALSE(Logged("Casting Sonic Blast, Level 1..."));
    Pass();
    EXPECT_EQ(Player->Frame, 22);
    EXPECT_TRUE(Logged("Casting Sonic Blast, Level 1..."));
    EXPECT_EQ(Casting_Spell, nullptr);
    // With no missile to wait for, the mark goes straight to 2 in the release pass, and the 13
    // passes of the wind-down lead from 35 to 48.
    EXPECT_EQ(Player->Proj_Impact, 2);
    Pass_To(40);
    EXPECT_EQ(Player->Frame, 23);
    Pass_To(47);
    EXPECT_EQ(Player->Action, ACTION_CAST);
    Pass();
    EXPECT_EQ(Player->Action, ACTION_READY);
    EXPECT_EQ(Player->Frame, 12);
    EXPECT_EQ(Player->Proj_Impact, 0);
    EXPECT_EQ(Player->Proj_Impact_Time, 0);
    EXPECT_EQ(Player->ActionLastTurn, ACTION_CAST);
    EXPECT_EQ(Actions(), 1);
}

TEST_F(PlayerActions, AMissileSpellFliesToWhereItsSteppingTargetIsGoing) {
    // The rat is still on 5056 but on its way to column 57 of row 50. The spell is aimed at 5056
    // when the cast begins and must be turned to 5057 at the launch, or the missile would fly to a
    // tile being left.
    rat_->Travel_Dir = DIR_E;
    rat_->ToX = 57;
    rat_->ToY = 50;
    Cast("Fire Dart", 2);
    Pass_To(35);
    // The spell is still held after the launch, because it takes effect at the arrival and needs
    // its target until then.
    EXPECT_EQ(Casting_Spell->XTile, 5057);
    EXPECT_EQ(Own_Missiles(), 1);
    EXPECT_FALSE(Logged("Casting Fire Dart, Level 1..."));
    Pass_To(40);
    EXPECT_EQ(Player->Frame, 23);
    Pass_To(70);
    Arrive();
    Pass();
    EXPECT_TRUE(Logged("Casting Fire Dart, Level 1..."));
    EXPECT_EQ(Player->Proj_Impact, 2);
    // The arrival leaves the casting cell as it is, where a bow shot or a throw changes to cell
    // 12.
    EXPECT_EQ(Player->Frame, 23);
    for (int after = 1; after <= 12; ++after) Pass();
    EXPECT_EQ(Player->Action, ACTION_CAST);
    Pass();
    EXPECT_EQ(Player->Action, ACTION_READY);
    EXPECT_EQ(Player->Frame, 12);
    EXPECT_EQ(Actions(), 1);
}

TEST_F(PlayerActions, ALaunchOrReleasePassedOverIsMadeOnceOnTheFirstPassPastIt) {
    // The jumps go onto the launch frame, just past it and far past it. A throw taken from 20 to
    // 31 also skips the cell due at 30, and must launch all the same.
    const struct {
        const char* what;
        int action;
        int before; // the last pass played one frame at a time
        int jump;   // the dt of the pass after the frames were presented elsewhere
    } cases[] = {
        {"bow, jump onto 35", ACTION_BOW, 30, 35}, {"bow, jump past 35", ACTION_BOW, 34, 36},
        {"bow, far past", ACTION_BOW, 20, 90},     {"throw, past 25", ACTION_RANGED, 24, 26},
        {"throw, past 30", ACTION_RANGED, 20, 31}, {"cast, past 35", ACTION_CAST, 34, 41},
    };
    for (const auto& c : cases) {
        Projectile_List.clear();
        Sys->RoundCount = 0;
        Hold_Thrown("Iron Spear");
        if (c.action == ACTION_CAST)
            Cast("Fireball", 2);
        else
            Begin(c.action);
        Pass_To(c.before);
        EXPECT_EQ(Own_Missiles(), 0) << c.what;
        Jump_To(c.jump);
        EXPECT_EQ(Own_Missiles(), 1) << c.what;
        // Each of these passes is past the launch frame as well, so a launch tested by time alone
        // would send out another missile here.
        for (int i = 0; i < 20; ++i) Pass();
        EXPECT_EQ(Own_Missiles(), 1) << c.what;
        Arrive();
        Pass_To(Dt() + 14); // the pass that resolves the arrival, and 13 more
        EXPECT_EQ(Player->Action, ACTION_READY) << c.what;
        EXPECT_EQ(Actions(), 1) << c.what;
        EXPECT_EQ(Own_Missiles(), 0) << c.what;
    }
}

TEST_F(PlayerActions, AMissileDroppedInFlightEndsTheAction) {
    const struct {
        const char* what;
        int action;
        int launch;
    } cases[] = {{"bow", ACTION_BOW, 35}, {"throw", ACTION_RANGED, 25}, {"cast", ACTION_CAST, 35}};
    for (const auto& c : cases) {
        Projectile_List.clear();
        Message_List.clear();
        Sys->RoundCount = 0;
        if (c.action == ACTION_CAST)
            Cast("Deep Freeze", 2);
        else
            Begin(c.action);
        Pass_To(c.launch);
        ASSERT_EQ(Own_Missiles(), 1) << c.what;
        // Five passes with the missile in the list show that the action waits for it, so the end
        // below comes from the loss alone.
        Pass_To(c.launch + 5);
        EXPECT_EQ(Player->Action, c.action) << c.what;
        // A map load empties the list and tells nobody.
        Projectile_List.clear();
        Pass();
        EXPECT_EQ(Player->Action, ACTION_READY) << c.what;
        EXPECT_EQ(Player->Frame, 12) << c.what;
        EXPECT_EQ(Player->Proj_Impact, 0) << c.what;
        // The lost shot still costs its turn, though no blow was dealt.
        EXPECT_EQ(Actions(), 1) << c.what;
        EXPECT_EQ(Attacks(), 0) << c.what;
        EXPECT_EQ(Casting_Spell, nullptr) << c.what;
        // Longer than any of the wind-downs, so an end still pending would show as a second turn.
        Pass_To(Dt() + 20);
        EXPECT_EQ(Actions(), 1) << c.what;
    }
}

TEST_F(PlayerActions, RecoilShowsItsTwoCellsAndEndsAfter20WithoutATurn) {
    // The first round is hurt while standing, the second in the middle of a step east, and the way
    // the recoil ends depends on which it was.
    for (const int travel : {0, int{DIR_E}}) {
        ClearWorldKeepPlayer();
        MovePlayer(5050);
        Player->Travel_Dir = travel;
        Begin(ACTION_HURT);
        for (int dt = 1; dt <= 20; ++dt) {
            Pass();
            ASSERT_EQ(Player->Action, ACTION_HURT) << dt;
            ASSERT_EQ(Player->Frame, dt < 8 ? 18 : 19) << dt;
        }
        // Cleared just before the pass that ends the recoil, so a value found after it was written
        // by that pass: dt 21, the first beyond 20.
        Player->ActionLastTurn = 0;
        Pass();
        EXPECT_EQ(Player->Action, travel == 0 ? ACTION_READY : ACTION_WALK);
        // A step under way goes on in the same pass.
        EXPECT_EQ(Player->ActionLastTurn, travel == 0 ? 0 : ACTION_WALK);
        EXPECT_EQ(Actions(), 0);
    }
}

} // namespace
