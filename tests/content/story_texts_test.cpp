// The shipped story and book texts in the game's format: pairs of a number line and a text
// line, each ending in CR LF, printable ASCII only, every number once, every "|" paired;
// the story blocks the game's rules start are there, with the one long block.
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

const std::string DIR = std::string(QV_SOURCE_DIR) + "/content/embedded/";

// The blocks of a file by number; a format fault fails the test.
std::map<int, std::string> Blocks(const std::string& file) {
    const std::string text = qvtest::ReadFileText(DIR + file);
    std::map<int, std::string> out;
    EXPECT_FALSE(text.empty()) << file;
    EXPECT_TRUE(text.ends_with("\r\n")) << file;
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", from)) {
        lines.push_back(text.substr(from, at - from));
        from = at + 2;
    }
    EXPECT_EQ(from, text.size()) << file << ": a line without CR LF";
    EXPECT_EQ(lines.size() % 2, 0u) << file << ": a number line without its text";
    for (std::size_t n = 0; n + 1 < lines.size(); n += 2) {
        const std::string& number = lines[n];
        const std::string& body = lines[n + 1];
        SCOPED_TRACE(file + ":" + std::to_string(n + 1));
        EXPECT_FALSE(number.empty());
        EXPECT_TRUE(std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; })) << number;
        for (const char c : body) EXPECT_TRUE(c >= 32 && c < 127) << static_cast<int>(c);
        EXPECT_EQ(std::count(body.begin(), body.end(), '|') % 2, 0) << "an unpaired \"|\"";
        EXPECT_FALSE(body.empty());
        EXPECT_TRUE(out.emplace(std::stoi(number), body).second) << "block " << number << " twice";
    }
    return out;
}

std::string Shown(const std::string& text) {
    std::string shown;
    bool script = false;
    for (const char c : text) {
        if (c == '|')
            script = !script;
        else if (!script)
            shown += c;
    }
    return shown;
}

TEST(StoryTexts, FormatAndTheBlocksTheRulesStart) {
    const auto story = Blocks("narrative.txt");
    // The waking text, the long tale, the desert edges, the Citadel, Gramuk's end.
    for (int b : {1, 2, 51, 52, 63, 76, 77}) EXPECT_TRUE(story.count(b)) << "story block " << b;
    for (const auto& [number, text] : story) {
        EXPECT_GE(number, 1);
        EXPECT_LE(number, 255) << "story blocks have a told flag each, 1 to 255";
        // Only the long tale opens the big window; the others go to the message log.
        // The message log shows "*" as it stands: a paragraph break belongs to the big window.
        if (number == 2) {
            EXPECT_GT(Shown(text).size(), 600u);
        } else {
            EXPECT_LE(Shown(text).size(), 600u) << number;
            EXPECT_EQ(Shown(text).find('*'), std::string::npos) << "story block " << number << " goes to the log";
        }
    }
    EXPECT_NE(story.at(2).find('*'), std::string::npos) << "the long tale has paragraphs";
    EXPECT_NE(story.at(63).find('|'), std::string::npos) << "the Citadel's text runs a script";

    const auto books = Blocks("books.txt");
    for (int b = 30; b <= 44; ++b) EXPECT_TRUE(books.count(b)) << "skill book " << b;
    EXPECT_FALSE(books.count(0));
}

} // namespace
