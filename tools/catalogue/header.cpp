/*
 * Builds the generated header as one string: a fixed preamble, a constant for each picture, the
 * CreatureSheet switch, then the names and groups of each section. The order matters, because
 * CreatureSheet returns the addresses of picture constants that must be declared above it.
 * Identifiers and numbers are written without a check, so the catalogue must have been read
 * without errors first.
 */
#include "tools/catalogue/header.h"

namespace qv::catalogue {

namespace {

// Copied to the output as it stands. The initialisers that HeaderText writes fill these structs by
// position, so a field moved here must move there too.
constexpr const char* kPreamble =
    R"(// The content catalogue: every picture of content/art/manifest with its cells, and the
// numbers of map objects, decals and floor tiles that the game's rules give a meaning, as the
// name= and group= keys of the catalogue files name them. Written by qv_catalogue
// (tools/catalogue) at build time: change the content, not this file.
#pragma once

namespace qv {

// A picture of gfx.pak: its file, the size and count of its cells (left to right, then top to
// bottom) and whether the game centres its handle. A sheet whose cells the game numbers (map
// objects, decals, floor tiles, item icons) gives the number of its cell 0 in `first`.
struct CataloguePicture {
    const char* file;
    int cell_w;
    int cell_h;
    int cells;
    bool mid_handle;
    int first;

    constexpr int Last() const { return first + cells - 1; }
    // Whether the sheet has a cell for number n.
    constexpr bool Holds(int n) const { return n >= first && n <= Last(); }
};

// A set of numbers of one catalogue file, as spans from first to last.
template <int N> struct CatalogueGroup {
    int spans[N][2];

    constexpr bool Has(int n) const {
        for (const auto& s : spans)
            if (n >= s[0] && n <= s[1]) return true;
        return false;
    }
};

)";

std::string Int(int n) {
    return std::to_string(n);
}

} // namespace

std::string HeaderText(const Catalogue& cat) {
    std::string out = kPreamble;
    out += "// The pictures, by file name: \"PIC_\" and the name without \".png\", upper case, with '_' for\n"
           "// every character but a letter or a digit.\n";
    for (const Picture& p : cat.pictures) {
        out += "inline constexpr CataloguePicture " + p.ident + "{\"" + p.file + "\", " + Int(p.cell_w) + ", " +
               Int(p.cell_h) + ", " + Int(p.cells) + ", " + (p.mid_handle ? "true" : "false") + ", " + Int(p.first) +
               "};\n";
    }

    out += "\n// The creature sheet of a sprite number, or nullptr when the content has none.\n"
           "constexpr const CataloguePicture* CreatureSheet(int number) {\n"
           "    switch (number) {\n";
    // Sprite number 0 counts as a sheet; only the -1 of other pictures is left out. Case labels
    // must differ, which holds because the reader refuses a repeated sprite number.
    for (const Picture& p : cat.pictures)
        if (p.creature_sheet >= 0) out += "    case " + Int(p.creature_sheet) + ":\n        return &" + p.ident + ";\n";
    out += "    default:\n        return nullptr;\n    }\n}\n";

    for (const Section& s : cat.sections) {
        // Without this, a section that names nothing would leave a bare heading in the header.
        if (s.names.empty() && s.groups.empty()) continue;
        const Picture& p = cat.pictures[s.picture];
        out += "\n// " + s.recipe + ": numbers " + Int(p.first) + " to " + Int(p.first + p.cells - 1) + " of " +
               p.file + ".\n";
        for (const Name& n : s.names) out += "inline constexpr int " + n.ident + " = " + Int(n.number) + ";\n";
        for (const Group& g : s.groups) {
            // Spans 5-8 and 12-20 are written as CatalogueGroup<2> with {{{5, 8}, {12, 20}}}: the
            // outer braces are the struct and its array, the inner ones the spans. The reader
            // gives a new group its first span at once, so the array size is not 0.
            out += "inline constexpr CatalogueGroup<" + Int(static_cast<int>(g.spans.size())) + "> " + g.ident + "{{";
            for (std::size_t i = 0; i < g.spans.size(); ++i)
                out += (i ? ", {" : "{") + Int(g.spans[i].first) + ", " + Int(g.spans[i].second) + "}";
            out += "}};\n";
        }
    }
    out += "\n} // namespace qv\n";
    return out;
}

} // namespace qv::catalogue
