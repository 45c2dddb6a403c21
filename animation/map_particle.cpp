/*
 * Builds particles that are visible from the start.
 */
#include "animation/map_particle.h"

namespace qv {

std::shared_ptr<Tfx> Tfx::NewFX() {
    auto fx = std::make_shared<Tfx>();
    // The struct's zero defaults would leave it transparent and sizeless.
    fx->alpha = 1.0f;
    fx->Scale = 1.0f;
    fx->cR = 255;
    fx->cG = 255;
    fx->cB = 255;
    return fx;
}

} // namespace qv
