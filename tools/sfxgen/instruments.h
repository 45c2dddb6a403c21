// The instruments of the music generator: each plays one note into a stereo bus with a
// reverb send.
#pragma once

#include <string>
#include <vector>

#include "tools/sfxgen/generators.h"

namespace qv::sfxgen {

struct NoteEvent {
    double start = 0; // seconds
    double dur = 0;   // seconds held; the release rings on after it
    double hz = 440;
    double vel = 0.8;
    double pan = 0;
};

struct Bus {
    Audio dry;
    std::vector<double> send; // mono, into the reverb
    Bus(int channels, std::size_t frames) : dry(channels, frames), send(frames, 0.0) {}
};

enum class Instrument {
    None,
    Flute,
    Reed,
    Brass,
    Pluck,
    Harp,
    Bell,
    Strings,
    Organ,
    Choir,
    BassPluck,
    BassBowed,
    BassDrone
};
enum class Drum { Kick, Snare, Hat, Tom, Taiko, Shaker };

Instrument ParseInstrument(const std::string& name);
// Plays a note; `gain` scales it, `send` is the share that goes into the reverb.
void PlayNote(Instrument inst, const NoteEvent& ev, RenderContext& ctx, Bus& bus, double gain, double send);
void PlayDrum(Drum drum, double start, double vel, double pan, RenderContext& ctx, Bus& bus, double gain);

} // namespace qv::sfxgen
