// The front end's screens against the built game: the game folder as the working folder
// (its maps, premade characters, sounds and music), the drawn pictures as loose files,
// the embedded sheets and fonts registered, a save folder of the test's own, a headless
// display that keeps its draw log, and a fake clock.
#pragma once

#include "platform/gfx.h"
#include "platform/sys.h"
#include "tests/support/game_test.h"
#include "tests/support/temp_home.h"

#include <string>
#include <vector>

namespace qvtest {

class FrontTest : public GameTest {
protected:
    FrontTest();
    ~FrontTest() override;

    // Whether the game folder and its pictures are built; the tests that need them skip
    // otherwise.
    static bool Built();
    // A player ready on the first map "35", the view on him.
    void Start_On_First_Map();

    TempDir dir_;
    std::string old_dir_;
    plat::sys::FakeClock clock_;
};

// The draw log cut into presented frames: frame k holds the calls before the k-th flip
// (frame 0 the calls before the first).
std::vector<std::vector<plat::gfx::DrawCall>> Frames_Of_Log();
// Whether a frame draws the picture (by the end of its name).
bool Draws(const std::vector<plat::gfx::DrawCall>& frame, const std::string& picture, int cell = -1);
const plat::gfx::DrawCall* Find_Draw(const std::vector<plat::gfx::DrawCall>& frame, const std::string& picture,
                                     int cell = -1);

} // namespace qvtest
