/*
 * Runs a load that has to fail and compares the game before and after it. The player, gold, turns,
 * map name, cache files and log length are noted first, then the slot is loaded while the drawn
 * text is recorded. That text is joined and searched for the refusal.
 */
#include "tests/persistence/refused_load.h"

#include "creatures/entity.h"
#include "persistence/load_game.h"
#include "persistence/map_load.h"
#include "persistence/save_folder.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "shell/system.h"
#include "tests/persistence/save_fixture.h"
#include "tests/support/scheduled_input.h"
#include "ui/message_log.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qvtest {

std::string Expect_Refused(int n, const std::string& what, const std::string& why) {
    using namespace qv;
    const auto player = Player;
    const int gold = Player->Gold;
    const int turns = Sys->TGTurns;
    const std::string map = Map_Filename;
    const auto cache = Read_Tree(SavePath + "tmp");
    const auto lines = Message_List.size();
    ScheduledInput in;
    // Return closes the message box on its first frame; without a key planned ahead, nothing here
    // would answer the box.
    in.NextModal().At(1).KeyDown(13);
    plat::gfx::ClearDrawLog();
    plat::gfx::StartDrawLog();
    EXPECT_EQ(Load_Slot(n), 0) << what;
    plat::gfx::StopDrawLog();
    std::string box;
    // Each text gets a blank in front and runs of blanks shrink to one, so a message wrapped over
    // several lines can be searched as one sentence.
    for (const plat::gfx::DrawCall& c : plat::gfx::DrawLog()) {
        if (c.kind != plat::gfx::DrawKind::Text) continue;
        for (const char ch : std::string(" ") + std::string(c.name))
            if (ch != ' ' || (!box.empty() && box.back() != ' ')) box += ch;
    }
    plat::gfx::ClearDrawLog();
    EXPECT_EQ(in.ModalsOpened(), 1) << what;
    EXPECT_EQ(Player, player) << what;
    EXPECT_EQ(Player->Gold, gold) << what;
    EXPECT_EQ(Sys->TGTurns, turns) << what;
    EXPECT_EQ(Map_Filename, map) << what;
    EXPECT_EQ(Read_Tree(SavePath + "tmp"), cache) << what;
    EXPECT_EQ(Message_List.size(), lines) << what;
    EXPECT_FALSE(std::filesystem::exists(SavePath + "tmp.load")) << what;
    const std::string want = "The saved game in slot " + std::to_string(n) + " cannot be loaded. " + why;
    EXPECT_NE(box.find(want), std::string::npos) << what << ": " << box;
    plat::input::ResetInput();
    return box;
}

} // namespace qvtest
