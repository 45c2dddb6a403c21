// The fixture base of every suite that touches the game's state. Before and after each
// test it puts the whole game state back through the game's own reset, and drops the
// program-wide objects a test may have made or changed (the system object, the pointer,
// the sound cache, the creature pictures), so no test can leave a global filled for the
// next one, whatever order the suites run in.
#pragma once

#include <gtest/gtest.h>

namespace qvtest {

// Everything back as a fresh run has it before start-up: no Sys, no player, empty lists.
void ResetEverything();

class GameTest : public ::testing::Test {
protected:
    GameTest() { ResetEverything(); }
    ~GameTest() override { ResetEverything(); }
};

} // namespace qvtest
