// Fixtures of the window tests: a system object and clean input, and, for the dialogs, an
// open display that draws nothing, a player on the map behind them with the view on him,
// a fake clock, the built pictures and fonts, and a working folder of their own for the
// sounds.
#pragma once

#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/sys.h"
#include "shell/system.h"
#include "tests/support/game_test.h"
#include "tests/support/modal_display.h"
#include "tests/support/temp_home.h"

#include <string>

namespace qvtest {

class UiTest : public GameTest {
protected:
    UiTest() {
        plat::input::ResetInput();
        qv::Sys = std::make_shared<qv::TSystem>();
    }
    ~UiTest() override { plat::input::ResetInput(); }
};

class DialogTest : public UiTest {
protected:
    DialogTest();
    ~DialogTest() override;
    // Whether the built pictures are there: the drawn buttons are then the real ones.
    bool ArtBuilt() const { return display_.ArtBuilt(); }
    // A flat sound file of the working folder, read back by the mixer at that level.
    void Sound(const std::string& path, float level);
    // The average level of what plays now, over the length of the flat sounds; they have
    // all ended afterwards.
    static float Playing();
    int Frames() const { return qv::Sys->TGTicks; }

    TempDir dir_;
    std::string old_dir_;
    plat::sys::FakeClock clock_; // frames are paced by the layer's clock
    ModalDisplay display_{"Buttons.png"};
};

} // namespace qvtest
