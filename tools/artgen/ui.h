// Interface surfaces: dark stone and wood with gold trim, recessed wells for text, maps and
// slots, and bevelled buttons.
#pragma once

#include <cstdint>

#include "tools/artgen/canvas.h"

namespace qv::art {

// Fills a rectangle with dark stone blocks (or wood planks when wood is set).
void UiStone(Canvas& c, int x, int y, int w, int h, std::uint32_t seed);
void UiWood(Canvas& c, int x, int y, int w, int h, std::uint32_t seed);
// A gold frame `t` pixels thick just inside the rectangle, lit from the upper left.
void UiGoldFrame(Canvas& c, int x, int y, int w, int h, int t = 2);
// A dark recessed well: shadowed at the upper left, lit at the lower right.
void UiInset(Canvas& c, int x, int y, int w, int h, Rgba fill);
// A raised bevelled plate (a button face).
void UiRaised(Canvas& c, int x, int y, int w, int h, Rgba face);
// A gold rivet.
void UiRivet(Canvas& c, int x, int y);

} // namespace qv::art
