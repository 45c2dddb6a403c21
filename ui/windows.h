// The game windows that other subsystems open, test and close. Each exists only while
// it is open; its global is null otherwise.
#pragma once

#include "ui/container_window.h"
#include "ui/equipment_window.h"
#include "ui/pack_window.h"
#include "ui/stats_window.h"

#include <array>

namespace qv {

// Flash strength of each button of the menu bar. A flare belongs to the run, not to a game:
// one started just before a game is loaded or begun goes on fading in the next.
inline constexpr int MENU_BAR_FLARES = 13;
extern std::array<float, MENU_BAR_FLARES> LowAlphaFlare;

// Drops the open windows without their closing sounds and empties the message log.
void Reset_UI_State();
// Puts out every menu bar flash, as at the program's start; only the tests call it.
void Reset_UI_Run_State();

} // namespace qv
