/*
 * Builds smooth noise by hashing the four lattice corners around a point and blending them with
 * eased weights. Fbm stacks ValueNoise at shrinking spacings, while PeriodicNoise wraps the corner
 * indices before hashing. No state is kept, so equal arguments give equal results.
 */
#include "tools/artgen/noise.h"

#include <cmath>

namespace qv::art {

namespace {

// The slope is zero at 0 and 1, so neighbouring cells join without a crease.
float Smooth(float t) {
    return t * t * (3.0f - 2.0f * t);
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

int Wrap(int v, int period) {
    // The remainder keeps the sign of v: for -1 and period 4 it is -1, which becomes 3.
    int m = v % period;
    return m < 0 ? m + period : m;
}

} // namespace

float Hash2(int x, int y, std::uint32_t seed) {
    std::uint32_t h = seed * 0x27d4eb2du;
    h ^= static_cast<std::uint32_t>(x) * 0x85ebca6bu;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xc2b2ae35u;
    h *= 0x9e3779b1u;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    // The top 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(h >> 8) * (1.0f / 16777216.0f);
}

float ValueNoise(float x, float y, float cell, std::uint32_t seed) {
    float fx = x / cell, fy = y / cell;
    int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    float tx = Smooth(fx - static_cast<float>(ix)), ty = Smooth(fy - static_cast<float>(iy));
    float a = Hash2(ix, iy, seed), b = Hash2(ix + 1, iy, seed);
    float c = Hash2(ix, iy + 1, seed), d = Hash2(ix + 1, iy + 1, seed);
    return Lerp(Lerp(a, b, tx), Lerp(c, d, tx), ty);
}

float Fbm(float x, float y, float cell, int octaves, std::uint32_t seed) {
    float sum = 0.0f, amp = 0.5f, norm = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * ValueNoise(x, y, cell, seed + static_cast<std::uint32_t>(i) * 101u);
        norm += amp;
        amp *= 0.5f;
        cell *= 0.5f;
        if (cell < 1.0f) cell = 1.0f;
    }
    // Dividing by the summed weights (0.875 for three octaves) keeps the range; zero octaves give
    // 0.
    return norm > 0.0f ? sum / norm : 0.0f;
}

float PeriodicNoise(float x, float y, float cell, int period, std::uint32_t seed) {
    float fx = x / cell, fy = y / cell;
    int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    float tx = Smooth(fx - static_cast<float>(ix)), ty = Smooth(fy - static_cast<float>(iy));
    // With period 4, the right-hand corner of cell 3 is corner 0, which closes the seam.
    int x0 = Wrap(ix, period), x1 = Wrap(ix + 1, period);
    int y0 = Wrap(iy, period), y1 = Wrap(iy + 1, period);
    float a = Hash2(x0, y0, seed), b = Hash2(x1, y0, seed);
    float c = Hash2(x0, y1, seed), d = Hash2(x1, y1, seed);
    return Lerp(Lerp(a, b, tx), Lerp(c, d, tx), ty);
}

} // namespace qv::art
