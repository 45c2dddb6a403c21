// The creature factory: creatures and persons come into being only here, built from
// their row of the embedded creature sheet.
#pragma once

#include "creatures/entity.h"

#include <memory>
#include <string>
#include <vector>

namespace qv {

inline constexpr const char* ENTITY_SHEET_URL = "incbin::incbin/entities.csv";
inline constexpr int ENTITY_SHEET_COLUMNS = 34;

// A new creature of kind `id` standing on `tile`, in no list yet, its sprite sheet
// loaded; null when the sheet has no row of that kind (or the row is broken). Ends the
// program when the sheet cannot be opened or a sprite sheet cannot be loaded.
std::shared_ptr<TEntity> Generate_Entity(int id, int tile);

// The cells of the first sheet row whose column 2 is `id` as decimal text; cell k is
// element k (element 0 unused). Empty when no row matches. `found` tells whether the
// sheet could be opened.
std::vector<std::string> Find_Sheet_Row(const std::string& url, int id, bool& found);

// Fills the sheet fields of a creature from its row's 34 cells. False, and the creature
// untouched, when the row does not hold exactly 34 cells.
bool Fill_From_Sheet(TEntity& e, const std::vector<std::string>& cells);

} // namespace qv
