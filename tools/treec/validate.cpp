// The checks a tree must pass before it ships: who may have one, the openings, the numbers,
// the nodes, the links, the names its tests and scripts use, the texts as the screen wraps
// them, and that every node is reached and every step can still end.
#include "dialogue/tree/layout.h"
#include "dialogue/tree/step.h"
#include "script/tokenizer.h"
#include "tools/treec/tree_source.h"

#include <map>

namespace qv::treec {

namespace {

// The error texts spell these limits out as five, 99 and 100, so a new number here needs a new
// text there.
constexpr int MAX_PER_NODE = 5;
constexpr int MAX_LINES = 99;
constexpr int QUESTS = 100;

// Only the quest numbers and the item make a test: a level without its quest number counts for
// nothing.
bool Tested(const TBranch& b) {
    return b.QuestNum_Req != 0 || b.QuestNum_Deny != 0 || !b.Item_Req.empty();
}

std::vector<TBranch> Records(const std::vector<SourceBranch>& tree) {
    std::vector<TBranch> out;
    for (const SourceBranch& s : tree) out.push_back(s.branch);
    return out;
}

// Holds references to the tree, the file name, the context and the error list, so it must not
// outlive the call that made it.
class Check {
public:
    Check(const std::vector<SourceBranch>& tree, const std::string& file, const TreeContext& c, tools::Errors& e)
        : tree_(tree), records_(Records(tree)), file_(file), c_(c), e_(e) {}

    void Run(int id) {
        if (!Tree_Person(id) || !c_.persons.count(id))
            e_.Add(file_, 1, "person " + std::to_string(id) + " is no person of the creature sheet that has a tree");
        Numbers();
        for (const SourceBranch& s : tree_) Record(s);
        Nodes();
        // Steps starts from branches 0 and 1, so it cannot run when one is missing. With 0
        // missing, 1 is not looked at in this run.
        if (!Opening(0) || !Opening(1)) return;
        Steps();
    }

private:
    void Error(int line, const std::string& reason) { e_.Add(file_, line, reason); }

    // The loop does not stop at a match, so the last of several records with one number wins;
    // Numbers reports the repeat. Null when no record has the number.
    const SourceBranch* Find(int id) const {
        const SourceBranch* found = nullptr;
        for (const SourceBranch& s : tree_)
            if (s.branch.BRANCH_ID == id) found = &s;
        return found;
    }

    bool Opening(int id) {
        const SourceBranch* b = Find(id);
        if (!b) {
            Error(1, "branch " + std::to_string(id) + " (the opening " +
                         (id == 0 ? "at the first meeting" : "at later meetings") + ") is missing");
            return false;
        }
        if (b->branch.NODE_ID != id)
            Error(b->line, "branch " + std::to_string(id) + " must be in node " + std::to_string(id));
        return true;
    }

    void Numbers() {
        std::map<int, int> seen;
        for (const SourceBranch& s : tree_) {
            // emplace leaves an existing entry alone, so the message names the first line that
            // used the number.
            const auto [it, fresh] = seen.emplace(s.branch.BRANCH_ID, s.line);
            if (!fresh)
                Error(s.line, "branch " + std::to_string(s.branch.BRANCH_ID) + " is given twice (first at line " +
                                  std::to_string(it->second) + ")");
        }
    }

    void Nodes() {
        std::map<int, int> count;
        // Testing for exactly six tells a crowded node once: a seventh record adds no second
        // message.
        for (const SourceBranch& s : tree_)
            if (++count[s.branch.NODE_ID] == MAX_PER_NODE + 1)
                Error(s.line, "node " + std::to_string(s.branch.NODE_ID) + " holds more than five records");
    }

    void Record(const SourceBranch& s) {
        const TBranch& b = s.branch;
        // Links come first because their Child_Node is negative and would fail the tests of next=
        // below. A link goes one hop only: its target must name a node itself.
        if (s.linked) {
            const SourceBranch* target = Find(s.link);
            if (!target)
                Error(s.line, "link=" + std::to_string(s.link) + " names no branch");
            else if (target->branch.Child_Node < 0)
                Error(s.line, "link=" + std::to_string(s.link) + " names a branch that links again");
        } else if (b.Child_Node == 0) {
            Error(s.line, "next=0 would offer the opening as an empty response");
        } else if (b.Child_Node < 0) {
            Error(s.line, "next= names a node of 1 or more; a link is link=");
        }
        for (const auto& [n, key] : {std::pair{b.QuestNum_Req, "quest"}, std::pair{b.QuestNum_Deny, "deny"}})
            if (n < 0 || n > QUESTS)
                Error(s.line, std::string(key) + "=" + std::to_string(n) + " lies outside 0 to 100");
        if (!b.Item_Req.empty() && !c_.items.count(b.Item_Req))
            Error(s.line, "item \"" + b.Item_Req + "\" is no master item");
        if (!b.Script.empty()) Script(s);
        if (b.Statement.find('\r') != std::string::npos) Error(s.line, "the statement holds a carriage return");
        // An empty statement is let through; one with text is refused when its layout ends at
        // once.
        if (!b.Statement.empty() && Layout_Step({b.Statement}, c_.width).Ends_At_Once())
            Error(s.line, "the statement starts with an empty line or a word wider than 330 pixels, so it would end "
                          "the conversation unseen");
    }

    // The checker's faults already carry file and line and are added as they come. A null checker
    // checks nothing, while a null merchant_key refuses every init_trade.
    void Script(const SourceBranch& s) {
        if (c_.check_script)
            for (const std::string& fault : c_.check_script(file_, s.line, s.branch.Script)) e_.Add(fault);
        const std::vector<std::string> tokens = Tokenize_Script(s.branch.Script);
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            if (tokens[i] != "init_trade") continue;
            const std::string key = i + 1 < tokens.size() ? tokens[i + 1] : "";
            if (!c_.merchant_key || !c_.merchant_key(key)) Error(s.line, "init_trade: \"" + key + "\" is no merchant");
        }
    }

    // With untested_only the filter passes only branches without a test; otherwise it passes all
    // of them.
    TStep Step(int picked, bool untested_only) const {
        return Resolve_Step(records_, picked, "", [&](const TBranch& b) { return !untested_only || !Tested(b); });
    }

    // Every step that the openings reach, with every response offered; each step is known by
    // the branch picked for it.
    void Steps() {
        std::map<int, bool> steps; // picked branch -> seen
        std::vector<int> todo{0, 1};
        std::set<int> nodes;
        while (!todo.empty()) {
            const int b = todo.back();
            todo.pop_back();
            // Trees may lead back to earlier steps; skipping a seen one is what ends the walk.
            if (steps.count(b)) continue;
            steps[b] = true;
            const TStep step = Step(b, false);
            const TStepLayout layout = Layout_In(step);
            if (layout.E > MAX_LINES) Error(Line_Of(step.Branch), "the step needs more than 99 lines");
            // Such a step closes before anything can be picked, so its node does not count as
            // offered and its responses are not followed.
            if (layout.Ends_At_Once()) continue;
            nodes.insert(step.Node);
            for (const TResponse& r : step.Responses) todo.push_back(r.Target);
        }
        for (const SourceBranch& s : tree_)
            if (!nodes.count(s.branch.NODE_ID) && s.branch.NODE_ID != 0 && s.branch.NODE_ID != 1) {
                Error(s.line, "node " + std::to_string(s.branch.NODE_ID) + " is never offered");
                nodes.insert(s.branch.NODE_ID); // told once
            }
        // A step can end when an exit is reached through responses without tests.
        std::set<int> ending;
        // Works backwards from the exits until a pass adds nothing. If step 0 leads to step 5 and
        // 5 has no responses, the first pass, in rising order, adds 5 but not 0, and the second
        // adds 0.
        bool grew = true;
        while (grew) {
            grew = false;
            for (const auto& [b, seen] : steps) {
                if (ending.count(b)) continue;
                const TStep all = Step(b, false);
                // Responses with tests count here: a step that offers only tested ones is not
                // taken for an exit and is reported below.
                bool ends = Layout_In(all).Ends_At_Once() || all.Responses.empty();
                if (!ends)
                    for (const TResponse& r : Step(b, true).Responses) ends = ends || ending.count(r.Target) > 0;
                if (ends) grew = ending.insert(b).second || grew;
            }
        }
        for (const auto& [b, seen] : steps)
            if (!ending.count(b))
                Error(Line_Of(b), "from the step of branch " + std::to_string(b) +
                                      " no end can be reached through responses without tests");
    }

    TStepLayout Layout_In(const TStep& step) const {
        std::vector<std::string> texts{step.Statement};
        for (const TResponse& r : step.Responses) texts.push_back(r.Text);
        return Layout_Step(texts, c_.width);
    }

    int Line_Of(int branch) const {
        const SourceBranch* s = Find(branch);
        return s ? s->line : 1;
    }

    const std::vector<SourceBranch>& tree_;
    // Copied once, as Step reads the records again for each step of each pass.
    const std::vector<TBranch> records_;
    const std::string& file_;
    const TreeContext& c_;
    tools::Errors& e_;
};

} // namespace

void Validate_Tree(const std::vector<SourceBranch>& tree, int id, const std::string& file, const TreeContext& context,
                   tools::Errors& errors) {
    Check(tree, file, context, errors).Run(id);
}

} // namespace qv::treec
