/*
 * Parses the text list of expected gaps, holds it against the findings of a check, and prints
 * findings back in the same list form. The three steps share nothing but the key: a finding and a
 * gap match only when their key strings are equal, whatever place each carries. What Gap_List
 * prints can be read again by Read_Gaps.
 */
#include "tools/reach/gaps.h"

#include <map>
#include <set>
#include <sstream>

namespace qv::reach {

std::vector<Gap> Read_Gaps(const std::string& text, const std::string& file, std::vector<std::string>& errors) {
    std::vector<Gap> gaps;
    std::istringstream in(text);
    std::string line, group;
    for (int n = 1; std::getline(in, line); ++n) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        line = line.substr(first, line.find_last_not_of(" \t") - first + 1);
        if (line[0] == '[') {
            // "[14] Bordertown" has its bracket at 3 and gives the group "14"; the name after it
            // is dropped. An end of 1 is the empty "[]".
            const std::size_t end = line.find(']');
            if (end == std::string::npos || end == 1)
                errors.push_back(file + ":" + std::to_string(n) + ": a group is [MAP] and a name");
            else
                group = line.substr(1, end - 1);
            continue;
        }
        if (group.empty()) {
            errors.push_back(file + ":" + std::to_string(n) + ": a gap stands in the group of the map that closes it");
            continue;
        }
        gaps.push_back({line, group, {file, n}});
    }
    return gaps;
}

// Unlisted findings come first, in their own order, and one key found twice is reported twice.
std::vector<std::string> Compare_Gaps(const std::vector<Finding>& findings, const std::vector<Gap>& gaps) {
    std::vector<std::string> failures;
    std::set<std::string> listed, found;
    for (const Gap& g : gaps) listed.insert(g.key);
    for (const Finding& f : findings) {
        found.insert(f.key);
        if (!listed.count(f.key)) failures.push_back(f.Text());
    }
    for (const Gap& g : gaps)
        if (!found.count(g.key))
            failures.push_back(g.where.Text() + ": " + g.key + " (this gap is closed: strike it from the list)");
    return failures;
}

std::string Gap_List(const std::vector<Finding>& findings, const std::vector<Gap>& known) {
    std::map<std::string, std::string> group_of;
    // A key listed twice keeps its last group.
    for (const Gap& g : known) group_of[g.key] = g.closed_by;
    std::map<std::string, std::vector<std::string>> groups;
    std::set<std::string> seen;
    for (const Finding& f : findings) {
        if (!seen.insert(f.key).second) continue;
        const auto it = group_of.find(f.key);
        // A finding no group claims goes under "?", which Read_Gaps accepts as a group.
        groups[it == group_of.end() ? "?" : it->second].push_back(f.key);
    }
    std::ostringstream out;
    // Groups come out in string order, so "14" stands before "9".
    for (const auto& [group, keys] : groups) {
        out << "\n[" << group << "]\n";
        for (const std::string& k : keys) out << k << "\n";
    }
    return out.str();
}

} // namespace qv::reach
