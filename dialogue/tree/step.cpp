#include "dialogue/tree/step.h"

#include <cstdint>

namespace qv {

std::string Replace_Name(const std::string& text, const std::string& name) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '$')
            out += name;
        else
            out += c;
    }
    return out;
}

int Child_Of(const std::vector<TBranch>& tree, int branch) {
    int node = 0;
    for (const TBranch& b : tree)
        if (b.BRANCH_ID == branch) node = b.Child_Node;
    return node;
}

TStep Resolve_Step(const std::vector<TBranch>& tree, int picked, const std::string& name,
                   const std::function<bool(const TBranch&)>& visible) {
    TStep step;
    int branch = picked;
    int node = Child_Of(tree, branch);
    // One link only: a target that links again leaves the node negative. -k of the
    // smallest int has no positive k, and names no branch.
    if (node < 0) {
        branch = node == INT32_MIN ? node : -node;
        for (const TBranch& b : tree)
            if (b.BRANCH_ID == branch) node = b.Child_Node;
    }
    step.Branch = branch;
    step.Node = node;
    for (const TBranch& b : tree) {
        if (b.BRANCH_ID == branch) step.Statement = Replace_Name(b.Statement, name);
        if (b.NODE_ID == node && visible(b))
            step.Responses.push_back(TResponse{b.BRANCH_ID, Replace_Name(b.Response, name), b.Script});
    }
    return step;
}

} // namespace qv
