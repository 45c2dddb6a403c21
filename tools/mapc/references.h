// What an authored map is checked against: the pictures of the art manifest (which numbers
// of a cell field have a picture), the item names of the master item sheet and the creature
// kinds of the creature sheet.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "tools/common/records.h"

namespace qv::mapc {

struct Span {
    int first = 0, last = -1;
};

struct References {
    int base_max = 0;             // Base 1 .. base_max have a floor picture
    std::vector<Span> base_decal; // the Base_Decal numbers with a picture cell
    std::vector<Span> obj_decal;  // the Obj_Decal numbers with a picture cell
    std::vector<Span> obj;        // the Obj numbers with a picture cell
    // The trees and the bushes (what burns away): they stop a walker, not a shot.
    std::vector<Span> plants;
    std::set<std::string, std::less<>> items; // descriptions of the master item table
    std::set<std::string, std::less<>> kinds; // column 2 of the creature sheet, as text
    // The kinds whose sheet holds one facing only (its Dirs is 1), by the text of column 2.
    std::set<std::string, std::less<>> one_facing;

    bool ObjHasPicture(int value) const { return Covers(obj, value); }
    static bool Covers(const std::vector<Span>& spans, int value);
};

// The objects above 250 are trees, in the order the game shows the cells of the tree
// picture (which has no first number of its own in the manifest).
inline constexpr int TREE_FIRST = 251;

// The columns of a creature sheet row (as Split_Sheet_Line gives it) that time a walk.
inline constexpr std::size_t SHEET_SPEED = 17;
inline constexpr std::size_t SHEET_RATE = 18;

// A row of the creature sheet whose walker moves below speed 1 needs a Rate of 1 or more;
// a fault goes to `errors` as file:line.
void CheckWalkRate(const std::vector<std::string>& row, std::string_view file, int line, tools::Errors& errors);

// Reads the three sources; every fault goes to `errors`.
References LoadReferences(const std::string& manifest, const std::string& item_sheet, const std::string& creature_sheet,
                          tools::Errors& errors);

} // namespace qv::mapc
