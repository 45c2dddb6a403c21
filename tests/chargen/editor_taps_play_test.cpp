// The editor answering input as real events fall between frames: an instant tap (press and
// release in one poll) on a skill list's scroll arrow scrolls one line, as the quickest
// hand click does, and a tap made at the instant of a move onto an attribute's Up button
// raises it, though the editor tests its areas where the previous frame left the pointer.
#include "chargen/character_creator.h"
#include "creatures/entity.h"
#include "platform/sys.h"
#include "shell/system.h"
#include "tests/chargen/editor_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;

class EditorTaps : public qvtest::EditorTest {};

// An instant tap at (x, y) on frame f, the pointer moved there at the same instant.
void Tap_At_Once(qvtest::ScheduledInput& in, int f, int x, int y) {
    in.At(f).MoveNow(x, y).Press(1).Release(1);
}

TEST_F(EditorTaps, InstantTapsScrollOneLineEachAndRaiseAnAttribute) {
    // Every die shows 4: each attribute rolls 10.
    plat::sys::ScriptedRandom dice(std::vector<int>(400, 4));
    qvtest::ScheduledInput in;
    // 40 ms a frame, so the dice rest within 30 frames and taps 4 frames apart lie more
    // than the 80 ms of the held arrow's repeat apart.
    in.OnFrame([this](int) { clock_.Advance(40); });
    Click_At(in, 40, 140, 178); // origin row 3, "Rifter"
    Click_At(in, 44, 240, 178); // axiom row 3, "Virtuous"
    Click_At(in, 48, 340, 145); // class row 1, "Fighter"
    // Three taps on the down arrow of the list of all skills (x 297 to 311, y 390 to 403):
    // its first row goes from skill 1 to skill 4.
    for (int f : {52, 56, 60}) Tap_At_Once(in, f, 304, 396);
    // Its lowest row (y 395) showed Lore (10) and shows Move Silently (13) now: learned.
    Click_At(in, 64, 380, 395);
    // Strength's Up button (x 527 to 543, row 1 from y 138), tapped as the pointer arrives.
    Tap_At_Once(in, 68, 535, 150);
    const std::string name = "Aldric";
    for (std::size_t i = 0; i < name.size(); ++i) in.At(72 + static_cast<int>(i)).Type(name[i]);
    Click_At(in, 82, 660, 380);     // the green arrow
    in.NextModal().At(1).Type('s'); // skill points kept
    in.NextModal().At(1).Type('s'); // attribute points kept
    in.NextModal().At(1).Type('y');

    EXPECT_EQ(Character_Creator(1), 0);

    ASSERT_TRUE(Player);
    const TEntity& p = *Player;
    EXPECT_EQ(in.ModalsOpened(), 3);
    EXPECT_EQ(p.SKILL[SK_MOVE_SILENTLY], 1) << "three taps, three lines";
    EXPECT_EQ(p.SKILL[SK_LORE], 0);
    EXPECT_EQ(p.SKILL[SK_PICK_LOCKS], 0) << "not four lines";
    EXPECT_EQ(p.SKILL[SK_MERCANTILE], 0) << "not two lines";
    EXPECT_EQ(p.ATTRIBUTE[ATT_STR], 11) << "the tap at the instant of the move raised Strength";
    EXPECT_EQ(p.Available_Attribute_Points, 14);
    EXPECT_EQ(p.Name, "Aldric");
}

} // namespace
