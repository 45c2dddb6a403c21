// The developer console takes every character typed since its last frame, in order, as
// fast typing on a slow machine brings several to one frame.
#include "shell/program/developer_console.h"

#include "creatures/entity.h"
#include "platform/gfx.h"
#include "shell/system.h"
#include "tests/support/game_test.h"
#include "tests/support/scheduled_input.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace qv;

class DeveloperConsole : public qvtest::GameTest {
protected:
    DeveloperConsole() {
        Sys = std::make_shared<TSystem>();
        Player = std::make_shared<TEntity>();
        EXPECT_TRUE(plat::gfx::OpenDisplay(800, 600, 0, 0));
        plat::gfx::StartDrawLog();
    }
    ~DeveloperConsole() override {
        plat::gfx::StopDrawLog();
        plat::gfx::CloseDisplay();
    }
};

TEST_F(DeveloperConsole, ALineTypedFourKeysAFrameRunsWhole) {
    Player->Gold = 0;
    qvtest::ScheduledInput in;
    const std::string line = "add_gold 37\r";
    for (std::size_t k = 0; k < line.size(); ++k) in.At(1 + static_cast<int>(k) / 4).Type(line[k]);
    Developer_Console();
    EXPECT_EQ(Player->Gold, 37);
    EXPECT_LE(in.Frame(), 4) << "the console closed on the frame of the Return";
}

} // namespace
