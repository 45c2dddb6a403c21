// The map's ambient sound emitters (a tavern, a river, a waterfall...). The floor pass
// keeps them sounding: every visited position of an emitter cell starts or restarts its
// sound and sets its volume and pan from where the position lies from the player. All
// that is kept between visits lies in the system object's emitter slots.
#include "creatures/entity.h"
#include "platform/audio.h"
#include "render/floor_pass.h"
#include "shell/ambience.h"
#include "shell/system.h"
#include "world/map_model.h"

#include <cmath>
#include <cstdlib>

namespace qv {

namespace audio = plat::audio;

namespace {

// An emitter is heard at the full atmosphere volume beside the player and fades to
// silence at this distance.
constexpr double SILENT_DISTANCE = 9.0;
// How far the sound moves to one side for each column between the emitter and the
// player; past seven columns it goes beyond full left or right, which the audio layer
// takes as it sees fit.
constexpr float PAN_PER_COLUMN = 0.14f;

// Volume and pan of an emitter heard from a position of the map.
void Follow_Player(const Channel& ch, int column, int row) {
    const long long dx = std::abs(static_cast<long long>(Player->X) - column);
    // Rows lie half a cell apart on the screen: half the row difference, rounded down.
    const long long dy = std::abs(static_cast<long long>(Player->Y) - row) / 2;
    const float v = static_cast<float>(Sys->GameOption[6]) * 0.01f;
    // Each square is a whole number that a double holds exactly on any map.
    const double dist = std::sqrt(static_cast<double>(dx * dx) + static_cast<double>(dy * dy));
    double volume = static_cast<double>(v) - (dist / SILENT_DISTANCE) * static_cast<double>(v);
    if (volume < 0) volume = 0;
    const float pan = static_cast<float>(static_cast<long long>(column) - Player->X) * PAN_PER_COLUMN;
    audio::SetChannelVolume(ch, static_cast<float>(volume));
    audio::SetChannelPan(ch, pan);
}

} // namespace

void Cell_Ambient_Emitter(const TView_Cell& cell) {
    if (!Sys || !Player) return;
    // Only the nine emitter codes have a sound: a map byte of any other value, above the
    // last emitter or past the system's twenty slots, is no emitter at all.
    const int n = Emitter_Kind(Map_Tile[cell.Cell_Tile].Tile_Code);
    if (n == 0) return;
    TSystem& sys = *Sys;
    if (!sys.LocalSound_Channel[n]) {
        // An emitter with no channel waits for the player to do something; until its next
        // visit a fresh start plays at full volume, centred.
        if (Player->Action > ACTION_READY) sys.TriggerLocalSound(n);
        return;
    }
    // A sound that has played to its end starts again, whatever the player is doing.
    if (!audio::ChannelPlaying(sys.LocalSound_Channel[n])) sys.TriggerLocalSound(n);
    // The restart may have found no sound to play, and the mixer may have ended the
    // channel in between: only a sounding channel follows the player.
    const Channel& ch = sys.LocalSound_Channel[n];
    if (!audio::ChannelPlaying(ch)) return;
    Follow_Player(ch, cell.Map_Column, cell.Map_Row);
}

} // namespace qv
