// Background sound besides the music: the map's ambient loop, which gives way to a
// night loop on outdoor maps, and the place-bound sounds of the map's emitter cells.
#include "shell/ambience.h"

#include "platform/audio.h"
#include "platform/fs.h"
#include "shell/system.h"
#include "world/map_model.h"

#include <array>

namespace qv {

namespace audio = plat::audio;

namespace {

constexpr const char* NIGHT_LOOP = "sound/ATMOS_Night.wav";
// The desert has no night loop; recognised by its exact file name.
constexpr const char* DESERT_LOOP = "atmos_desert.wav";
// The night loop plays from 20:30 up to 07:10.
constexpr int NIGHT_LOOP_FROM = 750;
constexpr int NIGHT_LOOP_UNTIL = 1390;
constexpr int ATMOSPHERE_ON = 5; // per cent; below it the ambience counts as off

// The emitter kinds 1 to EMITTER_KINDS, one for each of the map's sound codes.
constexpr int EMITTER_KINDS = TCODE_SOUND_LAST - TCODE_SOUND + 1;

constexpr std::array<const char*, EMITTER_KINDS + 1> LOCAL_SOUND_FILES = {
    "",
    "sound/local_tavern.wav",
    "sound/local_temple.wav",
    "sound/local_gap_rumble.wav",
    "sound/local_river.wav",
    "sound/local_magick.wav",
    "sound/local_blacksmith.wav",
    "sound/local_swamp.wav",
    "sound/local_town.wav",
    "sound/local_waterfall.wav",
};

// The clean-up of finished emitters looks at the kinds 1 to 10.
constexpr int CLEANUP_LAST = 10;

} // namespace

int Emitter_Kind(int tileCode) {
    if (tileCode < TCODE_SOUND || tileCode > TCODE_SOUND_LAST) return 0;
    return tileCode - (TCODE_SOUND - 1);
}

std::string Local_Sound_File(int kind) {
    return kind >= 1 && kind <= EMITTER_KINDS ? LOCAL_SOUND_FILES[kind] : "";
}

void Load_Local_Sound(TSystem& sys, int tileCode) {
    const int n = Emitter_Kind(tileCode);
    if (n == 0 || sys.LocalSound[n]) return;
    sys.LocalSound[n] = audio::LoadSound(LOCAL_SOUND_FILES[n], false);
}

void Release_Local_Sounds(TSystem& sys) {
    for (std::size_t i = 1; i < sys.LocalSound_Channel.size(); ++i) {
        if (!sys.LocalSound_Channel[i]) continue;
        audio::StopChannel(sys.LocalSound_Channel[i]);
        sys.LocalSound_Channel[i].reset();
        sys.LocalSound[i].reset();
    }
}

void TSystem::Load_Atmosphere() {
    if (Atmosphere_Channel) {
        audio::StopChannel(Atmosphere_Channel);
        Atmosphere_Channel.reset();
    }
    // The map's name for its loop names a file of "sound/" or nothing.
    std::string file = plat::fs::PlainFileName(AtmosSound) ? "sound/" + AtmosSound : "";
    if (Map_Outdoors != 0 && AtmosSound != DESERT_LOOP) {
        Cycle = TGTurns % 1440;
        if (Cycle >= NIGHT_LOOP_FROM && Cycle < NIGHT_LOOP_UNTIL) file = NIGHT_LOOP;
    }
    // Loaded anew every time, so the loop always starts from its beginning.
    Game_Atmosphere = file.empty() ? nullptr : audio::LoadSound(file, true);
    Adjust_Atmosphere_Volume();
}

void TSystem::Adjust_Atmosphere_Volume() {
    if (!Game_Atmosphere) return;
    const float v = static_cast<float>(GameOption[6]) * 0.01f;
    if (!Atmosphere_Channel) Atmosphere_Channel = audio::CueSound(Game_Atmosphere);
    if (v < static_cast<float>(ATMOSPHERE_ON) * 0.01f) {
        if (audio::ChannelPlaying(Atmosphere_Channel)) audio::PauseChannel(Atmosphere_Channel);
        return;
    }
    audio::SetChannelVolume(Atmosphere_Channel, v);
    audio::ResumeChannel(Atmosphere_Channel);
}

void TSystem::TriggerLocalSound(int n) {
    for (int i = 1; i <= CLEANUP_LAST; ++i) {
        Channel& ch = LocalSound_Channel[i];
        if (ch && !audio::ChannelPlaying(ch)) {
            audio::StopChannel(ch);
            ch.reset();
        }
    }
    if (n < 0 || n >= static_cast<int>(LocalSound.size()) || !LocalSound[n]) return;
    // The old channel, if any, is replaced without being stopped: it plays to its end.
    LocalSound_Channel[n] = audio::AllocChannel();
    audio::CueSound(LocalSound[n], LocalSound_Channel[n]);
    audio::ResumeChannel(LocalSound_Channel[n]);
}

} // namespace qv
