/*
 * Runs the pause menu over the live game picture as a loop of its own inside one call of
 * Options_Menu. That call first checks that the game is in a state to be interrupted, then builds
 * an OptionsPanel, which loads its pictures and loops frame by frame. Sys->WINDOW_OPTIONS is the
 * shared switch: the loop goes on while it is nonzero, and Esc, the Return button and a confirmed
 * exit close the menu by zeroing it. Save and load leave through Frame's return value instead.
 */
#include "frontend/options_menu.h"

#include "content/catalogue.h"
#include "creatures/entity.h"
#include "frontend/main_menu.h"
#include "frontend/options_panel.h"
#include "persistence/clear_game.h"
#include "persistence/load_game.h"
#include "persistence/save_game.h"
#include "platform/audio.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "render/game_screen.h"
#include "shell/framework/tw_framework.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "ui/held_item.h"
#include "ui/menu_controls.h"
#include "ui/message_box.h"
#include "ui/message_log.h"
#include "ui/pointer.h"

namespace qv {

namespace {

namespace gfx = plat::gfx;
namespace input = plat::input;

// The values are also the rows from top to bottom: they index Button_Glow and pick the caption
// cells, so renumbering one moves its button.
enum : int { BUTTON_GAME_OPTIONS = 1, BUTTON_SAVE = 2, BUTTON_LOAD = 3, BUTTON_EXIT = 4, BUTTON_RETURN = 5 };

// From 0, a glow passes 1 after ten hovered frames; fading back takes about 25, so it lights
// faster than it dies.
constexpr double GLOW_UP = static_cast<double>(0.1f);
constexpr double GLOW_DOWN = static_cast<double>(0.04f);

// Rows 40 pixels apart from PY + 75; a band is the 35 pixels strictly below its top.
int Row_Top(int k) {
    return 75 + 40 * (k - 1);
}

class OptionsPanel {
public:
    OptionsPanel() {
        menu_.Open();
        Pointer.ClearMouse();
        plat::audio::PlaySound(MouseClick);
        input::FlushKeys();
    }

    void Run() {
        while (Sys->WINDOW_OPTIONS != 0) {
            // Leaves before the flip, and skips the input clearing and the redraw below, which
            // serve only a menu closed through WINDOW_OPTIONS.
            if (Frame()) return;
            Sys->Xflip();
        }
        input::FlushKeys();
        Pointer.ClearMouse();
        Draw_Game_Screen();
    }

private:
    // One frame up to its presentation; true when a save or a load ends the menu at once.
    bool Frame() {
        Pointer.UpdatePointer();
        hovered_ = 0;
        Draw_Game_Screen();
        // The heads-up buttons stay live behind the panel; its own options button closes it.
        Check_Menu_Controls();
        gfx::SetColor(255, 255, 255);
        menu_.Draw_Panel();
        const float x = static_cast<float>(Caption_X());
        for (int k = 1; k <= OPTIONS_BUTTONS; ++k)
            gfx::DrawImage(menu_.Options_Buttons, x, static_cast<float>(menu_.PY + Row_Top(k)), k - 1);
        hovered_ = Hovered(Pointer.X, Pointer.Y);
        for (int k = 1; k <= OPTIONS_BUTTONS; ++k) {
            double& glow = menu_.Button_Glow[k];
            if (k == hovered_ && glow < 1) glow += GLOW_UP;
            if (k != hovered_ && glow > 0) glow -= GLOW_DOWN;
            gfx::SetAlpha(static_cast<float>(glow));
            gfx::DrawImage(menu_.Options_Buttons, x, static_cast<float>(menu_.PY + Row_Top(k)), k + 4);
        }
        gfx::SetColor(255, 255, 255);
        // The loop leaves the last button's glow as the alpha; without this reset the cursor would
        // fade with it.
        gfx::SetAlpha(1);
        gfx::DrawImage(Pointer.GFX[CURSOR_ARROW], static_cast<float>(Pointer.X), static_cast<float>(Pointer.Y));
        // Esc only ends the loop after this frame, so a click in the same frame is still carried
        // out.
        if (input::KeyDown(input::KEY_ESCAPE)) Sys->WINDOW_OPTIONS = 0;
        if (Pointer.M1 == MOUSE_HIT && hovered_ != 0) return Act(hovered_);
        return false;
    }

    int Caption_X() const { return menu_.PX + 150 - OPTIONS_CAPTION_W / 2; }

    // Both ends of a band are excluded: button 1 answers at PY + 76 to PY + 109 and button 2 from
    // PY + 116, so the rows between belong to no button.
    int Hovered(int px, int py) const {
        if (!(menu_.PX < px && px < menu_.PX + menu_.W - 1)) return 0;
        for (int k = 1; k <= OPTIONS_BUTTONS; ++k) {
            const int top = menu_.PY + Row_Top(k);
            if (top < py && py < top + 35) return k;
        }
        return 0;
    }

    bool Act(int k) {
        if (k == BUTTON_GAME_OPTIONS) {
            Game_Options_Screen(menu_);
            k = 0;
        }
        plat::audio::PlaySound(MouseClick);
        switch (k) {
        case BUTTON_SAVE:
            Save_Game(0);
            return true;
        case BUTTON_LOAD:
            Load_Game();
            return true;
        case BUTTON_EXIT:
            if (MSGBox("Are you ready to exit to main menu? Make sure you've saved your game!", "Exit", "Stay") == 1) {
                // Zeroed before the title screen runs, so that Run's loop ends once Main_Menu
                // returns instead of showing this menu over the next game.
                Sys->WINDOW_OPTIONS = 0;
                Sys->Stop_Sound();
                Clear_Game();
                // Returns once the next game runs; the main loop goes on with that one.
                Main_Menu();
            }
            break;
        case BUTTON_RETURN:
            Sys->WINDOW_OPTIONS = 0;
            break;
        default:
            break;
        }
        return false;
    }

    OptionsOpening menu_;
    int hovered_ = 0;
};

} // namespace

void OptionsOpening::Open() {
    Options_Panel = gfx::LoadImage(GFXpath + PIC_OPTION_MENU.file);
    Options_Buttons = gfx::LoadAnimImage(GFXpath + PIC_OPTIONSTEXT.file, OPTIONS_CAPTION_W, OPTIONS_CAPTION_H, 0,
                                         OPTIONS_CAPTION_CELLS);
    // Without its picture the panel keeps the size the content gives it, so every place
    // on it still lies where the player expects.
    W = Options_Panel ? gfx::ImageWidth(Options_Panel) : PIC_OPTION_MENU.cell_w;
    H = Options_Panel ? gfx::ImageHeight(Options_Panel) : PIC_OPTION_MENU.cell_h;
    // Centres the panel on the point 400, 300; a width of 300 would give 400 - 149 = 251.
    PX = 400 - (W - 1) / 2;
    PY = 300 - (H - 1) / 2;
    Button_Glow.fill(0);
    Perf_Samples.fill(0);
    Perf_Slot = 0;
}

void OptionsOpening::Draw_Panel() const {
    gfx::SetColor(255, 255, 255);
    gfx::DrawImage(Options_Panel, static_cast<float>(PX), static_cast<float>(PY));
    GUI_SHADE(PX, PY, W - 1, H - 1);
}

int Options_Menu() {
    if (!Sys || !Player) return 0;
    // This refusal and the next leave the request standing, so the menu opens on a later call once
    // the player is ready.
    if (Player->Action != ACTION_READY) return 0;
    // With LastEntTick at 1000, tick 1059 is still refused and 1060 opens the menu.
    if (Sys->LastEntTick + OPTIONS_ATTACK_WAIT > Sys->TGTicks) return 0;
    if (Held_Item) {
        Add_Message(OPTIONS_HELD_ITEM_MESSAGE, MSG_WARN);
        plat::audio::PlaySound(SFX_Notice);
        input::FlushKeys();
        Pointer.ClearMouse();
        // Drops the request; left standing, it would repeat the warning and its sound at every
        // call while the item is held.
        Sys->WINDOW_OPTIONS = 0;
        return 0;
    }
    OptionsPanel panel;
    panel.Run();
    return 0;
}

} // namespace qv
