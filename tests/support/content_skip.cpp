/*
 * Only the exact text "true" counts; an unset CI or "1" gives false.
 */
#include "tests/support/content_skip.h"

#include <cstdlib>
#include <string_view>

namespace qvtest {

bool Content_Required() {
    const char* ci = std::getenv("CI");
    return ci && std::string_view(ci) == "true";
}

} // namespace qvtest
