#include "frontend/star_field.h"

#include "platform/gfx.h"
#include "platform/sys.h"

namespace qv {

namespace {

namespace gfx = plat::gfx;
using plat::sys::Rand;

constexpr int SCREEN_W = 800;
constexpr double BOTTOM_EDGE = 600.0;
constexpr int TWINKLE = 80;

// The colour of a new star: a cool white, bluer and darker the deeper its layer. The two
// draws go red first, then green.
void Colour(TPointStar& s) {
    s.LumR = Rand(210, 240) - 60 * s.Layer;
    s.LumG = Rand(210, 240) - 60 * s.Layer;
    s.LumB = 255 - 60 * s.Layer;
}

} // namespace

std::vector<std::shared_ptr<TPointStar>> TPointStar::StarField;

double Star_Rise(int layer) {
    switch (layer) {
    case 1:
        return 0.35;
    case 2:
        return 0.30;
    case 3:
        return 0.25;
    default:
        return 0.0;
    }
}

int TPointStar::Kill() {
    StarField.clear();
    return 0;
}

int TPointStar::Add(int n) {
    for (int i = 0; i < n; ++i) {
        auto s = std::make_shared<TPointStar>();
        s->X = Rand(1, SCREEN_W);
        s->Y = plat::sys::Rnd(0.0, BOTTOM_EDGE);
        s->Layer = Rand(1, 3);
        Colour(*s);
        StarField.push_back(std::move(s));
    }
    return 0;
}

int TPointStar::DrawStarField() {
    // One pass that keeps the stars still on the screen, so that a removal never skips or
    // repeats the next star.
    std::vector<std::shared_ptr<TPointStar>> kept;
    kept.reserve(StarField.size() + 1);
    for (const auto& s : StarField) {
        const int twinkle = Rand(1, 30) == 1 ? TWINKLE : 0;
        gfx::SetColor(s->LumR + twinkle, s->LumG + twinkle, s->LumB + twinkle);
        gfx::Plot(static_cast<float>(s->X), static_cast<float>(s->Y));
        s->Y -= Star_Rise(s->Layer);
        if (s->Y >= 0) kept.push_back(s);
    }
    StarField = std::move(kept);
    if (Rand(1, 7) == 1) {
        auto s = std::make_shared<TPointStar>();
        s->X = Rand(1, SCREEN_W);
        s->Y = BOTTOM_EDGE;
        s->Layer = Rand(1, 3);
        Colour(*s);
        StarField.push_back(std::move(s));
    }
    return 0;
}

} // namespace qv
