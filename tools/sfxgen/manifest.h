// The sound manifest: one entry a file, as
//
//   PATH [OPTION=VALUE ...] GENERATOR [KEY=VALUE ...] [+ GENERATOR [KEY=VALUE ...] ...]
//
// where PATH is below sound/ or music/ of the game folder and ends in .wav or .ogg, the
// options shape the whole file, and each generator is one layer of the mix. A line that
// starts with "+" adds a further layer to the entry above it. A word that begins with "#"
// begins a comment (a "#" inside a word, as in notes=F#5, is part of it). Every faulty line
// is reported.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/sfxgen/generators.h"
#include "tools/sfxgen/params.h"

namespace qv::sfxgen {

enum class LoopMode { None, Loop };

struct EntryOptions {
    int rate = 22050;
    int channels = 1;
    double peak = 0.8; // the loudest sample after normalising
    LoopMode loop = LoopMode::None;
    double xfade = 0.3;   // seconds of cross-fade at the loop point of continuous layers
    double fade = 0.01;   // seconds of fade-out at the end of a sound that plays once
    double quality = 0.3; // Ogg Vorbis quality
};

struct Layer {
    int line = 0;
    const Generator* gen = nullptr;
    Params params;
    double gain = 1.0;
    double delay = 0.0; // seconds
    std::uint64_t seed = 0;
};

struct Entry {
    int line = 0;
    std::string path; // relative to the game folder, e.g. "sound/SFX_Stash.wav"
    bool ogg = false;
    EntryOptions options;
    std::vector<Layer> layers;
};

struct Manifest {
    std::vector<Entry> entries;
    std::vector<std::string> errors; // "FILE:LINE: reason"
};

// Parses the manifest text; `label` names it in error messages.
Manifest ParseManifest(const std::string& text, const std::string& label);

// The entry options a manifest line may set, for error messages and tests.
const std::vector<ParamRule>& EntryOptionRules();

} // namespace qv::sfxgen
