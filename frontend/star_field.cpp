#include "frontend/star_field.h"

namespace qv {

std::vector<std::shared_ptr<TPointStar>> TPointStar::StarField;

} // namespace qv
