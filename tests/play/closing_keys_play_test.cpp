// The key that closes a screen is used up by it: on the shipped map "35" with the premade
// fighter, each screen a key closes is opened, tapped shut with its key as a player taps it,
// and the map frames after it must open nothing: no options request, no window.
#include "creatures/entity.h"
#include "dialogue/merchant_stock.h"
#include "dialogue/trade_mode.h"
#include "frontend/options_menu.h"
#include "items/item.h"
#include "magic/spell_windows.h"
#include "persistence/load_game.h"
#include "persistence/map_load.h"
#include "persistence/save_game.h"
#include "platform/fs.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "platform/sys.h"
#include "render/game_screen.h"
#include "script/quest_journal.h"
#include "script/script.h"
#include "shell/program/main_loop.h"
#include "shell/program/shortcut_picture.h"
#include "shell/system.h"
#include "tests/play/play_run.h"
#include "tests/support/content_skip.h"
#include "tests/support/golden_picture.h"
#include "tests/support/scheduled_input.h"
#include "ui/container_window.h"
#include "ui/equipment_window.h"
#include "ui/message_box.h"
#include "ui/message_log.h"
#include "ui/pack_window.h"
#include "ui/pointer.h"
#include "ui/range_selector.h"
#include "ui/stats_window.h"
#include "ui/windows.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace {

using namespace qv;
namespace input = plat::input;

// One map frame as far as keys reach: the typed character, the pointer, the map view's
// keys (Esc among them), the frame drawn and presented.
void Map_Frame() {
    Sys->KeyPress = input::GetChar();
    Pointer.UpdatePointer();
    Map_View_Keys(false);
    if (!Sys || !Player) return;
    Draw_Game_Screen();
    Sys->Xflip();
}

bool Anything_Open() {
    return GUI_Inventory || GUI_Paperdoll || GUI_Stats || GUI_Spell || GUI_Mixer || GUI_Container ||
           Sys->WINDOW_OPTIONS != 0 || Sys->ConstWalk != 0 || GUI_Journal != 0 || Sys->WINDOW_TRADE != 0;
}

// The premade fighter on map "35", ready, long after any creature's attack, so that an
// options request would open the panel at once.
bool Start(qvtest::GameRun& run) {
    if (!run.in_game_folder || !qvtest::Quick_Start() || !Player || Map_Filename != "35") return false;
    run.clock.Set(60'000);
    Sys->MilliStart = 60'000;
    Sys->TGDays = 1;
    Sys->TGTicks = 1000;
    Sys->LastEntTick = 0;
    return true;
}

struct Screen {
    const char* name;
    int key;                    // the key that closes it, tapped down on one frame, up on the next
    std::function<void()> open; // runs the screen until it closes
    std::function<bool()> shut; // the screen closed as its key asks
};

TEST(PlayClosingKeys, TheKeyThatClosesAScreenOpensNothingOnTheMap) {
    QV_SKIP_WITHOUT_CONTENT(qvtest::Game_Built()) << "the game folder is not built";
    qvtest::GameRun run(35);
    ASSERT_TRUE(Start(run));

    int answer = -1;
    const TItemPtr stack = TItem::Forge_Item("Arrow", 0);
    stack->Quantity = 40;
    const Screen screens[] = {
        {"trade", input::KEY_ESCAPE, [] { Parse_Script("init_trade farwick", 0, 0, 0); },
         [] { return Sys->WINDOW_TRADE == 0 && !Merchant; }},
        {"message box", input::KEY_ESCAPE, [&] { answer = MSGBox("Leave the road?", "Yes", "No"); },
         [&] { return answer == 0; }},
        {"quantity slider", input::KEY_ESCAPE, [&] { answer = Range_Selector(stack, 0, RANGE_SPLIT); },
         [&] { return answer == 0; }},
        {"journal", input::KEY_ESCAPE, [] { Quest_Journal(); }, [] { return GUI_Journal == 0; }},
        {"region map", input::KEY_ESCAPE,
         [] { Parse_Script("display (regmap1.png) ; quest 98 3", Player->Tile, 0, 0); },
         [] { return Sys->Quest[98] == 3; }},
        {"options", input::KEY_ESCAPE,
         [] {
             Sys->WINDOW_OPTIONS = 1;
             Options_Menu();
         },
         [] { return Sys->WINDOW_OPTIONS == 0; }},
        {"save dialog", input::KEY_ESCAPE, [] { Save_Game(0); }, [] { return true; }},
        {"load dialog", input::KEY_ESCAPE, [&] { answer = Load_Game(); }, [&] { return answer == 0; }},
        {"keyboard shortcuts", input::KEY_ESCAPE, [] { Show_Shortcut_Picture(); }, [] { return true; }},
        // The windows Esc closes from the map itself: the first map frame closes them.
        {"spell book", input::KEY_ESCAPE, [] { TSpell_Selector::Create(); }, [] { return !GUI_Spell; }},
        {"alchemy window", input::KEY_ESCAPE, [] { GUI_Mixer = std::make_shared<TMixer>(); },
         [] { return !GUI_Mixer; }},
        {"pack", input::KEY_ESCAPE, [] { TInventory::Create(); }, [] { return !GUI_Inventory; }},
    };
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.name);
        answer = -1;
        Sys->WINDOW_OPTIONS = 0;
        Player->Action = ACTION_READY;
        input::ResetInput();
        {
            qvtest::ScheduledInput in;
            in.SetPatience(200);
            in.At(4).KeyDown(s.key);
            in.At(5).KeyUp(s.key);
            try {
                s.open();
                // Windows that stay open on the map are closed by the map's own frames.
                while (in.Frame() < 6) Map_Frame();
                EXPECT_TRUE(s.shut()) << "the key did not close it";
                for (int k = 0; k < 4; ++k) Map_Frame();
            } catch (const qvtest::ScreenStillOpen& e) {
                ADD_FAILURE() << e.what();
            }
        }
        EXPECT_FALSE(Anything_Open()) << "options " << Sys->WINDOW_OPTIONS;
    }
}

// What a player sees after Esc leaves the trade screen or the quantity slider: the game's
// own passes, drawn, show the map where the options panel would stand, as before the screen
// opened. The frame most unlike that map is kept as <build>/screens/after_<screen>_esc.png.
TEST(PlayClosingKeys, TheMapAfterTradeOrSliderShowsNoOptionsPanel) {
    QV_SKIP_WITHOUT_CONTENT(qvtest::Game_Built()) << "the game folder is not built";
    qvtest::GameRun run(35);
    ASSERT_TRUE(Start(run));
    plat::gfx::SetRasterEnabled(true);
    Draw_Game_Screen();
    const plat::PixmapPtr before = qvtest::GrabFrame();

    // The middle of the screen, which the options panel covers whole.
    const auto differing = [&](const plat::Pixmap& frame) {
        int n = 0;
        for (int y = 200; y < 400; ++y)
            for (int x = 300; x < 500; ++x)
                n += (plat::ReadPixel(*before, x, y) & 0xffffff) != (plat::ReadPixel(frame, x, y) & 0xffffff);
        return n;
    };
    const TItemPtr stack = TItem::Forge_Item("Arrow", 0);
    stack->Quantity = 40;
    const std::pair<const char*, std::function<void()>> screens[] = {
        {"trade", [] { Parse_Script("init_trade farwick", 0, 0, 0); }},
        {"slider", [&] { Range_Selector(stack, 0, RANGE_SPLIT); }},
    };
    for (const auto& [name, open] : screens) {
        SCOPED_TRACE(name);
        bool options_seen = false;
        int most = -1;
        plat::PixmapPtr shown; // the frame most unlike the map before
        {
            input::ResetInput();
            qvtest::ScheduledInput in;
            in.At(4).KeyDown(input::KEY_ESCAPE);
            in.At(5).KeyUp(input::KEY_ESCAPE);
            open();
            in.OnFrame([&](int frame) {
                plat::PixmapPtr now = qvtest::GrabFrame();
                if (const int n = differing(*now); n > most) {
                    most = n;
                    shown = now;
                }
                // Should the options open, a second Esc closes them so that the test goes on.
                if (Sys->WINDOW_OPTIONS == 0 || options_seen) return;
                options_seen = true;
                in.At(frame + 2).KeyDown(input::KEY_ESCAPE);
                in.At(frame + 3).KeyUp(input::KEY_ESCAPE);
            });
            for (int k = 0; k < 4; ++k) Main_Loop_Pass();
            in.OnFrame(nullptr);
        }
        EXPECT_FALSE(options_seen);
        ASSERT_TRUE(shown);
        const std::string out = QV_BINARY_DIR "/screens";
        plat::fs::CreateDir(out, true);
        EXPECT_TRUE(plat::SavePixmapPNG(*shown, out + "/after_" + name + "_esc.png"));
        EXPECT_LT(most, 200 * 200 / 4);
    }
    plat::gfx::SetRasterEnabled(false);
}

} // namespace
