// The game program's top level: the start-up sequence, which prepares everything in one
// fixed order, and the main loop that follows it. Nothing of the game includes this.
#pragma once

#include <string>

namespace qv {

// The application title of the game's display.
inline constexpr const char* GAME_TITLE = "Quarneth: Vorn I";

// The whole start-up, then the main loop's pass for ever (shell/program/main_loop.h); the
// program ends by ending itself. A second call returns 0 at once.
int Main();
// Main's start-up under its run-once flag: false, doing nothing, when it has run before.
// Play tests, each a run of its own, call Startup_Sequence itself instead.
bool Main_Startup();

// The start-up steps from the embedded files to the way into the game, in their fixed
// order. Ends the program (plat::ProgramEnd) on a fatal failure.
void Startup_Sequence();
// The graphics archive step: "gfx.pak" must be a file in the working folder; then every
// archive and loose file of the working folder is served under "pak::", and GFXpath
// becomes "pak::".
void Open_Graphics_Archive();

} // namespace qv
