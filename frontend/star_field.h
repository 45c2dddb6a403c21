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

    // Empties the field. Always 0.
    static int Kill();
    // Appends n stars anywhere on the screen (none for n <= 0). Always 0.
    static int Add(int n);
    // Plots every star in its colour (twinkling now and then) with the caller's alpha and
    // blend, moves it up by its layer's speed, drops the stars gone above the top, and
    // one frame in seven adds a star at the bottom edge. Always 0.
    static int DrawStarField();
};

// The rise per frame of a star of layer 1, 2 or 3 (0 for any other layer).
double Star_Rise(int layer);

} // namespace qv
