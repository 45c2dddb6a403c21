/*
 * Turns a file name into a kind code: the lower-cased text after its last dot is compared with a
 * small fixed table, group by group, until one matches.
 */
#include "resources/pak_vartype.h"

#include "platform/stream.h"
#include "resources/pakconsts.h"

#include <array>
#include <string_view>

namespace qv {

namespace {

struct KindGroup {
    std::int32_t code;
    std::array<std::string_view, 4> extensions;
};

// Searched in this order; the binary group comes first, as the first group holding an
// extension wins.
constexpr std::array<KindGroup, 5> kGroups{{
    {VARTYPE_BINARY, {"dat", "bin"}},
    {VARTYPE_TEXT, {"txt"}},
    {VARTYPE_IMAGE, {"png", "jpg", "tga", "bmp"}},
    {VARTYPE_FONT, {"ttf"}},
    {VARTYPE_SOUND, {"wav", "ogg"}},
}};

} // namespace

std::int32_t GetVarType(const std::string& name) {
    const auto dot = name.rfind('.');
    if (dot == std::string::npos) return VARTYPE_BINARY;
    // A dot followed by a slash belongs to a folder name, so "maps.v2/readme" counts as having no
    // extension.
    if (name.find('/', dot) != std::string::npos) return VARTYPE_BINARY;
    const std::string ext = plat::Lower(name.substr(dot + 1));
    if (ext.empty()) return VARTYPE_BINARY;
    for (const auto& group : kGroups) {
        for (const auto& e : group.extensions) {
            // Groups with fewer than four extensions leave empty slots at the end, which must not
            // match.
            if (!e.empty() && e == ext) return group.code;
        }
    }
    return VARTYPE_BINARY;
}

} // namespace qv
