#include "shell/sound_effects.h"

#include "creatures/entity.h"
#include "platform/fs.h"
#include "platform/sys.h"
#include "world/map_model.h"

#include <cmath>
#include <cstdlib>

namespace qv {

std::vector<TSoundElement> SoundCache;
plat::audio::ChannelPtr HeartBeat;

namespace {

namespace audio = plat::audio;

// Beyond this many columns' worth of distance a placed sound is not heard.
constexpr float HEARING_REACH = 8.0f;
// Rows lie half as far apart as columns on screen; the distance squeezes them.
constexpr float ROW_SCALE = 0.4f;
constexpr float PAN_PER_COLUMN = 0.14f;
constexpr double RATE_LOW = 0.85;
constexpr double RATE_SPREAD = 0.3;

// The entry of the exact name, made and appended (its file loaded) when it has none.
const TSoundElement& Entry(const std::string& name) {
    for (const TSoundElement& e : SoundCache) {
        if (e.file == name) return e;
    }
    TSoundElement e;
    e.file = name;
    // A name from a map or a script names a file of "sound/" or nothing: a path in it is
    // never built, and the sound is not found.
    if (plat::fs::PlainFileName(name)) e.wav = audio::LoadSound(plat::fs::ResolveCase("sound/" + name + ".wav"), false);
    SoundCache.push_back(std::move(e));
    return SoundCache.back();
}

} // namespace

void PREPSFX(const std::string& name) {
    Entry(name);
}

void SFX(const std::string& name) {
    // A channel nobody keeps plays to its end; an entry without a sound plays nothing.
    audio::PlaySound(Entry(name).wav);
}

void ADVANCED_SFX(const std::string& name, int tile) {
    if (name.empty() || !Player) return;
    const int column = TileColumn(tile);
    const int row = TileRow(tile);
    // In 64 bits and double: a tile from a script, or a position from a save, may lie far off the map.
    const double dx = static_cast<double>(std::llabs(static_cast<long long>(Player->X) - column));
    const double dy = static_cast<double>(std::llabs(static_cast<long long>(Player->Y) - row));
    // Truncated before it is squared.
    const double r = std::trunc(static_cast<double>(ROW_SCALE) * dy);
    const float volume = 1.0f - static_cast<float>(std::sqrt(dx * dx + r * r)) / HEARING_REACH;
    if (!(volume > 0.0f)) return;

    const float rate = static_cast<float>(RATE_LOW + plat::sys::Rnd(RATE_SPREAD));
    // Within reach the column lies at most 7 from the player's.
    const float pan = static_cast<float>(column - Player->X) * PAN_PER_COLUMN;
    // A channel nobody keeps plays to its end.
    audio::PlaySoundWith(Entry(name).wav, volume, pan, rate);
}

} // namespace qv
