#include "tools/sfxgen/params.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace qv::sfxgen {

namespace {

bool ParseNumber(const std::string& text, double& out) {
    if (text.empty()) return false;
    const char* first = text.data();
    const char* last = first + text.size();
    if (*first == '+') ++first;
    auto res = std::from_chars(first, last, out, std::chars_format::fixed);
    return res.ec == std::errc() && res.ptr == last && std::isfinite(out);
}

std::vector<std::string> SplitCommas(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return parts;
}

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
    if (std::isdigit(static_cast<unsigned char>(text[0]))) return ParseNumber(text, hz) && hz > 0;
    static const int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    char letter = text[0];
    if (letter < 'A' || letter > 'G') return false;
    int semi = kSemitone[letter - 'A'];
    std::size_t i = 1;
    if (i < text.size() && (text[i] == '#' || text[i] == 'b')) {
        semi += text[i] == '#' ? 1 : -1;
        ++i;
    }
    int octave = 4;
    if (i < text.size()) {
        if (text.size() - i != 1 || !std::isdigit(static_cast<unsigned char>(text[i]))) return false;
        octave = text[i] - '0';
    }
    hz = 440.0 * std::pow(2.0, (12.0 * (octave + 1) + semi - 69.0) / 12.0);
    return true;
}

std::string ParseValue(const ParamRule& rule, const std::string& text, Value& out) {
    out = Value{};
    out.text = text;
    switch (rule.kind) {
    case Kind::Number:
        if (!ParseNumber(text, out.num)) return "\"" + text + "\" is not a number";
        if (out.num < rule.min || out.num > rule.max) return "\"" + text + "\" is outside " + RangeText(rule);
        return "";
    case Kind::Choice:
        for (const std::string& c : rule.choices) {
            if (c != text) continue;
            if (!ParseNumber(text, out.num)) out.num = 0; // a numeric choice such as 0|1 reads as its number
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
        for (const std::string& part : SplitCommas(text)) {
            double v = 0;
            bool ok = rule.kind == Kind::Notes ? ParseNote(part, v) : ParseNumber(part, v);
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

std::string Params::Build(const std::vector<ParamRule>& rules, const std::map<std::string, std::string>& given) {
    values_.clear();
    given_.clear();
    for (const ParamRule& s : rules) {
        Value v;
        std::string err = ParseValue(s, s.def, v);
        if (!err.empty()) return s.name + ": bad default " + err; // a fault in the tool itself
        values_[s.name] = v;
    }
    for (const auto& [key, text] : given) {
        const ParamRule* rule = nullptr;
        for (const ParamRule& s : rules) {
            if (s.name == key) rule = &s;
        }
        if (!rule) return key + ": unknown key";
        Value v;
        std::string err = ParseValue(*rule, text, v);
        if (!err.empty()) return key + ": " + err;
        values_[key] = v;
        given_[key] = true;
    }
    return "";
}

const Value& Params::Get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) throw std::logic_error("generator reads undeclared key " + key);
    return it->second;
}

} // namespace qv::sfxgen
