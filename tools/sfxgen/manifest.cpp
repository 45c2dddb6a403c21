/*
 * Turns manifest text into entries, each with an output path, options and layers, and gathers
 * errors instead of stopping at the first. ParseManifest feeds the records in file order to one
 * Parser, whose state links the lines: a path line opens an entry, and lines beginning with '+'
 * add layers to it. A path line with an error stores no entry, but a faulty '+' line may leave its
 * entry partly filled, so the entries are meant for use only when the error list is empty.
 */
#include "tools/sfxgen/manifest.h"

#include <cctype>
#include <map>
#include <optional>

#include "tools/common/hash.h"
#include "tools/common/keys.h"

namespace qv::sfxgen {

namespace {

const std::vector<ParamRule>& LayerCommonRules() {
    static const std::vector<ParamRule> rules = {Num("gain", 1, 0, 8), Num("delay", 0, 0, 60),
                                                 Num("seed", 0, 0, 4294967295.0)};
    return rules;
}

// The path rule keeps every output inside sound/ or music/ of the game folder.
std::string CheckPath(const std::string& path) {
    // Returns an empty string for a good path, otherwise the reason. The split is at the first
    // slash, so any further slash lands in `name` and is refused by the character test:
    // "sound/a/../b.wav" fails there.
    std::size_t slash = path.find('/');
    if (slash == std::string::npos) return "path \"" + path + "\" must start with sound/ or music/";
    std::string folder = path.substr(0, slash), name = path.substr(slash + 1);
    if (folder != "sound" && folder != "music") return "path \"" + path + "\" must start with sound/ or music/";
    // Five characters are the ending plus at least one more; testing the length first also keeps
    // the subtraction from wrapping round.
    if (name.size() < 5 || (name.substr(name.size() - 4) != ".wav" && name.substr(name.size() - 4) != ".ogg"))
        return "path \"" + path + "\" must end in .wav or .ogg";
    if (name[0] == '.') return "path \"" + path + "\" names no file";
    for (char c : name) {
        // The cast matters because isalnum is undefined for negative values, which a plain char
        // can hold for bytes above 127.
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.')
            return "path \"" + path + "\" may hold only letters, digits, '_', '-' and '.' after the folder";
    }
    return "";
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The keys a layer of `gen` takes: its own and those every layer takes.
tools::KeySet LayerKeys(const Generator& gen) {
    tools::KeySet set(gen.name);
    for (const ParamRule& r : gen.rules) set.Allow(r.name);
    for (const ParamRule& r : LayerCommonRules()) set.Allow(r.name);
    return set;
}

// A recipe's key written ahead of the recipe name is read as an option, which is why the refusal
// text mentions the order.
const tools::KeySet& OptionKeys() {
    static const tools::KeySet set = [] {
        tools::KeySet s;
        for (const ParamRule& r : EntryOptionRules()) s.Allow(r.name);
        s.Refusal("unknown option (recipe names come before their keys)");
        return s;
    }();
    return set;
}

class Parser {
public:
    Parser(Manifest& out, tools::Errors& errors) : out_(out), errors_(errors) {}

    // Handles one record, which must hold at least one word.
    void Line(const tools::Record& r) {
        const std::vector<std::string>& w = r.words;
        if (w[0] == "+") {
            // Neither flag is set only before the first path line, so this error is for a '+' with
            // nothing at all above it.
            if (!current_ && !failed_) return r.Error(errors_, "a '+' layer needs an entry above it");
            // The layers of a refused entry are still checked, but not reported as strays.
            Entry refused;
            Entry& into = current_ ? out_.entries[*current_] : refused;
            std::size_t before = errors_.Count();
            Layers(r, 1, into);
            // One bad '+' line closes the entry: later '+' lines are still checked, but into a
            // scratch entry that is thrown away.
            if (errors_.Count() != before) Fail();
            return;
        }
        // Closing the previous entry first means that the early return below leaves the parser in
        // the refused state, so following '+' lines cannot attach to the wrong entry.
        Fail(); // until the line is read to its end
        const std::size_t before = errors_.Count();
        Entry e;
        e.line = r.line;
        e.path = w[0];
        std::string bad = CheckPath(e.path);
        if (!bad.empty()) {
            r.Error(errors_, bad);
        } else {
            e.ogg = e.path.substr(e.path.size() - 4) == ".ogg";
            auto seen = paths_.find(Lower(e.path));
            if (seen != paths_.end()) {
                // The game finds files whatever their case, so two spellings would be one file.
                r.Error(errors_, "\"" + e.path + "\" is already made on line " + std::to_string(seen->second));
            } else {
                // The path is noted even if the rest of the line turns out bad, so a later repeat
                // is still reported.
                paths_[Lower(e.path)] = r.line;
            }
        }
        // The key=value words right after the path are options, and the first other word begins
        // the recipes. In "sound/a.wav rate=44100 voice dur=0.2" the count stops at 2, on "voice".
        std::size_t i = 1;
        while (i < w.size() && tools::IsPair(w[i])) ++i;
        Options(r, tools::Keys::Read(r, 1, i, OptionKeys(), errors_), bad.empty(), e);
        if (i == w.size()) r.Error(errors_, "no recipe after the path");
        Layers(r, i, e);
        if (errors_.Count() != before) return;
        out_.entries.push_back(std::move(e));
        current_ = out_.entries.size() - 1;
        failed_ = false;
    }

private:
    void Fail() {
        current_.reset();
        failed_ = true;
    }

    void Options(const tools::Record& r, const tools::Keys& given, bool path_ok, Entry& e) {
        Params opt;
        std::vector<std::string> errs = opt.Build(EntryOptionRules(), given);
        for (const std::string& m : errs) r.Error(errors_, m);
        // `quality` has a default, so the test is whether it was given, not its value. With a
        // refused path the ending was not examined, and the complaint is held back.
        if (opt.Given("quality") && path_ok && !e.ogg) r.Error(errors_, "quality: only an .ogg file has a quality");
        e.options.rate = opt.Int("rate");
        e.options.channels = opt.Int("stereo") ? 2 : 1;
        e.options.peak = opt.Num("peak");
        e.options.loop = opt.Int("loop") ? LoopMode::Loop : LoopMode::None;
        e.options.xfade = opt.Num("xfade");
        e.options.fade = opt.Num("fade");
        e.options.quality = opt.Num("quality");
    }

    // Reads layers from words[i..]: GENERATOR key=value ... [+ GENERATOR ...].
    void Layers(const tools::Record& r, std::size_t i, Entry& e) {
        const std::vector<std::string>& w = r.words;
        while (i < w.size()) {
            // A '+' only separates layers, so a leading or doubled one adds nothing.
            if (w[i] == "+") {
                ++i;
                continue;
            }
            std::size_t end = i + 1;
            while (end < w.size() && w[end] != "+") ++end;
            const Generator* gen = tools::IsPair(w[i]) ? nullptr : FindGenerator(w[i]);
            if (!gen) {
                r.Error(errors_, tools::IsPair(w[i]) ? "expected a recipe name, found \"" + w[i] + "\""
                                                     : "unknown recipe \"" + w[i] + "\"");
                // Skipping to the next '+' gives one error for a bad name instead of more for each
                // of its keys.
                i = end;
                continue;
            }
            Layer layer;
            layer.line = r.line;
            layer.gen = gen;
            // The keys are read once against the combined set, then built twice below, once with
            // the generator's rules and once with the common ones.
            tools::Keys given = tools::Keys::Read(r, i + 1, end, LayerKeys(*gen), errors_);
            Params common;
            for (const std::string& m : layer.params.Build(gen->rules, given)) r.Error(errors_, gen->name + ": " + m);
            for (const std::string& m : common.Build(LayerCommonRules(), given)) r.Error(errors_, gen->name + ": " + m);
            layer.gain = common.Num("gain");
            layer.delay = common.Num("delay");
            // Without a seed, each layer draws from its own path, so two files of one
            // recipe (the two feet of a step) differ, and every build makes the same sound.
            layer.seed = common.Given("seed") ? static_cast<std::uint64_t>(common.Num("seed"))
                                              : tools::Fnv1a(e.path) + 0x9E37u * e.layers.size();
            // The seed above counts the layers already present, so it must be worked out before
            // this push. Layers from '+' lines continue the count of their entry.
            e.layers.push_back(std::move(layer));
            i = end;
        }
    }

    Manifest& out_;
    tools::Errors& errors_;
    // Index of the entry that '+' lines extend. An index stays valid when the vector grows and
    // moves its elements, where a pointer would not.
    std::optional<std::size_t> current_;
    bool failed_ = false;
    // Lower-cased path to the line that first used it.
    std::map<std::string, int> paths_;
};

} // namespace

// Both the set of allowed option keys and the building of their values draw on this list, so a new
// option needs a rule here and a line in Parser::Options to store it.
const std::vector<ParamRule>& EntryOptionRules() {
    static const std::vector<ParamRule> rules = {Num("rate", 22050, 8000, 48000), Choice("stereo", "0", {"0", "1"}),
                                                 Num("peak", 0.8, 0.01, 1.0),     Choice("loop", "0", {"0", "1"}),
                                                 Num("xfade", 0.3, 0.01, 5),      Num("fade", 0.01, 0, 10),
                                                 Num("quality", 0.3, -0.1, 1.0)};
    return rules;
}

Manifest ParseManifest(const std::string& text, const std::string& label) {
    Manifest out;
    tools::Errors errors;
    Parser parser(out, errors);
    for (const tools::Record& r : tools::ReadRecords(text, label)) parser.Line(r);
    // The errors are copied out only after the last record, since any line may add to them.
    out.errors = errors.List();
    return out;
}

} // namespace qv::sfxgen
