#include "shell/system.h"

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
}

} // namespace qv
