// Pages of words: the reading window and the journal place each finished word at the end
// of the current line while the widened line stays within their limit, else on the next.
#pragma once

#include "ui/message_log.h"

#include <string>
#include <vector>

namespace qv {

struct WordLines {
    std::vector<std::string> lines;
    std::size_t line = 0; // the current line
    std::string word;     // the pending word

    explicit WordLines(std::size_t first) : lines(first + 1), line(first) {}

    // Places the pending word by the limit (below it when `strictly`, else up to it) and
    // empties it. A word that alone breaks the limit still takes the next line.
    void Place(const TextMeasure& width, int limit, bool strictly) {
        const int w = width(lines[line] + word);
        if (strictly ? w < limit : w <= limit) {
            lines[line] += word;
        } else {
            Down(1);
            lines[line] = word;
        }
        word.clear();
    }
    void Down(std::size_t n) {
        line += n;
        if (lines.size() < line + 1) lines.resize(line + 1);
    }
};

} // namespace qv
