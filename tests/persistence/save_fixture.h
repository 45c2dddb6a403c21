// The fixture of the save and load tests: a temporary save folder with its ten slots and
// its cache, a system object with the standing view window, a player on a blank map
// "home" with the view on him, a display that draws nothing and a fake clock.
#pragma once

#include "platform/sys.h"
#include "tests/support/game_test.h"
#include "tests/support/temp_home.h"

#include <map>
#include <string>

namespace qvtest {

// The files of a folder tree by their path below it, with their bytes.
using FolderBytes = std::map<std::string, std::string>;
FolderBytes Read_Tree(const std::string& folder);
void Write_Tree(const std::string& folder, const FolderBytes& files);
// Makes the game's creature sheet readable and gives the Noximander (kind 4) a blank
// picture sheet in GFXpath, for a test that makes creatures of that kind.
void Use_Creature_Sheet();

class SaveTest : public GameTest {
protected:
    SaveTest();
    ~SaveTest() override;

    std::string Slot(int n) const;
    std::string Cache() const;
    // Whether the log holds the text in that style.
    static bool Logged(const std::string& text, int style);

    TempDir dir_;
    std::string old_gfx_;
    std::string old_dir_;
    plat::sys::FakeClock clock_;
};

} // namespace qvtest
