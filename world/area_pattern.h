// The area pattern of fire, acid and blasts: a centre and three rings of four cells. The
// thrown-flask preview tints the same cells that a landing flask sets on fire.
#pragma once

#include <array>

namespace qv {

constexpr int AREA_PATTERN_SIZE = 13;

// Tile of position p (0 to 12) of the pattern around centre t: 0 the centre, 1 to 4 ring
// 1 (the diagonal neighbours, by the row parity of t), 5 to 8 ring 2 (west, north, east,
// south), 9 to 12 ring 3. Plain sums of indices: not held inside the map.
int Area_Pattern_Tile(int t, int p);

// The 13 entries for centre t and radius r: the rings beyond the radius hold 0, which,
// like any entry of 0 or less, stands for no tile. Radius 0 or less keeps the centre only;
// 3 or more keeps all three rings.
std::array<int, AREA_PATTERN_SIZE> Area_Pattern(int t, int r);

} // namespace qv
