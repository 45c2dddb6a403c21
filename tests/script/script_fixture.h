// The script tests' world: a system object, a player named "Hero" at column 50, row 100
// with 40 of 40 hit points and 20 of 20 mana, an empty map and a pack of blank slots; the
// log, the sounds asked for and the map effects read back in order. ModalScriptTest adds
// the headless display in raster-off mode, the built pictures and the text font, so that
// message boxes, the reading window and the journal run their frames as in the game.
#pragma once

#include "creatures/entity.h"
#include "items/item.h"
#include "platform/sys.h"
#include "tests/support/game_test.h"
#include "tests/support/modal_display.h"
#include "tests/support/temp_home.h"
#include "world/map_model.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qvtest {

constexpr int HERO_TILE = qv::TileAt(50, 100);

class ScriptTest : public GameTest {
protected:
    ScriptTest();
    ~ScriptTest() override;

    static void Run(const std::string& script, int tile = 0, int slot = 0, int allowNarrative = 1);
    // The log's lines, oldest first, with their styles.
    static std::vector<std::pair<std::string, int>> Log();
    static std::vector<std::string> Texts();
    // The names of the sounds asked for, each once, in the order of their first request.
    static std::vector<std::string> Sounds();
    // The names of the running map effects, in the order they started.
    static std::vector<std::string> Effects();
    // A new item of that description (and script) in a slot.
    static qv::TItemPtr Put(int slot, const std::string& description, const std::string& script = "");
    // An object record on a square.
    static std::shared_ptr<qv::TTInfo> Object(int tile, int state = 0, const std::string& script = "");

    std::shared_ptr<qv::TEntity> hero_;
    TempDir dir_;
    std::string old_dir_;
};

class ModalScriptTest : public ScriptTest {
protected:
    ModalScriptTest();
    ~ModalScriptTest() override;
    bool ArtBuilt() const { return display_.ArtBuilt(); }
    int Frames() const;

    plat::sys::FakeClock clock_;
    ModalDisplay display_{"Note_Sheet.png"};
};

// The story and book files the tests read, registered once as the game's embedded files.
// Story blocks: 1 "The wind howls, $."; 3 twice ("first", then "second" under a number line
// with trailing blanks); 4 told, running "narrative 4 ; quest 7 1"; 5 and 6 of 600 and 601
// shown characters with the name; 7 "One*two"; 8 a long text whose script is "quest 11 1".
// Book blocks: 1 of 21 lines, 2 of 22 lines, 3 with two scripts, 4 with "$" in its script,
// 5 with one "|", 6 of 60 lines.
void Use_Test_Texts();
// The shown text of story block 5 (600 characters once "$" is "Hero").
std::string Story_600();
// A word wider than a reading-window line in the game font.
std::string Wide_Word();

} // namespace qvtest
