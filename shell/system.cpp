#include "shell/system.h"

#include "shell/sound_effects.h"

namespace qv {

int FastLaunch = 0;
std::shared_ptr<TSystem> Sys;

TSystem::TSystem() : Combat_Music(plat::audio::LoadSound("music/battle_loop.wav", true)) {}

void Reset_Story_Tables(TSystem& sys) {
    for (std::size_t n = 1; n < sys.Narrative_Exp.size(); ++n) sys.Narrative_Exp[n] = 0;
    for (std::size_t n = 1; n < sys.Quest.size(); ++n) sys.Quest[n] = 0;
    for (std::size_t n = 1; n < sys.NPCHistory.size(); ++n) sys.NPCHistory[n] = 0;
}

void Reset_Shell_State() {
    if (!Sys) return;
    TSystem& sys = *Sys;
    Reset_Story_Tables(sys);
    sys.TotalSecs = 0;
    sys.MilliStart = 0;
    sys.Level_Notify = 0;
    sys.QTMenu = 0;
    sys.QuickTravel = 0;
    // The clock and the turn of the game that ended; a new game or a load sets them
    // again. A new game thus also starts on day 0. Every stamp taken from the frame count
    // goes with it, so that nothing waits for a frame the next game reaches only much later.
    sys.TGTicks = 0;
    sys.SkipTurn = 0;
    sys.TGTurns = 0;
    sys.Cycle = 0;
    sys.TGDays = 0;
    sys.DayPhase = 0;
    sys.STAGE = 0;
    sys.RoundCount = 0;
    sys.LastEntTick = 0;
    sys.ConstWalk = 0;
    sys.SelectQuickSpell = 0;
    sys.WINDOW_TRADE = 0;
    sys.WINDOW_OPTIONS = 0;
    sys.WINDOW_CHARED = 0;
    // A heartbeat of a dying player does not carry into the next game.
    if (HeartBeat) plat::audio::PauseChannel(HeartBeat);
}

} // namespace qv
