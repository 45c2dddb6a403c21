// Recipe parameters: each generator declares the keys it accepts, with their kind,
// default and range; the manifest reader checks every key=value against that (the shared
// reader refuses unknown keys, these rules the values).
#pragma once

#include <string>
#include <vector>

#include "tools/common/keys.h"

namespace qv::sfxgen {

enum class Kind {
    Number,  // a decimal number within [min, max]
    Choice,  // one word of `choices`
    Note,    // a note name (A4, C#3, Bb2) or a frequency in Hz, within [min, max] Hz
    Notes,   // comma-separated notes, as Note
    Numbers, // comma-separated numbers within [min, max]
    Letters, // a word made only of the letters in choices[0]
};

struct ParamRule {
    std::string name;
    Kind kind = Kind::Number;
    std::string def; // default, written as in the manifest
    double min = 0, max = 0;
    std::vector<std::string> choices;
};

struct Value {
    double num = 0;           // Number, Note
    std::string text;         // Choice, Letters (and the raw text of every kind)
    std::vector<double> list; // Notes, Numbers
};

// Parses one value for its rule. Empty result: fine; otherwise the reason it is wrong.
std::string ParseValue(const ParamRule& rule, const std::string& text, Value& out);

// Frequency of a note name such as "A4", "C#3", "Bb2" or a plain number of Hz; false when
// the text is neither.
bool ParseNote(const std::string& text, double& hz);

class Params {
public:
    double Num(const std::string& key) const { return Get(key).num; }
    int Int(const std::string& key) const { return static_cast<int>(Get(key).num + 0.5); }
    const std::string& Text(const std::string& key) const { return Get(key).text; }
    const std::vector<double>& List(const std::string& key) const { return Get(key).list; }
    bool Given(const std::string& key) const { return given_.count(key) != 0; }

    // Fills every key of the rules with its default, then applies the given keys that the
    // rules name (others are left to another set of rules). Returns every error as
    // "key: reason"; none when all is well.
    std::vector<std::string> Build(const std::vector<ParamRule>& rules, const tools::Keys& given);

private:
    const Value& Get(const std::string& key) const;
    std::map<std::string, Value> values_;
    std::map<std::string, bool> given_;
};

} // namespace qv::sfxgen
