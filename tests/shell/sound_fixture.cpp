/*
 * Measures what plays by pulling frames out of the mixer by hand. The fixture enters its scratch
 * folder and empties the mixer before it makes the player and Sys. Teardown resets the game first,
 * drains what still sounds and leaves the folder last.
 */
#include "tests/shell/sound_fixture.h"

#include "creatures/entity.h"
#include "platform/audio.h"
#include "platform/fs.h"
#include "shell/sound_effects.h"
#include "shell/system.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace qvtest {

Level MixLevel(int frames) {
    std::vector<float> out(2 * static_cast<std::size_t>(frames));
    plat::audio::MixFrames(out.data(), frames);
    Level l;
    for (int f = 0; f < frames; ++f) {
        l.left += out[2 * f];
        l.right += out[2 * f + 1];
    }
    // The mean makes a flat sound of 0.5 read 0.5 for 64 frames or 640, so long as it lasts that
    // long; frames must be at least 1.
    l.left /= static_cast<float>(frames);
    l.right /= static_cast<float>(frames);
    return l;
}

void DrainMixer() {
    std::vector<float> out(2 * 44100);
    for (int i = 0; i < 4; ++i) plat::audio::MixFrames(out.data(), 44100);
}

SoundTest::SoundTest() : old_dir_(plat::fs::CurrentDir()) {
    plat::fs::CreateDir(dir_ / "sound");
    plat::fs::CreateDir(dir_ / "music");
    plat::fs::ChangeDir(dir_.Path());
    DrainMixer();
    qv::Player = std::make_shared<qv::TEntity>();
    qv::Player->X = 50;
    qv::Player->Y = 100;
    qv::Player->Tile = 10050;
    NewSys();
}

SoundTest::~SoundTest() {
    ResetEverything();
    DrainMixer();
    plat::fs::ChangeDir(old_dir_);
}

void SoundTest::Sound(const std::string& path, float level, int frames) {
    WriteFile(dir_ / path, FlatWav(level, frames));
}

void SoundTest::NewSys() {
    // The old object must be silenced before the next line drops this pointer to it.
    if (qv::Sys) qv::Sys->Stop_Sound();
    qv::Sys = std::make_shared<qv::TSystem>();
    qv::Sys->GameOption = {0, 0, 0, 0, 1, 30, 70, 30, 1, 0};
}

} // namespace qvtest
