// A display whose window system goes away under it: the window destroyed by another program,
// or the X server gone. Either must read as the player closing the window, and closing the
// display and ending the program must neither crash nor end the process from inside Xlib.
// Each case runs in a child process on an Xvfb server of its own, so the headless tests
// around it keep their dummy drivers and a process ended by Xlib fails only its case;
// without Xvfb the cases are skipped.
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "platform/platform.h"
#include "platform/sys.h"
#include "tests/support/xvfb_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <ostream>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace gfx = plat::gfx;
namespace input = plat::input;

// Exit statuses of a case's child process.
// Not 0: the layer ends a process stuck after its connection died with status 0.
constexpr int kPassed = 10;
constexpr int kNothingToTest = 77; // no X11 window could be had there
constexpr int kNoTerminate = 2;    // the loss never became a terminate request
constexpr int kBadEnding = 3;      // End did not give the status asked
constexpr int kNoServer = 4;       // Xvfb did not start
constexpr int kEarlyTerminate = 5; // a terminate request before anything was lost
constexpr int kReopened = 6;       // a display opened over the dead connection
constexpr int kNotReopened = 7;    // a display did not open just after the last one closed

enum class Loss { WindowDestroyed, ServerGone };

struct Case {
    const char* name;
    const char* renderer;
    Loss loss;
    bool raster; // off: only the window's destruction itself can tell the layer
};

void Draw(const gfx::ImagePtr& img) {
    gfx::Cls();
    gfx::DrawRect(4, 4, 20, 10);
    gfx::DrawImage(img, 30, 8);
    gfx::Flip(0);
}

// The case, in the child: opens a window on the case's own server, loses it, and ends as
// main does. Returns the child's exit status.
int RunCase(const Case& c) {
    qvtest::XvfbServer server = qvtest::StartXvfb("640x480x24", true);
    if (server.pid <= 0) return kNoServer;
    setenv("DISPLAY", server.display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_RENDER_DRIVER", c.renderer, 1);
    input::ResetInput();
    gfx::SetRasterEnabled(true);
    // A busy server may turn a connection away now and then.
    bool open = false;
    for (int attempt = 0; attempt < 5 && !open; ++attempt) {
        open = gfx::OpenDisplay(160, 120, 0, 0);
        if (!open) plat::sys::Delay(100);
    }
    if (!open) return kNothingToTest;
    auto drawn = gfx::ImageFromPixmap(plat::CreatePixmap(8, 8));
    for (int i = 0; i < 3; ++i) Draw(drawn);
    if (input::AppTerminate()) return kEarlyTerminate;
    gfx::SetRasterEnabled(c.raster);

    if (c.loss == Loss::WindowDestroyed) {
        if (!gfx::DestroyWindowFromOutside()) return kNothingToTest;
    } else {
        qvtest::StopXvfb(server, SIGTERM);
    }
    // A new picture after the loss needs a texture that can no longer be made.
    auto later = gfx::ImageFromPixmap(plat::CreatePixmap(6, 6));
    bool terminate = false;
    for (int frame = 0; frame < 200 && !terminate; ++frame) {
        Draw(later);
        plat::sys::Delay(5);
        terminate = input::AppTerminate();
    }
    if (!terminate) return kNoTerminate;
    drawn.reset(); // its textures belong to the display that lost its window
    gfx::CloseDisplay();
    // SDL's video part still holds the dead connection: no display may start on it.
    if (c.loss == Loss::ServerGone && gfx::OpenDisplay(160, 120, 0, 0)) return kReopened;
    int status = 1;
    try {
        plat::sys::End(0);
    } catch (const plat::ProgramEnd& end) {
        status = end.status;
    }
    plat::Shutdown();
    qvtest::StopXvfb(server, SIGTERM);
    return status == 0 ? kPassed : kBadEnding;
}

// A bare X server (no window manager, no other client) starts afresh once its last client
// has gone, and turns connections away for a moment meanwhile: a display opened just after
// the last one closed, as the game's display follows the launch window, opens all the same,
// in a window and full screen, and keeps its window.
int RunReopen() {
    qvtest::XvfbServer server = qvtest::StartXvfb("640x480x24", false);
    if (server.pid <= 0) return kNoServer;
    setenv("DISPLAY", server.display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_RENDER_DRIVER", "opengl", 1);
    bool open = false;
    for (int attempt = 0; attempt < 5 && !open; ++attempt) {
        open = gfx::OpenDisplay(160, 120, 0, 0);
        if (!open) plat::sys::Delay(100);
    }
    int status = open ? kPassed : kNothingToTest;
    for (int i = 0; i < 6 && status == kPassed; ++i) {
        gfx::CloseDisplay();
        if (!gfx::OpenDisplay(160, 120, i % 2 == 0 ? 32 : 0, 60)) status = kNotReopened;
        // Its window stays: a connection the server dropped as it started afresh reads as
        // the window closed.
        for (int frame = 0; frame < 5 && status == kPassed; ++frame) {
            gfx::Cls();
            gfx::Flip(0);
            plat::sys::Delay(10);
            if (input::AppTerminate()) status = kNotReopened;
        }
    }
    gfx::CloseDisplay();
    plat::Shutdown();
    qvtest::StopXvfb(server, SIGTERM);
    return status;
}

std::string Meaning(int status) {
    switch (status) {
    case kNotReopened:
        return "a display did not open just after the last one closed";
    case kNoTerminate:
        return "the layer never asked the game to terminate";
    case kBadEnding:
        return "End gave another status";
    case kNoServer:
        return "Xvfb did not start";
    case kEarlyTerminate:
        return "the game was asked to terminate before the loss";
    case kReopened:
        return "a display opened over the dead connection";
    case 0:
        return "status 0: the case did not end by itself after the loss, the layer's last resort ended it";
    case 1:
        return "status 1: Xlib's handler ended the process, or a sanitizer report (output above)";
    default:
        return "status " + std::to_string(status);
    }
}

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// Set in the environment of the child that runs a case.
constexpr const char* kChildMark = "QV_LOST_DISPLAY_CHILD";

// Runs this test again in a fresh process of this program, marked as the child. A fresh
// process rather than a fork: SDL's threads of this one would be missing in a fork.
int RunInChild() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = std::string("--gtest_filter=") + info->test_suite_name() + "." + info->name();
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.push_back(std::string(kChildMark) + "=1");
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string exe = "/proc/self/exe";
    char* argv[] = {exe.data(), const_cast<char*>(filter.c_str()), nullptr};
    std::fflush(nullptr);
    pid_t child = -1;
    if (posix_spawn(&child, exe.c_str(), nullptr, nullptr, argv, envp.data()) != 0) return -1;
    int wstatus = 0;
    if (waitpid(child, &wstatus, 0) != child) return -1;
    return wstatus;
}

class LostDisplay : public ::testing::TestWithParam<Case> {};

TEST_P(LostDisplay, ReadsAsClosingTheWindowAndEndsCleanly) {
    if (std::getenv(kChildMark)) {
        alarm(60); // a hang in the X calls ends the child instead of the whole run
        const int status = RunCase(GetParam());
        std::fflush(nullptr);
        _exit(status);
    }
    if (!qvtest::OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed: no X server to lose a window on";
    const int wstatus = RunInChild();
    ASSERT_NE(wstatus, -1) << "the child could not be started";
    ASSERT_FALSE(WIFSIGNALED(wstatus)) << "the child died of signal " << WTERMSIG(wstatus);
    ASSERT_TRUE(WIFEXITED(wstatus));
    const int status = WEXITSTATUS(wstatus);
    if (status == kNothingToTest) GTEST_SKIP() << "no X11 window could be opened through SDL";
    EXPECT_EQ(status, kPassed) << Meaning(status);
}

TEST(ReopenedDisplay, OpensJustAfterTheLastOneClosedOnABareServer) {
    if (std::getenv(kChildMark)) {
        alarm(60);
        const int status = RunReopen();
        std::fflush(nullptr);
        _exit(status);
    }
    if (!qvtest::OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed: no bare X server to reopen on";
    const int wstatus = RunInChild();
    ASSERT_NE(wstatus, -1) << "the child could not be started";
    ASSERT_TRUE(WIFEXITED(wstatus)) << "the child died";
    const int status = WEXITSTATUS(wstatus);
    if (status == kNothingToTest) GTEST_SKIP() << "no X11 window could be opened through SDL";
    EXPECT_EQ(status, kPassed) << Meaning(status);
}

INSTANTIATE_TEST_SUITE_P(Cases, LostDisplay,
                         ::testing::Values(Case{"DestroyedSoftware", "software", Loss::WindowDestroyed, true},
                                           Case{"DestroyedOpenGL", "opengl", Loss::WindowDestroyed, true},
                                           Case{"DestroyedUndrawn", "software", Loss::WindowDestroyed, false},
                                           Case{"ServerGoneSoftware", "software", Loss::ServerGone, true},
                                           Case{"ServerGoneOpenGL", "opengl", Loss::ServerGone, true}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
