// Test entry: the platform layer starts headless (dummy video and audio drivers, the
// software renderer), so no test needs a screen or a sound card.
#include "platform/platform.h"
#include "platform/sys.h"
#include "tests/support/suite_hooks.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    qvtest::InstallSuiteHooks();
    plat::UseHeadlessDrivers();
    plat::sys::SetHeadless(true);
    plat::Startup();
    // No test may touch the real documents folder: HOME points at a scratch folder for
    // the whole run; tests that need a fresh one make a TempHome of their own.
    qvtest::TempHome home;
    const int rc = RUN_ALL_TESTS();
    plat::Shutdown();
    return rc;
}
