// The readable form of a dialogue tree, content/dialogue/<ID>.txt, and its compiler into the
// tree file the game reads. One block a branch:
//
//   branch 3 node=2 next=4 quest=12 level=1 deny=12 deny_level=9
//   response Can I see your wares?
//   say Of course, $.
//   say
//   say Take your time.
//   item Strange Amulet
//   script init_trade farwick
//
// `branch` opens a block with its number and its keys: node (where it is offered), next
// (the node offered after it) or link (the branch whose statement and node follow instead),
// and the quest tests. The text lines take the rest of their line as it stands ('#' is no
// comment there): `response` once, `say` once per statement line (joined by line feeds, an
// empty `say` an empty line), `item` and `script` once each. A `say` line is a line break on
// the screen: a paragraph stands on one `say` line, and the screen's wrap breaks it.
#pragma once

#include "dialogue/tree/branch.h"
#include "tools/common/records.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace qv::treec {

struct SourceBranch {
    TBranch branch;
    int line = 0; // the line of its `branch` word
    bool linked = false;
    int link = 0; // the branch named by link=
};

// The blocks of one source, or errors for what cannot be read.
std::vector<SourceBranch> Read_Tree_Source(const std::string& text, const std::string& file, tools::Errors& errors);

// What a tree is held against.
struct TreeContext {
    std::set<int> persons;       // the identifiers of the creature sheet's people that may have a tree
    std::set<std::string> items; // master item descriptions
    std::function<bool(const std::string&)> merchant_key;
    // Faults of one script, each "FILE:LINE: reason"; null checks nothing.
    std::function<std::vector<std::string>(const std::string& file, int line, const std::string& script)> check_script;
    // The width of a text in the game's font.
    std::function<int(const std::string&)> width;
};

// Every fault of the tree as FILE:LINE: reason; `id` is the person the file is named after.
void Validate_Tree(const std::vector<SourceBranch>& tree, int id, const std::string& file, const TreeContext& context,
                   tools::Errors& errors);

// The tree file's bytes, records in source order.
plat::Bytes Tree_Bytes(const std::vector<SourceBranch>& tree);

// The identifiers that have trees: 51 to 59, 61 to 77, 79 to 83 and 85 to 96.
bool Tree_Person(int id);

} // namespace qv::treec
