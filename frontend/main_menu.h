// The title screen: a night landscape, the four rows New Game, Load Game, Credits and
// Quit, and the way into every game of a run.
#pragma once

namespace qv {

// The version text of the title screen's bottom line.
inline constexpr const char* VersionString = "Version 1.06 [2012.3]";
// What follows the version text on that line.
inline constexpr const char* COPYRIGHT_NOTICE = "  Copyright (c) 2012 Ombrevin Games. All rights reserved.";

// The row bands of the pointer's height (inclusive); 0 for none, any x.
int Main_Menu_Row(int y);

// The title screen redraws only where its firefly and the cursor are and were while nothing
// else of its picture changes; on, it draws the whole picture in every frame (tests compare
// the two).
void Main_Menu_Redraw_Every_Frame(bool on);

// Runs the title screen until a game runs: a new one made in the character editor and set
// up by INIT_NEW_GAME, or a saved one loaded. Quit ends the program. Always 0; afterwards
// Sys.AtMainMenu and FastLaunch are 0 and the night ambience is stopped.
int Main_Menu();

} // namespace qv
