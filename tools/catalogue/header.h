// The text of content/catalogue.h, the header that the game, its tests and the content checks
// include for the content's numbers: the same catalogue always gives the same bytes.
#pragma once

#include <string>

#include "tools/catalogue/catalogue.h"

namespace qv::catalogue {

std::string HeaderText(const Catalogue& cat);

} // namespace qv::catalogue
