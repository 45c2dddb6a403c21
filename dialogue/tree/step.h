// What one step of a conversation shows: the branch picked last, after one link, gives the
// statement and the node whose records are the candidate responses. Which candidates are
// visible is the caller's test, so the tree compiler walks the same rule without a game.
#pragma once

#include "dialogue/tree/branch.h"

#include <functional>
#include <string>
#include <vector>

namespace qv {

struct TResponse {
    int Target = 0; // the BRANCH_ID that becomes the next step's branch
    std::string Text;
    std::string Script;
};

struct TStep {
    int Branch = 0; // the current branch, after a link
    int Node = 0;   // the current node (still negative after two links in a row)
    std::string Statement;
    std::vector<TResponse> Responses; // the visible ones, 1 to n at 0 to n - 1, in file order
};

// Every "$" of the text as the name.
std::string Replace_Name(const std::string& text, const std::string& name);

// The Child_Node of the last record that bears the number, or 0 when none does.
int Child_Of(const std::vector<TBranch>& tree, int branch);

// Resolves the step of branch `picked`. `visible` decides each candidate of the current
// node; the statement and the responses' texts have every "$" as `name`.
TStep Resolve_Step(const std::vector<TBranch>& tree, int picked, const std::string& name,
                   const std::function<bool(const TBranch&)>& visible);

} // namespace qv
