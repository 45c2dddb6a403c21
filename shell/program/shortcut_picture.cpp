#include "shell/program/shortcut_picture.h"

#include "content/catalogue.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "render/game_screen.h"
#include "shell/framework/tw_framework.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "ui/message_log.h"
#include "ui/pointer.h"

namespace qv {

namespace gfx = plat::gfx;
namespace input = plat::input;

void Show_Shortcut_Picture() {
    // The F3 that opened the picture must read as released, so that the next F3 closes it.
    input::FlushKeys();
    const gfx::ImagePtr picture = LoadPicture(PIC_KEYBOARD_SHORTCUTS);
    // A game folder without the picture has nothing to show: the frame goes on as if F3
    // had not been pressed.
    if (!picture) return;
    Add_Message("Viewing keyboard shortcuts...press any key to continue.", MSG_STORY);
    const int w = gfx::ImageWidth(picture);
    const int h = gfx::ImageHeight(picture);
    const int x = 400 - w / 2;
    const int y = 300 - h / 2;
    for (;;) {
        gfx::Cls();
        Pointer.UpdatePointer();
        Draw_Game_Screen();
        gfx::SetColor(1, 1, 1);
        gfx::DrawRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h));
        gfx::SetColor(255, 255, 255);
        gfx::DrawImage(picture, static_cast<float>(x), static_cast<float>(y));
        GUI_SHADE(x, y, w - 1, h - 1);
        Sys->Xflip();
        if (input::GetChar() != 0 || input::KeyDown(input::KEY_F3) || Pointer.M1 != MOUSE_UP || Pointer.M2 != MOUSE_UP)
            break;
    }
    input::FlushKeys();
    Pointer.ClearMouse();
}

} // namespace qv
