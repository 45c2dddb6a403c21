// Sound effects requested by name. The sound named N is the file "sound/" + N + ".wav";
// it is loaded on its first request and kept for the rest of the run.
#pragma once

#include "platform/audio.h"

#include <string>
#include <vector>

namespace qv {

// One cache entry: the name exactly as requested and the sound loaded from its file
// (none when the file is missing or unreadable, so it is not tried again).
struct TSoundElement {
    std::string file;
    plat::audio::SoundPtr wav;
};

// Every name ever requested, in order of first request; one entry per exact spelling
// (letter case counts, though the file is found whatever its case on disk).
extern std::vector<TSoundElement> SoundCache;

// The looping heartbeat warning, cued paused by the start-up; may be none.
extern plat::audio::ChannelPtr HeartBeat;

// Loads the named sound into the cache, playing nothing.
void PREPSFX(const std::string& name);
// Plays the named sound once: full volume, centred, normal pitch.
void SFX(const std::string& name);
// Plays the named sound as heard by the player from a map tile: fainter with distance,
// silent beyond reach, panned to its side, at a slightly random pitch.
void ADVANCED_SFX(const std::string& name, int tile);

} // namespace qv
