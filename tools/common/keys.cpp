/*
 * Checks the key=value words of a record against a KeySet and keeps the accepted ones as text in a
 * map. Values are parsed only when a typed getter asks for them, so a bad value that no caller
 * reads goes unreported. Faults are added to the caller's Errors with the record's place, and
 * reading goes on.
 */
#include "tools/common/keys.h"

#include <algorithm>

namespace qv::tools {

KeySet& KeySet::Allow(std::string_view key) {
    if (!Accepts(key)) allowed_.emplace_back(key);
    return *this;
}

KeySet& KeySet::Allow(const std::vector<std::string>& keys) {
    for (const std::string& k : keys) Allow(k);
    return *this;
}

// A required key is allowed as well, so one call is enough. It is listed once, so that its absence
// gives one error.
KeySet& KeySet::Require(std::string_view key) {
    Allow(key);
    if (std::find(required_.begin(), required_.end(), key) == required_.end()) required_.emplace_back(key);
    return *this;
}

KeySet& KeySet::Refusal(std::string reason) {
    refusal_ = std::move(reason);
    return *this;
}

bool KeySet::Accepts(std::string_view key) const {
    return std::find(allowed_.begin(), allowed_.end(), key) != allowed_.end();
}

Keys::Keys(std::string file, int line, std::string context)
    : file_(std::move(file)), context_(std::move(context)), line_(line) {}

Keys Keys::Read(const Record& record, std::size_t first, std::size_t last, const KeySet& set, Errors& errors) {
    Keys keys(record.file, record.line, set.Context());
    // Cutting last keeps the loop within the record. When first is at or past it no word is read,
    // and only the required keys are checked.
    last = std::min(last, record.words.size());
    std::string key, value;
    for (std::size_t i = first; i < last; ++i) {
        const std::string& word = record.words[i];
        if (!SplitPair(word, key, value)) {
            errors.Add(keys.Message("expected key=value, found \"" + word + "\""));
        } else if (!set.Accepts(key)) {
            errors.Add(keys.Message(key + ": " + set.RefusalText()));
        } else if (!keys.Add(key, value)) {
            errors.Add(keys.Message(key + ": given twice"));
        }
    }
    for (const std::string& k : set.Required())
        if (!keys.Has(k)) errors.Add(keys.Message(k + ": must be given"));
    return keys;
}

bool Keys::Add(std::string key, std::string value) {
    // An existing entry is not replaced, so the first value of a repeated key stands.
    return map_.emplace(std::move(key), std::move(value)).second;
}

// The pointer leads into the map, so it must not outlive this Keys; adding further keys does not
// move the entries.
const std::string* Keys::Find(std::string_view key) const {
    auto it = map_.find(key);
    return it == map_.end() ? nullptr : &it->second;
}

std::string Keys::Message(std::string_view reason) const {
    std::string r = context_.empty() ? std::string() : context_ + ": ";
    r += reason;
    return LineMessage(file_, line_, r);
}

// Key size with value x gives: size: "x" is not a whole number.
void Keys::Bad(Errors& errors, std::string_view key, std::string_view value, std::string_view what) const {
    std::string r(key);
    r += ": \"";
    r += value;
    r += "\" is not ";
    r += what;
    errors.Add(Message(r));
}

std::string Keys::Text(std::string_view key, std::string_view def) const {
    const std::string* v = Find(key);
    return v ? *v : std::string(def);
}

int Keys::Int(std::string_view key, int def, Errors& errors) const {
    const std::string* v = Find(key);
    if (!v) return def;
    // ParseInt writes into out, which begins as def so that there is a value to return after a
    // failure.
    int out = def;
    if (!ParseInt(*v, out)) Bad(errors, key, *v, "a whole number");
    return out;
}

double Keys::Float(std::string_view key, double def, Errors& errors) const {
    const std::string* v = Find(key);
    if (!v) return def;
    double out = def;
    if (!ParseFloat(*v, out)) Bad(errors, key, *v, "a number");
    return out;
}

Rgb Keys::Colour(std::string_view key, Rgb def, Errors& errors) const {
    const std::string* v = Find(key);
    if (!v) return def;
    Rgb out = def;
    if (!ParseHexColour(*v, out)) Bad(errors, key, *v, "a colour #rrggbb");
    return out;
}

std::vector<std::string> Keys::TextList(std::string_view key) const {
    const std::string* v = Find(key);
    return v ? SplitList(*v) : std::vector<std::string>{};
}

// "1,2,x" adds an error for x and returns an empty list, not 1 and 2, so only the errors tell a
// bad list from an absent key.
std::vector<int> Keys::IntList(std::string_view key, Errors& errors) const {
    std::vector<int> out;
    for (const std::string& part : TextList(key)) {
        int n = 0;
        if (!ParseInt(part, n)) {
            Bad(errors, key, part, "a whole number");
            return {};
        }
        out.push_back(n);
    }
    return out;
}

// Stops at the first bad part: "0.5,x,y" reports x alone.
std::vector<double> Keys::FloatList(std::string_view key, Errors& errors) const {
    std::vector<double> out;
    for (const std::string& part : TextList(key)) {
        double n = 0;
        if (!ParseFloat(part, n)) {
            Bad(errors, key, part, "a number");
            return {};
        }
        out.push_back(n);
    }
    return out;
}

} // namespace qv::tools
