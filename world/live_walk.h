// Walking a list of shared records that the visit itself may change: a blast that breaks
// a keg removes records and may append new ones, a death removes a creature. The walk
// visits the entries present at the start in order, skips those removed before their
// turn, and then visits the entries appended meanwhile, last, until none is new. Every
// entry is visited at most once, and no iterator into the list is held across a visit.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace qv {

template <typename T, typename Pred, typename Visit>
void WalkLive(std::vector<std::shared_ptr<T>>& list, Pred wanted, Visit visit) {
    std::vector<std::shared_ptr<T>> visited;
    auto contains = [](const std::vector<std::shared_ptr<T>>& v, const std::shared_ptr<T>& p) {
        return std::find(v.begin(), v.end(), p) != v.end();
    };
    std::vector<std::shared_ptr<T>> pending;
    for (const auto& entry : list)
        if (entry && wanted(*entry)) pending.push_back(entry);
    while (!pending.empty()) {
        for (const auto& entry : pending) {
            if (contains(visited, entry)) continue;
            // Removed by an earlier visit: its turn never comes.
            if (!contains(list, entry)) continue;
            visited.push_back(entry);
            visit(entry);
        }
        pending.clear();
        for (const auto& entry : list)
            if (entry && !contains(visited, entry) && wanted(*entry)) pending.push_back(entry);
    }
}

} // namespace qv
