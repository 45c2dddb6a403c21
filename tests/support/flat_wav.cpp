/*
 * Builds the WAV in memory, the header first, with every number written low byte first as RIFF
 * requires.
 */
#include "tests/support/flat_wav.h"

#include <cmath>
#include <cstdint>

namespace qvtest {

namespace {

void Put16(std::string& s, std::uint16_t v) {
    s += static_cast<char>(v & 0xff);
    s += static_cast<char>(v >> 8);
}
void Put32(std::string& s, std::uint32_t v) {
    Put16(s, static_cast<std::uint16_t>(v & 0xffff));
    Put16(s, static_cast<std::uint16_t>(v >> 16));
}

} // namespace

std::string FlatWav(float level, int frames) {
    const std::uint32_t data_bytes = static_cast<std::uint32_t>(frames) * 2;
    std::string s = "RIFF";
    // The RIFF size leaves out its own first eight bytes: 100 frames make 200 data bytes and a
    // size of 236.
    Put32(s, 36 + data_bytes);
    s += "WAVEfmt ";
    Put32(s, 16);
    Put16(s, 1);         // PCM
    Put16(s, 1);         // mono
    Put32(s, 44100);     // rate
    Put32(s, 44100 * 2); // bytes per second
    Put16(s, 2);         // block
    Put16(s, 16);        // bits
    s += "data";
    Put32(s, data_bytes);
    // A level of 0.5 gives 16384, and -1.0 gives -32768, the lowest a sample holds.
    const auto sample = static_cast<std::int16_t>(std::lround(level * 32768.0f));
    for (int i = 0; i < frames; ++i) Put16(s, static_cast<std::uint16_t>(sample));
    return s;
}

} // namespace qvtest
