// How loud and fast the heartbeat of low health sounds.
#pragma once

namespace qv {

struct HeartBeatSetting {
    bool on = false; // sounding at all
    float volume = 0.0f;
    float rate = 0.0f;
};

// The heartbeat for these hit points: it starts at the smaller of 15 and half the
// maximum (at least 1) and grows louder and faster with every point below.
HeartBeatSetting HeartBeat_For(int current_hp, int max_hp);

} // namespace qv
