// The editor's rules step by step on a working state of its own: the dice, the places
// under the pointer, spending and taking back points, the class's free level, the origin's
// bonus, the hint line, the checks of the green arrow, the name and the portrait.
#include "chargen/editor_context.h"
#include "creatures/entity.h"
#include "platform/fs.h"
#include "platform/gfx.h"
#include "platform/pixmap.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "tests/chargen/editor_fixture.h"
#include "ui/pointer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

namespace {

using namespace qv;
namespace gfx = plat::gfx;

// Tests here call the editor's functions directly on `ed` and the global Player, without running
// Character_Creator. The starting state is a new character (Mode 1) with the dice at rest, 20
// skill points and 15 attribute points. A test that needs a level-up or tumbling dice changes Mode
// or Rolling itself.
class EditorRules : public qvtest::EditorTest {
protected:
    EditorRules() {
        Player = std::make_shared<TEntity>();
        ed.Mode = 1;
        ed.Rolling = false;
        Player->Available_Skill_Points = 20;
        Player->Available_Attribute_Points = 15;
        // A stand-in choice frame, so that its cells show in the draw log.
        ed.Res.Gem_Bar_Image = gfx::CreateImage(90, 21, 2);
        // The draw log identifies pictures by name, and Lit() below searches for exactly this one.
        ed.Res.Gem_Bar_Image->name = "gembar";
        ed.PX = ed.PY = -100; // nowhere
    }
    // The button reads as hit for this one call only, as it would for a single frame. The first
    // argument is a skill in the list of all skills, the second one in the known list, and 0 means
    // that the pointer is over neither.
    void Left(int skill = 0, int known = 0) {
        ed.Hover_Skill = skill;
        ed.Hover_Known_Skill = known;
        Pointer.M1 = MOUSE_HIT;
        Editor_Left_Click(ed);
        Pointer.M1 = MOUSE_UP;
    }
    void Right(int skill = 0, int known = 0) {
        ed.Hover_Skill = skill;
        ed.Hover_Known_Skill = known;
        Pointer.M2 = MOUSE_HIT;
        Editor_Refunds(ed);
        Pointer.M2 = MOUSE_UP;
    }
    // A left click at a screen point, as the frame's start saw the pointer.
    void Click_Screen(int x, int y) {
        // The panel's corner stands at screen (80, 60), so screen (535, 328) becomes panel (455,
        // 268). Left() is called without arguments, which clears both hovered skills and leaves
        // the position or the hotspot to decide what is clicked.
        ed.PX = x - 80, ed.PY = y - 60;
        Left();
        ed.PX = ed.PY = -100;
    }
    int Points() const { return Player->Available_Skill_Points; }
    int Skill(int s) const { return Player->SKILL[static_cast<std::size_t>(s)]; }
    int Added(int s) const { return ed.Added_SKILL[static_cast<std::size_t>(s)]; }
    // The frame head with the pointer at panel (px, py).
    void Head_At(int px, int py) {
        // This goes the other way from Click_Screen: the frame head starts from the screen
        // pointer, so panel (23, 77) is set as screen (103, 137).
        Pointer.X = 80 + px, Pointer.Y = 60 + py;
        Editor_Frame_Head(ed);
    }
    // The lit frames drawn since the log began, as (x, y).
    static std::vector<std::pair<float, float>> Lit() {
        std::vector<std::pair<float, float>> out;
        // The picture has two frames and only frame 1 counts as lit, so an unlit frame in the log
        // is passed over.
        for (const gfx::DrawCall& c : gfx::DrawLog())
            if (c.kind == gfx::DrawKind::Image && c.name == "gembar" && c.frame == 1) out.emplace_back(c.x, c.y);
        return out;
    }

    Editor_Context ed;
};

TEST_F(EditorRules, TheDiceRollTwentyFiveTimesOnAGrowingDelay) {
    ed.Rolling = true;
    ed.Roll_Delay = 1.0f;
    ed.Roll_Start = 0;
    ed.Added_SKILL[5] = 2;
    // The dice alternate between their lowest and highest faces.
    std::vector<int> faces;
    // A roll takes one die for each of the eight attributes and adds 6, so a 1 gives 7 and an 8
    // gives 14. Eight is even, so each roll starts on a 1 again and the odd attributes get the low
    // face. The 25 rolls use 200 of the 400 faces.
    for (int i = 0; i < 400; ++i) faces.push_back(i % 2 == 0 ? 1 : 8);
    plat::sys::ScriptedRandom dice(faces);
    std::vector<int> roll_times;
    for (int call = 0; call < 2000; ++call) {
        const std::size_t before = dice.Asked().size();
        Editor_Roll_Step(ed);
        // A step that does not roll asks for no dice, so a longer list of requests is the sign
        // that this call rolled.
        if (dice.Asked().size() != before) {
            roll_times.push_back(clock_.Now());
            ASSERT_EQ(dice.Asked().size() - before, 8u);
            for (std::size_t i = 1; i <= 8; ++i) {
                EXPECT_EQ(Player->ATTRIBUTE[i], i % 2 == 1 ? 7 : 14);
                EXPECT_EQ(ed.Work_ATT[i], Player->ATTRIBUTE[i]);
            }
            EXPECT_EQ(Player->Available_Attribute_Points, 15);
            EXPECT_EQ(Player->Available_Skill_Points, 20);
            EXPECT_EQ(ed.Added_SKILL[5], 0);
            Player->Available_Skill_Points = 3; // a roll puts the pools back
        }
        clock_.Advance(1);
    }
    for (const auto& asked : dice.Asked()) EXPECT_EQ(asked, std::make_pair(1, 8));
    ASSERT_EQ(roll_times.size(), 25u);
    // The first roll falls on the first frame, after its 10 ms wait; the last four on the
    // first readings above 420.449, 560.599, 747.465 and 996.620 ms.
    EXPECT_EQ(roll_times[0], 10);
    // The second threshold, about 1.33 ms, is already past once the clock stands at 10, so the
    // very next call rolls.
    EXPECT_EQ(roll_times[1], 11);
    EXPECT_EQ(std::vector<int>(roll_times.end() - 4, roll_times.end()), (std::vector<int>{421, 561, 748, 997}));
    EXPECT_FALSE(ed.Rolling);
}

// Rolling is set on purpose, so that Mode 2 alone has to hold the dice back. The 50 calls cover
// 2500 ms, longer than a whole run of rolls, and a roll of 1 would have turned the 12 into a 7.
TEST_F(EditorRules, ALevelUpNeverRolls) {
    ed.Mode = 2;
    ed.Rolling = true;
    Player->ATTRIBUTE[1] = 12;
    plat::sys::ScriptedRandom dice({1, 1, 1, 1, 1, 1, 1, 1});
    for (int i = 0; i < 50; ++i) {
        Editor_Roll_Step(ed);
        clock_.Advance(50);
    }
    EXPECT_TRUE(dice.Asked().empty());
    EXPECT_EQ(Player->ATTRIBUTE[1], 12);
    EXPECT_EQ(Player->Available_Skill_Points, 20);
}

// The column spans panel x 23 to 105 and y 77 to 160. Its five rows are not equally high: they
// begin at 77, 94, 110, 127 and 144, so the second has 16 pixel rows and the others 17. The pairs
// 93/94, 109/110, 126/127 and 143/144 pin each border from both sides.
TEST_F(EditorRules, TheOriginColumnByItsEdges) {
    const struct {
        int px, py, hotspot;
    } rows[] = {
        {23, 77, 1},  {105, 160, 5}, {106, 100, 0}, {22, 100, 0}, {50, 76, 0},  {50, 93, 1},  {50, 94, 2},
        {50, 109, 2}, {50, 110, 3},  {50, 126, 3},  {50, 127, 4}, {50, 143, 4}, {50, 144, 5}, {50, 161, 0},
    };
    for (const auto& r : rows) {
        Head_At(r.px, r.py);
        EXPECT_EQ(ed.Hotspot, r.hotspot) << r.px << ", " << r.py;
    }
    // Hovering "Rifter" lights its row and records the burst point; chosen, it does neither.
    gfx::StartDrawLog();
    // The 0 here and the 5 further down are marks that no hover would write. The first must be
    // replaced by 179, and the second must survive because the row under the pointer is already
    // chosen.
    ed.Pick_FX_Y = 0;
    Head_At(60, 115);
    EXPECT_EQ(Lit(), (std::vector<std::pair<float, float>>{{101, 171}}));
    EXPECT_EQ(ed.Pick_FX_X, 147);
    EXPECT_EQ(ed.Pick_FX_Y, 179);
    gfx::ClearDrawLog();
    Player->Origin = "Rifter";
    ed.Pick_FX_Y = 5;
    Head_At(60, 115);
    EXPECT_EQ(ed.Hotspot, 3);
    EXPECT_TRUE(Lit().empty());
    EXPECT_EQ(ed.Pick_FX_Y, 5);
}

// The rows have the same heights as in the origin column, and the hotspot number is the row plus 5
// for an axiom or plus 10 for a class. At y 100, row 2, that gives 7 and 12. The burst's x depends
// on the column alone: at (150, 76) the pointer is above the first row, so there is no hotspot,
// yet 246 is recorded.
TEST_F(EditorRules, TheAxiomAndClassColumnsByTheirEdges) {
    const struct {
        int px, py, hotspot, fx_x;
    } rows[] = {
        {121, 100, 0, 0}, {122, 100, 7, 246}, {205, 160, 10, 246}, {206, 100, 0, 0},
        {210, 100, 0, 0}, {222, 100, 0, 0},   {223, 93, 11, 345},  {305, 94, 12, 345},
        {306, 100, 0, 0}, {150, 76, 0, 246},  {250, 161, 0, 345},
    };
    for (const auto& r : rows) {
        // The column function is called without the frame head here, so both fields are cleared by
        // hand to keep one row's result out of the next.
        ed.Hotspot = 0;
        ed.Pick_FX_X = 0;
        ed.PX = r.px, ed.PY = r.py;
        Editor_Choice_Columns(ed);
        EXPECT_EQ(ed.Hotspot, r.hotspot) << r.px << ", " << r.py;
        EXPECT_EQ(ed.Pick_FX_X, r.fx_x) << r.px << ", " << r.py;
    }
    // "Healer" chosen: its row is found but not lit; with "Rogue" chosen it lights.
    gfx::StartDrawLog();
    Player->Class = "Healer";
    ed.Pick_FX_Y = 1;
    ed.PX = 250, ed.PY = 130;
    Editor_Choice_Columns(ed);
    EXPECT_EQ(ed.Hotspot, 14);
    EXPECT_TRUE(Lit().empty());
    EXPECT_EQ(ed.Pick_FX_Y, 1);
    // The pointer has not moved: only the chosen class differs, so the light on the Healer row
    // comes from that change. The burst's y is 8 pixels below the top of the lit frame, 188 + 8 =
    // 196.
    Player->Class = "Rogue";
    Editor_Choice_Columns(ed);
    EXPECT_EQ(Lit(), (std::vector<std::pair<float, float>>{{301, 188}}));
    EXPECT_EQ(ed.Pick_FX_Y, 60 + 136);
}

// The first level takes 20 points to 17 and four more take them to 13. Added_SKILL counts the
// levels bought in this run, and at 5 it stops both lists, although 13 points are left.
TEST_F(EditorRules, ASkillIsLearnedForThreeAndRaisedForOneFiveTimesARun) {
    Left(SK_LORE);
    EXPECT_EQ(Skill(SK_LORE), 1);
    EXPECT_EQ(Points(), 17);
    for (int i = 0; i < 4; ++i) Left(SK_LORE);
    EXPECT_EQ(Skill(SK_LORE), 5);
    EXPECT_EQ(Points(), 13);
    EXPECT_EQ(Added(SK_LORE), 5);
    Left(SK_LORE);
    Left(0, SK_LORE);
    EXPECT_EQ(Skill(SK_LORE), 5) << "the sixth bought level is refused in either list";
    EXPECT_EQ(Points(), 13);
    EXPECT_EQ(Added(SK_LORE), 5);
    // Two points: no new skill, yet a known one can still rise.
    Player->Available_Skill_Points = 2;
    Left(SK_DODGE);
    EXPECT_EQ(Skill(SK_DODGE), 0);
    EXPECT_EQ(Points(), 2);
    // The level is written straight to the record, so it was not bought and uses up none of the
    // five levels allowed in this run.
    Player->SKILL[SK_SPOT_HIDDEN] = 1;
    Left(0, SK_SPOT_HIDDEN);
    EXPECT_EQ(Skill(SK_SPOT_HIDDEN), 2);
    EXPECT_EQ(Points(), 1);
    // No points at all: the known list refuses.
    Player->Available_Skill_Points = 0;
    Left(0, SK_SPOT_HIDDEN);
    EXPECT_EQ(Skill(SK_SPOT_HIDDEN), 2);
}

// The free level makes the skill a known one, so even the first click costs 1 instead of 3. It
// does not count among the five bought levels either: of the six clicks five are taken, giving
// level 1 + 5 = 6 and 20 - 5 = 15 points.
TEST_F(EditorRules, TheClassLevelIsFreeAndCanBeRaisedFiveTimes) {
    ed.Class_Skill = SK_SWORDS;
    Editor_Class_Skill_Swap(ed);
    EXPECT_EQ(Skill(SK_SWORDS), 1);
    EXPECT_EQ(Points(), 20);
    for (int i = 0; i < 6; ++i) Left(SK_SWORDS);
    EXPECT_EQ(Skill(SK_SWORDS), 6);
    EXPECT_EQ(Points(), 15);
}

// The old class skill drops one level and the new one gains one. The pool is corrected by 2 when a
// bought level changes between a first level (3 points) and a further one (1 point). Swords at 3
// had two levels bought for 1 + 1; as an ordinary skill at 2 they cost 3 + 1, so the pool goes
// from 1 to -1. In the other direction, Swords learned for 3 becomes a raise worth 1, and 5 points
// become 7.
TEST_F(EditorRules, TheClassLevelMovesWithTheClass) {
    const struct {
        int prev, next, swords, locks, points;
        int swords_after, locks_after, points_after;
    } rows[] = {
        {0, SK_SWORDS, 0, 0, 20, 1, 0, 20},             // the first class
        {SK_SWORDS, SK_PICK_LOCKS, 1, 0, 20, 0, 1, 20}, // Fighter to Rogue
        {SK_SWORDS, SK_PICK_LOCKS, 3, 0, 1, 2, 1, -1},  // extra Swords levels now cost their 2
        {SK_PICK_LOCKS, SK_SWORDS, 1, 1, 5, 2, 0, 7},   // Swords bought first: its 2 come back
        {SK_SWORDS, 0, 1, 0, 20, 0, 0, 20},             // no class
    };
    for (const auto& r : rows) {
        Player->SKILL[SK_SWORDS] = r.swords;
        Player->SKILL[SK_PICK_LOCKS] = r.locks;
        Player->Available_Skill_Points = r.points;
        ed.Prev_Class_Skill = r.prev;
        ed.Class_Skill = r.next;
        Editor_Class_Skill_Swap(ed);
        EXPECT_EQ(Skill(SK_SWORDS), r.swords_after) << r.prev << " to " << r.next;
        EXPECT_EQ(Skill(SK_PICK_LOCKS), r.locks_after) << r.prev << " to " << r.next;
        EXPECT_EQ(Points(), r.points_after) << r.prev << " to " << r.next;
        EXPECT_EQ(ed.Prev_Class_Skill, r.next);
        // The swap is triggered by a difference between Prev_Class_Skill and Class_Skill. The
        // first call made them equal, so repeating it must not charge or refund again.
        Editor_Class_Skill_Swap(ed);
        EXPECT_EQ(Points(), r.points_after) << "a second frame moves nothing";
    }
}

// A refund mirrors the price of the level removed: Lore at 3 cost 3 + 1 + 1, and the three right
// clicks return 1, 1 and then 3. Either list may be clicked. At the opening level a click is
// ignored without a message, whereas the class's free level is refused with one.
TEST_F(EditorRules, RightClicksGiveBackOneOrThreeAndSpareTheClassLevel) {
    Left(SK_LORE);
    Left(SK_LORE);
    Left(SK_LORE);
    ASSERT_EQ(Points(), 15);
    Right(0, SK_LORE);
    EXPECT_EQ(Points(), 16);
    Right(SK_LORE);
    EXPECT_EQ(Points(), 17);
    Right(0, SK_LORE);
    EXPECT_EQ(Points(), 20);
    EXPECT_EQ(Skill(SK_LORE), 0);
    EXPECT_EQ(Added(SK_LORE), 0);
    Right(SK_LORE);
    EXPECT_EQ(Points(), 20) << "nothing below the level the editor opened with";
    EXPECT_TRUE(ed.Pending_Message.empty());

    ed.Class_Skill = SK_BOW;
    Editor_Class_Skill_Swap(ed);
    // The free level comes first, so both purchases cost 1 and both refunds return 1. The price of
    // 3 never comes into play, and the pool ends at 20 again.
    Left(SK_BOW);
    Left(SK_BOW);
    ASSERT_EQ(Skill(SK_BOW), 3);
    Right(SK_BOW);
    Right(0, SK_BOW);
    EXPECT_EQ(Skill(SK_BOW), 1);
    EXPECT_EQ(Points(), 20);
    Right(0, SK_BOW);
    EXPECT_EQ(Skill(SK_BOW), 1);
    EXPECT_EQ(Points(), 20);
    EXPECT_EQ(ed.Pending_Message,
              "You cannot remove this Class Granted Skill unless you change your Character's Classification.");

    // A level-up's floor is the level it opened with.
    ed.Base_SKILL[SK_DODGE] = 4;
    // Two levels stand above the floor of 4, so two of the three clicks return 1 point each, 20 to
    // 22, and the third does nothing.
    Player->SKILL[SK_DODGE] = 6;
    for (int i = 0; i < 3; ++i) Right(SK_DODGE);
    EXPECT_EQ(Skill(SK_DODGE), 4);
    EXPECT_EQ(Points(), 22);
}

// Work_ATT holds the value being edited and Player's ATTRIBUTE its floor, so both must start
// equal. With a single point in the pool, one Up empties it and the next is refused; one Down
// returns the point and the next stops at 10.
TEST_F(EditorRules, AttributeButtonsSpendAndTakeBackDownToTheFloor) {
    Player->ATTRIBUTE[ATT_CONC] = 10;
    ed.Work_ATT[ATT_CONC] = 10;
    Player->Available_Attribute_Points = 1;
    Click_Screen(535, 328); // Concentration's Up: the last pixel row of the column
    EXPECT_EQ(ed.Work_ATT[ATT_CONC], 11);
    Click_Screen(535, 320); // no points left
    EXPECT_EQ(ed.Work_ATT[ATT_CONC], 11);
    // The value is above its floor and the pool is empty, so a click wrongly taken here could show
    // itself only as a Down.
    Click_Screen(520, 329); // below the column
    EXPECT_EQ(ed.Work_ATT[ATT_CONC], 11);
    Click_Screen(526, 310); // Down
    Click_Screen(526, 310); // at the floor
    EXPECT_EQ(ed.Work_ATT[ATT_CONC], 10);
    EXPECT_EQ(Player->Available_Attribute_Points, 1);
}

// Each roll writes the attributes anew, refills both pools and clears the bought levels, so
// anything bought between two rolls would be lost at the next. Purchases in both lists, the
// attribute buttons and the three choice columns are therefore tried while Rolling is set, and
// none may leave a trace.
TEST_F(EditorRules, WhileTheDiceRollNothingThatTheRollUndoesCanBeClicked) {
    ed.Rolling = true;
    Player->ATTRIBUTE[ATT_STR] = 10;
    ed.Work_ATT[ATT_STR] = 10;
    Left(SK_LORE);
    Player->SKILL[SK_DODGE] = 1;
    Left(0, SK_DODGE);
    Click_Screen(535, 150); // Strength's Up
    // One hotspot from each column: an origin, an axiom and a class.
    for (int h : {3, 8, 11}) {
        ed.Hotspot = h;
        Left();
    }
    ed.Hotspot = 0;
    EXPECT_EQ(Skill(SK_LORE), 0);
    EXPECT_EQ(Skill(SK_DODGE), 1);
    EXPECT_EQ(Points(), 20);
    EXPECT_EQ(ed.Work_ATT[ATT_STR], 10);
    EXPECT_EQ(Player->Available_Attribute_Points, 15);
    EXPECT_TRUE(Player->Origin.empty());
    EXPECT_TRUE(Player->Axiom.empty());
    EXPECT_TRUE(Player->Class.empty());
    EXPECT_EQ(ed.Class_Skill, 0);
    // The dice themselves start the roll again.
    clock_.Set(5000);
    // A delay of 300 stands for a run that is far along. The click must put it back to 1 and take
    // the current clock as the new start, or the thresholds would be measured from the old run.
    ed.Roll_Delay = 300.0f;
    ed.Hotspot = 31;
    Left();
    EXPECT_TRUE(ed.Rolling);
    EXPECT_EQ(ed.Roll_Delay, 1.0f);
    EXPECT_EQ(ed.Roll_Start, 5000);
    // At rest, the same clicks are taken.
    ed.Rolling = false;
    ed.Hotspot = 3;
    Left();
    EXPECT_EQ(Player->Origin, "Rifter");
}

// Applied_Origin remembers whose bonus is in the numbers, so that it can be taken out before the
// next one goes in. From all 10s, Kessian gives +1 in slot 5 and +2 in slot 6. After two more
// changes only Barrean's +1 in slot 1 and +2 in slot 4 may remain. The bonus goes into ATTRIBUTE
// as well as Work_ATT, because a floor left at 10 would let the Down button sell it for points.
TEST_F(EditorRules, TheOriginBonusMovesWithTheOrigin) {
    for (std::size_t i = 1; i <= 8; ++i) Player->ATTRIBUTE[i] = ed.Work_ATT[i] = 10;
    Player->Origin = "Kessian";
    Editor_Origin_Bonus(ed);
    EXPECT_EQ(ed.Work_ATT, (std::array<int, 9>{0, 10, 10, 10, 10, 11, 12, 10, 10}));
    Player->Origin = "Nor'lander";
    Editor_Origin_Bonus(ed);
    Player->Origin = "Barrean";
    Editor_Origin_Bonus(ed);
    const std::array<int, 9> barrean = {0, 11, 10, 10, 12, 10, 10, 10, 10};
    EXPECT_EQ(ed.Work_ATT, barrean);
    EXPECT_EQ(Player->ATTRIBUTE, barrean) << "the floor carries the bonus too";
    EXPECT_EQ(ed.Applied_Origin, "Barrean");
}

TEST_F(EditorRules, TheHintLineByItsSixteenRules) {
    const char* const F12 = "Press F12 to toggle the Help screen";
    const char* const LIMIT = "You cannot raise any skill more than 5 points per character level.";
    const char* const NONE_LEFT = "You have no remaining Skill Points to use";
    struct Row {
        int mode, hotspot, all, known, level, added, points;
        const char* text;
        int r, g, b;
    };
    // Several rows differ in one value to fix which rule wins. An unknown skill gives one text at
    // 2 points, another at 3 and a third at 0. A skill raised five times shows the limit while
    // points remain, but the empty pool is reported first when there are none. For a new
    // character, hotspots 11 to 15 name keys F1 to F5, the hotspot less 10.
    const Row rows[] = {
        {1, 0, 0, 0, 0, 0, 5, F12, 255, 255, 255},
        {1, 31, 0, 0, 0, 0, 5, F12, 255, 255, 255},
        {1, 3, 0, 0, 0, 0, 5, F12, 255, 255, 255},
        {2, 31, 0, 0, 0, 0, 5, "You cannot reroll an established character.", 255, 80, 80},
        {1, 11, 0, 0, 0, 0, 5, "Press F1 to quick start with a pre-made Fighter character", 85, 230, 85},
        {1, 12, 0, 0, 0, 0, 5, "Press F2 to quick start with a pre-made Rogue character", 85, 230, 85},
        {1, 13, 0, 0, 0, 0, 5, "Press F3 to quick start with a pre-made Magick-User character", 85, 230, 85},
        {1, 14, 0, 0, 0, 0, 5, "Press F4 to quick start with a pre-made Healer character", 85, 230, 85},
        {1, 15, 0, 0, 0, 0, 5, "Press F5 to quick start with a pre-made Ranger character", 85, 230, 85},
        {2, 13, 0, 0, 0, 0, 5, "You cannot alter these character traits after the character has been created", 255, 80,
         80},
        {2, 2, 0, 0, 0, 0, 5, "You cannot alter these character traits after the character has been created", 255, 80,
         80},
        {1, 0, 7, 0, 0, 0, 2, "You do not have enough available Skill Points to purchase this Skill", 220, 160, 0},
        {1, 0, 7, 0, 0, 0, 3, "Purchase this Skill for 3 points", 85, 230, 85},
        {1, 0, 7, 0, 2, 5, 4, LIMIT, 220, 160, 0},
        {1, 0, 7, 0, 4, 1, 4, "Upgrade this Skill to level 5 for 1 point", 85, 110, 240},
        {1, 0, 7, 0, 0, 0, 0, NONE_LEFT, 220, 160, 0},
        {1, 0, 7, 0, 2, 5, 0, NONE_LEFT, 220, 160, 0},
        {2, 0, 0, 7, 2, 5, 3, LIMIT, 220, 160, 0},
        {2, 0, 0, 7, 4, 0, 3, "Upgrade this Skill to level 5 for 1 point", 85, 110, 240},
        {2, 0, 0, 7, 4, 0, 0, NONE_LEFT, 220, 160, 0},
    };
    for (const Row& r : rows) {
        ed.Mode = r.mode;
        ed.Hotspot = r.hotspot;
        ed.Hover_Skill = r.all;
        ed.Hover_Known_Skill = r.known;
        Player->SKILL[7] = r.level;
        ed.Added_SKILL[7] = r.added;
        Player->Available_Skill_Points = r.points;
        const Editor_Hint h = Choose_Hint(ed);
        EXPECT_EQ(h.text, r.text) << "hotspot " << r.hotspot << " skill " << r.all << "/" << r.known;
        EXPECT_EQ((std::array<int, 3>{h.r, h.g, h.b}), (std::array<int, 3>{r.r, r.g, r.b})) << r.text;
    }
}

// The checks run in the order overdraft, origin, axiom, class, name, skill points, attribute
// points, and the first refusal ends them. The first row lacks an origin and a name as well, yet
// only the overdraft box opens. A name of one space passes as a name, and Esc in a points box
// counts as Back.
TEST_F(EditorRules, TheAcceptanceChecksInTheirOrder) {
    Sys->WINDOW_CHARED = 1;
    const std::string OVERDRAFT =
        "Because you changed your Character's Class after placing additional Skill Points in his Class Granted Skill, "
        "you have overdrawn your Available Skill Points. Before you can continue, you must sell back Skills so that "
        "your Available Skill Points equals 0";
    const std::string SKILLS = "You still have Skill Points to distibute. Press Back to return to the Character Editor "
                               "or Save 'em to save the points for your Character's next level-up.";
    const std::string ATTRIBUTES =
        "You still have Attribute Points to distibute. Press Back to return to the Character "
        "Editor or Save 'em to save the points for your Character's next level-up.";
    struct Row {
        int skill_points, attribute_points;
        const char *origin, *axiom, *cls, *name;
        std::string answers; // typed into the boxes in turn
        std::string last_box;
        int phase;
    };
    const Row rows[] = {
        {-2, 0, "", "Druidic", "Rogue", "", "o", OVERDRAFT, PHASE_EDITING},
        {0, 0, "", "Druidic", "Rogue", "", "o", "You must choose your Character's Origin before Continuing.",
         PHASE_EDITING},
        {0, 0, "Rifter", "", "Rogue", "Al", "o", "You must choose your Character's Axiom before Continuing.",
         PHASE_EDITING},
        {0, 0, "Rifter", "Druidic", "", "Al", "o", "You must choose your Character's Classification before Continuing.",
         PHASE_EDITING},
        {0, 0, "Rifter", "Druidic", "Rogue", "", "o", "You must enter your Character's Name before Continuing.",
         PHASE_EDITING},
        {2, 1, "Rifter", "Druidic", "Rogue", " ", "b", SKILLS, PHASE_EDITING},
        {2, 1, "Rifter", "Druidic", "Rogue", "Al", "\x1b", SKILLS, PHASE_EDITING},
        {2, 1, "Rifter", "Druidic", "Rogue", "Al", "sb", ATTRIBUTES, PHASE_EDITING},
        {2, 1, "Rifter", "Druidic", "Rogue", "Al", "ss", ATTRIBUTES, PHASE_CONFIRMING},
        {0, 0, "Rifter", "Druidic", "Rogue", "Al", "", "", PHASE_CONFIRMING},
    };
    for (const Row& r : rows) {
        TEntity& p = *Player;
        p.Available_Skill_Points = r.skill_points;
        p.Available_Attribute_Points = r.attribute_points;
        p.Origin = r.origin, p.Axiom = r.axiom, p.Class = r.cls, p.Name = r.name;
        ed.Editor_Phase = PHASE_ACCEPT_REQUESTED;
        qvtest::ScheduledInput in;
        // The answers are scheduled before the checks run, since the boxes open and wait inside
        // that call. Each character answers one box, so the length of the string is also the
        // number of boxes expected.
        for (char c : r.answers) in.NextModal().At(0).Type(c);
        gfx::ClearDrawLog();
        gfx::StartDrawLog();
        Editor_Acceptance_Checks(ed);
        EXPECT_EQ(in.ModalsOpened(), static_cast<int>(r.answers.size())) << r.last_box;
        EXPECT_EQ(ed.Editor_Phase, r.phase) << r.last_box;
        if (!r.last_box.empty()) {
            // The text is searched, not compared whole, because a row such as "sb" leaves two
            // boxes in the log, the skill points before the attribute points.
            EXPECT_NE(Box_Text().find(r.last_box), std::string::npos) << Box_Text();
        }
        gfx::StopDrawLog();
    }
}

// Codes 32 to 122 are taken, so the first refused ones are 31 below and 123 above. Of the fourteen
// letters 'a' to 'n' the last is dropped at the limit of 13. Code 8 removes the last character and
// must leave an empty name alone.
TEST_F(EditorRules, TheNameTakesThirteenCharactersFromSpaceToZ) {
    const struct {
        int c;
        bool taken;
    } codes[] = {{31, false},  {32, true},   {65, true},   {122, true},
                 {123, false}, {124, false}, {126, false}, {9, false}};
    for (const auto& k : codes) {
        Player->Name.clear();
        Editor_Name_Entry(ed, k.c);
        EXPECT_EQ(Player->Name.size(), k.taken ? 1u : 0u) << k.c;
    }
    Player->Name.clear();
    for (int i = 0; i < 14; ++i) Editor_Name_Entry(ed, 'a' + i);
    EXPECT_EQ(Player->Name, "abcdefghijklm");
    Editor_Name_Entry(ed, 8);
    EXPECT_EQ(Player->Name, "abcdefghijkl");
    Player->Name.clear();
    Editor_Name_Entry(ed, 8);
    EXPECT_TRUE(Player->Name.empty());
}

// Portrait 7 is the custom one and falls back to portrait 0 when mypic.png cannot be used; 4 maps
// straight to its own file. The file names are relative, so they land in the fixture's temporary
// folder.
TEST_F(EditorRules, TheCustomPortraitIsUsedOnlyWhenThereAndSixtyBySixty) {
    GFXpath = "pak::";
    EXPECT_EQ(Portrait_File(7), "pak::0.png") << "no mypic.png: the first built-in portrait";
    EXPECT_EQ(Portrait_File(4), "pak::4.png");
    plat::fs::CreateDir("mypic.png");
    EXPECT_EQ(Portrait_File(7), "pak::0.png") << "a folder of that name is no picture";
    // The folder has to go first, because the loop below writes a file under the same name.
    plat::fs::DeleteDir("mypic.png", false);
    // One side at a time is a single pixel off, so a check of only the width or only the height
    // would be caught.
    for (const auto& [w, h, used] : {std::tuple{61, 60, false}, std::tuple{60, 59, false}, std::tuple{60, 60, true}}) {
        plat::SavePixmapPNG(*plat::CreatePixmap(w, h), "mypic.png");
        EXPECT_EQ(Portrait_File(7), used ? "mypic.png" : "pak::0.png") << w << " x " << h;
    }
}

TEST_F(EditorRules, TheHelpTextIsColouredWordByWordAndWrappedAt580) {
    ed.Res.Font_13 = gfx::LoadImageFont("incbin::incbin/f1.ttf", 13, 0);
    ASSERT_TRUE(ed.Res.Font_13);
    ed.Hotspot = 26;
    gfx::StartDrawLog();
    Editor_Help_Line(ed);
    struct Word {
        std::string text;
        float x, y;
        int r, g, b;
    };
    std::vector<Word> words;
    for (const gfx::DrawCall& c : gfx::DrawLog())
        if (c.kind == gfx::DrawKind::Text && !c.name.empty())
            words.push_back({std::string(c.name), c.x, c.y, c.r, c.g, c.b});
    ASSERT_FALSE(words.empty());
    std::string joined;
    for (const Word& w : words) {
        joined += w.text;
        // Every word is drawn with its trailing space, and colours go by the whole word: "Skill "
        // is gold but "Skills " is white, and "Points " is gold while "points " is red.
        const bool gold = w.text == "Skill " || w.text == "Points ";
        const bool red = w.text == "3 " || w.text == "points " || w.text == "1 " || w.text == "point ";
        const std::array<int, 3> want = gold  ? std::array<int, 3>{255, 200, 10}
                                        : red ? std::array<int, 3>{255, 100, 100}
                                              : std::array<int, 3>{255, 255, 255};
        EXPECT_EQ((std::array<int, 3>{w.r, w.g, w.b}), want) << w.text;
    }
    EXPECT_EQ(joined,
              "This shows the number of remaining Skill Points that can be used to upgrade your Known Skills. New "
              "Skills can be ''purchased'' for 3 points each from the Available Skills list, or any of your "
              "existing Known Skills can be upgraded to the next level for 1 point each.");
    // Lines start at x 110, 16 pixels apart from y 421; none passes 580 pixels.
    gfx::SetImageFont(ed.Res.Font_13);
    // The map is keyed by y, so the loop at the end walks the lines from top to bottom. Each entry
    // collects the words drawn so far on its line, and the width of that text gives the x at which
    // the next word must start.
    std::map<float, std::string> lines;
    for (const Word& w : words) {
        if (lines[w.y].empty()) {
            EXPECT_EQ(w.x, 110) << w.text;
        }
        EXPECT_EQ(w.x, 110 + gfx::TextWidth(lines[w.y])) << w.text;
        lines[w.y] += w.text;
    }
    // With a single line the wrapping would not have been tried at all.
    ASSERT_GE(lines.size(), 2u);
    float y = 421;
    for (const auto& [top, text] : lines) {
        EXPECT_EQ(top, y);
        EXPECT_LE(gfx::TextWidth(text), 580) << text;
        y += 16;
    }
}

TEST_F(EditorRules, TheKnownSkillsStandOnTheirPlaquesWithTheirLevels) {
    ed.Res.Skill_Plaque_Image = gfx::CreateImage(20, 14);
    ed.Res.Skill_Plaque_Image->name = "plaque";
    Player->SKILL[SK_DODGE] = 3;
    Player->SKILL[SK_SWORDS] = 12;
    // The list of known skills is filled from slot 1, and Known_Count tells how many slots are in
    // use.
    ed.Known_Skills[1] = SK_DODGE;
    ed.Known_Skills[2] = SK_SWORDS;
    ed.Known_Count = 2;
    gfx::StartDrawLog();
    Editor_Skill_Lists(ed);
    // The expected places of the level numbers are worked out with TextWidth, which measures in
    // the current font, so the font is set before any of them is computed.
    gfx::SetImageFont(GameFont);
    std::vector<std::tuple<std::string, float, float, int>> drawn; // what, x, y, red
    for (const gfx::DrawCall& c : gfx::DrawLog())
        if (c.kind == gfx::DrawKind::Text || c.kind == gfx::DrawKind::Image)
            drawn.emplace_back(std::string(c.name), c.x, c.y, c.r);
    // The red value alone is enough to tell the white text (255) from its black shadow (0).
    const auto has = [&](const std::string& what, float x, float y, int red) {
        return std::find(drawn.begin(), drawn.end(), std::make_tuple(what, x, y, red)) != drawn.end();
    };
    // The list of all skills: "Alchemy" to "Lore", white at x 319 over black at 320.
    EXPECT_TRUE(has("Alchemy", 319, 266, 255));
    EXPECT_TRUE(has("Alchemy", 320, 266, 0));
    EXPECT_TRUE(has("Lore", 319, 392, 255));
    // The known list: the plaque at x 107, the level centred on 116, the label at 130.
    EXPECT_TRUE(has("plaque", 107, 266, 255));
    // The half width is an integer division made before the cast: a width of 7 would give 116 - 3
    // = 113. Rows are 14 pixels apart, so the second level stands at 266 + 14 = 280.
    EXPECT_TRUE(has("3", static_cast<float>(116 - gfx::TextWidth("3") / 2), 266, 255));
    EXPECT_TRUE(has("3", static_cast<float>(117 - gfx::TextWidth("3") / 2), 266, 0));
    EXPECT_TRUE(has("Dodge", 130, 266, 255));
    EXPECT_TRUE(has("12", static_cast<float>(116 - gfx::TextWidth("12") / 2), 280, 255));
    EXPECT_TRUE(has("Weapon, Swords", 130, 280, 255));
    EXPECT_EQ(std::count_if(drawn.begin(), drawn.end(), [](const auto& d) { return std::get<0>(d) == "plaque"; }), 2);
}

// The name's caret as a player sees it: the picture drawn from (170 + the name's width, 42),
// 36 pixels above the name's text, blinking every 300 ms; what the blink changes on the
// rasterised panel is the caret's bar, and it lies along the name inside the name's well.
TEST_F(EditorRules, TheNamesCaretBlinksInsideTheNameField) {
    if (!ArtBuilt()) GTEST_SKIP() << "the built pictures are missing";
    ed.Res.Panel_Image = gfx::LoadImage(GFXpath + "ChEd.png");
    ed.Res.Name_Cursor_Image = gfx::LoadImage(GFXpath + "cursor.png");
    ed.Res.Font_16 = gfx::LoadImageFont("incbin::incbin/f1.ttf", 16, 0);
    ASSERT_TRUE(ed.Res.Panel_Image && ed.Res.Name_Cursor_Image && ed.Res.Font_16);
    // The fixture switches drawing off and keeps only the log, but this test compares real pixels.
    gfx::SetRasterEnabled(true);
    // Each call redraws the whole picture from a reset state, so two results can differ only by
    // what the blink changed.
    const auto frame = [&] {
        gfx::ResetDrawState();
        gfx::Cls();
        gfx::DrawImage(ed.Res.Panel_Image, 80, 60);
        Editor_Stats_Draw(ed);
        return gfx::GrabPixmap(0, 0, 800, 600);
    };
    for (const std::string name : {"", "Brandok", "Wwwwwwwwwwwww"}) {
        SCOPED_TRACE(name);
        Player->Name = name;
        // With the last change at 0 and the clock at 5000 the 300 ms are long over, so the first
        // frame must switch the caret on. A further 301 ms is the first whole reading past the
        // interval and switches it off.
        ed.Name_Cursor_Time = 0;
        ed.Name_Cursor_On = false;
        clock_.Set(5000);
        const auto shown = frame(); // the first frame shows the caret
        ASSERT_TRUE(ed.Name_Cursor_On);
        clock_.Advance(301);
        const auto hidden = frame();
        ASSERT_FALSE(ed.Name_Cursor_On);
        ASSERT_TRUE(shown && hidden);
        gfx::SetImageFont(ed.Res.Font_16);
        // The caret belongs directly after the name, so the left edge moves with the text's width.
        // The top is the picture's y of 42 plus the 36 pixels down to the name, 78.
        const int left = 170 + gfx::TextWidth(name), top = 78, bottom = 78 + gfx::TextHeight(name);
        int changed = 0;
        // The whole screen is scanned, so a changed pixel far from the name is found too.
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x) {
                if (shown->At(x, y) == hidden->At(x, y)) continue;
                ++changed;
                // Inside the name's text box, and so inside the well (screen 164..432, 72..98).
                EXPECT_TRUE(x >= left && x < left + 3 && y >= top && y < bottom) << x << ", " << y;
            }
        EXPECT_GE(changed, 14) << "the bar is at least a pixel wide and 14 high";
    }
    gfx::SetRasterEnabled(false);
}

} // namespace
