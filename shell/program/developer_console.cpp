#include "shell/program/developer_console.h"

#include "creatures/entity.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "render/game_screen.h"
#include "script/script.h"
#include "shell/system.h"

#include <string>

namespace qv {

namespace {

namespace input = plat::input;

// The characters a line may hold: from the space to the small z, without the braces, the
// bar and the tilde.
constexpr int FIRST_TYPED = 32;
constexpr int LAST_TYPED = 122;

// One typed character into the line; false when it closes the console (Return runs the line).
bool Console_Char(std::string& line, int c) {
    if (c == input::KEY_RETURN) {
        if (!line.empty() && Player) Parse_Script(line, Player->Tile, 0, 1);
        return false;
    }
    if (c == input::KEY_ESCAPE) return false;
    if (c >= FIRST_TYPED && c <= LAST_TYPED) line += static_cast<char>(c);
    if (c == input::KEY_BACKSPACE && !line.empty()) line.pop_back();
    return true;
}

} // namespace

void Developer_Console() {
    std::string line;
    input::FlushKeys();
    for (;;) {
        Draw_Game_Screen();
        // Every character typed since the last frame, in order.
        bool open = true;
        for (int c = input::GetChar(); open && c != 0; c = open ? input::GetChar() : 0) open = Console_Char(line, c);
        if (!open) break;
        // Held keys are forgotten each frame, as a flush forgets them.
        input::ForgetKeys();
        plat::gfx::DrawText(line + "_", 0, 0);
        if (!Sys) break;
        Sys->Xflip();
    }
    input::FlushKeys();
}

} // namespace qv
