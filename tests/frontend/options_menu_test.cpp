// The options menu over a game on the first map: when a request opens it (the player
// ready, 60 frames after a creature's attack, an empty hand), the Return button's band and
// the panel's edges, and the save and load buttons that return at once.
#include "creatures/entity.h"
#include "frontend/options_menu.h"
#include "items/item.h"
#include "persistence/map_load.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "tests/support/content_skip.h"
#include "tests/support/front_fixture.h"
#include "tests/support/scheduled_input.h"
#include "ui/held_item.h"
#include "ui/message_log.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;
namespace gfx = plat::gfx;
namespace input = plat::input;

// Drives Options_Menu through scripted input on a started game and checks when it opens, which
// clicks close it and what happens to the request flag. The constructor starts the first map,
// measures the panel picture and raises WINDOW_OPTIONS. Each test then scripts its input before
// calling the menu, because the call returns only once the menu is done. Tests that loop over
// cases reset the input and raise the flag again each time, since a closed menu clears it.
class OptionsMenu : public qvtest::FrontTest {
protected:
    OptionsMenu() {
        // A constructor cannot skip a test, so without content it leaves the sizes at 0 and each
        // test skips itself.
        if (!Built()) return;
        Start_On_First_Map();
        const auto panel = gfx::LoadImage(GFXpath + "Option_Menu.png");
        W = gfx::ImageWidth(panel);
        H = gfx::ImageHeight(panel);
        // The panel's top left corner when centred on (400, 300), with integer division: a width
        // of 301 would give 400 - 150 = 250.
        PX = 400 - (W - 1) / 2;
        PY = 300 - (H - 1) / 2;
        Sys->WINDOW_OPTIONS = 1;
        // Long past any creature's attack.
        Sys->TGTicks = 1000;
    }
    // Runs one call of the menu; the frames it presented.
    int Call() {
        // The difference is taken because the count does not start at 0: the fixture and the cases
        // set it to 1000.
        const int before = Sys->TGTicks;
        Options_Menu();
        return Sys->TGTicks - before;
    }
    int W = 0, H = 0, PX = 0, PY = 0;
};

TEST_F(OptionsMenu, OpensOnlyForAReadyPlayerSixtyFramesAfterAnAttackWithAnEmptyHand) {
    QV_SKIP_WITHOUT_CONTENT(Built()) << "the game is not built";
    const struct {
        const char* what;
        int action, ticks, last_attack;
        bool held, opens, refused;
    } cases[] = {
        {"ready", ACTION_READY, 1000, 0, false, true, false},
        {"walking", 2, 1000, 0, false, false, false},
        {"59 frames after an attack", ACTION_READY, 1000, 941, false, false, false},
        {"60 frames after an attack", ACTION_READY, 1000, 940, false, true, false},
        {"an item in hand", ACTION_READY, 1000, 0, true, false, true},
        {"an item in hand while walking", 2, 1000, 0, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        input::ResetInput();
        Message_List.clear();
        Sys->WINDOW_OPTIONS = 1;
        Player->Action = c.action;
        // Set anew for each case, since an opened menu moves the count on and would spoil the
        // exact gaps of 59 (1000 - 941) and 60 (1000 - 940).
        Sys->TGTicks = c.ticks;
        Sys->LastEntTick = c.last_attack;
        Held_Item = c.held ? std::make_shared<TItem>() : nullptr;
        if (Held_Item) Held_Item->Description = "Torch";
        qvtest::ScheduledInput in;
        // Esc held in the panel's second frame closes it after that frame.
        in.At(1).KeyDown(input::KEY_ESCAPE);
        const int frames = Call();
        EXPECT_EQ(frames, c.opens ? 2 : 0);
        // The flag drops when the menu has run or an item in hand refuses it. A player who is not
        // ready keeps it at 1 even with an item in hand, and gets no warning.
        EXPECT_EQ(Sys->WINDOW_OPTIONS, c.opens || c.refused ? 0 : 1) << "a request that waits stays";
        const bool warned = !Message_List.empty() && Message_List[0]->TextLine == OPTIONS_HELD_ITEM_MESSAGE;
        EXPECT_EQ(warned, c.refused);
        if (warned) {
            EXPECT_EQ(Message_List[0]->style, MSG_WARN);
        }
        EXPECT_EQ(Held_Item != nullptr, c.held) << "the item stays on the pointer";
    }
}

TEST_F(OptionsMenu, TheReturnButtonActsInsideItsBandAndThePanelsWidthOnly) {
    QV_SKIP_WITHOUT_CONTENT(Built()) << "the game is not built";
    const struct {
        int x, y;
        bool closes;
    } cases[] = {
        {PX + 150, PY + 235, false},
        {PX + 150, PY + 236, true},
        {PX + 150, PY + 269, true},
        {PX + 150, PY + 270, false},
        {PX, PY + 250, false},
        {PX + 1, PY + 250, true},
        {PX + W - 1, PY + 250, false},
        {PX + W - 2, PY + 250, true},
        // Between the bands of buttons 4 and 5.
        {PX + 150, PY + 232, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x - PX << ", " << c.y - PY);
        input::ResetInput();
        Sys->WINDOW_OPTIONS = 1;
        qvtest::ScheduledInput in;
        in.Click(1, c.x, c.y);
        in.At(4).KeyDown(input::KEY_ESCAPE);
        // A hit closes the panel on the click's frame, so frames 0 and 1 make 2; a miss runs on to
        // the Esc of frame 4, which makes 5.
        EXPECT_EQ(Call(), c.closes ? 2 : 5);
        EXPECT_EQ(Sys->WINDOW_OPTIONS, 0);
    }
}

TEST_F(OptionsMenu, SaveAndLoadReturnAtOnceAndAnEscapedDialogKeepsTheRequest) {
    QV_SKIP_WITHOUT_CONTENT(Built()) << "the game is not built";
    for (const int button : {2, 3}) {
        SCOPED_TRACE(button);
        input::ResetInput();
        Sys->WINDOW_OPTIONS = 1;
        qvtest::ScheduledInput in;
        // Ten pixels into the button's band: PY + 125 for button 2, PY + 165 for button 3.
        in.Click(1, PX + 150, PY + 75 + 40 * (button - 1) + 10);
        in.At(4).KeyDown(input::KEY_ESCAPE);
        Options_Menu();
        EXPECT_EQ(Sys->WINDOW_OPTIONS, 1) << "the main loop's next pass opens the menu anew";
        EXPECT_EQ(Map_Filename, "35");
    }
}

} // namespace
