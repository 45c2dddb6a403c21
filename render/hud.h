// The heads-up display and the windows drawn over the map in every frame, each step in the
// frame's order, and the few values the display animates from frame to frame.
#pragma once

#include "platform/gfx.h"

namespace qv {

// The angles of the white and the blue star of every button flare, in degrees. They turn
// one degree for each flare drawn and belong to the program's run: no game resets them.
extern float MenuRot1;
extern float MenuRot2;
// The paralysis plaque, loaded the first time it is shown and kept for the whole run.
extern plat::gfx::ImagePtr Warning_Plaque;

// The steps of HUD_And_Windows, in its order.
void HUD_Frame();           // the side and bottom panels, the day dial and the quick slots
void HUD_Button_Bar();      // button flares, the ten buttons, the level-up icon
void HUD_Torch_And_Spell(); // torch count, readied spell line, torch flame
void HUD_Status_Bars();     // health, mana, load and experience with their figures
void HUD_Status_Lines();    // the paralysis plaque and the first five states
void HUD_Message_Log();     // the log's easing and its visible lines
void HUD_Automap_Panel();   // the automap or the quick-travel list
void Trade_Grids();         // the pack window, then the trade screen's two grids
void Window_Pass();         // equipment, statistics, container, spell book, mixer

} // namespace qv
