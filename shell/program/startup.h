// The game program's top level: the start-up sequence, which prepares everything in one
// fixed order, and the frame loop that follows it. Nothing of the game includes this.
#pragma once

#include <string>

namespace qv {

// The application title of the game's display.
inline constexpr const char* GAME_TITLE = "Quarneth: Vorn I";

// The whole start-up, then the frame loop, which never returns; the program ends by
// ending itself. A second call returns 0 at once.
int Main();
// Main's start-up under its run-once flag: false, doing nothing, when it has run before.
// Play tests run it and then the frame loop a pass at a time.
bool Main_Startup();

// The start-up steps from the embedded files to the way into the game, in their fixed
// order. Ends the program (plat::ProgramEnd) on a fatal failure.
void Startup_Sequence();
// The graphics archive step: "gfx.pak" must be a file in the working folder; then every
// archive and loose file of the working folder is served under "pak::", and GFXpath
// becomes "pak::".
void Open_Graphics_Archive();
// One pass of the frame loop: the pointer, the options menu while it is requested, the
// animation pass, the game screen drawn and presented; closing the window ends the program
// with status 0, and Escape requests the options menu (or cancels a request still waiting).
void Main_Loop_Pass();

} // namespace qv
