// The game started as a player starts it, for the benchmarks that measure play: the
// developer's quick start puts the premade fighter on "35" of the built game folder, the
// layer runs headless and draws without rasterising. Header-only: each benchmark program
// is one source file.
#pragma once

#include "creatures/entity.h"
#include "persistence/map_load.h"
#include "platform/audio.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "platform/sys.h"
#include "shell/framework/tw_framework.h"
#include "shell/program/startup.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "world/map_geometry.h"
#include "world/map_model.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace qvbench {

// The start-up writes its save folder into the documents folder: a scratch home keeps it
// away from the user's.
inline void Scratch_Home() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "qv_bench_home_XXXXXX").string();
    const char* made = ::mkdtemp(tmpl.data());
    if (!made) return;
    std::filesystem::create_directories(std::string(made) + "/Documents");
    ::setenv("HOME", made, 1);
}

// True when the game runs on "35" with the premade fighter; tried once a run. Not headless:
// on the display and drivers that the environment names.
inline bool Quick_Start_On_35(bool headless = true) {
    static int state = 0; // 0 not tried, 1 ready, -1 failed
    if (state != 0) return state == 1;
    state = -1;
    if (headless) plat::UseHeadlessDrivers();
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
    Scratch_Home();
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
    if (!qv::Player || qv::Map_Filename != "35") return false;
    state = 1;
    return true;
}

} // namespace qvbench
