// The one seeded random generator of the content tools: splitmix64, small, fast and the same
// on every platform and standard library, so a build always makes the same pictures and
// sounds. Two sets of draws share it: Rng for the pictures (32 bits at a time, floats) and
// FineRng for the sounds (the whole 64-bit step, doubles of 53 bits).
#pragma once

#include <cstdint>

namespace qv::tools {

inline constexpr std::uint64_t kGoldenGamma = 0x9E3779B97F4A7C15ull;

// One splitmix64 step of the state: the next 64 random bits.
constexpr std::uint64_t SplitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += kGoldenGamma);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Draws for pictures. The seed is mixed with the golden gamma first, so that seeds 0, 1, 2
// start far apart.
class Rng {
public:
    explicit constexpr Rng(std::uint64_t seed) : s_(seed ^ kGoldenGamma) {}

    // The upper 32 bits of a step.
    constexpr std::uint32_t Next() { return static_cast<std::uint32_t>(SplitMix64(s_) >> 32); }
    // Uniform in [0, 1), 24 bits.
    constexpr float Unit() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }
    constexpr float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
    // Uniform integer in [lo, hi], both included.
    constexpr int Int(int lo, int hi) {
        if (hi <= lo) return lo;
        auto span = static_cast<std::uint32_t>(hi - lo) + 1u;
        return lo + static_cast<int>(Next() % span);
    }
    constexpr bool Chance(float p) { return Unit() < p; }

private:
    std::uint64_t s_;
};

// Draws for sounds: the seed is the state as it stands.
class FineRng {
public:
    explicit constexpr FineRng(std::uint64_t seed) : s_(seed) {}

    constexpr std::uint64_t Next() { return SplitMix64(s_); }
    // Uniform in [0, 1), 53 bits.
    constexpr double Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    constexpr double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
    // Uniform in [-1, 1).
    constexpr double Bipolar() { return 2.0 * Uniform() - 1.0; }
    // Uniform integer in [lo, hi], both included.
    constexpr int Int(int lo, int hi) { return lo + static_cast<int>(Uniform() * (hi - lo + 1)); }
    constexpr bool Chance(double p) { return Uniform() < p; }

private:
    std::uint64_t s_;
};

} // namespace qv::tools
