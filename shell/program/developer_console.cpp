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

} // namespace

void Developer_Console() {
    std::string line;
    input::FlushKeys();
    for (;;) {
        Draw_Game_Screen();
        const int c = input::GetChar();
        if (c == input::KEY_RETURN) {
            if (!line.empty() && Player) Parse_Script(line, Player->Tile, 0, 1);
            break;
        }
        if (c == input::KEY_ESCAPE) break;
        if (c >= FIRST_TYPED && c <= LAST_TYPED) line += static_cast<char>(c);
        if (c == input::KEY_BACKSPACE && !line.empty()) line.pop_back();
        // One character a frame: whatever else was typed meanwhile is dropped.
        input::FlushKeys();
        plat::gfx::DrawText(line + "_", 0, 0);
        if (!Sys) break;
        Sys->Xflip();
    }
    input::FlushKeys();
}

} // namespace qv
