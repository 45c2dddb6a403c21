#include "animation/screen_fx.h"

#include "platform/gfx.h"

#include <algorithm>

namespace qv {

std::vector<std::shared_ptr<TScreenFX>> TScreenFX::List;

void TScreenFX::Draw() {
    for (const auto& p : List) {
        plat::gfx::Plot(p->X, p->Y);
        --p->Life;
    }
    std::erase_if(List, [](const std::shared_ptr<TScreenFX>& p) { return p->Life <= 0; });
}

} // namespace qv
