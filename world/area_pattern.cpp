#include "world/area_pattern.h"

#include "world/map_model.h"

namespace qv {

namespace {

// Ring 1 by the parity of the centre's row; rings 2 and 3 do not depend on it.
constexpr std::array<int, 4> RING1_EVEN = {-101, -100, 100, 99};
constexpr std::array<int, 4> RING1_ODD = {-100, -99, 101, 100};
constexpr std::array<int, 8> OUTER = {-1, -200, 1, 200, 199, -201, -199, 201};

} // namespace

int Area_Pattern_Tile(int t, int p) {
    if (p <= 0 || p >= AREA_PATTERN_SIZE) return t;
    if (p <= 4) {
        const int q = TileRow(t);
        return t + (q % 2 == 0 ? RING1_EVEN : RING1_ODD)[p - 1];
    }
    return t + OUTER[p - 5];
}

std::array<int, AREA_PATTERN_SIZE> Area_Pattern(int t, int r) {
    std::array<int, AREA_PATTERN_SIZE> entries{};
    const int last = r <= 0 ? 0 : r == 1 ? 4 : r == 2 ? 8 : 12;
    for (int p = 0; p <= last; ++p) entries[p] = Area_Pattern_Tile(t, p);
    return entries;
}

} // namespace qv
