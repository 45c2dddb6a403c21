// The stars of the title and death screens. Start-up makes the field; the intro and the
// death screen fill, draw and empty it.
#pragma once

#include <memory>
#include <vector>

namespace qv {

struct TPointStar {
    int X = 0;    // screen column, 1 to 800
    double Y = 0; // screen row; falls as the star rises
    int LumR = 0;
    int LumG = 0;
    int LumB = 0;
    int Layer = 0; // 1 the brightest and fastest, 3 the dimmest and slowest

    // Every star of the field, in the order they were made.
    static std::vector<std::shared_ptr<TPointStar>> StarField;
};

} // namespace qv
