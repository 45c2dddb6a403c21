// Reading a block of a story or book file, splitting off its script, and breaking the
// shown text into the reading window's lines.
#include "platform/stream.h"
#include "script/narrative.h"
#include "script/word_lines.h"

#include <cctype>
#include <cstdint>

namespace qv {

namespace {

// A number line: blanks skipped, an optional sign, then decimal digits up to the first
// other character (so trailing blanks do not matter); no digits gives 0.
int Block_Number(const std::string& line) {
    std::size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    bool negative = false;
    if (i < line.size() && (line[i] == '+' || line[i] == '-')) negative = line[i++] == '-';
    std::uint32_t value = 0;
    for (; i < line.size() && std::isdigit(static_cast<unsigned char>(line[i])); ++i)
        value = value * 10u + static_cast<std::uint32_t>(line[i] - '0');
    if (negative) value = 0u - value;
    return static_cast<int>(value);
}

} // namespace

std::string Narrative_Text(const std::string& file, int block) {
    std::string text;
    auto stream = plat::ReadStream(file);
    if (!stream) return text;
    plat::LEStream in(stream);
    while (!in.Eof()) {
        const std::string number = in.ReadLine();
        const std::string line = in.ReadLine();
        // The last pair of that number wins.
        if (Block_Number(number) == block) text = line;
    }
    return text;
}

NarrativeParts Split_Narrative(const std::string& text) {
    NarrativeParts parts;
    bool in_script = false;
    for (const char c : text) {
        if (c == '|')
            in_script = !in_script;
        else
            (in_script ? parts.script : parts.shown) += c;
    }
    return parts;
}

std::vector<std::string> Narrative_Lines(const std::string& shown, const TextMeasure& width) {
    WordLines page(1);
    for (const char c : shown) {
        if (c == '*') {
            if (!page.word.empty()) page.Place(width, NARRATIVE_LINE_WIDTH, true);
            page.Down(2);
            continue;
        }
        page.word += c;
        if (c == ' ') page.Place(width, NARRATIVE_LINE_WIDTH, true);
    }
    // The last word of the text may reach the width itself.
    if (!page.word.empty()) page.Place(width, NARRATIVE_LINE_WIDTH, false);
    return page.lines;
}

} // namespace qv
