#include "tools/reach/reach.h"

#include "tools/common/records.h"

namespace qv::reach {

CheckResult Check(const World& world, const std::string& rules_folder, const std::string& shown) {
    CheckResult r;
    const Rules rules = Load_Rules(rules_folder, shown, r.failures);
    const Facts facts = Run_Fixpoint(world);
    r.findings = Check_World(world, facts, rules);
    std::string text;
    std::vector<Gap> gaps;
    if (tools::ReadTextFile(rules_folder + "/expected_gaps.txt", text))
        gaps = Read_Gaps(text, shown + "/expected_gaps.txt", r.failures);
    else
        r.failures.push_back(shown + "/expected_gaps.txt:0: cannot be read");
    for (std::string& f : Compare_Gaps(r.findings, gaps)) r.failures.push_back(std::move(f));
    return r;
}

} // namespace qv::reach
