// What every play test of a whole game run shares: the guard that puts the start-up's
// display, sound, draw log and working folder back whatever the test's outcome, and the
// developer's quick start through the launch menu.
#pragma once

#include "platform/audio.h"
#include "platform/fs.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "shell/program/startup.h"
#include "shell/system.h"

#include <string>

namespace qvtest {

struct RunGuard {
    std::string old_dir = plat::fs::CurrentDir();
    ~RunGuard() {
        if (qv::Sys) qv::Sys->Stop_Sound();
        qv::Sys.reset();
        plat::gfx::StopDrawLog();
        plat::gfx::ClearDrawLog();
        plat::gfx::CloseDisplay();
        plat::audio::CloseAudio();
        plat::gfx::SetRasterEnabled(true);
        plat::input::ResetInput();
        plat::input::ShowMouse();
        plat::fs::ChangeDir(old_dir);
    }
};

// The start-up with the quick start set, LAUNCH clicked in the launch window: the premade
// fighter on the start map. False when the start-up has run before in this program.
inline bool Quick_Start() {
    qv::FastLaunch = 1;
    // The launch button lies below the three rows of the launch window, whatever the column.
    plat::input::InjectMouseMove(165, 420);
    plat::input::InjectMouseButton(1, true);
    const bool started = qv::Main_Startup();
    plat::input::InjectMouseButton(1, false);
    plat::input::ResetInput();
    return started;
}

} // namespace qvtest
