// Whether presents keep a display's rate: how the layer tells a renderer whose presents
// truly wait for the vertical refresh from one that only says so.
#pragma once

#include <vector>

namespace plat::gfx {

// True when presents that came these milliseconds apart keep the rate of hz a second:
// none came without waiting (under half a period), and on average they came within 3 %
// of the period.
bool KeepsTheRate(const std::vector<double>& gaps_ms, int hz);

} // namespace plat::gfx
