// The game program: the working folder is the folder that holds it, where the game's data
// lies; everything else is Main's.
#include "platform/fs.h"
#include "platform/platform.h"
#include "platform/sys.h"
#include "shell/program/startup.h"

#include <cstdio>
#include <exception>

int main() {
    int status = 0;
    try {
        plat::fs::ChangeDir(plat::fs::ExecutableFolder());
        plat::Startup();
        qv::Main();
    } catch (const plat::ProgramEnd& end) {
        status = end.status;
    } catch (const std::exception& e) {
        // An error that nothing handled: reported like every runtime error, by its text alone.
        std::fprintf(stderr, "%s\n", e.what());
        status = -1;
    }
    plat::Shutdown();
    return status;
}
