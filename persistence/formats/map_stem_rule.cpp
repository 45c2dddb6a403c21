/*
 * Checks a map's name character by character, so dots, slashes, blanks and non-ASCII bytes all
 * make it invalid.
 */
#include "persistence/formats/map_stem_rule.h"

namespace qv {

bool ValidMapStem(const std::string& name) {
    if (name.empty()) return false;
    for (const unsigned char ch : name) {
        const bool ok =
            (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' || ch == '-';
        if (!ok) return false;
    }
    return true;
}

} // namespace qv
