// A game folder of its own for the start-up and launch menu tests: a scratch folder made
// the working folder for the fixture's life, holding a gfx.pak built in the test, under a
// fresh home folder.
#pragma once

#include "content/catalogue.h"
#include "platform/sys.h"
#include "tests/support/game_test.h"
#include "tests/support/temp_home.h"
#include "tools/pakwriter/pak_writer.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace qvtest {

// A PNG of w x h opaque pixels of one colour.
std::vector<std::uint8_t> PicturePng(int w, int h, std::uint32_t argb = 0xff302820);
// A pak entry holding such a picture.
qv::pakwriter::PakEntry Picture(const std::string& name, int w, int h);
// A pak entry holding a picture of the catalogue with all its cells, `cols` to a row.
qv::pakwriter::PakEntry Picture(const qv::CataloguePicture& picture, int cols);
// The pictures that a start-up needs to reach the launch menu, with the cells the catalogue
// gives them: the bars and the launch menu's background.
std::vector<qv::pakwriter::PakEntry> NeededPictures();

// The file as the launch menu writes it, with the four values given.
std::string LaunchFile(const std::string& renderer, const std::string& depth, const std::string& screen,
                       const std::string& hz);

// Writes a character file as the game stores one: a character of that name and class with
// alignment 2, every other number 0, and a pack whose slot 5 holds one item of that name.
void WriteCharacterFile(const std::string& path, const std::string& name, const std::string& cls,
                        const std::string& slot5_item);

// Writes the shipped files of map "35" into that folder: no objects, no creatures, the
// player's start at (column, row) and that floor under it.
void WriteStartMap(const std::string& folder, int column, int row, int floor);

// How a call ended the program: its status (none when it returned) and what it wrote to
// standard output and standard error.
struct Ending {
    bool ended = false;
    int status = 0;
    std::string out;
    std::string err;
};
template <class F> Ending EndingOf(F f) {
    Ending e;
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    try {
        f();
    } catch (const plat::ProgramEnd& end) {
        e.ended = true;
        e.status = end.status;
    }
    e.out = ::testing::internal::GetCapturedStdout();
    e.err = ::testing::internal::GetCapturedStderr();
    return e;
}

class GameFolderTest : public GameTest {
protected:
    GameFolderTest();
    ~GameFolderTest() override;

    // Writes gfx.pak with these entries.
    void Pak(const std::vector<qv::pakwriter::PakEntry>& entries);
    // The save folder under the fresh home.
    std::string SaveFolder() const { return home_.Documents() + "/Quarneth Vorn 1 Saved Games/"; }
    // Queues a press of the left button at (x, y), taken by the next input read.
    static void Press(int x, int y);
    static void Release();

    TempHome home_;
    TempDir game_;
    std::string old_dir_;
};

} // namespace qvtest
