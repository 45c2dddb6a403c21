// The key=value words of a record, checked against the keys its kind accepts. A compiler
// declares a KeySet for each kind of record (which keys it takes, which it must have);
// Keys::Read then refuses every word that is not key=value, every key the set does not take,
// every key given twice and every required key left out, each as its own error. The typed
// getters read a value when asked, and a bad value is an error of its own with the record's
// place.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/common/records.h"
#include "tools/common/values.h"

namespace qv::tools {

class KeySet {
public:
    KeySet() = default;
    // `context` names the kind in messages: "tone: dur: given twice".
    explicit KeySet(std::string context) : context_(std::move(context)) {}

    KeySet& Allow(std::string_view key);
    KeySet& Allow(const std::vector<std::string>& keys);
    KeySet& Require(std::string_view key);
    // What a key the set does not take is told; "unknown key" unless set.
    KeySet& Refusal(std::string reason);

    bool Accepts(std::string_view key) const;
    const std::string& Context() const { return context_; }
    const std::string& RefusalText() const { return refusal_; }
    const std::vector<std::string>& Required() const { return required_; }

private:
    std::string context_;
    std::string refusal_ = "unknown key";
    std::vector<std::string> allowed_, required_;
};

class Keys {
public:
    Keys() = default;
    // Keys of the given place, filled by Add (for keys that come from elsewhere than a line).
    Keys(std::string file, int line, std::string context = "");

    // Reads record.words[first, last) as key=value words that `set` accepts; last is cut to
    // the number of words. Every fault goes to `errors`; the keys read well are returned.
    static Keys Read(const Record& record, std::size_t first, std::size_t last, const KeySet& set, Errors& errors);
    static Keys Read(const Record& record, std::size_t first, const KeySet& set, Errors& errors) {
        return Read(record, first, record.words.size(), set, errors);
    }

    // Adds a key unless it is there already; false when it was.
    bool Add(std::string key, std::string value);

    bool Has(std::string_view key) const { return map_.find(key) != map_.end(); }
    // The value's text, or nullptr when the key is not given.
    const std::string* Find(std::string_view key) const;
    bool Empty() const { return map_.empty(); }
    const std::map<std::string, std::string, std::less<>>& All() const { return map_; }

    // The typed getters return `def` when the key is not given, and add an error and return
    // `def` when its value is not of the type.
    std::string Text(std::string_view key, std::string_view def = "") const;
    int Int(std::string_view key, int def, Errors& errors) const;
    double Float(std::string_view key, double def, Errors& errors) const;
    Rgb Colour(std::string_view key, Rgb def, Errors& errors) const;
    // Comma-separated lists; an absent key gives an empty list. A bad part is one error.
    std::vector<std::string> TextList(std::string_view key) const;
    std::vector<int> IntList(std::string_view key, Errors& errors) const;
    std::vector<double> FloatList(std::string_view key, Errors& errors) const;

    // "FILE:LINE: [context: ]reason".
    std::string Message(std::string_view reason) const;
    const std::string& File() const { return file_; }
    int Line() const { return line_; }

private:
    void Bad(Errors& errors, std::string_view key, std::string_view value, std::string_view what) const;

    std::string file_, context_;
    int line_ = 0;
    std::map<std::string, std::string, std::less<>> map_;
};

} // namespace qv::tools
