// The content catalogue as read from the art manifest and the catalogue files it names: every
// picture with its cells, and the numbers that the name= and group= keys of the catalogue
// files (objects, decals, floor tiles, icons: one line a number or range) give a name.
//
// Manifest lines:  file_name cell_w cell_h cell_count handle style [key=value ...]
// Catalogue lines: NUMBER kind [key=value ...]   or   FIRST-LAST kind [key=value ...]
//   name=IDENT     names the number of a one-number line;
//   group=A[,B..]  puts the line's numbers into the groups A, B (sets of numbers of one file).
// The numbers of a catalogue file run from the picture's first= key, else from 1 (0 for the
// item icons, whose numbers are their cells), over its cell count.
//
// Every fault is collected as FILE:LINE: reason: a key that no line of the content uses, a
// malformed or repeated name, a number outside the picture's cells or given twice, a catalogue
// file that cannot be read.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/common/records.h"

namespace qv::catalogue {

struct Picture {
    std::string file;
    std::string ident;
    int cell_w = 0, cell_h = 0, cells = 0;
    bool mid_handle = false;
    int first = 0;           // the number of cell 0
    int creature_sheet = -1; // the sprite number of a creature sheet, else -1
    std::string recipe;      // the catalogue file, or ""
};

struct Name {
    std::string ident;
    int number = 0;
    std::string place; // FILE:LINE
};

struct Group {
    std::string ident;
    std::vector<std::pair<int, int>> spans; // first, last; in order, joined when they touch
    std::string place;                      // where it is first given
};

// The names and groups of one catalogue file.
struct Section {
    std::string recipe;
    std::size_t picture = 0; // in Catalogue::pictures
    std::vector<Name> names;
    std::vector<Group> groups;
};

struct Catalogue {
    std::vector<Picture> pictures;
    std::vector<Section> sections;
};

// Reads the manifest at `path` and the catalogue files beside it; messages name the files by
// `path` and by its folder with the catalogue file's name.
Catalogue ReadCatalogue(const std::string& path, tools::Errors& errors);

} // namespace qv::catalogue
