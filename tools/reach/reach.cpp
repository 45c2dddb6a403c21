/*
 * Derives findings from the world's fixpoint and the rules, then holds them against the expected
 * gaps; the folder form loads rules and gaps first and hands over to the other.
 */
#include "tools/reach/reach.h"

#include "tools/common/records.h"

namespace qv::reach {

CheckResult Check(const World& world, const Rules& rules, const std::vector<Gap>& gaps) {
    CheckResult r;
    r.findings = Check_World(world, Run_Fixpoint(world), rules);
    r.failures = Compare_Gaps(r.findings, gaps);
    return r;
}

CheckResult Check(const World& world, const std::string& rules_folder, const std::string& shown) {
    std::vector<std::string> errors;
    const Rules rules = Load_Rules(rules_folder, shown, errors);
    std::string text;
    std::vector<Gap> gaps;
    if (tools::ReadTextFile(rules_folder + "/expected_gaps.txt", text))
        gaps = Read_Gaps(text, shown + "/expected_gaps.txt", errors);
    else
        errors.push_back(shown + "/expected_gaps.txt:0: cannot be read");
    CheckResult r = Check(world, rules, gaps);
    // Reading errors stand ahead of the comparison's failures; the check has still run, whatever
    // could not be read.
    r.failures.insert(r.failures.begin(), errors.begin(), errors.end());
    return r;
}

} // namespace qv::reach
