// qv_reach: the reachability check of the shipped world.
//   qv_reach SOURCE_DIR GAME_DIR CONTENT_BUILD_DIR [--list | --facts]
// Reads the compiled maps of GAME_DIR/data, the compiled trees of CONTENT_BUILD_DIR/dialogue
// and the sheets and texts of SOURCE_DIR/content, and fails with every fault as FILE:LINE:
// reason. --list prints every claim that fails today as a gap list instead; --facts what a
// player can come to.
#include "tools/reach/reach.h"

#include "tools/common/records.h"

#include <iostream>

int main(int argc, char** argv) {
    using namespace qv::reach;
    if (argc < 4) {
        std::cerr << "usage: qv_reach SOURCE_DIR GAME_DIR CONTENT_BUILD_DIR [--list | --facts]\n";
        return 2;
    }
    const WorldFolders folders{argv[1], argv[2], argv[3]};
    std::vector<std::string> errors;
    const World world = Load_World(folders, errors);
    const std::string rules = folders.source + "/tools/reach";
    const CheckResult result = Check(world, rules, "tools/reach");
    if (argc > 4 && std::string(argv[4]) == "--facts") {
        std::cout << Describe(Run_Fixpoint(world));
        return 0;
    }
    if (argc > 4 && std::string(argv[4]) == "--list") {
        std::string text;
        std::vector<std::string> ignored;
        std::vector<Gap> known;
        if (qv::tools::ReadTextFile(rules + "/expected_gaps.txt", text))
            known = Read_Gaps(text, "expected_gaps.txt", ignored);
        std::cout << Gap_List(result.findings, known);
        return 0;
    }
    for (const std::string& e : errors) std::cerr << e << "\n";
    for (const std::string& f : result.failures) std::cerr << f << "\n";
    if (errors.empty() && result.failures.empty()) {
        std::cout << "qv_reach: the world holds; " << result.findings.size() << " expected gaps remain\n";
        return 0;
    }
    return 1;
}
