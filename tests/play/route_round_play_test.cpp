// The step runner of the walkthrough proven on landed content: a short round of the start map
// that walks, talks, takes, climbs a stair, fights and checks, then saves and loads.
#include "tests/play/route_play.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

class PlayRouteRound : public qvtest::RoutePlay {};

TEST_F(PlayRouteRound, EveryKindOfStepPlaysOnTheStartMap) {
    if (IsSkipped() || HasFatalFailure()) return;
    Play_Chapter(qvtest::Read_Route(QV_SOURCE_DIR "/tests/play/route/runner_round.txt"), 1);
    for (const auto& [chapter, frames] : frames_played_) std::printf("round %d: %d frames\n", chapter, frames);
}

} // namespace
