// A working folder of made-up sound and music files for the sound tests, a fresh
// system object and player, and the mixer run by hand to hear what plays.
#pragma once

#include "tests/support/flat_wav.h"
#include "tests/support/game_test.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>
#include <string>

namespace qvtest {

// The mean left and right output of the mixer over some frames.
struct Level {
    float left = 0;
    float right = 0;
};
Level MixLevel(int frames = 64);
// Mixes long enough for every short sound that nobody keeps to end.
void DrainMixer();

// Changes into a scratch working folder (with "sound/" and "music/") for the test and
// back afterwards; gives a fresh Sys with the option defaults and a Player at (50, 100);
// silences everything when it ends.
class SoundTest : public GameTest {
protected:
    SoundTest();
    ~SoundTest() override;
    // Writes a file of the working folder as a flat sound.
    void Sound(const std::string& path, float level, int frames = 2205);
    // Makes Sys anew (after the files it loads at construction exist).
    void NewSys();

    TempDir dir_;
    std::string old_dir_;
};

} // namespace qvtest
