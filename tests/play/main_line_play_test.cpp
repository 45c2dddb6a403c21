// The world's main line played from a new game with the premade fighter, chapter by chapter,
// by the walkthrough in route/main_line.txt: each chapter a test of its own that starts from
// the save of the chapter before, so that a failure names its chapter. A chapter whose maps,
// persons or trees are not shipped yet is skipped with the list of what it waits for.
#include "tests/play/route_play.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using qvtest::RoutePlay;

const char* const ROUTE = QV_SOURCE_DIR "/tests/play/route/main_line.txt";

class PlayMainLine : public RoutePlay {
protected:
    void Chapter(int n, const char* blocked = nullptr) {
        if (IsSkipped() || HasFatalFailure()) return;
        // A chapter whose content is shipped but whose walk does not get through yet waits,
        // named, rather than failing every run until it is mended.
        if (blocked) GTEST_SKIP() << "chapter " << n << " waits: " << blocked;
        const qvtest::Route route = qvtest::Read_Route(ROUTE);
        Play_Chapter(route, n);
        // What each chapter played cost, for the time budget of the play tests.
        for (const auto& [chapter, frames] : frames_played_) std::printf("chapter %d: %d frames\n", chapter, frames);
    }
};

TEST_F(PlayMainLine, Chapter1WakingTheCryptKeyAndTheAmulet) {
    Chapter(1);
}

TEST_F(PlayMainLine, Chapter2TheWaterGateTangletreeAndThePasskey) {
    Chapter(2);
}

TEST_F(PlayMainLine, Chapter3BordertownBlackwaterAndTheDispatch) {
    Chapter(3);
}

TEST_F(PlayMainLine, Chapter4VelaTobinAndTheGreenKey) {
    Chapter(4);
}

TEST_F(PlayMainLine, Chapter5TheNorthEruborDornAndTheGoldKey) {
    Chapter(5);
}

TEST_F(PlayMainLine, Chapter6CrakamirGruzzGramukAndTheKeyholeStone) {
    Chapter(6);
}

TEST_F(PlayMainLine, Chapter7TheGoblinCitadelAndTheCrux) {
    Chapter(7);
}

TEST_F(PlayMainLine, Chapter8BastionSpireTheCruxSetAndTheGoodEnding) {
    Chapter(8);
}

// The other two endings, each from the save at the Spire's arrival.
TEST_F(PlayMainLine, EndingATheCruxKept) {
    Chapter(9);
}

TEST_F(PlayMainLine, RampageTheChancellorAndHisGuardsCutDown) {
    Chapter(10);
}

} // namespace
