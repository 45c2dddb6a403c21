// The end of the frame's choices, without drawing: the cursor for what lies under the
// pointer, rule by rule in the order in which the later rule wins, and the Tab view's texts.
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "items/item.h"
#include "persistence/map_load.h"
#include "render/game_screen.h"
#include "shell/program/frame_end.h"
#include "shell/system.h"
#include "tests/support/game_test.h"
#include "ui/held_item.h"
#include "ui/pack_window.h"
#include "ui/pointer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace qv;

// Each test starts with a fresh system object and player and the pointer on the map view; a test
// sets whatever else its cursor or texts depend on.
class FrameEnd : public qvtest::GameTest {
protected:
    FrameEnd() {
        Sys = std::make_shared<TSystem>();
        Player = std::make_shared<TEntity>();
        Pointer.Focus = FOCUS_MAP;
    }
};

// The table's names for three values of the weapon's Skill_Req: the loop below turns BOW into 20,
// THROWN into 24 and MELEE into 13.
enum Weapon { MELEE, BOW, THROWN };

// One row is a full set of inputs and the two cursors expected from it. The two differ only in the
// rows with Tab or a held item, which change the cursor drawn but not the kind the health bar goes
// by.
struct Case {
    const char* what;
    bool object;   // HL_Tile set
    int creature;  // -1 none, else the highlighted creature's Alignment
    // Charming takes the talk cursor from a friendly creature and leaves the arrow; a hostile one
    // keeps the attack cursor.
    bool charmed;  // that creature's Charmed count above 0
    // Shift needs a target: with nothing highlighted the direction cursor stays. With the pack
    // open an object gives the arrow in spite of Shift, while a hostile creature still gives the
    // attack cursor.
    bool shift;    // Sys.ForceAttack
    int focus;     // Pointer.Focus
    // An open pack gives the arrow over the ground and over objects, yet a creature under the
    // pointer still wins: talk for a friendly one, attack for a hostile one.
    bool pack;     // the pack window open
    // Only the bow has a cursor of its own, shown where the attack cursor would be; a thrown
    // weapon keeps the attack cursor.
    Weapon weapon; // in the weapon hand
    bool tab;      // Sys.CntlKey 9
    // The held item is the last rule and beats Tab, as the table's last row shows.
    bool held;     // an item in the hand
    int hover;     // the kind the health bar goes by
    int frame;     // the cursor drawn
};

TEST_F(FrameEnd, TheCursorKindFollowsItsRulesTheLastThatHoldsWinning) {
    constexpr int MAP = FOCUS_MAP;
    const Case cases[] = {
        {"nothing under the pointer", false, -1, false, false, MAP, false, MELEE, false, false,
         cursor::CURSOR_DIRECTION, cursor::CURSOR_DIRECTION},
        {"an object", true, -1, false, false, MAP, false, MELEE, false, false, cursor::CURSOR_ARROW,
         cursor::CURSOR_ARROW},
        {"an object with Shift", true, -1, false, true, MAP, false, MELEE, false, false, cursor::CURSOR_ATTACK,
         cursor::CURSOR_ATTACK},
        {"an object with Shift and a bow", true, -1, false, true, MAP, false, BOW, false, false, cursor::CURSOR_BOW,
         cursor::CURSOR_BOW},
        {"an object with Shift and a thrown weapon", true, -1, false, true, MAP, false, THROWN, false, false,
         cursor::CURSOR_ATTACK, cursor::CURSOR_ATTACK},
        {"Shift alone", false, -1, false, true, MAP, false, MELEE, false, false, cursor::CURSOR_DIRECTION,
         cursor::CURSOR_DIRECTION},
        {"off the map view", false, -1, false, false, FOCUS_PACK, false, MELEE, false, false, cursor::CURSOR_ARROW,
         cursor::CURSOR_ARROW},
        {"a heads-up button", false, -1, false, false, FOCUS_SWAP_WEAPON, false, MELEE, false, false,
         cursor::CURSOR_ARROW, cursor::CURSOR_ARROW},
        {"the pack open", false, -1, false, false, MAP, true, MELEE, false, false, cursor::CURSOR_ARROW,
         cursor::CURSOR_ARROW},
        {"an object with Shift and the pack open", true, -1, false, true, MAP, true, MELEE, false, false,
         cursor::CURSOR_ARROW, cursor::CURSOR_ARROW},
        {"a friendly creature", false, ALIGN_FRIENDLY, false, false, MAP, false, MELEE, false, false,
         cursor::CURSOR_TALK, cursor::CURSOR_TALK},
        {"a friendly creature with the pack open", false, ALIGN_FRIENDLY, false, false, MAP, true, MELEE, false, false,
         cursor::CURSOR_TALK, cursor::CURSOR_TALK},
        {"a charmed friendly creature", false, ALIGN_FRIENDLY, true, false, MAP, false, MELEE, false, false,
         cursor::CURSOR_ARROW, cursor::CURSOR_ARROW},
        {"a friendly creature with Shift", false, ALIGN_FRIENDLY, false, true, MAP, false, MELEE, false, false,
         cursor::CURSOR_ATTACK, cursor::CURSOR_ATTACK},
        {"a wild creature", false, ALIGN_WILD, false, false, MAP, false, MELEE, false, false, cursor::CURSOR_ATTACK,
         cursor::CURSOR_ATTACK},
        {"a hostile creature", false, ALIGN_HOSTILE, false, false, MAP, false, MELEE, false, false,
         cursor::CURSOR_ATTACK, cursor::CURSOR_ATTACK},
        {"a charmed hostile creature", false, ALIGN_HOSTILE, true, false, MAP, false, MELEE, false, false,
         cursor::CURSOR_ATTACK, cursor::CURSOR_ATTACK},
        {"a hostile creature, a bow in hand", false, ALIGN_HOSTILE, false, false, MAP, false, BOW, false, false,
         cursor::CURSOR_BOW, cursor::CURSOR_BOW},
        {"a hostile creature with Shift and the pack open", false, ALIGN_HOSTILE, false, true, MAP, true, MELEE, false,
         false, cursor::CURSOR_ATTACK, cursor::CURSOR_ATTACK},
        {"Tab over a hostile creature", false, ALIGN_HOSTILE, false, false, MAP, false, MELEE, true, false,
         cursor::CURSOR_ATTACK, cursor::CURSOR_ARROW},
        {"Tab over nothing", false, -1, false, false, MAP, false, MELEE, true, false, cursor::CURSOR_DIRECTION,
         cursor::CURSOR_ARROW},
        {"an item in the hand", false, -1, false, false, MAP, false, MELEE, false, true, cursor::CURSOR_DIRECTION,
         cursor::CURSOR_HELD_ITEM},
        {"an item in the hand over a hostile creature with Tab", false, ALIGN_HOSTILE, false, false, MAP, false, BOW,
         true, true, cursor::CURSOR_BOW, cursor::CURSOR_HELD_ITEM},
    };
    // Every row sets all the inputs anew, also those it does not use, so no row depends on the one
    // before it.
    for (const Case& c : cases) {
        HL_Tile = c.object ? 17332 : 0;
        // Cleared first, or a row with -1 would keep the creature of the row before.
        HL_Entity = nullptr;
        if (c.creature >= 0) {
            HL_Entity = std::make_shared<TEntity>();
            HL_Entity->Alignment = c.creature;
            HL_Entity->Effect[EFF_CHARMED] = c.charmed ? 3 : 0;
        }
        Sys->ForceAttack = c.shift ? 1 : 0;
        Pointer.Focus = c.focus;
        GUI_Inventory = c.pack ? std::make_shared<TInventory>() : nullptr;
        auto weapon = std::make_shared<TItem>();
        weapon->Skill_Req = c.weapon == BOW ? 20 : c.weapon == THROWN ? 24 : 13;
        Player_Inventory[SLOT_WEAPON] = weapon;
        Sys->CntlKey = c.tab ? 9 : 0;
        Held_Item = c.held ? std::make_shared<TItem>() : nullptr;

        EXPECT_EQ(Hover_Cursor_Kind(), c.hover) << c.what;
        EXPECT_EQ(Frame_Cursor_Kind(), c.frame) << c.what;
    }
}

TEST_F(FrameEnd, TheTabViewGivesFeetAndInchesTheMapAndTheTile) {
    // 1.67 inches to the pixel, feet and inches each cut toward zero.
    const struct {
        int pixels;
        const char* text;
    } distances[] = {
        {0, "Distance: 0ft  0in"},     {36, "Distance: 5ft  0in"},  {52, "Distance: 7ft  2in"},
        {200, "Distance: 27ft  10in"}, {72, "Distance: 10ft  0in"}, {1000, "Distance: 139ft  2in"},
    };
    // Take 52 pixels: 86.84 inches, of which 7 feet take 84, and the 2.84 left is cut to 2;
    // rounding would give 3.
    for (const auto& d : distances) EXPECT_EQ(Distance_Text(d.pixels), d.text) << d.pixels;

    Map_Name = "Thornfield Glade";
    // One straight step east of the player, on an even row.
    TTab_Texts t = Tab_Texts(1235, 1234);
    // The first argument is the tile pointed at, the second the player's. One column is 52 pixels,
    // the 7ft 2in of the table above.
    EXPECT_EQ(t.Distance, "Distance: 7ft  2in");
    EXPECT_EQ(t.Place, "You are in: Thornfield Glade");
    // A tile number is row times 100 plus column: 1235 is column 35 of row 12. The coordinate is
    // that of the pointed tile; the player's would read X=34.
    EXPECT_EQ(t.Coordinate, "Area Coordinate: X=35  Y=12");
    t = Tab_Texts(1234, 1234);
    EXPECT_EQ(t.Distance, "Distance: 0ft  0in");
    EXPECT_EQ(t.Coordinate, "Area Coordinate: X=34  Y=12");
    // A diagonal step: from column 0 of row 10 to column 0 of row 11, 26 across and 13 down.
    EXPECT_EQ(Tab_Texts(1100, 1000).Distance, "Distance: 5ft  0in");
}

} // namespace
