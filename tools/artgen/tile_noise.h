// Noise that repeats with the staggered floor grid (26 pixels across, 13 down), so that the
// texture of neighbouring floor cells of one kind runs on without a seam.
#pragma once

#include <cstdint>

#include "tools/artgen/noise.h"

namespace qv::art {

// Smooth noise in [0, 1) with `p` lattice cells per 26 x 13 period.
inline float TileNoise(float x, float y, int p, std::uint32_t seed) {
    return PeriodicNoise(x / 26.0f * static_cast<float>(p), y / 13.0f * static_cast<float>(p), 1.0f, p, seed);
}

// Two octaves of TileNoise.
inline float TileFbm(float x, float y, int p, std::uint32_t seed) {
    return 0.65f * TileNoise(x, y, p, seed) + 0.35f * TileNoise(x, y, p * 2, seed + 7u);
}

// Ground coordinates of a pixel of a 52 x 26 cell: gx, gy from -13 to 13 inside the diamond.
inline void TileGround(int x, int y, float& gx, float& gy) {
    float a = static_cast<float>(x) + 0.5f - 26.0f;
    float b = 2.0f * (static_cast<float>(y) + 0.5f - 13.0f);
    gx = (a + b) * 0.5f;
    gy = (b - a) * 0.5f;
}

} // namespace qv::art
