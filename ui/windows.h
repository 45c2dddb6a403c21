// The game windows that other subsystems open, test and close. Each exists only while
// it is open; its global is null otherwise.
#pragma once

#include "ui/container_window.h"
#include "ui/equipment_window.h"
#include "ui/pack_window.h"
#include "ui/stats_window.h"

#include <array>

namespace qv {

// Flash strength of each button of the menu bar.
inline constexpr int MENU_BAR_FLARES = 13;
extern std::array<float, MENU_BAR_FLARES> LowAlphaFlare;

// Drops the open windows without their closing sounds, empties the message log and puts
// out every menu bar flash.
void Reset_UI_State();

} // namespace qv
