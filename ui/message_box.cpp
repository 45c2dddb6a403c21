#include "ui/message_box.h"

#include "platform/input.h"
#include "render/game_screen.h"
#include "shell/system.h"

namespace qv {

int MSGBox(const std::string& /*text*/, const std::string& /*button1*/, const std::string& /*button2*/) {
    // The box's own picture and buttons come with the windows; until then the keys answer:
    // Return or Y the first button, N the second, Esc none.
    for (;;) {
        Draw_Game_Screen();
        if (Sys) Sys->Xflip();
        const int c = plat::input::GetChar();
        if (c == 13 || c == 'y' || c == 'Y') return 1;
        if (c == 'n' || c == 'N') return 2;
        if (c == 27 || plat::input::AppTerminate()) return 0;
    }
}

} // namespace qv
