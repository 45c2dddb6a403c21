// The music: the title track, the two tracks of the map played in turn, the combat
// music, and pausing, resuming and silencing all background sound.
#include "shell/music.h"

#include "creatures/entity.h"
#include "platform/fs.h"
#include "shell/ambience.h"
#include "shell/sound_effects.h"
#include "shell/system.h"

namespace qv {

namespace audio = plat::audio;

namespace {

// The music counts as off below this option value (per cent).
constexpr int MUSIC_ON = 5;
constexpr float COMBAT_FADE_STEP = 0.002f;
constexpr float RETURN_FADE_STEP = 0.025f;
// A creature nearer than this (strictly, in columns and rows) keeps the fight going.
constexpr int NEAR_COLUMNS = 8;
constexpr int NEAR_ROWS = 23;

float Percent(int option) {
    return static_cast<float>(option) * 0.01f;
}

void Stop(Channel& ch) {
    if (!ch) return;
    audio::StopChannel(ch);
    ch.reset();
}

bool Playing(const Channel& ch) {
    return ch && audio::ChannelPlaying(ch);
}

// Starts a slot's track on a new music channel at the music volume.
void StartSlot(TSystem& sys, int slot) {
    sys.Music_Channel = audio::AllocChannel();
    audio::CueSound(sys.Music_Track[slot], sys.Music_Channel);
    audio::SetChannelVolume(sys.Music_Channel, Percent(sys.GameOption[5]));
    audio::ResumeChannel(sys.Music_Channel);
    sys.CurrentTrack = sys.Music_Track_Name[slot];
    sys.Track_Now_Playing = slot;
}

bool NonFriendNear() {
    if (!Player) return false;
    for (const auto& e : Entity_List) {
        if (!e || e->Alignment == 1) continue;
        if (e->X > Player->X - NEAR_COLUMNS && e->X < Player->X + NEAR_COLUMNS && e->Y > Player->Y - NEAR_ROWS &&
            e->Y < Player->Y + NEAR_ROWS)
            return true;
    }
    return false;
}

} // namespace

void TSystem::Play_TitleMusic() {
    Music_Track[0] = audio::LoadSound("music/title.ogg", false);
    Music_Track_Name[0] = "Title Track";
    Music_Channel = audio::AllocChannel();
    if (!Music_Track[0]) return;
    // Full volume whatever the option: the front end has no volume of its own.
    audio::CueSound(Music_Track[0], Music_Channel);
    audio::ResumeChannel(Music_Channel);
}

void TSystem::MUSIC_INIT(std::string track1, std::string track2) {
    // Keep the slots whose track the new map names; such a name needs no loading.
    std::string* const wanted[2] = {&track1, &track2};
    bool kept[2] = {false, false};
    for (int slot = 0; slot < 2; ++slot) {
        for (std::string* name : wanted) {
            if (Music_Track_Name[slot] == *name) {
                kept[slot] = true;
                name->clear();
            }
        }
    }
    for (int slot = 0; slot < 2; ++slot) {
        if (kept[slot]) continue;
        Music_Track[slot].reset();
        Music_Track_Name[slot].clear();
    }
    for (std::string* name : wanted) {
        if (name->empty()) continue;
        // A slot whose load failed keeps the name but no sound, so the next name takes it.
        for (int slot = 0; slot < 2; ++slot) {
            if (Music_Track[slot]) continue;
            Music_Track_Name[slot] = *name;
            // A map's name for a track names a file of "music/" or nothing.
            if (plat::fs::PlainFileName(*name)) Music_Track[slot] = audio::LoadSound("music/" + *name, false);
            break;
        }
    }

    // The track that plays belongs to the new map too: let it go on.
    if (!CurrentTrack.empty() && (CurrentTrack == Music_Track_Name[0] || CurrentTrack == Music_Track_Name[1])) return;

    Stop(Music_Channel);
    if (Music_Track[0]) {
        StartSlot(*this, 0);
    } else if (Music_Track[1]) {
        StartSlot(*this, 1);
    }
}

void TSystem::SoundEngine_Update() {
    if (GameOption[5] < MUSIC_ON) return;
    if (!Music_Track[0] && !Music_Track[1]) return;
    if (Playing(Combat_Channel)) return;
    if (!Music_Channel || audio::ChannelPlaying(Music_Channel)) return;

    // Ended, paused or never resumed: the other slot's track, or the same one again
    // when the other slot is empty.
    int next;
    if (Track_Now_Playing == 0) {
        next = Music_Track[1] ? 1 : 0;
    } else {
        next = Music_Track[0] ? 0 : 1;
    }
    Track_Now_Playing = next;
    audio::StopChannel(Music_Channel);
    Music_Channel = audio::CueSound(Music_Track[next]);
    Adjust_Music_Volume();
    audio::ResumeChannel(Music_Channel);
}

void TSystem::Adjust_Music_Volume() {
    if (!Music_Channel) return;
    if (GameOption[5] < MUSIC_ON) {
        if (audio::ChannelPlaying(Music_Channel)) audio::PauseChannel(Music_Channel);
        return;
    }
    audio::SetChannelVolume(Music_Channel, Percent(GameOption[5]));
    if (!audio::ChannelPlaying(Music_Channel)) audio::ResumeChannel(Music_Channel);
}

void TSystem::Stop_Sound() {
    if (HeartBeat) audio::PauseChannel(HeartBeat);
    Stop(Combat_Channel);
    Stop(Music_Channel);
    Stop(Atmosphere_Channel);
    CurrentTrack.clear();
    AtmosSound.clear();
    Track_Now_Playing = 0;
    Release_Local_Sounds(*this);
}

void TSystem::Pause_Sound() {
    if (Music_Channel) audio::PauseChannel(Music_Channel);
    if (Atmosphere_Channel) audio::PauseChannel(Atmosphere_Channel);
}

void TSystem::Resume_Sound() {
    Resume_Sound_Vol = 0;
    if (Music_Channel) audio::ResumeChannel(Music_Channel);
    if (Atmosphere_Channel) audio::ResumeChannel(Atmosphere_Channel);
}

void Trigger_Combat_Music() {
    if (!Sys) return;
    TSystem& sys = *Sys;
    if (sys.GameOption[8] == 0) return;
    if (Playing(sys.Combat_Channel)) return;
    // Without the combat music a fight leaves the map music alone.
    if (!sys.Combat_Music) return;
    sys.Pause_Sound();
    sys.Combat_Channel = audio::CueSound(sys.Combat_Music);
    sys.Combat_Music_Vol = Percent(sys.GameOption[5]);
    audio::SetChannelVolume(sys.Combat_Channel, sys.Combat_Music_Vol);
    audio::ResumeChannel(sys.Combat_Channel);
}

void Music_Fade_Steps() {
    if (!Sys) return;
    TSystem& sys = *Sys;
    if (Playing(sys.Combat_Channel) && !NonFriendNear()) {
        if (sys.Combat_Music_Vol > 0) {
            audio::SetChannelVolume(sys.Combat_Channel, sys.Combat_Music_Vol);
            sys.Combat_Music_Vol -= COMBAT_FADE_STEP;
        }
        if (sys.Combat_Music_Vol <= 0) {
            Stop(sys.Combat_Channel);
            sys.Resume_Sound();
        }
    }
    if (sys.Resume_Sound_Vol < Percent(sys.GameOption[5]) && sys.Music_Channel) {
        audio::SetChannelVolume(sys.Music_Channel, sys.Resume_Sound_Vol);
        sys.Resume_Sound_Vol += RETURN_FADE_STEP;
    }
}

} // namespace qv
