// The step runner of the walkthrough proven on landed content: a short round of the start map
// that walks, talks, takes, climbs a stair, fights and checks, then saves and loads; and a
// second chapter started from the save the first one kept.
#include "tests/play/route_play.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

class PlayRouteRound : public qvtest::RoutePlay {};

TEST_F(PlayRouteRound, EveryKindOfStepPlaysOnTheStartMap) {
    if (IsSkipped() || HasFatalFailure()) return;
    const qvtest::Route route = qvtest::Read_Route(QV_SOURCE_DIR "/tests/play/route/runner_round.txt");
    Play_Chapter(route, 1);
    if (HasFatalFailure()) return;
    // The first chapter's save, just kept, is where the second begins: loaded, not replayed.
    Play_Chapter(route, 2);
    EXPECT_EQ(frames_played_.size(), 2u) << "the first chapter was played again";
    for (const auto& [chapter, frames] : frames_played_) std::printf("round %d: %d frames\n", chapter, frames);
}

} // namespace
