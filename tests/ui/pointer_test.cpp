#include "magic/spell_windows.h"
#include "render/game_screen.h"
#include "shell/startup_assets.h"
#include "tests/ui/ui_fixture.h"
#include "tests/world/world_fixture.h"
#include "ui/pointer.h"
#include "ui/windows.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;
namespace input = plat::input;

class PointerTest : public qvtest::UiTest {
protected:
    // One frame: its events, then the frame's update.
    void At(int x, int y) {
        input::InjectMouseMove(x, y);
        input::PollFrame();
        Pointer.UpdatePointer();
    }
    int FocusAt(int x, int y) {
        At(x, y);
        return Pointer.Focus;
    }
};

struct Spot {
    int x, y, focus;
};

class FocusTest : public PointerTest {
protected:
    void Expect(const std::vector<Spot>& spots) {
        for (const Spot& s : spots) EXPECT_EQ(FocusAt(s.x, s.y), s.focus) << "(" << s.x << ", " << s.y << ")";
    }
};

TEST_F(FocusTest, FixedRegionsAtTheirEdges) {
    Expect({
        // The map view: X below 570, Y below 440.
        {0, 0, FOCUS_MAP},
        {569, 439, FOCUS_MAP},
        {570, 439, FOCUS_NONE},
        {569, 440, FOCUS_NONE},
        // Quick slots: 482 < Y < 524 and 537 < Y < 579, four columns.
        {587, 500, FOCUS_NONE},
        {588, 500, 85},
        {628, 500, 85},
        {629, 500, FOCUS_NONE},
        {639, 500, FOCUS_NONE},
        {640, 500, 86},
        {680, 500, 86},
        {681, 500, FOCUS_NONE},
        {693, 500, 87},
        {733, 500, 87},
        {734, 500, FOCUS_NONE},
        {744, 500, FOCUS_NONE},
        {745, 500, 88},
        {785, 500, 88},
        {786, 500, FOCUS_NONE},
        {600, 482, FOCUS_NONE},
        {600, 483, 85},
        {600, 523, 85},
        {600, 524, FOCUS_NONE},
        {600, 537, FOCUS_NONE},
        {600, 538, 89},
        {640, 550, 90},
        {700, 550, 91},
        {750, 578, 92},
        {750, 579, FOCUS_NONE},
        // The log's arrows at the left edge.
        {15, 469, FOCUS_LOG_UP},
        {15, 488, FOCUS_LOG_UP},
        {16, 470, FOCUS_NONE},
        {15, 468, FOCUS_NONE},
        {15, 489, FOCUS_NONE},
        {0, 570, FOCUS_LOG_DOWN},
        {15, 589, FOCUS_LOG_DOWN},
        {15, 569, FOCUS_NONE},
        {15, 590, FOCUS_NONE},
        // The heads-up buttons: 40 pixels a column, the lower row from Y 36.
        {587, 10, FOCUS_NONE},
        {588, 0, FOCUS_TORCH},
        {626, 35, FOCUS_TORCH},
        {627, 35, FOCUS_INVENTORY},
        {627, 36, FOCUS_SWAP_WEAPON},
        {588, 36, FOCUS_SPELLS},
        {666, 35, FOCUS_INVENTORY},
        {667, 35, FOCUS_PAPERDOLL},
        {706, 69, FOCUS_LEVEL_UP},
        {707, 35, FOCUS_STATS},
        {746, 50, FOCUS_CAMP},
        {747, 35, FOCUS_JOURNAL},
        {785, 69, FOCUS_OPTIONS},
        {786, 35, FOCUS_NONE},
        {785, 70, FOCUS_NONE},
        // The quick-travel list while closed: its whole rectangle is the header.
        {588, 77, FOCUS_QT_MENU},
        {789, 276, FOCUS_QT_MENU},
        {600, 250, FOCUS_QT_MENU},
        {587, 100, FOCUS_NONE},
        {790, 100, FOCUS_NONE},
        {600, 76, FOCUS_NONE},
        {600, 277, FOCUS_NONE},
    });
}

TEST_F(FocusTest, QuickTravelRowsWhileTheListIsOpen) {
    Sys->QTMenu = 1;
    Expect({
        {600, 77, 24},  {600, 101, 24}, {600, 102, 25}, {600, 123, 25}, {600, 124, 26},
        {600, 145, 26}, {600, 146, 27}, {600, 167, 27}, {600, 168, 28}, {600, 189, 28},
        {600, 190, 29}, {600, 211, 29}, {600, 212, 30}, {600, 233, 30}, {600, 234, 31},
        {600, 250, 31}, {600, 255, 31}, {600, 256, 32}, {789, 276, 32}, {600, 277, FOCUS_NONE},
    });
}

TEST_F(FocusTest, WindowsOverTheRegionsAndOneAnother) {
    GUI_Inventory = std::make_shared<TInventory>();
    GUI_Inventory->x = 15;
    GUI_Inventory->y = 30;
    GUI_Inventory->WIDE = 300;
    GUI_Inventory->HIGH = 420;
    Expect({{16, 31, FOCUS_PACK},
            {15, 31, FOCUS_MAP},
            {16, 30, FOCUS_MAP},
            {294, 449, FOCUS_PACK},
            {295, 100, FOCUS_MAP},
            {294, 450, FOCUS_NONE},
            {15, 470, FOCUS_LOG_UP}});

    // The equipment window at a fractional place: its squares are placed from the whole
    // pixels of the rows plus that place.
    GUI_Paperdoll = std::make_shared<TPaperdoll>();
    GUI_Paperdoll->x = 325.5f;
    GUI_Paperdoll->y = 50.5f;
    GUI_Paperdoll->WIDE = 220;
    GUI_Paperdoll->HIGH = 380;
    Expect({
        {326, 51, FOCUS_PAPERDOLL_WINDOW},
        {325, 200, FOCUS_MAP}, // 325 is not beyond 325.5
        {545, 430, FOCUS_PAPERDOLL_WINDOW},
        {546, 430, FOCUS_MAP},
        {545, 431, FOCUS_MAP},
        // Row 1, slot 71, at (35, 31): its square from (360, 81).
        {361, 82, 71},
        {401, 122, 71},
        {360, 82, FOCUS_PAPERDOLL_WINDOW},
        {402, 100, FOCUS_PAPERDOLL_WINDOW},
        // Row 13, slot 83, at (88, 318); row 14, slot 84, at (18, 276).
        {414, 369, 83},
        {344, 327, 84},
        // The quick slots keep their screen squares.
        {588, 500, 85},
    });

    GUI_Stats = std::make_shared<TStats>();
    GUI_Stats->x = 340;
    GUI_Stats->y = 40;
    GUI_Stats->WIDTH = 250.5f;
    GUI_Stats->HEIGHT = 420.5f;
    Expect({
        {361, 82, FOCUS_STATS_WINDOW},
        {590, 460, FOCUS_STATS_WINDOW},
        {591, 460, FOCUS_NONE},
        {590, 461, FOCUS_NONE},
        // Its scroll arrows: x + 205 < X < x + 215, y + 295 < Y < y + 305 and y + 404 < Y < y + 414.
        {546, 336, FOCUS_SKILLS_UP},
        {554, 344, FOCUS_SKILLS_UP},
        {545, 340, FOCUS_STATS_WINDOW},
        {555, 340, FOCUS_STATS_WINDOW},
        {550, 335, FOCUS_STATS_WINDOW},
        {550, 445, FOCUS_SKILLS_DOWN},
        {550, 454, FOCUS_STATS_WINDOW},
    });

    GUI_Container = std::make_shared<TContainer>();
    GUI_Container->x = 342;
    GUI_Container->y = 61;
    GUI_Container->WIDE = 219;
    GUI_Container->HIGH = 109;
    GUI_Spell = std::make_shared<TSpell_Selector>();
    GUI_Spell->x = 350;
    GUI_Spell->y = 150;
    GUI_Spell->WIDE = 100;
    GUI_Spell->HIGH = 100;
    GUI_Mixer = std::make_shared<TMixer>();
    GUI_Mixer->x = 320;
    GUI_Mixer->y = 160;
    GUI_Mixer->width = 50;
    GUI_Mixer->height = 50;
    Expect({
        {361, 82, FOCUS_CONTAINER_WINDOW},
        {342, 82, FOCUS_STATS_WINDOW},
        {560, 100, FOCUS_CONTAINER_WINDOW},
        {561, 100, FOCUS_STATS_WINDOW},
        {400, 200, FOCUS_SPELL_WINDOW},
        {360, 200, FOCUS_MIXER_WINDOW},
        {369, 209, FOCUS_MIXER_WINDOW},
        {370, 209, FOCUS_SPELL_WINDOW},
    });
}

TEST_F(PointerTest, ContainerAndAlchemyWindowsClearTheHighlightAnywhere) {
    for (int which = 0; which < 3; ++which) {
        GUI_Container = which == 1 ? std::make_shared<TContainer>() : nullptr;
        GUI_Mixer = which == 2 ? std::make_shared<TMixer>() : nullptr;
        HL_Tile = 5051;
        At(100, 100); // over the map, outside both windows
        EXPECT_EQ(HL_Tile, which == 0 ? 5051 : 0) << which;
    }
}

TEST_F(PointerTest, AngleOnBothSidesOfEverySectorBoundary) {
    const struct {
        int x, y, angle; // whole degrees a: west 0, north 90, east 180, south 270
    } rows[] = {
        // The Part's own points.
        {286, 247, 3}, // a = 180
        {186, 247, 7}, // a = 360
        {286, 147, 1},
        {286, 347, 5},
        {236, 197, 8},
        {336, 197, 2},
        {336, 297, 4},
        {236, 297, 6},
        // a = 11 / 12, 49 / 50, 128 / 129, 166 / 167, 190 / 191, 229 / 230, 309 / 310, 347 / 348.
        {187, 227, 7},
        {190, 226, 8},
        {231, 183, 8},
        {233, 183, 1},
        {290, 242, 1},
        {300, 230, 2},
        {307, 242, 2},
        {295, 245, 3},
        {297, 249, 3},
        {291, 248, 4},
        {292, 254, 4},
        {300, 264, 5},
        {233, 311, 5},
        {231, 311, 6},
        {190, 268, 6},
        {187, 267, 7},
    };
    for (const auto& r : rows) {
        At(r.x, r.y);
        EXPECT_EQ(Pointer.Angle, r.angle) << "(" << r.x << ", " << r.y << ")";
    }
}

TEST_F(PointerTest, ButtonsPressedThenHeldThenUp) {
    At(10, 10); // the place is read before the presses made there
    input::InjectMouseButton(1, true);
    input::InjectMouseButton(3, true);
    At(10, 10);
    EXPECT_EQ(Pointer.M1, MOUSE_HIT);
    EXPECT_EQ(Pointer.M3, MOUSE_HIT);
    EXPECT_EQ(Pointer.M2, MOUSE_UP);
    input::InjectMouseButton(2, true);
    At(10, 10);
    EXPECT_EQ(Pointer.M1, MOUSE_HELD);
    EXPECT_EQ(Pointer.M2, MOUSE_HIT);
    EXPECT_EQ(Pointer.M3, MOUSE_HELD);
    At(10, 10);
    EXPECT_EQ(Pointer.M1, MOUSE_HELD);
    EXPECT_EQ(Pointer.M2, MOUSE_HELD);
    input::InjectMouseButton(1, false);
    input::InjectMouseButton(2, false);
    input::InjectMouseButton(3, false);
    At(10, 10);
    EXPECT_EQ(Pointer.M1, MOUSE_UP);
    EXPECT_EQ(Pointer.M2, MOUSE_UP);
    EXPECT_EQ(Pointer.M3, MOUSE_UP);
}

TEST_F(PointerTest, LeftButtonWithLeftControlCountsAsTheRightOne) {
    Pointer.M1 = 7; // left as it was while Control is held
    input::InjectKey(input::KEY_LCONTROL, true);
    input::InjectMouseButton(1, true);
    At(10, 10);
    EXPECT_EQ(Sys->CntlKey, input::KEY_LCONTROL);
    EXPECT_EQ(Pointer.M2, MOUSE_HIT);
    EXPECT_EQ(Pointer.M1, 7);
    At(10, 10);
    EXPECT_EQ(Pointer.M2, MOUSE_HELD);
    // With the right button too, M2 is advanced twice in one update.
    Pointer.M2 = MOUSE_UP;
    input::InjectMouseButton(2, true);
    At(10, 10);
    EXPECT_EQ(Pointer.M2, MOUSE_HELD);
    input::InjectMouseButton(2, false);
    At(10, 10);
    EXPECT_EQ(Pointer.M2, MOUSE_HELD) << "the right button's release does not count under Control";
    // Releasing the left button with Control still held: both read up.
    input::InjectMouseButton(1, false);
    At(10, 10);
    EXPECT_EQ(Pointer.M1, MOUSE_UP);
    EXPECT_EQ(Pointer.M2, MOUSE_UP);
    // With F1 held too the control key is F1, and the left button is M1 again.
    input::InjectKey(input::KEY_F1, true);
    input::InjectMouseButton(1, true);
    At(10, 10);
    EXPECT_EQ(Sys->CntlKey, input::KEY_F1);
    EXPECT_EQ(Pointer.M1, MOUSE_HIT);
    EXPECT_EQ(Pointer.M2, MOUSE_UP);
}

TEST_F(PointerTest, ControlKeysAndForceAttack) {
    using input::KEY_F1, input::KEY_F2, input::KEY_F3, input::KEY_LCONTROL, input::KEY_TAB;
    const struct {
        std::vector<int> held;
        int cntl, force;
    } rows[] = {
        {{}, 0, 0},
        {{KEY_TAB}, 9, 0},
        {{KEY_TAB, KEY_LCONTROL}, 162, 0},
        {{KEY_LCONTROL, KEY_F1}, 112, 0},
        {{KEY_F1, KEY_F2}, 113, 0},
        {{KEY_TAB, KEY_LCONTROL, KEY_F1, KEY_F2, KEY_F3}, 114, 0},
        {{KEY_F3, KEY_TAB}, 114, 0},
        {{input::KEY_LSHIFT}, 0, 1},
        {{input::KEY_LSHIFT, KEY_F3, KEY_TAB}, 114, 1},
        {{input::KEY_RSHIFT, input::KEY_RCONTROL}, 0, 0}, // only the left ones count
    };
    for (const auto& r : rows) {
        input::ResetInput();
        Sys->CntlKey = 55;
        Sys->ForceAttack = 55;
        for (int k : r.held) input::InjectKey(k, true);
        At(10, 10);
        EXPECT_EQ(Sys->CntlKey, r.cntl) << r.held.size();
        EXPECT_EQ(Sys->ForceAttack, r.force) << r.held.size();
    }
}

TEST_F(PointerTest, WheelStepsOncePerUpdateWhateverTheNotches) {
    At(10, 10);
    EXPECT_EQ(Pointer.Wheel, 0);
    input::InjectWheel(3);
    At(10, 10);
    EXPECT_EQ(Pointer.Wheel, 1);
    EXPECT_EQ(Pointer.Z, 3);
    EXPECT_EQ(Pointer.LastWheel, 3);
    At(10, 10);
    EXPECT_EQ(Pointer.Wheel, 0);
    input::InjectWheel(-1);
    At(10, 10);
    EXPECT_EQ(Pointer.Wheel, -1);
    // A flush returns the input layer's count to 0; the next update sees no turn.
    Pointer.ClearMouse();
    At(10, 10);
    EXPECT_EQ(Pointer.Wheel, 0);
    EXPECT_EQ(Pointer.LastWheel, 0);
    At(10, 10);
    EXPECT_EQ(Pointer.Wheel, 0);
}

// Real event sequences, each frame's events in one poll as SDL delivers them before the
// frame's update, and what a screen reads frame by frame: the left button, the place, the
// place the previous update left (the character editor tests its areas there) and the
// wheel step. Events: P press, R release, A and B moves to (100, 100) and (200, 200), U and
// D a wheel notch up and down, C the mouse cleared after the update (a right click on a
// spell for its description, a message box opening).
TEST_F(PointerTest, RealSequencesFrameByFrame) {
    struct Frame {
        const char* events;
        int m1, x, previous_x, wheel;
    };
    const struct {
        const char* name;
        std::vector<Frame> frames;
    } cases[] = {
        {"an instant tap: pressed, then held once, as the quickest hand click",
         {{"AP", 0, 100, 0, 0}, {"R", 1, 100, 100, 0}, {"", 2, 100, 100, 0}, {"", 0, 100, 100, 0}}},
        {"press and release in one poll",
         {{"A", 0, 100, 0, 0}, {"PR", 1, 100, 100, 0}, {"", 2, 100, 100, 0}, {"", 0, 100, 100, 0}}},
        {"a press held two frames",
         {{"A", 0, 100, 0, 0}, {"P", 1, 100, 100, 0}, {"", 2, 100, 100, 0}, {"R", 0, 100, 100, 0}}},
        {"a move and a tap in one poll: the press comes where the previous update was",
         {{"APR", 0, 100, 0, 0}, {"", 1, 100, 100, 0}, {"", 2, 100, 100, 0}, {"", 0, 100, 100, 0}}},
        {"a tap, then a move away in one poll: pressed where it was made",
         {{"A", 0, 100, 0, 0}, {"PRB", 1, 100, 100, 0}, {"", 2, 200, 100, 0}, {"", 0, 200, 200, 0}}},
        {"a wheel turn, a clear, an update",
         {{"U", 0, 0, 0, 1}, {"C", 0, 0, 0, 0}, {"", 0, 0, 0, 0}, {"D", 0, 0, 0, -1}}},
        {"a turn down, a clear, an update",
         {{"D", 0, 0, 0, -1}, {"C", 0, 0, 0, 0}, {"", 0, 0, 0, 0}, {"U", 0, 0, 0, 1}}},
        {"a turn in the frame of the clear counts once", {{"", 0, 0, 0, 0}, {"UC", 0, 0, 0, 1}, {"", 0, 0, 0, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        input::ResetInput();
        Pointer = TPointer{};
        int frame = 0;
        for (const Frame& f : c.frames) {
            ++frame;
            bool clear = false;
            for (const char* e = f.events; *e; ++e) {
                switch (*e) {
                case 'A':
                case 'B':
                    input::InjectMouseMove(*e == 'A' ? 100 : 200, *e == 'A' ? 100 : 200);
                    break;
                case 'P':
                case 'R':
                    input::InjectMouseButton(1, *e == 'P');
                    break;
                case 'U':
                case 'D':
                    input::InjectWheel(*e == 'U' ? 1 : -1);
                    break;
                default:
                    clear = true;
                }
            }
            const int previous_x = Pointer.X;
            input::PollFrame();
            Pointer.UpdatePointer();
            EXPECT_EQ(Pointer.M1, f.m1) << "frame " << frame;
            EXPECT_EQ(Pointer.X, f.x) << "frame " << frame;
            EXPECT_EQ(previous_x, f.previous_x) << "frame " << frame;
            EXPECT_EQ(Pointer.Wheel, f.wheel) << "frame " << frame;
            if (clear) Pointer.ClearMouse();
        }
    }
}

TEST_F(PointerTest, ClearMouseHoldsAButtonUpUntilPressedAgain) {
    input::InjectMouseButton(1, true);
    At(10, 10);
    ASSERT_EQ(Pointer.M1, MOUSE_HIT);
    Pointer.Focus = 77;
    Pointer.ClearMouse();
    EXPECT_EQ(Pointer.M1, MOUSE_UP);
    EXPECT_EQ(Pointer.Focus, 77) << "the other fields wait for the next update";
    At(10, 10);
    EXPECT_EQ(Pointer.M1, MOUSE_UP);
    At(10, 10);
    EXPECT_EQ(Pointer.M1, MOUSE_UP);
    input::InjectMouseButton(1, false);
    input::InjectMouseButton(1, true);
    At(10, 10);
    EXPECT_EQ(Pointer.M1, MOUSE_HIT);
}

class TileTest : public PointerTest {
protected:
    TileTest() { MouseMap = qvtest::MakeMouseMap(); }
    void View(int handle_x, int handle_y) {
        Global_Map_HandleX = handle_x;
        Global_Map_HandleY = handle_y;
    }
};

TEST_F(TileTest, TheDiamondsAroundThePlayersPlace) {
    // The view around a player at column 50: his diamond lies around (286, 247), the box
    // (260, 234); its corners belong to his four diagonal neighbours.
    const struct {
        int player_row;
        int x, y;
        int tile, pix_x, pix_y;
    } rows[] = {
        // An odd row (view handle 33, odd).
        {51, 286, 247, 5150, 260, 234},
        {51, 261, 235, 5050, 234, 221}, // up-left: tile - 100
        {51, 310, 235, 5051, 286, 221}, // up-right
        {51, 310, 258, 5251, 286, 247}, // down-right
        {51, 261, 258, 5250, 234, 247}, // down-left
        // An even row (view handle 32): the neighbours lie a column further left.
        {50, 286, 247, 5050, 260, 234},
        {50, 261, 235, 4949, 234, 221}, // up-left: tile - 101
        {50, 310, 235, 4950, 286, 221},
        {50, 310, 258, 5150, 286, 247},
        {50, 261, 258, 5149, 234, 247},
    };
    for (const auto& r : rows) {
        View(50 - 8, r.player_row - 18);
        At(r.x, r.y);
        EXPECT_EQ(Pointer.Tile, r.tile) << r.player_row << " (" << r.x << ", " << r.y << ")";
        EXPECT_EQ(Pointer.PixX, r.pix_x);
        EXPECT_EQ(Pointer.PixY, r.pix_y);
    }
}

TEST_F(TileTest, LeftEdgeCornerLiesInTheColumnLeftOfTheView) {
    // Left of x 26 in the first box's upper-left corner: the box moves to -26, which is the
    // column before the view's first (handle + 3) column.
    for (int handle_y : {40, 41}) {
        View(10, handle_y);
        At(1, 1);
        EXPECT_EQ(Pointer.PixX, -26);
        EXPECT_EQ(Pointer.PixY, -13);
        const int row = -1 + handle_y;
        const int column = 10 + 2 + (handle_y % 2 != 0 && row % 2 == 0 ? 1 : 0);
        EXPECT_EQ(Pointer.Tile, column + 100 * row) << handle_y;
    }
    // And the map region's focus is told by the focus rule, not the tile.
    EXPECT_EQ(Pointer.Focus, FOCUS_MAP);
}

} // namespace
