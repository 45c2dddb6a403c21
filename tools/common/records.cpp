/*
 * Reads line-based text sources and gathers the faults found in them. ReadRecords cuts a text into
 * lines, has SplitWords cut each line into words, drops the comment and keeps what is left with
 * its file name and line number. A word of a record can then be taken apart by SplitPair, which
 * relies on IsPair for the test. Errors holds finished message strings, so collections can be
 * joined or appended without the records they came from.
 */
#include "tools/common/records.h"

#include <fstream>
#include <sstream>

namespace qv::tools {

namespace {

// '\n' is not a blank here: ReadRecords has already cut the lines at it.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

} // namespace

std::string LineMessage(std::string_view file, int line, std::string_view reason) {
    std::string m(file);
    m += ':';
    m += std::to_string(line);
    m += ": ";
    m += reason;
    return m;
}

void Errors::Add(std::string_view file, int line, std::string_view reason) {
    list_.push_back(LineMessage(file, line, reason));
}

std::string Errors::Joined() const {
    std::string out;
    for (const std::string& e : list_) {
        if (!out.empty()) out += '\n';
        out += e;
    }
    return out;
}

void Errors::Append(const Errors& other) {
    list_.insert(list_.end(), other.list_.begin(), other.list_.end());
}

std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        std::size_t start = i;
        while (i < line.size() && !IsBlank(line[i])) ++i;
        // Trailing blanks leave start at the end of the line, and this test keeps them from adding
        // an empty word. ReadRecords reads words[i][0] and needs every word to have a character.
        if (i > start) words.emplace_back(line.substr(start, i - start));
    }
    return words;
}

std::vector<Record> ReadRecords(std::string_view text, std::string_view file) {
    std::vector<Record> out;
    int number = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t nl = text.find('\n', pos);
        std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? text.size() : nl + 1;
        // Counted before anything is skipped, so blank and comment lines still take a number and
        // messages match the source.
        ++number;
        std::vector<std::string> words = SplitWords(line);
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (words[i][0] == '#') {
                // Drops the '#' word and all after it: "a b #c d" keeps a and b.
                words.resize(i);
                break;
            }
        }
        if (words.empty()) continue;
        out.push_back(Record{std::string(file), number, std::move(words)});
    }
    return out;
}

bool IsPair(std::string_view word) {
    std::size_t eq = word.find('=');
    return eq != std::string_view::npos && eq != 0;
}

bool SplitPair(std::string_view word, std::string& key, std::string& value) {
    if (!IsPair(word)) return false;
    // The first '=' divides the word, so "a=b=c" gives the key "a" and the value "b=c".
    std::size_t eq = word.find('=');
    key = word.substr(0, eq);
    value = word.substr(eq + 1);
    return true;
}

bool ReadTextFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    // An empty file makes this set the fail bit of s, not of in, so it still counts as read and
    // gives an empty text.
    s << in.rdbuf();
    if (in.bad()) return false;
    text = s.str();
    return true;
}

std::vector<std::string> TextLines(std::string_view text) {
    // Starts with one line so that back() is valid from the first character on.
    std::vector<std::string> lines(1);
    for (const char c : text) {
        if (c == '\n')
            lines.emplace_back();
        else if (c != '\r')
            lines.back() += c;
    }
    // "a\nb\n" ends with an empty third line, removed here; an empty text gives no lines.
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

} // namespace qv::tools
