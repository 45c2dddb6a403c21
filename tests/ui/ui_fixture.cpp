/*
 * Sets up and clears away what a dialog test stands on, and measures sound by mixing it instead of
 * playing it. Sound and Playing share SOUND_FRAMES, so one measurement uses up exactly one flat
 * sound.
 */
#include "tests/ui/ui_fixture.h"

#include "creatures/entity.h"
#include "platform/audio.h"
#include "platform/fs.h"
#include "platform/stream.h"
#include "shell/startup_assets.h"
#include "tests/support/flat_wav.h"
#include "tests/support/map_in_view.h"
#include "world/map_model.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace qvtest {

namespace {

constexpr int SOUND_FRAMES = 200;

// Mixes two seconds of stereo and throws them away, so that short sounds left by one test do not
// reach the next.
void Drain() {
    std::vector<float> out(2 * 44100);
    for (int i = 0; i < 2; ++i) plat::audio::MixFrames(out.data(), 44100);
}

} // namespace

DialogTest::DialogTest() : old_dir_(plat::fs::CurrentDir()) {
    plat::fs::CreateDir(dir_ / "sound");
    plat::fs::ChangeDir(dir_.Path());
    Drain();
    // The dialogs stand over the game screen: a player on the map, the view on him.
    Use_Standing_View_Window(*qv::Sys);
    qv::Player = std::make_shared<qv::TEntity>();
    qv::Player->X = 50;
    qv::Player->Y = 100;
    qv::Player->Tile = qv::TileAt(50, 100);
    View_On_Player();
}

DialogTest::~DialogTest() {
    ResetEverything();
    Drain();
    // Members are destroyed after this body, so the folder is left before dir_ goes.
    plat::fs::ChangeDir(old_dir_);
}

void DialogTest::Sound(const std::string& path, float level) {
    WriteFile(dir_ / path, FlatWav(level, SOUND_FRAMES));
}

float DialogTest::Playing() {
    std::vector<float> out(2 * SOUND_FRAMES);
    plat::audio::MixFrames(out.data(), SOUND_FRAMES);
    float sum = 0;
    for (int f = 0; f < SOUND_FRAMES; ++f) sum += out[2 * f];
    return sum / SOUND_FRAMES;
}

} // namespace qvtest
