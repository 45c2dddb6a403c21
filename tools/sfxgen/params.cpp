/*
 * Turns the text of a key into a checked value and gathers the values into the table that a
 * generator reads. Build takes the rules in order and sends first the default, then the given
 * text, through ParseValue, which hands notes on to ParseNote. Faults travel back as text, an
 * empty string meaning success, and do not stop the run over the rules. Build must come before a
 * read, since a lookup of a key without a rule throws.
 */
#include "tools/sfxgen/params.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "tools/common/values.h"

namespace qv::sfxgen {

namespace {

std::string RangeText(const ParamRule& rule) {
    auto fmt = [](double v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", v);
        return std::string(buf);
    };
    return fmt(rule.min) + " to " + fmt(rule.max);
}

} // namespace

bool ParseNote(const std::string& text, double& hz) {
    if (text.empty()) return false;
    if (std::isdigit(static_cast<unsigned char>(text[0]))) return tools::ParseFloat(text, hz) && hz > 0;
    // Counted in semitones above C, since octaves change number at C: A and B stand at 9 and 11,
    // at the top of their octave.
    static const int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    char letter = text[0];
    if (letter < 'A' || letter > 'G') return false;
    int semi = kSemitone[letter - 'A'];
    std::size_t i = 1;
    if (i < text.size() && (text[i] == '#' || text[i] == 'b')) {
        // The count may leave 0 to 11 without harm: Cb4 gives -1, which is the pitch of B3.
        semi += text[i] == '#' ? 1 : -1;
        ++i;
    }
    int octave = 4;
    if (i < text.size()) {
        // One digit at most may follow, so A10 and A4x are refused.
        if (text.size() - i != 1 || !std::isdigit(static_cast<unsigned char>(text[i]))) return false;
        octave = text[i] - '0';
    }
    // Note 69 is A4 at 440 Hz, and 12 steps double the frequency. C#3 gives 12 * 4 + 1 = 49, 20
    // steps below, so about 138.6 Hz.
    hz = 440.0 * std::pow(2.0, (12.0 * (octave + 1) + semi - 69.0) / 12.0);
    return true;
}

std::string ParseValue(const ParamRule& rule, const std::string& text, Value& out) {
    // Build passes the same Value twice, so the list of the default must go before the given one
    // is appended.
    out = Value{};
    out.text = text;
    switch (rule.kind) {
    case Kind::Number:
        if (!tools::ParseFloat(text, out.num)) return "\"" + text + "\" is not a number";
        if (out.num < rule.min || out.num > rule.max) return "\"" + text + "\" is outside " + RangeText(rule);
        return "";
    case Kind::Choice:
        for (const std::string& c : rule.choices) {
            if (c != text) continue;
            if (!tools::ParseFloat(text, out.num)) out.num = 0; // a numeric choice such as 0|1 reads as its number
            return "";
        }
        {
            std::string all;
            for (const std::string& c : rule.choices) all += (all.empty() ? "" : "|") + c;
            return "\"" + text + "\" is not one of " + all;
        }
    case Kind::Note:
        if (!ParseNote(text, out.num)) return "\"" + text + "\" is not a note";
        if (out.num < rule.min || out.num > rule.max) return "\"" + text + "\" is outside " + RangeText(rule) + " Hz";
        return "";
    case Kind::Notes:
    case Kind::Numbers:
        for (const std::string& part : tools::SplitList(text)) {
            double v = 0;
            bool ok = rule.kind == Kind::Notes ? ParseNote(part, v) : tools::ParseFloat(part, v);
            if (!ok) return "\"" + part + "\" is not a " + (rule.kind == Kind::Notes ? "note" : "number");
            if (v < rule.min || v > rule.max) return "\"" + part + "\" is outside " + RangeText(rule);
            out.list.push_back(v);
        }
        if (out.list.size() > 64) return "more than 64 values";
        return "";
    case Kind::Letters:
        if (text.empty() || text.size() > 64) return "\"" + text + "\" must be 1 to 64 letters";
        for (char c : text) {
            if (rule.choices.empty() || rule.choices[0].find(c) == std::string::npos) {
                return "\"" + text + "\" may hold only the letters " + (rule.choices.empty() ? "" : rule.choices[0]);
            }
        }
        return "";
    }
    return "unknown kind";
}

std::vector<std::string> Params::Build(const std::vector<ParamRule>& rules, const tools::Keys& given) {
    values_.clear();
    given_.clear();
    std::vector<std::string> errors;
    for (const ParamRule& rule : rules) {
        Value v;
        std::string err = ParseValue(rule, rule.def, v);
        if (!err.empty()) errors.push_back(rule.name + ": bad default " + err); // a fault in the tool itself
        // Stored before the given text is looked at, so a refused text leaves the default in place
        // and the key stays readable.
        values_[rule.name] = v;
        const std::string* text = given.Find(rule.name);
        if (!text) continue;
        err = ParseValue(rule, *text, v);
        if (!err.empty()) {
            errors.push_back(rule.name + ": " + err);
            continue;
        }
        values_[rule.name] = v;
        given_[rule.name] = true;
    }
    return errors;
}

const Value& Params::Get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) throw std::logic_error("generator reads undeclared key " + key);
    return it->second;
}

} // namespace qv::sfxgen
