/*
 * Builds the single list of generators on first use, finds entries in it by name, and supplies the
 * small helpers that make parameter rules and turn words into enum values. The list is constant
 * once built, so pointers from FindGenerator stay good while the program runs.
 */
#include "tools/sfxgen/generators.h"

#include <cstdio>

namespace qv::sfxgen {

const std::vector<Generator>& Generators() {
    static const std::vector<Generator> all = [] {
        std::vector<Generator> g;
        AddEffectGenerators(g);
        AddTextureGenerators(g);
        AddVoiceGenerators(g);
        AddMusicGenerator(g);
        return g;
    }();
    return all;
}

// Names are compared exactly, case included; the first match wins, and an unknown name gives null,
// which the caller must test.
const Generator* FindGenerator(const std::string& name) {
    for (const Generator& g : Generators()) {
        if (g.name == name) return &g;
    }
    return nullptr;
}

ParamRule Num(const std::string& name, double def, double min, double max) {
    // A rule keeps its default as text, so the number is written out with six decimals: 0.3
    // becomes "0.300000".
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6f", def);
    return ParamRule{name, Kind::Number, buf, min, max, {}};
}

ParamRule Choice(const std::string& name, const std::string& def, std::vector<std::string> choices) {
    return ParamRule{name, Kind::Choice, def, 0, 0, std::move(choices)};
}

ParamRule NoteKey(const std::string& name, const std::string& def) {
    return ParamRule{name, Kind::Note, def, 16.0, 12000.0, {}};
}

ParamRule NoteList(const std::string& name, const std::string& def) {
    return ParamRule{name, Kind::Notes, def, 16.0, 12000.0, {}};
}

Wave ParseWave(const std::string& text) {
    if (text == "square") return Wave::Square;
    if (text == "saw") return Wave::Saw;
    if (text == "tri") return Wave::Tri;
    if (text == "pulse") return Wave::Pulse;
    // An unknown word is not reported here but falls back to a sine.
    return Wave::Sine;
}

NoiseColor ParseColor(const std::string& text) {
    if (text == "pink") return NoiseColor::Pink;
    if (text == "brown") return NoiseColor::Brown;
    return NoiseColor::White;
}

FilterMode ParseFilter(const std::string& text) {
    if (text == "lp") return FilterMode::Low;
    if (text == "hp") return FilterMode::High;
    if (text == "bp") return FilterMode::Band;
    return FilterMode::None;
}

} // namespace qv::sfxgen
