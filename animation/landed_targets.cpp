// The targets of landed hits, kept beside the shooters' Proj_Impact until their actions
// apply them.
#include "animation/line_plot.h"

#include "creatures/entity.h"

#include <algorithm>

namespace qv {

namespace {

struct TLanded {
    std::weak_ptr<const TEntity> Shooter;
    std::weak_ptr<TEntity> Target;
};

std::vector<TLanded>& Landed() {
    static std::vector<TLanded> landed;
    return landed;
}

bool Is(const TLanded& l, const TEntity& shooter) {
    return l.Shooter.lock().get() == &shooter;
}

} // namespace

void Note_Landed_Target(const TEntity& shooter, const std::shared_ptr<TEntity>& target) {
    auto& landed = Landed();
    // Shooters that are gone can never apply theirs.
    std::erase_if(landed, [&](const TLanded& l) { return l.Shooter.expired() || Is(l, shooter); });
    landed.push_back({shooter.weak_from_this(), target});
}

std::shared_ptr<TEntity> Take_Landed_Target(const TEntity& shooter) {
    auto& landed = Landed();
    const auto it = std::find_if(landed.begin(), landed.end(), [&](const TLanded& l) { return Is(l, shooter); });
    if (it == landed.end()) return nullptr;
    std::shared_ptr<TEntity> target = it->Target.lock();
    landed.erase(it);
    return target;
}

void Reset_Landed_Targets() {
    Landed().clear();
}

} // namespace qv
