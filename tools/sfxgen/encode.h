// Encoders for the two file formats the game reads: 16-bit PCM WAV and Ogg Vorbis.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/sfxgen/dsp.h"

namespace qv::sfxgen {

std::vector<std::uint8_t> EncodeWav(const Audio& audio, int rate);

// Variable bit rate at `quality` (-0.1 .. 1). Empty result: fine; otherwise the reason.
std::string EncodeOgg(const Audio& audio, int rate, double quality, std::uint32_t serial,
                      std::vector<std::uint8_t>& out);

} // namespace qv::sfxgen
