// The church's price for healing: 5 gold a missing hit point, 4 a missing mana point, 6 a
// point of poison and 50 to 550 for each of the six diseases; the curse costs nothing.
#pragma once

namespace qv {

struct TEntity;

int Healing_Donation(const TEntity& e);

} // namespace qv
