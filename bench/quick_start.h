// The game started as a player starts it for the benchmarks that measure a running game:
// the headless layer, a scratch home for the save folder, the built game folder as the
// working folder, nothing rasterised, and the developer's quick start through the launch
// window, which puts the premade fighter on "35".
#pragma once

#include "creatures/entity.h"
#include "persistence/map_load.h"
#include "platform/audio.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "platform/sys.h"
#include "shell/program/startup.h"
#include "shell/system.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace qvbench {

// False when the game folder is not built or the start did not end on "35".
inline bool Quick_Start_On_35(const char* scratch_name) {
    plat::UseHeadlessDrivers();
    plat::sys::SetHeadless(true);
    plat::Startup();
    // As the game's main does at its end: the sound stops before anything it plays from
    // goes, since the mixer runs on a thread of its own.
    std::atexit([] {
        if (qv::Sys) qv::Sys->Stop_Sound();
        plat::audio::CloseAudio();
        plat::gfx::CloseDisplay();
        plat::Shutdown();
    });
    // The start-up writes its save folder into the documents folder: a scratch home keeps
    // it away from the user's.
    std::string tmpl = (std::filesystem::temp_directory_path() / (std::string(scratch_name) + "_XXXXXX")).string();
    const char* made = ::mkdtemp(tmpl.data());
    if (!made) return false;
    std::filesystem::create_directories(std::string(made) + "/Documents");
    ::setenv("HOME", made, 1);
    if (::chdir(QV_GAME_DIR) != 0) return false;
    plat::gfx::SetRasterEnabled(false);
    qv::FastLaunch = 1;
    // The launch window's LAUNCH button.
    plat::input::InjectMouseMove(165, 420);
    plat::input::InjectMouseButton(1, true);
    try {
        if (!qv::Main_Startup()) return false;
    } catch (const plat::ProgramEnd&) {
        return false;
    }
    plat::input::InjectMouseButton(1, false);
    plat::input::ResetInput();
    return qv::Player && qv::Map_Filename == "35";
}

} // namespace qvbench
