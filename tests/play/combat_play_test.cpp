// Fights in the real game on map "35": the premade fighter strikes a salamander to its
// death through the turn stages, the salamander answering on its own frame; and a beast
// that kills the fighter, whose death screen leads through the main menu into a new game.
// Every frame is a pass of the game's own main loop.
#include "animation/animation_controller.h"
#include "creatures/entity.h"
#include "creatures/entity_factory.h"
#include "creatures/entity_list.h"
#include "persistence/load_game.h"
#include "persistence/map_load.h"
#include "persistence/save_folder.h"
#include "persistence/save_game.h"
#include "persistence/slot_check.h"
#include "platform/sys.h"
#include "render/game_screen.h"
#include "shell/framework/tw_framework.h"
#include "shell/program/main_loop.h"
#include "shell/system.h"
#include "tests/play/play_run.h"
#include "tests/support/content_skip.h"
#include "tests/support/scheduled_input.h"
#include "tests/turns/death_fixture.h"
#include "turns/death_sequence.h"
#include "turns/entity_turn.h"
#include "turns/turn_stages.h"
#include "ui/message_log.h"
#include "ui/pointer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace qv;

constexpr int START_TILE = 17532;
constexpr int EAST = START_TILE + 1;
constexpr int SALAMANDER = 1; // the creature sheet's Fanged Salamander: 9 hit points, 8 experience

// One frame of the game: the main loop's own pass.
void Frame() {
    Main_Loop_Pass();
}

struct TLine {
    std::string text;
    int style;
    bool operator==(const TLine&) const = default;
};

// The lines logged since the log held `from` lines, oldest first.
std::vector<TLine> Lines_Since(std::size_t from) {
    std::vector<TLine> out;
    for (auto it = Message_List.rbegin(); it != Message_List.rend(); ++it)
        out.push_back({(*it)->TextLine, (*it)->style});
    out.erase(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(std::min(from, out.size())));
    return out;
}

std::ostream& operator<<(std::ostream& os, const TLine& l) {
    return os << "\"" << l.text << "\" (" << l.style << ")";
}

bool Listed(const TEntityPtr& e) {
    for (const auto& c : Entity_List)
        if (c == e) return true;
    return false;
}

// The salamander on the cell east of the fighter, its numbers as the test sets them.
TEntityPtr Salamander() {
    TEntityPtr beast = Generate_Entity(SALAMANDER, EAST);
    if (beast) Entity_List.push_back(beast);
    return beast;
}

TEST(PlayCombat, TheFighterKillsASalamanderThroughTheTurnStages) {
    QV_SKIP_WITHOUT_CONTENT(qvtest::Game_Built()) << "the game folder is not built";
    qvtest::GameRun run(14);
    ASSERT_TRUE(run.in_game_folder);
    ASSERT_TRUE(qvtest::Quick_Start());
    ASSERT_TRUE(Player);
    ASSERT_EQ(Map_Filename, "35");
    ASSERT_EQ(Player->Tile, START_TILE);
    ASSERT_EQ(Sys->STAGE, 1);
    // The pointer rests on the side panel, where it picks nothing.
    plat::input::InjectMouseMove(700, 300);

    const TEntityPtr beast = Salamander();
    ASSERT_TRUE(beast);
    ASSERT_EQ(beast->Current_HP, 9);
    ASSERT_EQ(beast->Award_XP, 8);
    const std::string hero = Player->Name;
    const int xp = Player->Current_XP;
    const int turns = Sys->TGTurns;

    // 1. The first swing: the blow lands in the pass that finds 21 frames presented since the
    // swing began.
    Player->Attack_INIT(beast);
    ASSERT_EQ(Player->Action, ACTION_MELEE);
    ASSERT_EQ(Player->Attk_Range, 52);
    const int swing = Player->Event_Point;
    std::size_t from = Message_List.size();
    while (Sys->TGTicks - swing < 21) Frame();
    EXPECT_TRUE(Lines_Since(from).empty());
    // 3 x 10 - 2 x 4 + 50 = 72; a damage roll of 2 to 6 (6 div 3 to 6).
    Player->NET_ToHit = 10;
    Player->Base_Damage = 6;
    Player->Bonus_Damage = 0;
    beast->NET_AR = 4;
    {
        // The hit roll, the damage roll and no critical hit; every later draw its lowest.
        plat::sys::ScriptedRandom rnd({10, 5, 150});
        Frame();
        ASSERT_GE(rnd.Asked().size(), 3u);
        EXPECT_EQ(rnd.Asked()[0], (std::pair{1, 100}));
        EXPECT_EQ(rnd.Asked()[1], (std::pair{2, 6}));
        EXPECT_EQ(rnd.Asked()[2], (std::pair{1, 150}));
    }
    EXPECT_EQ(Lines_Since(from), (std::vector<TLine>{
                                     {hero + " attacks Fanged Salamander, ToHit probability [72%]", MSG_STORY},
                                     {"       HIT!  Damage Roll: 5", MSG_STORY},
                                     {"Fanged Salamander suffers 5 points of damage.", MSG_INFO},
                                 }));
    EXPECT_EQ(beast->Current_HP, 4);
    EXPECT_EQ(beast->Attk_Entity.lock(), Player); // struck, it turns on its attacker

    // 2. The swing ends in the pass 41 frames after its start: the player's one action of the
    // turn hands the turn to the creatures, who decide in the same pass and close the turn.
    while (Sys->TGTicks - swing < 41) {
        Frame();
        ASSERT_EQ(Sys->STAGE, 1);
        ASSERT_EQ(Player->Action, ACTION_MELEE);
    }
    Frame();
    EXPECT_EQ(Player->Action, ACTION_READY);
    EXPECT_EQ(Sys->STAGE, 1);
    EXPECT_EQ(Sys->RoundCount, 0);
    EXPECT_EQ(Sys->TGTurns, turns + 1);
    // The salamander, recovered from its recoil, attacks the fighter in reach.
    ASSERT_EQ(beast->Action, ACTION_MELEE);
    const int answer = beast->Event_Point;
    EXPECT_EQ(answer, Sys->TGTicks - 1); // begun in the frame just presented
    EXPECT_EQ(Sys->LastEntTick, answer);

    // 3. Its blow lands 12 frames after its attack began: 3 x 10 - 2 x 15 + 50 = 50, halved
    // for the dark where the fighter stands, and a roll of 100 misses; the fighter does not
    // try to dodge it.
    const int hp = Player->Current_HP;
    const int dodge = Player->SKILL[SK_DODGE];
    from = Message_List.size();
    while (Sys->TGTicks - answer < 12) Frame();
    EXPECT_TRUE(Lines_Since(from).empty());
    beast->NET_ToHit = 10;
    Player->NET_AR = 15;
    Player->SKILL[SK_DODGE] = 0;
    {
        plat::sys::ScriptedRandom rnd({100, 1});
        Frame();
    }
    ASSERT_LT(Player->Lum, 31);
    EXPECT_EQ(Lines_Since(from), (std::vector<TLine>{
                                     {"Fanged Salamander attacks " + hero + ", ToHit probability [25%]", MSG_WARN},
                                     {"[ToHit Modifiers]:  Target heavily concealed by darkness", MSG_WARN},
                                     {"       Miss!", MSG_WARN},
                                 }));
    EXPECT_EQ(Player->Current_HP, hp);
    Player->SKILL[SK_DODGE] = dodge;

    // 4. Once both stand ready again, the second swing kills it.
    for (int i = 0; i < 200 && (beast->Action != ACTION_READY || Player->Action != ACTION_READY); ++i) Frame();
    ASSERT_EQ(beast->Action, ACTION_READY);
    ASSERT_EQ(Sys->STAGE, 1);
    Player->Attack_INIT(beast);
    ASSERT_EQ(Player->Action, ACTION_MELEE);
    const int second = Player->Event_Point;
    from = Message_List.size();
    while (Sys->TGTicks - second < 21) Frame();
    Player->NET_ToHit = 10;
    Player->Base_Damage = 6;
    Player->Bonus_Damage = 0;
    {
        plat::sys::ScriptedRandom rnd({72, 6, 150});
        Frame();
    }
    const auto lines = Lines_Since(from);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], (TLine{hero + " attacks Fanged Salamander, ToHit probability [72%]", MSG_STORY}));
    EXPECT_EQ(lines[1], (TLine{"       HIT!  Damage Roll: 6", MSG_STORY}));
    EXPECT_EQ(lines[2], (TLine{"Fanged Salamander suffers 6 points of damage and dies!", MSG_INFO}));
    EXPECT_EQ(lines[3], (TLine{"+8 experience points.", MSG_INFO}));
    EXPECT_EQ(beast->Action, ACTION_DYING);
    EXPECT_EQ(Player->Current_XP, xp + 8);

    // 5. It falls, and leaves the list when its dying animation is over.
    EXPECT_TRUE(Listed(beast));
    for (int i = 0; i < 300 && Listed(beast); ++i) Frame();
    EXPECT_FALSE(Listed(beast));
    EXPECT_EQ(beast->Action, ACTION_NONE);
    EXPECT_EQ(Player->Action, ACTION_READY);
}

TEST(PlayCombat, ASalamanderKillsTheFighterAndTheDeathScreenLeadsToANewGame) {
    QV_SKIP_WITHOUT_CONTENT(qvtest::Game_Built()) << "the game folder is not built";
    qvtest::GameRun run(15);
    ASSERT_TRUE(run.in_game_folder);
    ASSERT_TRUE(qvtest::Quick_Start());
    ASSERT_TRUE(Player);
    ASSERT_EQ(Map_Filename, "35");
    plat::input::InjectMouseMove(700, 300);
    const TEntityPtr beast = Salamander();
    ASSERT_TRUE(beast);
    beast->Attk_Entity = Player;
    const std::weak_ptr<TEntity> old_player = Player;
    const std::string hero = Player->Name;

    // The fighter, at his last hit point, waits a turn: the salamander attacks in the
    // creatures' stage that follows.
    Player->Current_HP = 1;
    Player->SKILL[SK_DODGE] = 0;
    Player->ActionLastTurn = ACTION_READY;
    Advance_Stage();
    ASSERT_EQ(Sys->STAGE, 2);
    Frame();
    ASSERT_EQ(beast->Action, ACTION_MELEE);
    const int attack = beast->Event_Point;
    while (Sys->TGTicks - attack < 12) Frame();
    const std::size_t from = Message_List.size();
    beast->NET_ToHit = 40; // 3 x 40 - 2 x NET_AR + 50: whatever his armour, a roll of 1 hits
    beast->Base_Damage = 3;
    {
        // The hit roll, a damage roll of 3 (1 to 3), no critical hit (1 in 30) and no
        // halving by his damage reduction.
        plat::sys::ScriptedRandom rnd({1, 3, 30, 100});
        Frame();
    }
    const auto lines = Lines_Since(from);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0].text.rfind("Fanged Salamander attacks " + hero + ", ToHit probability [", 0), 0u);
    EXPECT_TRUE(std::find(lines.begin(), lines.end(), TLine{"       HIT!  Damage Roll: 3", MSG_WARN}) != lines.end());
    EXPECT_TRUE(std::find(lines.begin(), lines.end(), TLine{hero + " suffers 3 points of damage.", MSG_HARM}) !=
                lines.end());
    EXPECT_EQ(Player->Current_HP, -2);
    EXPECT_EQ(Player->Action, ACTION_NONE);

    // The next frame begins with the death screen; a key once it takes input, then New Game
    // and the premade fighter in the main menu.
    {
        qvtest::ScheduledInput in;
        in.At(1).Type('x');
        // The clock runs at the frames' pace: the screen takes input only after its first
        // seconds.
        qvtest::MenuToNewGame menu(in, [&run](int) { run.clock.Advance(16); });
        Frame();
        EXPECT_GT(menu.Menu_At(), 0);
    }
    EXPECT_TRUE(old_player.expired());
    EXPECT_FALSE(Listed(beast)); // the old map's creatures went with the old game
    ASSERT_TRUE(Player);
    EXPECT_EQ(Map_Filename, "35");
    EXPECT_EQ(Player->Tile, START_TILE);
    EXPECT_EQ(Player->Action, ACTION_READY);
    EXPECT_GT(Player->Current_HP, 0);
    EXPECT_EQ(Sys->STAGE, 1);
    // The new game plays on.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(Player->Action, ACTION_READY);
}

// A quick save in any frame of a creature's attack, the frame its blow lands in included,
// neither takes back nor doubles the blow: the hit points fall by exactly the damage the log
// names. A swing strikes in its own frame; an arrow and a spell are in flight over frames
// and land in the shooter's action afterwards, the save coming before, during and after
// the flight.
TEST(PlayCombat, AQuickSaveInAnyFrameOfAnAttackKeepsItsBlow) {
    QV_SKIP_WITHOUT_CONTENT(qvtest::Game_Built()) << "the game folder is not built";
    struct Attacker {
        const char* name;
        int id;
        int tile;
        int action;
    };
    constexpr int GOBLIN_ARCHER = 10;
    constexpr int DIMENSIONAL_EYE = 15; // casts a bolt of magick
    const Attacker attackers[] = {
        {"a salamander's swing", SALAMANDER, EAST, ACTION_MELEE},
        {"a goblin's arrow", GOBLIN_ARCHER, START_TILE + 3, ACTION_BOW},
        {"an eye's spell", DIMENSIONAL_EYE, START_TILE + 3, ACTION_CAST},
    };
    for (const Attacker& kind : attackers) {
        SCOPED_TRACE(kind.name);
        qvtest::GameRun run(15);
        ASSERT_TRUE(run.in_game_folder);
        ASSERT_TRUE(qvtest::Quick_Start());
        ASSERT_TRUE(Player);
        plat::input::InjectMouseMove(700, 300);
        // The attacker alone: the map's own creatures would join in, or draw its attacks.
        for (const auto& e : Entity_List.Snapshot()) Entity_List.Remove(e.get());
        const TEntityPtr beast = Generate_Entity(kind.id, kind.tile);
        ASSERT_TRUE(beast);
        Entity_List.push_back(beast);
        // A cursed fighter does not heal over the turns: every change of his hit points is
        // a blow the log names.
        SetBit(Player->FLAG_AILMENT, AIL_CURSED);
        Player->Update_Stats();
        ASSERT_GT(Player->MAX_HP, 20);
        const std::string hero = Player->Name;
        qvtest::ScheduledInput in;
        // Found from a first attack without a save (k = -1): the frames until the attacker
        // stands ready again.
        int attack_frames = 0;
        for (int k = -1; k < 0 || k < attack_frames; ++k) {
            SCOPED_TRACE("F2 in frame " + std::to_string(k) + " of the attack");
            for (int i = 0;
                 i < 300 && (beast->Action != ACTION_READY || Player->Action != ACTION_READY || Sys->STAGE != 1); ++i)
                Frame();
            ASSERT_EQ(beast->Action, ACTION_READY);
            ASSERT_EQ(Sys->STAGE, 1); // the player's stage
            // The fighter waits a turn: the creature attacks in the creatures' stage that follows.
            beast->Attk_Entity = Player;
            beast->Current_HP = beast->MAX_HP;
            beast->NET_ToHit = 40; // whatever his armour, a roll of 1 hits
            beast->Base_Damage = 4;
            Player->Current_HP = 20;
            Player->SKILL[SK_DODGE] = 0;
            Player->NET_MAG_RESIST = 0;
            Player->ActionLastTurn = ACTION_READY;
            Advance_Stage();
            Frame();
            ASSERT_EQ(beast->Action, kind.action);
            const int attack = beast->Event_Point;
            // The log keeps its newest lines only: each attack reads it from empty.
            Message_List.clear();
            {
                // Every draw its lowest: a hit of the least damage, no dodge, no save.
                plat::sys::ScriptedRandom rnd;
                if (k < 0) {
                    while (beast->Action == kind.action && attack_frames < 200) {
                        Frame();
                        ++attack_frames;
                    }
                } else {
                    while (Sys->TGTicks - attack < k) Frame();
                    in.At(in.Frame() + 1).KeyDown(plat::input::KEY_F2);
                    in.At(in.Frame() + 2).KeyUp(plat::input::KEY_F2);
                    for (int i = 0; i < 200 && beast->Action == kind.action; ++i) Frame();
                }
            }
            int damage = 0;
            bool saved = false;
            for (const TLine& l : Lines_Since(0)) {
                const std::string suffers = hero + " suffers ";
                if (l.text.rfind(suffers, 0) == 0) damage += std::stoi(l.text.substr(suffers.size()));
                saved = saved || l.text.rfind("Game 'QuickSave' successfully saved.", 0) == 0;
            }
            std::string log;
            for (const TLine& l : Lines_Since(0)) log += "\n  " + l.text;
            EXPECT_EQ(saved, k >= 0) << log;
            EXPECT_GT(damage, 0) << log;
            EXPECT_EQ(Player->Current_HP, 20 - damage) << log;
            // A blow still to land when the action ends lands in the frames after it.
            for (int i = 0; i < 5; ++i) Frame();
            EXPECT_EQ(Player->Current_HP, 20 - damage) << "a second blow, or one given back";
        }
        ASSERT_GT(attack_frames, 10);
    }
}

// A save first lets every creature in its dying animation die, so that none is written with
// no hit points. A goblin bombthug's death is a blast: it hurts the fighter beside it and
// kills the salamander beyond it. The saved game holds what the blast did: the fighter's
// hit points after it, and the salamander dead, not written dying to come back alive.
TEST(PlayCombat, WhatADeathCompletedByASaveDoesIsInTheSavedGame) {
    QV_SKIP_WITHOUT_CONTENT(qvtest::Game_Built()) << "the game folder is not built";
    qvtest::GameRun run(15);
    ASSERT_TRUE(run.in_game_folder);
    ASSERT_TRUE(qvtest::Quick_Start());
    ASSERT_TRUE(Player);
    constexpr int GOBLIN_BOMBTHUG = 19;
    // The salamander comes first in the list: the save has passed it when the blast kills it.
    const TEntityPtr salamander = Generate_Entity(SALAMANDER, START_TILE + 2);
    const TEntityPtr bomber = Generate_Entity(GOBLIN_BOMBTHUG, EAST);
    ASSERT_TRUE(salamander && bomber);
    Entity_List.push_back(salamander);
    Entity_List.push_back(bomber);
    // Enough hit points to live through the blast beside him.
    Player->GROSS_HP += 100;
    Player->Update_Stats();
    Player->Current_HP = Player->MAX_HP - 10;
    const int before = Player->Current_HP;
    bomber->Trauma(bomber->MAX_HP, DMG_PHYSICAL, 0);
    ASSERT_EQ(bomber->Action, ACTION_DYING);
    ASSERT_EQ(salamander->Action, ACTION_READY);

    Message_List.clear();
    Save_Game(1);
    int damage = 0;
    bool saved = false;
    for (const TLine& l : Lines_Since(0)) {
        const std::string suffers = Player->Name + " suffers ";
        if (l.text.rfind(suffers, 0) == 0) damage += std::stoi(l.text.substr(suffers.size()));
        saved = saved || l.text.rfind("Game 'QuickSave' successfully saved.", 0) == 0;
    }
    ASSERT_TRUE(saved);
    ASSERT_GT(damage, 0) << "the blast did not reach the fighter";
    const int after = before - damage;
    EXPECT_EQ(Player->Current_HP, after);
    EXPECT_FALSE(Listed(bomber));
    EXPECT_FALSE(Listed(salamander)) << "the salamander the blast killed is still there, dying";

    std::string why;
    const auto slot = Check_Saved_Game(SaveSlot(1), why);
    ASSERT_TRUE(slot) << why;
    EXPECT_EQ(slot->Character.Current_HP, after) << "the saved fighter has not taken the blast";
    Load_Slot(1);
    ASSERT_TRUE(Player);
    EXPECT_EQ(Player->Current_HP, after) << "the loaded fighter has not taken the blast";
    for (const auto& e : Entity_List) {
        if (!e) continue;
        EXPECT_NE(e->Tile, START_TILE + 2) << "the salamander came back (" << e->Name << ", " << e->Current_HP << ")";
        EXPECT_NE(e->Tile, EAST) << "the bombthug came back";
    }
}

// The blast of a death that the save completes kills the fighter: his game is not saved, as
// a dead man's game could never be loaded, and the quick save he had is kept. His death
// follows in the next pass.
TEST(PlayCombat, ASaveWhoseDeathsKillTheFighterKeepsTheSaveBefore) {
    QV_SKIP_WITHOUT_CONTENT(qvtest::Game_Built()) << "the game folder is not built";
    qvtest::GameRun run(15);
    ASSERT_TRUE(run.in_game_folder);
    ASSERT_TRUE(qvtest::Quick_Start());
    ASSERT_TRUE(Player);
    Player->Current_HP = 7;
    Save_Game(1);
    std::string why;
    ASSERT_TRUE(Check_Saved_Game(SaveSlot(1), why)) << why;

    constexpr int GOBLIN_BOMBTHUG = 19;
    const TEntityPtr bomber = Generate_Entity(GOBLIN_BOMBTHUG, EAST);
    ASSERT_TRUE(bomber);
    Entity_List.push_back(bomber);
    bomber->Trauma(bomber->MAX_HP, DMG_PHYSICAL, 0);
    Message_List.clear();
    Save_Game(1);
    EXPECT_LT(Player->Current_HP, 1) << "the blast did not kill him";
    for (const TLine& l : Lines_Since(0)) EXPECT_EQ(l.text.find("successfully saved"), std::string::npos) << l;
    const auto kept = Check_Saved_Game(SaveSlot(1), why);
    ASSERT_TRUE(kept) << "the save before is lost: " << why;
    EXPECT_EQ(kept->Character.Current_HP, 7);
}

} // namespace
