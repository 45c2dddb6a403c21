// What a test program adds to every test of its run: the game suites reset the whole game
// state around each test (game_test.cpp); the others add nothing (no_hooks.cpp). A test
// program links exactly one of the two.
#pragma once

namespace qvtest {

void InstallSuiteHooks();

} // namespace qvtest
