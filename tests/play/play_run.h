// What every play test of a whole game run shares: the guard that puts the start-up's
// display, sound, draw log and working folder back whatever the test's outcome, the run's
// set-up in the built game folder, and the developer's quick start through the launch menu.
#pragma once

#include "platform/audio.h"
#include "platform/fs.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/sys.h"
#include "shell/program/startup.h"
#include "shell/system.h"
#include "tests/support/scheduled_input.h"
#include "tests/support/temp_home.h"

#include <cstdint>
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

// The game folder the build made: without its archive a play test has nothing to play.
inline bool Game_Built() {
    return plat::fs::FileType(QV_GAME_DIR "/gfx.pak") == plat::fs::FILETYPE_FILE;
}

// One run of the built game: a scratch home, the guard, the game folder as the working
// folder, nothing rastered, the clock faked from 50 s and chance from one seed.
struct GameRun {
    TempHome home;
    RunGuard guard;
    plat::sys::FakeClock clock;
    bool in_game_folder;

    explicit GameRun(std::int32_t seed) : in_game_folder(plat::fs::ChangeDir(QV_GAME_DIR)) {
        plat::gfx::SetRasterEnabled(false);
        clock.Set(50'000);
        plat::sys::SeedRnd(seed);
    }
};

// The program's whole start-up, run afresh by every test that plays a run: the program runs
// it once, but each test is a run of its own, whatever ran before it in this process. False
// when the start-up ended the program.
inline bool Start_Run() {
    try {
        qv::Startup_Sequence();
    } catch (const plat::ProgramEnd&) {
        return false;
    }
    return true;
}

// The start-up with the quick start set, LAUNCH clicked in the launch window: the premade
// fighter on the start map.
inline bool Quick_Start() {
    qv::FastLaunch = 1;
    // The launch button lies below the three rows of the launch window, whatever the column.
    // The pointer rests on it before the press, as a hand puts it there: a press made at the
    // instant of the move is taken a frame later, and that frame's wait moves the faked clock,
    // and with it every fight of the long plays that follow.
    plat::input::PlacePointer(165, 420);
    plat::input::InjectMouseButton(1, true);
    const bool started = Start_Run();
    plat::input::InjectMouseButton(1, false);
    plat::input::ResetInput();
    return started;
}

// The start-up as a player starts a new game with a premade character: LAUNCH, the intro
// skipped by Space, New Game on the main menu, and in the character editor, once its fade
// has ended, the premade's function key (F1 the fighter, F2 the rogue, F3 the magick user,
// F4 the healer, F5 the ranger), which begins the game with him on the start map.
inline bool Premade_Start(int premade) {
    constexpr int NEW_GAME_X = 400, NEW_GAME_Y = 380;
    constexpr int EDITOR = 12 + 256; // the editor's first frame
    qv::FastLaunch = 0;
    bool started = false;
    {
        ScheduledInput in;
        in.At(0).Move(165, 420).Press(1);
        in.At(1).Release(1);
        in.At(3).KeyDown(plat::input::KEY_SPACE);
        in.At(4).KeyUp(plat::input::KEY_SPACE);
        in.Click(12, NEW_GAME_X, NEW_GAME_Y);
        in.At(EDITOR + 2).KeyDown(plat::input::KEY_F1 + premade - 1);
        in.At(EDITOR + 4).KeyUp(plat::input::KEY_F1 + premade - 1);
        // The intro and the main menu empty the keyboard as they open.
        in.NextModal();
        in.NextModal();
        started = Start_Run();
    }
    plat::input::ResetInput();
    return started;
}

} // namespace qvtest
