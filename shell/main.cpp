// The game program. For now it opens its display and closes it again; the start-up
// sequence and the main loop come with the game shell.
#include "platform/fs.h"
#include "platform/gfx.h"
#include "platform/platform.h"
#include "platform/sys.h"

#include <cstdio>

int main() {
    int status = 0;
    try {
        // Every path to the shipped data is relative to the folder that holds the program.
        plat::fs::ChangeDir(plat::fs::ExecutableFolder());
        plat::Startup();
        plat::sys::SetAppTitle("Quarneth Vorn");
        if (!plat::gfx::OpenDisplay(800, 600, 0, 60)) {
            plat::sys::Notify("ERROR: could not open the display.", true);
            plat::sys::End(1);
        }
        plat::gfx::Cls();
        plat::gfx::Flip();
        plat::gfx::CloseDisplay();
    } catch (const plat::ProgramEnd& end) {
        status = end.status;
    }
    plat::Shutdown();
    return status;
}
