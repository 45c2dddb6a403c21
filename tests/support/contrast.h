// How well an ink reads on a ground: the relative luminance of a colour (its channels
// taken from sRGB to linear light) and the contrast ratio of two, 1 to 21.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace qvtest {

inline double Luminance(std::uint32_t argb) {
    const auto lin = [](std::uint32_t v) {
        const double c = static_cast<double>(v & 0xFF) / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(argb >> 16) + 0.7152 * lin(argb >> 8) + 0.0722 * lin(argb);
}

inline double Contrast(std::uint32_t a, std::uint32_t b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace qvtest
