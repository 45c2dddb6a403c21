// The one hash of the content tools: FNV-1a over the bytes of a text, for seeds and serial numbers that
// stay the same from build to build.
#pragma once

#include <cstdint>
#include <string_view>

#include "tools/common/rng.h"

namespace qv::tools {

// The start of every hash. It is a digit short of the usual FNV offset basis
// (14695981039346656037), as it always was in these tools: every picture and sound seeded
// from a name depends on it, so it stays.
inline constexpr std::uint64_t kFnvOffset = 1469598103934665603ull;

constexpr std::uint64_t Fnv1a(std::string_view text, std::uint64_t h = kFnvOffset) {
    for (char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

// The hash of a text mixed with a number: a stable seed for a picture and its cell.
constexpr std::uint64_t SeedOf(std::string_view text, std::uint64_t n = 0) {
    std::uint64_t h = Fnv1a(text);
    h ^= n + kGoldenGamma + (h << 6) + (h >> 2);
    return h;
}

} // namespace qv::tools
