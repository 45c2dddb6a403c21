// A response whose script ends the game (an ending of events 6, 8 or 11) runs that script
// before the next step of the conversation is shown, so the person's words on that branch
// would never be seen: the shipped trees give such a branch no words, and the person says
// them on the step before.
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

namespace {

bool Ends_The_Game(const std::string& script) {
    for (const char* end : {"cond_special 6", "cond_special 8", "cond_special 11"}) {
        const auto at = script.find(end);
        if (at != std::string::npos) {
            const auto after = at + std::string(end).size();
            if (after == script.size() || script[after] == ' ' || script[after] == ';') return true;
        }
    }
    return false;
}

TEST(ClosingWords, NoWordsAreSaidOnABranchThatEndsTheGame) {
    const std::filesystem::path dir = std::string(QV_SOURCE_DIR) + "/content/dialogue";
    int endings = 0;
    for (const auto& file : std::filesystem::directory_iterator(dir)) {
        if (file.path().extension() != ".txt") continue;
        std::istringstream in(qvtest::ReadFileText(file.path().string()));
        std::string line, branch;
        int line_no = 0, branch_line = 0;
        bool says = false, ends = false;
        auto close = [&] {
            if (ends) {
                ++endings;
                EXPECT_FALSE(says) << file.path().filename().string() << ":" << branch_line << " " << branch
                                   << ": its words are never shown";
            }
            says = ends = false;
        };
        while (std::getline(in, line)) {
            ++line_no;
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.rfind("branch ", 0) == 0) {
                close();
                branch = line;
                branch_line = line_no;
            } else if (line.rfind("say ", 0) == 0 && line.size() > 4) {
                says = true;
            } else if (line.rfind("script ", 0) == 0) {
                ends = ends || Ends_The_Game(line.substr(7));
            }
        }
        close();
    }
    // The Chancellor's leave and his keep.
    EXPECT_GE(endings, 2);
}

} // namespace
