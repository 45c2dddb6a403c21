#include "turns/turn_stages.h"

#include "shell/system.h"

namespace qv {

int Advance_Stage() {
    // The stage change and the noise of the action come with the turn logic; for now the
    // action is counted.
    if (Sys) ++Sys->RoundCount;
    return 0;
}

int EndOfTurn(int n) {
    // The world's update of a turn comes with the turn logic; for now the turns are counted.
    if (Sys) Sys->TGTurns += n;
    return 0;
}

} // namespace qv
