// The named generators a manifest recipe can use. Each one declares its keys and how
// long its sound is, and renders it into a buffer.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tools/sfxgen/dsp.h"
#include "tools/sfxgen/params.h"

namespace qv::sfxgen {

struct RenderContext {
    int rate = 22050;
    // Frames to fill (the buffer's size).
    std::size_t frames = 0;
    // Event generators start no note, beat or ping at or after this frame, so that a loop's
    // rendered tail can be folded back onto its start.
    std::size_t event_end = 0;
    tools::FineRng* rng = nullptr;

    double Seconds(std::size_t frame) const { return static_cast<double>(frame) / rate; }
    std::size_t Frame(double seconds) const {
        return seconds <= 0 ? 0 : static_cast<std::size_t>(seconds * rate + 0.5);
    }
};

struct Generator {
    std::string name;
    std::vector<ParamRule> rules;
    // Events (separate strikes, notes, pings) loop by folding their tails onto the start;
    // continuous textures (noise beds, wind) loop by a cross-fade.
    bool events = true;
    double (*length)(const Params&) = nullptr; // seconds
    void (*render)(const Params&, RenderContext&, Audio&) = nullptr;
    // Seconds rendered after `length` when the sound plays once (a last chord ringing out);
    // a loop folds this ring-out back onto its start instead.
    double tail = 0;
};

const std::vector<Generator>& Generators();
const Generator* FindGenerator(const std::string& name);

// Each file of generators adds its own to the list.
void AddEffectGenerators(std::vector<Generator>& out);
void AddTextureGenerators(std::vector<Generator>& out);
void AddVoiceGenerators(std::vector<Generator>& out);
void AddMusicGenerator(std::vector<Generator>& out);

// Helpers shared by the generator files.
ParamRule Num(const std::string& name, double def, double min, double max);
ParamRule Choice(const std::string& name, const std::string& def, std::vector<std::string> choices);
ParamRule NoteKey(const std::string& name, const std::string& def);
ParamRule NoteList(const std::string& name, const std::string& def);
Wave ParseWave(const std::string& text);
NoiseColor ParseColor(const std::string& text);
FilterMode ParseFilter(const std::string& text);

} // namespace qv::sfxgen
