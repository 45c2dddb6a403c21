// The fixture of the character editor's tests: a system object, clean input, an open
// display that keeps its draw log but draws nothing, a fake clock, the built pictures and
// fonts, the item sheet (the starting clothes), and a working folder of its own that holds
// the five shipped premade characters.
#pragma once

#include "chargen/editor_context.h"
#include "platform/sys.h"
#include "tests/support/game_test.h"
#include "tests/support/scheduled_input.h"
#include "tests/support/temp_home.h"

#include <string>

namespace qvtest {

class EditorTest : public GameTest {
protected:
    EditorTest();
    ~EditorTest() override;
    // Whether the built pictures are there.
    static bool ArtBuilt();
    // The premade characters of the game folder copied into the working folder.
    void Copy_Premades();
    // A move to (x, y) on frame f, the left button pressed there on f + 1 and released
    // on f + 2: the editor tests where the pointer stood in the frame before the press.
    static void Click_At(ScheduledInput& in, int f, int x, int y);
    // The texts drawn in the message box's text area since the log began, joined.
    static std::string Box_Text();

    TempDir dir_;
    std::string old_dir_;
    plat::sys::FakeClock clock_;
};

} // namespace qvtest
