#include "tests/support/game_test.h"

#include "tests/support/suite_hooks.h"

#include "shell/game_state.h"
#include "shell/sound_effects.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "ui/message_log.h"
#include "ui/pointer.h"

namespace qvtest {

void ResetEverything() {
    // Sys goes last: the game's reset clears its game part while it still exists.
    qv::Reset_Game_State();
    qv::Reset_Run_State();
    if (qv::Sys) qv::Sys->Stop_Sound();
    qv::Sys = nullptr;
    qv::FastLaunch = 0;
    qv::Pointer = qv::TPointer{};
    // Where the log is scrolled to outlives a game, as the pointer does.
    qv::Message_Scroller = 0;
    qv::MSG_WINDOW_HANDLE = 0;
    qv::SoundCache.clear();
    qv::HeartBeat = nullptr;
    qv::Entity_Sprite.assign(qv::ENTITY_SPRITES, nullptr);
}

namespace {

// Around every test, also the ones without a fixture: nothing a test leaves behind
// reaches the next one.
class ResetAroundEachTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { ResetEverything(); }
    void OnTestEnd(const ::testing::TestInfo&) override { ResetEverything(); }
};

} // namespace

void InstallSuiteHooks() {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetAroundEachTest);
}

} // namespace qvtest
