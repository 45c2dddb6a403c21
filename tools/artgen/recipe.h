// Recipe files beside the manifest: which drawing each cell of a sheet gets, one line per
// number or range of numbers,
//   NUMBER kind [key=value ...]      or      FIRST-LAST kind [key=value ...]
// with '#' comments. The numbers are the ones the game uses (object numbers, decal numbers,
// icon numbers), so the file is also the catalogue that map and item authors read.
#pragma once

#include <string>
#include <vector>

#include "tools/artgen/manifest.h"

namespace qv::art {

struct RecipeLine : Entry {
    int first = 0, last = 0;
    std::string kind;
};

struct KindKeys {
    std::string name;
    std::vector<std::string> keys;
};

class Recipe {
public:
    // Reads and checks a recipe: every kind known, every key allowed for its kind, every
    // number from `first` to `last` given exactly once. Throws every fault of the file at
    // once, one a line.
    static Recipe Load(const std::string& dir, const std::string& name, const std::vector<KindKeys>& kinds, int first,
                       int last);
    // The line that covers number n (Load guarantees one exists in its range).
    const RecipeLine& At(int n) const;

private:
    std::vector<RecipeLine> lines_;
    std::vector<int> index_; // per number from first_: position in lines_
    int first_ = 0;
};

} // namespace qv::art
