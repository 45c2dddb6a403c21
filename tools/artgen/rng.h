// A small seeded random generator of our own, so that every build draws the same pictures
// whatever the standard library's distributions do.
#pragma once

#include <cstdint>
#include <string_view>

namespace qv::art {

class Rng {
public:
    explicit Rng(std::uint64_t seed) : s_(seed ^ 0x9E3779B97F4A7C15ull) {}

    std::uint32_t Next() {
        // splitmix64
        std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
    }
    // Uniform in [0, 1).
    float Unit() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
    // Uniform integer in [lo, hi], both included.
    int Int(int lo, int hi) {
        if (hi <= lo) return lo;
        auto span = static_cast<std::uint32_t>(hi - lo) + 1u;
        return lo + static_cast<int>(Next() % span);
    }
    bool Chance(float p) { return Unit() < p; }

private:
    std::uint64_t s_;
};

// FNV-1a over a text, mixed with a number: a stable seed for a picture and a cell.
constexpr std::uint64_t SeedOf(std::string_view text, std::uint64_t n = 0) {
    std::uint64_t h = 1469598103934665603ull;
    for (char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    h ^= n + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h;
}

} // namespace qv::art
