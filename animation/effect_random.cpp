/*
 * Draws come from the platform's generator and angles go through the double-precision maths
 * functions, with real results narrowed to float.
 */
#include "animation/effect_random.h"

#include "platform/sys.h"
#include "shell/system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qv {

namespace {
constexpr int OPTION_GRAPHICS_DETAIL = 2;
constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180.0;
} // namespace

int Random_Int(int a, int b) {
    return plat::sys::Rand(a, b);
}

float Random_Real(float a, float b) {
    const float lo = std::min(a, b);
    const float hi = std::max(a, b);
    const float v = static_cast<float>(plat::sys::Rnd(lo, hi));
    // Rounding to float can land the draw on hi, so it steps down to the nearest float below.
    // Equal bounds skip this, since stepping down would leave the range.
    if (hi > lo && v >= hi) return std::nextafter(hi, lo);
    return v;
}

// 90 degrees becomes about 1.5708 radians in double, giving 1 after the final narrowing.
float Sin_Degrees(float degrees) {
    return static_cast<float>(std::sin(static_cast<double>(degrees) * RADIANS_PER_DEGREE));
}

float Cos_Degrees(float degrees) {
    return static_cast<float>(std::cos(static_cast<double>(degrees) * RADIANS_PER_DEGREE));
}

bool Low_Graphics_Detail() {
    return Sys && Sys->GameOption[OPTION_GRAPHICS_DETAIL] != 0;
}

} // namespace qv
