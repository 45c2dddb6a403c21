// Value noise for textures: smooth, seeded and periodic where a tile must repeat.
#pragma once

#include <cstdint>

namespace qv::art {

// A hash of a lattice point to [0, 1).
float Hash2(int x, int y, std::uint32_t seed);
// Smooth value noise at (x, y) with lattice spacing `cell`, in [0, 1).
float ValueNoise(float x, float y, float cell, std::uint32_t seed);
// Sum of octaves of value noise, in [0, 1).
float Fbm(float x, float y, float cell, int octaves, std::uint32_t seed);
// Value noise that repeats every `period` lattice cells along both axes.
float PeriodicNoise(float x, float y, float cell, int period, std::uint32_t seed);

} // namespace qv::art
