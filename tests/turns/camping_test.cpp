// Camping as a player camps: the site checks with their refusals word for word, the
// question answered with a key, the rest one turn a frame until Esc, a button, an ambush or
// death ends it, the ambush's creatures by the player's level and where they may stand, and
// a death in the tent that leaves the next game untouched.
#include "creatures/entity.h"
#include "persistence/map_load.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/sys.h"
#include "shell/framework/tw_framework.h"
#include "tests/support/content_skip.h"
#include "tests/turns/death_fixture.h"
#include "turns/camping.h"
#include "ui/message_log.h"
#include "ui/windows.h"
#include "world/map_geometry.h"
#include "world/map_model.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace qv;
namespace input = plat::input;

const std::string NO_ROOM = "It seems you may not have enough room to pitch your tent here. Find a location with more "
                            "free space before camping.";
const std::string TOO_WET = "This area is a bit too wet to pitch your tent. Find a drier location for a campsite.";
const std::string UNEASY =
    "You think for a moment that this is a good area to make camp and tend to your wounds, but you are suddenly "
    "overcome with a sense of uneasiness. You conclude that resting in this area is not a good idea.";
const std::string DECIDED = "You have decided to rest...";
const std::string STARTLED = "You have been startled awake by a nearby sound!";
const std::string RESTORED = "You have restored all of your Mana and Hit Points. Press ESC to end resting.";

struct TLine {
    std::string text;
    int style;
};

// Whether the log holds exactly these messages, oldest first, each in its style: the lines
// a message was wrapped into put together give its text, and each line has its style.
::testing::AssertionResult Logged(const std::vector<TLine>& expected) {
    std::string want, got;
    std::vector<std::size_t> ends; // where each expected message ends in `want`
    for (const auto& m : expected) ends.push_back((want += m.text).size());
    std::size_t at = 0;
    for (auto it = Message_List.rbegin(); it != Message_List.rend(); ++it) {
        const auto& line = **it;
        got += line.TextLine;
        std::size_t m = 0;
        while (m < ends.size() && ends[m] <= at) ++m;
        if (m < expected.size() && line.style != expected[m].style)
            return ::testing::AssertionFailure() << "\"" << line.TextLine << "\" in style " << line.style;
        at += line.TextLine.size();
    }
    if (got != want) return ::testing::AssertionFailure() << "the log holds \"" << got << "\"";
    return ::testing::AssertionSuccess();
}

std::shared_ptr<TEntity> Creature_At(int tile, int mobility, int alignment) {
    auto e = std::make_shared<TEntity>();
    e->ID = 30;
    e->Tile = tile;
    e->X = TileColumn(tile);
    e->Y = TileRow(tile);
    e->Mobility = mobility;
    e->Alignment = alignment;
    Entity_List.push_back(e);
    return e;
}

class Camping : public qvtest::DeathTest {
protected:
    Camping() {
        if (!Built()) return;
        Player_On_Open_Floor();
        Map_Filename = "35";
    }
    // What one rest saw: the frames presented while the player camped, whether the camp
    // button was lit in each, and whether the question was asked.
    struct TRest {
        int passes = 0;
        bool lit_throughout = true;
        bool asked = false;
    };
    // Clicks the camp button's action with the question answered by `answer`; `during`
    // runs at each frame of the rest with the passes so far and may give input.
    TRest Camp(int answer, const std::function<void(qvtest::ScheduledInput&, int frame, int passes)>& during = {}) {
        TRest rest;
        qvtest::ScheduledInput in;
        in.NextModal().At(1).Type(answer);
        in.OnFrame([&](int frame) {
            rest.asked = rest.asked || GUI_Camping == 1;
            if (!Player || Player->Action != ACTION_CAMP) return;
            ++rest.passes;
            rest.lit_throughout = rest.lit_throughout && GUI_Camping == 1;
            if (during) during(in, frame, rest.passes);
        });
        Player_Camp();
        rest.asked = rest.asked && in.ModalsOpened() == 1;
        return rest;
    }
    // Holds Esc down from the given pass on.
    static std::function<void(qvtest::ScheduledInput&, int, int)> Esc_At(int pass) {
        return [pass](qvtest::ScheduledInput& in, int frame, int passes) {
            if (passes == pass) in.At(frame).KeyDown(input::KEY_ESCAPE);
        };
    }
};

TEST_F(Camping, TheSiteChecksAndTheirRefusals) {
    QV_SKIP_WITHOUT_CONTENT(Built()) << "the game is not built";
    const int here = TileAt(50, 100);
    const struct {
        const char* what;
        int tile; // where the player stands
        std::function<void(int tile)> site;
        std::string refusal; // empty: the question is asked
    } cases[] = {
        {"open floor", here, [](int) {}, ""},
        {"a wall east", here, [](int t) { Map_Tile[t + 1].Barrier = 1; }, NO_ROOM},
        {"an object east", here, [](int t) { Map_Tile[t + 1].Obj = 5; }, NO_ROOM},
        {"objects and walls on the other neighbours", here,
         [](int t) {
             for (int d : {-1, -100, 100, -99, -101, 99, 101}) Map_Tile[t + d].Obj = Map_Tile[t + d].Barrier = 5;
         },
         ""},
        {"the last cell of the map has no east", MAP_TILES - 1, [](int) {}, NO_ROOM},
        {"water under the player", here, [](int t) { Map_Tile[t].Base = 125; }, TOO_WET},
        {"water east", here, [](int t) { Map_Tile[t + 1].Base = 125; }, TOO_WET},
        {"124 is dry", here, [](int t) { Map_Tile[t].Base = Map_Tile[t + 1].Base = 124; }, ""},
        {"a wall east before water", here, [](int t) { Map_Tile[t + 1].Base = 125, Map_Tile[t + 1].Barrier = 1; },
         NO_ROOM},
        {"a friendly wanderer in the view's far corner", here,
         [](int) { Creature_At(TileAt(Global_Map_HandleX + 16, Global_Map_HandleY + 42), 1, ALIGN_FRIENDLY); }, UNEASY},
        {"a creature holding its place at the view's first cell", here,
         [](int) { Creature_At(TileAt(Global_Map_HandleX, Global_Map_HandleY), 2, ALIGN_WILD); }, UNEASY},
        {"a fixed creature beside the player", here, [](int t) { Creature_At(t - 1, 0, ALIGN_WILD); }, ""},
        {"a wanderer one column beyond the view", here,
         [](int) { Creature_At(TileAt(Global_Map_HandleX + 17, Global_Map_HandleY), 1, ALIGN_WILD); }, ""},
        {"a wanderer one row below the view", here,
         [](int) { Creature_At(TileAt(Global_Map_HandleX + 3, Global_Map_HandleY + 43), 1, ALIGN_WILD); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Player_On_Open_Floor();
        Entity_List.clear();
        Message_List.clear();
        Player->Tile = c.tile;
        Player->X = TileColumn(c.tile);
        Player->Y = TileRow(c.tile);
        qvtest::View_On_Player();
        c.site(c.tile);
        TStats::Create();
        const int turns = Sys->TGTurns;
        const TRest rest = Camp(input::KEY_ESCAPE);
        EXPECT_FALSE(GUI_Stats) << "the character sheet closes whatever follows";
        EXPECT_EQ(rest.asked, c.refusal.empty());
        EXPECT_EQ(rest.passes, 0);
        EXPECT_EQ(Sys->TGTurns, turns);
        EXPECT_EQ(GUI_Camping, 0);
        EXPECT_EQ(Player->Action, ACTION_READY);
        const std::vector<TLine> expected =
            c.refusal.empty() ? std::vector<TLine>{} : std::vector<TLine>{{c.refusal, 1}};
        EXPECT_TRUE(Logged(expected));
    }
}

TEST_F(Camping, TheQuestionWordForWord) {
    QV_SKIP_WITHOUT_CONTENT(Built()) << "the game is not built";
    plat::gfx::StartDrawLog();
    plat::gfx::ClearDrawLog();
    EXPECT_TRUE(Camp(input::KEY_ESCAPE).asked);
    // The box's words as drawn, their markup gone, and its two captions.
    const std::string words = "You are about to camp. Time will advance rapidly allowing you to regain Hit Points and "
                              "Mana Points quicker. Press ESC at anytime to end resting. The longer you rest, the "
                              "greater chance you have of being caught by a random encounter.";
    bool seen = false;
    for (const auto& frame : qvtest::Frames_Of_Log()) {
        std::string drawn;
        bool rest = false, cancel = false;
        int gold = 0, green = 0;
        for (const auto& call : frame) {
            if (call.kind != plat::gfx::DrawKind::Text) continue;
            drawn += call.name;
            rest = rest || call.name == "Rest";
            cancel = cancel || call.name == "Cancel";
            const std::vector<int> rgb{call.r, call.g, call.b};
            // "^" marks the points in gold, "&" the key in green.
            if (call.name == "Hit " || call.name == "Points " || call.name == "Mana ") {
                EXPECT_EQ(rgb, (std::vector<int>{255, 200, 10})) << call.name;
                ++gold;
            }
            if (call.name == "ESC ") {
                EXPECT_EQ(rgb, (std::vector<int>{60, 255, 100}));
                ++green;
            }
        }
        if (!rest) continue;
        seen = true;
        EXPECT_TRUE(cancel);
        EXPECT_EQ(gold, 4);
        EXPECT_EQ(green, 1);
        std::string spaced; // the words with single spaces, wherever the lines broke
        for (char ch : drawn)
            if (ch != ' ' || (!spaced.empty() && spaced.back() != ' ')) spaced += ch;
        EXPECT_NE(spaced.find(words), std::string::npos) << spaced;
    }
    EXPECT_TRUE(seen);
}

TEST_F(Camping, TheAilmentIsNamedBeforeTheQuestion) {
    QV_SKIP_WITHOUT_CONTENT(Built()) << "the game is not built";
    const std::string cursed =
        "You are cursed. The wounds on your body will not heal while resting until the hex is lifted.";
    const std::string diseased =
        "You are diseased. You will regain Hit Points and Mana Points much slower than normal.";
    const struct {
        int ailments;
        std::string warning;
    } cases[] = {{0, ""},
                 {1 << AIL_DUNGEON_FEVER, diseased},
                 {1 << AIL_FLESHROT, diseased},
                 {1 << AIL_CURSED, cursed},
                 {(1 << AIL_CURSED) | (1 << AIL_BLISTER_POX), cursed},
                 {1 << 0, ""},
                 {1 << 8, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ailments);
        Message_List.clear();
        Player->FLAG_AILMENT = c.ailments;
        EXPECT_TRUE(Camp('c').asked);
        const std::vector<TLine> expected =
            c.warning.empty() ? std::vector<TLine>{} : std::vector<TLine>{{c.warning, 2}};
        EXPECT_TRUE(Logged(expected));
        EXPECT_EQ(GUI_Camping, 0);
    }
}

TEST_F(Camping, EscOrAButtonEndsTheRestAfterThatPass) {
    QV_SKIP_WITHOUT_CONTENT(Built()) << "the game is not built";
    const struct {
        const char* what;
        std::function<void(qvtest::InputFrame)> press;
    } cases[] = {
        {"Esc", [](qvtest::InputFrame f) { f.KeyDown(input::KEY_ESCAPE); }},
        {"the left button", [](qvtest::InputFrame f) { f.Press(1); }},
        {"the right button", [](qvtest::InputFrame f) { f.Press(2); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Player_On_Open_Floor();
        Message_List.clear();
        const int turns = Sys->TGTurns;
        const TRest rest = Camp('r', [&](qvtest::ScheduledInput& in, int frame, int passes) {
            EXPECT_EQ(Player->Action, ACTION_CAMP);
            if (passes == 125) c.press(in.At(frame));
        });
        EXPECT_EQ(rest.passes, 125);
        EXPECT_TRUE(rest.lit_throughout);
        EXPECT_EQ(Sys->TGTurns - turns, 125);
        EXPECT_TRUE(Logged({{DECIDED, 5}, {"You have rested for 2 hours, 5 minutes.", 5}}));
        EXPECT_EQ(Player->Action, ACTION_READY);
        EXPECT_EQ(GUI_Camping, 0);
        input::ResetInput();
    }
}

TEST_F(Camping, TheHourglassTurnsInTheCorner) {
    QV_SKIP_WITHOUT_CONTENT(Built()) << "the game is not built";
    plat::gfx::StartDrawLog();
    plat::gfx::ClearDrawLog();
    // The step time starts at 0: a clock long past it steps on the first pass.
    clock_.Set(50'000);
    // Frames come 16 ms apart: a cell lasts 7 frames (more than 100 ms), the last one until
    // 2 s have passed since the glass was turned.
    Camp('r', Esc_At(200));
    std::vector<int> cells;
    for (const auto& frame : qvtest::Frames_Of_Log())
        if (const auto* glass = qvtest::Find_Draw(frame, "hourglass.png")) {
            EXPECT_EQ(glass->x, 30);
            EXPECT_EQ(glass->y, 30);
            cells.push_back(glass->frame);
        }
    ASSERT_EQ(cells.size(), 200u);
    // The first pass steps at once (the step time starts at 0).
    EXPECT_EQ(cells[0], 0);
    EXPECT_EQ(cells[1], 1);
    EXPECT_EQ(cells[7], 1);
    EXPECT_EQ(cells[8], 2);
    int first_nine = -1, next_zero = -1;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (first_nine < 0 && cells[i] == 9) first_nine = static_cast<int>(i);
        if (first_nine >= 0 && next_zero < 0 && cells[i] == 0) next_zero = static_cast<int>(i);
    }
    EXPECT_EQ(first_nine, 57);
    // 2000 ms from the rest's start is 125 frames; the glass turns at the first step after.
    EXPECT_GE(next_zero, 126);
    EXPECT_LE(next_zero, 133);
}

TEST_F(Camping, FullHealthIsReportedOnceAndNeverToOneWhoHadIt) {
    QV_SKIP_WITHOUT_CONTENT(Built()) << "the game is not built";
    Camp('r', [](qvtest::ScheduledInput& in, int frame, int passes) {
        if (passes == 10) Player->Current_HP = Player->Current_MP = 10;
        if (passes == 30) in.At(frame).KeyDown(input::KEY_ESCAPE);
    });
    EXPECT_TRUE(Logged({{DECIDED, 5}, {RESTORED, 5}, {"You have rested for 0 hours, 30 minutes.", 5}}));

    input::ResetInput();
    Message_List.clear();
    Player->Current_HP = Player->Current_MP = 10;
    Camp('r', Esc_At(60));
    EXPECT_TRUE(Logged({{DECIDED, 5}, {"You have rested for 1 hours, 0 minutes.", 5}}));
}

// The tries of the ambush's cells: each a column and a row draw.
int Tries(const plat::sys::ScriptedRandom& rnd) {
    int n = 0;
    for (const auto& asked : rnd.Asked()) n += asked == std::pair{1, 14} ? 1 : 0;
    return n;
}

TEST_F(Camping, TheAmbushByLevel) {
    QV_SKIP_WITHOUT_CONTENT(Built()) << "the game is not built";
    constexpr int HIGH = 99, LOW = 0;
    // Each creature after the first finds the cell its first try gives taken and is left
    // out after its 100 tries: the tries tell the count that was drawn.
    const struct {
        int level;
        std::vector<std::pair<int, int>> draws; // the kind's (when there is a choice), then the count's
        int pick;                               // scripted for each of those draws
        int kind, count;
    } cases[] = {
        {1, {{1, 2}, {1, 2}}, HIGH, 2, 2},  {2, {{1, 2}, {2, 4}}, LOW, 1, 2},
        {2, {{1, 2}, {2, 4}}, HIGH, 2, 4},  {3, {{1, 2}, {2, 4}}, LOW, 2, 2},
        {3, {{1, 2}, {2, 4}}, HIGH, 4, 4},  {4, {{1, 2}, {3, 4}}, HIGH, 4, 4},
        {5, {{1, 3}}, HIGH, 14, 3},         {6, {{2, 4}}, LOW, 14, 2},
        {7, {{3, 4}}, HIGH, 14, 4},         {8, {{3, 5}}, HIGH, 14, 5},
        {9, {{9, 10}, {3, 5}}, LOW, 9, 3},  {10, {{9, 10}, {3, 5}}, HIGH, 10, 5},
        {11, {{9, 10}, {4, 6}}, LOW, 9, 4}, {12, {{9, 10}, {4, 6}}, HIGH, 10, 6},
        {13, {{2, 3}}, HIGH, 22, 3},        {21, {{2, 3}}, LOW, 22, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        Player_On_Open_Floor();
        Entity_List.clear();
        Message_List.clear();
        Player->Current_XP = TEntity::Experience_Levels(c.level);
        // The countdown's least, 1 + 240 turns, then the picks.
        std::vector<int> values{1};
        for (std::size_t i = 0; i < c.draws.size(); ++i) values.push_back(c.pick);
        plat::sys::ScriptedRandom rnd(values);
        const TRest rest = Camp('r');
        EXPECT_EQ(rest.passes, 241);
        ASSERT_GE(rnd.Asked().size(), 1 + c.draws.size());
        EXPECT_EQ(rnd.Asked()[0], (std::pair{1, 2800}));
        for (std::size_t i = 0; i < c.draws.size(); ++i) EXPECT_EQ(rnd.Asked()[1 + i], c.draws[i]);
        EXPECT_EQ(Tries(rnd), 1 + 100 * (c.count - 1));
        ASSERT_EQ(Entity_List.size(), 1u);
        const auto creature = *Entity_List.begin();
        EXPECT_EQ(creature->ID, c.kind);
        // The first try's cell: the player's column - 7 + 1 and row - 14 + 1.
        EXPECT_EQ(creature->Tile, TileAt(44, 87));
        EXPECT_TRUE(Logged({{DECIDED, 5}, {STARTLED, 1}}));
        EXPECT_EQ(Player->Action, ACTION_READY);
        EXPECT_EQ(GUI_Camping, 0);
    }
}

TEST_F(Camping, AmbushersStandOnlyWhereTheyMay) {
    QV_SKIP_WITHOUT_CONTENT(Built()) << "the game is not built";
    Player->Current_XP = TEntity::Experience_Levels(6);
    const int px = Player->X, py = Player->Y;
    const auto cell = [&](int dx, int dy) { return TileAt(px + dx, py + dy); };
    // The draws that give a cell (dx, dy) from the player.
    std::vector<int> values{1, 4}; // 241 turns; four creatures
    const auto aim = [&](int dx, int dy) {
        values.push_back(dx + 7);
        values.push_back(dy + 14);
    };
    const int flagged = cell(-6, -12), object = cell(-5, -13), deep = cell(-4, -13), unseen = cell(0, -10),
              marsh = cell(3, 5), barred = cell(4, 5), edge = cell(7, 14), blank = cell(-1, 1);
    SetBit(Map_Tile[flagged].Flag, TILE_HIDDEN);
    Map_Tile[object].Obj = 12;
    Map_Tile[deep].Base = 83;
    Map_Tile[marsh].Base = 124;
    Map_Tile[barred].Barrier = BARRIER_LOW;
    Map_Tile[edge].Base = 82;
    Map_Tile[blank].Base = 1;
    for (int d = 1; d <= 8; ++d) Map_Tile[Neighbour_Tile(unseen, d)].Barrier = BARRIER_WALL;
    // The first creature passes over the flagged, the object's, the deep and the unseen
    // cell to the marsh; its own draw; the second passes the barred and the blank cell
    // and the taken marsh to the edge of the range; its draw; the third takes the first
    // try's cell, and the fourth finds it taken 100 times.
    aim(-6, -12), aim(-5, -13), aim(-4, -13), aim(0, -10), aim(3, 5);
    values.push_back(1);
    aim(4, 5), aim(-1, 1), aim(3, 5), aim(7, 14);
    plat::sys::ScriptedRandom rnd(values);
    // Esc in the pass that brings the ambush changes nothing.
    const TRest rest = Camp('r', Esc_At(241));
    EXPECT_EQ(rest.passes, 241);
    std::vector<int> tiles;
    for (const auto& e : Entity_List) {
        tiles.push_back(e->Tile);
        EXPECT_EQ(e->ID, 14);
    }
    EXPECT_EQ(tiles, (std::vector<int>{marsh, edge, cell(-6, -13)}));
    EXPECT_TRUE(Logged({{DECIDED, 5}, {STARTLED, 1}}));
}

// Near the map's corners the tries that fall off it, or on its first or last cell, find no
// place; the cells next to those do.
TEST_F(Camping, AmbushersStayOnTheMap) {
    QV_SKIP_WITHOUT_CONTENT(Built()) << "the game is not built";
    const struct {
        int x, y;                // the player
        std::vector<int> column; // each try's column and row, in order
        std::vector<int> row;
        int tile; // where the creature stands
    } cases[] = {
        {3, 10, {-1, 0, 1}, {0, 0, 0}, 1},
        {95, 190, {100, 99, 98}, {199, 199, 199}, MAP_TILES - 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tile);
        Player_On_Open_Floor();
        Entity_List.clear();
        Player->X = c.x;
        Player->Y = c.y;
        Player->Tile = TileAt(c.x, c.y);
        qvtest::View_On_Player();
        Player->Current_XP = TEntity::Experience_Levels(5);
        std::vector<int> values{1, 1}; // 241 turns; one creature
        // Column = X - 7 + the draw from 1 to 14, row = Y - 14 + the draw from 1 to 28.
        for (std::size_t i = 0; i < c.column.size(); ++i) {
            values.push_back(c.column[i] - (c.x - 7));
            values.push_back(c.row[i] - (c.y - 14));
        }
        plat::sys::ScriptedRandom rnd(values);
        EXPECT_EQ(Camp('r').passes, 241);
        EXPECT_EQ(Tries(rnd), 3);
        for (std::size_t i = 2; i < values.size(); i += 2) {
            // Each draw lies within its range: the try is the cell meant.
            EXPECT_GE(values[i], 1);
            EXPECT_LE(values[i], 14);
            EXPECT_GE(values[i + 1], 1);
            EXPECT_LE(values[i + 1], 28);
        }
        ASSERT_EQ(Entity_List.size(), 1u);
        EXPECT_EQ((*Entity_List.begin())->Tile, c.tile);
    }
}

TEST_F(Camping, NoAmbushOnTheQuietMaps) {
    QV_SKIP_WITHOUT_CONTENT(Built()) << "the game is not built";
    for (const char* map :
         {"bs", "25_basement", "zivadozi", "shadowmirk_l1", "shadowmirk_l2", "shadowmirk_l3", "ug_reposit"}) {
        SCOPED_TRACE(map);
        Message_List.clear();
        Map_Filename = map;
        // Rested to the full already, whatever the last rest healed: no report of it.
        Player->Current_HP = Player->MAX_HP;
        Player->Current_MP = Player->MAX_MP;
        plat::sys::ScriptedRandom rnd({1});
        EXPECT_EQ(Camp('r', Esc_At(250)).passes, 250);
        EXPECT_EQ(Entity_List.size(), 0u);
        EXPECT_TRUE(Logged({{DECIDED, 5}, {"You have rested for 4 hours, 10 minutes.", 5}}));
        input::ResetInput();
    }
}

TEST_F(Camping, DeathInTheTentLeavesTheNextGameAlone) {
    QV_SKIP_WITHOUT_CONTENT(Built()) << "the game is not built";
    const std::weak_ptr<TEntity> camper = Player;
    int passes = 0;
    bool typed = false;
    {
        qvtest::ScheduledInput in;
        in.NextModal().At(1).Type('r');
        qvtest::MenuToNewGame menu(in, [&](int frame) {
            const auto p = camper.lock();
            if (!p) return;
            // The death screen flushes the keys as it opens, then takes a key after two
            // seconds: one typed in its first frame ends it then.
            if (p->Frame == 19 && !typed) {
                typed = true;
                in.At(frame + 1).Type('x');
            }
            if (p->Action == ACTION_CAMP && p->Current_HP > 0 && ++passes == 5) p->Current_HP = 0;
        });
        Player_Camp();
        EXPECT_GT(menu.Menu_At(), 0);
    }
    EXPECT_EQ(passes, 5);
    EXPECT_TRUE(camper.expired());
    ASSERT_TRUE(Player);
    EXPECT_EQ(Map_Filename, "35");
    EXPECT_EQ(GUI_Camping, 0);
    EXPECT_EQ(Player->Action, ACTION_READY);
    for (const auto& line : Message_List) {
        EXPECT_EQ(line->TextLine.find("You have rested"), std::string::npos);
        EXPECT_NE(line->TextLine, DECIDED);
    }
}

TEST_F(Camping, DeathInThePassOfTheAmbushIsLeftToTheMainLoop) {
    QV_SKIP_WITHOUT_CONTENT(Built()) << "the game is not built";
    const std::weak_ptr<TEntity> camper = Player;
    plat::sys::ScriptedRandom rnd({1});
    Camp('r', [](qvtest::ScheduledInput&, int, int passes) {
        if (passes == 241) Player->Current_HP = 0;
    });
    EXPECT_EQ(Player, camper.lock());
    EXPECT_EQ(Sys->AtMainMenu, 0);
    EXPECT_TRUE(Logged({{DECIDED, 5}, {STARTLED, 1}}));
}

} // namespace
