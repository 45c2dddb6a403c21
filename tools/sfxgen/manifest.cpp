#include "tools/sfxgen/manifest.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>

namespace qv::sfxgen {

namespace {

const std::vector<ParamRule>& LayerCommonRules() {
    static const std::vector<ParamRule> rules = {Num("gain", 1, 0, 8), Num("delay", 0, 0, 60),
                                                 Num("seed", 0, 0, 4294967295.0)};
    return rules;
}

std::vector<std::string> Tokens(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line.substr(0, line.find('#')));
    std::string tok;
    while (in >> tok) out.push_back(tok);
    return out;
}

// The path rule keeps every output inside sound/ or music/ of the game folder.
std::string CheckPath(const std::string& path) {
    std::size_t slash = path.find('/');
    if (slash == std::string::npos) return "path \"" + path + "\" must start with sound/ or music/";
    std::string folder = path.substr(0, slash), name = path.substr(slash + 1);
    if (folder != "sound" && folder != "music") return "path \"" + path + "\" must start with sound/ or music/";
    if (name.size() < 5 || (name.substr(name.size() - 4) != ".wav" && name.substr(name.size() - 4) != ".ogg"))
        return "path \"" + path + "\" must end in .wav or .ogg";
    if (name[0] == '.') return "path \"" + path + "\" names no file";
    for (char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.')
            return "path \"" + path + "\" may hold only letters, digits, '_', '-' and '.' after the folder";
    }
    return "";
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Splits "key=value"; false when the token is not of that form.
bool SplitKeyValue(const std::string& tok, std::string& key, std::string& value) {
    std::size_t eq = tok.find('=');
    if (eq == std::string::npos || eq == 0) return false;
    key = tok.substr(0, eq);
    value = tok.substr(eq + 1);
    return true;
}

class Parser {
public:
    Parser(const std::string& label, Manifest& out) : label_(label), out_(out) {}

    void Line(int number, const std::vector<std::string>& toks) {
        if (toks[0] == "+") {
            if (failed_) return; // the entry above is wrong already and has been reported
            if (!current_) return Error(number, "a '+' layer needs an entry above it");
            std::size_t before = out_.errors.size();
            Layers(number, toks, 1, *current_);
            if (out_.errors.size() != before) Fail();
            return;
        }
        current_ = nullptr;
        failed_ = true; // until the line is read to its end
        Entry e;
        e.line = number;
        e.path = toks[0];
        std::string bad = CheckPath(e.path);
        if (!bad.empty()) return Error(number, bad);
        e.ogg = e.path.substr(e.path.size() - 4) == ".ogg";
        auto seen = paths_.find(Lower(e.path));
        if (seen != paths_.end()) {
            // The game finds files whatever their case, so two spellings would be one file.
            return Error(number, "\"" + e.path + "\" is already made on line " + std::to_string(seen->second));
        }
        std::size_t i = 1;
        std::map<std::string, std::string> given;
        std::string key, value;
        while (i < toks.size() && SplitKeyValue(toks[i], key, value)) {
            if (given.count(key)) return Error(number, key + ": given twice");
            given[key] = value;
            ++i;
        }
        if (!Options(number, given, e)) return;
        if (i == toks.size()) return Error(number, "no recipe after the path");
        paths_[Lower(e.path)] = number;
        out_.entries.push_back(std::move(e));
        current_ = &out_.entries.back();
        std::size_t before = out_.errors.size();
        Layers(number, toks, i, *current_);
        if (out_.errors.size() != before) return Fail();
        failed_ = false;
    }

private:
    void Fail() {
        current_ = nullptr;
        failed_ = true;
    }
    void Error(int line, const std::string& reason) {
        out_.errors.push_back(label_ + ":" + std::to_string(line) + ": " + reason);
    }

    bool Options(int number, const std::map<std::string, std::string>& given, Entry& e) {
        Params opt;
        std::string err = opt.Build(EntryOptionRules(), given);
        if (!err.empty()) {
            Error(number, err.find("unknown key") != std::string::npos
                              ? err.substr(0, err.find(':')) + ": unknown option (recipe names come before their keys)"
                              : err);
            return false;
        }
        if (opt.Given("quality") && !e.ogg) {
            Error(number, "quality: only an .ogg file has a quality");
            return false;
        }
        e.options.rate = opt.Int("rate");
        e.options.channels = opt.Int("stereo") ? 2 : 1;
        e.options.peak = opt.Num("peak");
        e.options.loop = opt.Int("loop") ? LoopMode::Loop : LoopMode::None;
        e.options.xfade = opt.Num("xfade");
        e.options.fade = opt.Num("fade");
        e.options.quality = opt.Num("quality");
        return true;
    }

    // Reads layers from toks[i..]: GENERATOR key=value ... [+ GENERATOR ...].
    void Layers(int number, const std::vector<std::string>& toks, std::size_t i, Entry& e) {
        while (i < toks.size()) {
            if (toks[i] == "+") {
                ++i;
                continue;
            }
            std::string key, value;
            if (SplitKeyValue(toks[i], key, value))
                return Error(number, "expected a recipe name, found \"" + toks[i] + "\"");
            Layer layer;
            layer.line = number;
            layer.gen = FindGenerator(toks[i]);
            if (!layer.gen) return Error(number, "unknown recipe \"" + toks[i] + "\"");
            ++i;
            std::map<std::string, std::string> given, common;
            for (; i < toks.size() && toks[i] != "+"; ++i) {
                if (!SplitKeyValue(toks[i], key, value))
                    return Error(number, "expected key=value, found \"" + toks[i] + "\"");
                bool is_common = false;
                for (const ParamRule& s : LayerCommonRules()) is_common |= s.name == key;
                auto& into = is_common ? common : given;
                if (into.count(key)) return Error(number, key + ": given twice");
                into[key] = value;
            }
            std::string err = layer.params.Build(layer.gen->rules, given);
            if (!err.empty()) return Error(number, layer.gen->name + ": " + err);
            Params c;
            err = c.Build(LayerCommonRules(), common);
            if (!err.empty()) return Error(number, layer.gen->name + ": " + err);
            layer.gain = c.Num("gain");
            layer.delay = c.Num("delay");
            // Without a seed, each layer draws from its own path, so two files of one
            // recipe (the two feet of a step) differ, and every build makes the same sound.
            layer.seed = c.Given("seed") ? static_cast<std::uint64_t>(c.Num("seed"))
                                         : HashText(e.path.c_str()) + 0x9E37u * e.layers.size();
            e.layers.push_back(std::move(layer));
        }
    }

    std::string label_;
    Manifest& out_;
    Entry* current_ = nullptr;
    bool failed_ = false;
    std::map<std::string, int> paths_;
};

} // namespace

const std::vector<ParamRule>& EntryOptionRules() {
    static const std::vector<ParamRule> rules = {Num("rate", 22050, 8000, 48000), Choice("stereo", "0", {"0", "1"}),
                                                 Num("peak", 0.8, 0.01, 1.0),     Choice("loop", "0", {"0", "1"}),
                                                 Num("xfade", 0.3, 0.01, 5),      Num("fade", 0.01, 0, 10),
                                                 Num("quality", 0.3, -0.1, 1.0)};
    return rules;
}

Manifest ParseManifest(const std::string& text, const std::string& label) {
    Manifest out;
    // Entries are addressed by pointer while their layers are read: keep the vector from
    // moving them.
    out.entries.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    Parser parser(label, out);
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> toks = Tokens(line);
        if (!toks.empty()) parser.Line(number, toks);
    }
    return out;
}

} // namespace qv::sfxgen
