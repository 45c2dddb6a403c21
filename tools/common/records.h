// The text sources of the content compilers: one record a line, the line cut into words at
// blanks and tabs. A '#' that begins a word begins a comment to the end of the line (so a
// value such as col=#aa0000 or notes=C#4 keeps its '#'); lines without words are skipped.
// Every record knows its file and line, and every error is collected as "FILE:LINE: reason",
// so that one run reports all the faults of a source.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv::tools {

class Errors {
public:
    // An error that belongs to no line, such as "FILE: cannot be read".
    void Add(std::string message) { list_.push_back(std::move(message)); }
    void Add(std::string_view file, int line, std::string_view reason);

    bool Empty() const { return list_.empty(); }
    std::size_t Count() const { return list_.size(); }
    const std::vector<std::string>& List() const { return list_; }
    // Every error, one a line, without a newline after the last.
    std::string Joined() const;
    // Adds the errors of another collection after these.
    void Append(const Errors& other);

private:
    std::vector<std::string> list_;
};

// "FILE:LINE: reason", the form of every error that has a place.
std::string LineMessage(std::string_view file, int line, std::string_view reason);

struct Record {
    std::string file;
    int line = 0;
    std::vector<std::string> words;

    // "FILE:LINE: reason".
    std::string Message(std::string_view reason) const { return LineMessage(file, line, reason); }
    void Error(Errors& errors, std::string_view reason) const { errors.Add(Message(reason)); }
};

// The records of a text; `file` names it in messages. Lines end at '\n'; a '\r' before it
// is a blank.
std::vector<Record> ReadRecords(std::string_view text, std::string_view file);

// The words of one line, comments not cut.
std::vector<std::string> SplitWords(std::string_view line);

// A word "key=value" with at least one character before the '='; the value may be empty.
bool IsPair(std::string_view word);
// Splits a key=value word; false (and nothing written) when the word is not one.
bool SplitPair(std::string_view word, std::string& key, std::string& value);

// The lines of a text as the game reads them: to LF, every CR dropped; a text that ends in a
// line break has no empty line after it.
std::vector<std::string> TextLines(std::string_view text);

// The whole of a file; false when it cannot be read.
bool ReadTextFile(const std::string& path, std::string& text);

} // namespace qv::tools
