// A made-up sound file for tests that play sounds: a 16-bit mono WAV at 44100 Hz holding
// `frames` samples of one level.
#pragma once

#include <string>

namespace qvtest {

std::string FlatWav(float level, int frames);

} // namespace qvtest
