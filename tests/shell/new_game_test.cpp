#include "frontend/new_game.h"
#include "persistence/map_load.h"
#include "platform/sys.h"
#include "shell/system.h"
#include "ui/message_log.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;

TEST(NewGame, StartsFromCleanStoryTablesOnTheFirstMap) {
    Sys = std::make_shared<TSystem>();
    plat::sys::FakeClock clock;
    clock.Set(9000);
    // What an earlier game of the same run left behind.
    for (int* entry : {&Sys->Quest[0], &Sys->Quest[1], &Sys->Quest[100], &Sys->Narrative_Exp[0],
                       &Sys->Narrative_Exp[255], &Sys->NPCHistory[0], &Sys->NPCHistory[49]})
        *entry = 7;
    Sys->TGTicks = 500;
    Sys->TGTurns = 3000;
    Sys->TGDays = 2;
    Sys->STAGE = 2;
    Map_Filename = "goblin_cit_l1";
    Add_Message("From the last game.", MSG_INFO);
    // The map's own colour (no map file here replaces it), not yet in force.
    Sys->Map_Outdoors = 0;
    Sys->Map_Color = 0x405060;
    Sys->Map_Coloration = 0;

    EXPECT_EQ(INIT_NEW_GAME(), 0);

    EXPECT_EQ(Sys->Quest[1], 0);
    EXPECT_EQ(Sys->Quest[100], 0);
    EXPECT_EQ(Sys->Narrative_Exp[255], 0);
    EXPECT_EQ(Sys->NPCHistory[49], 0);
    // Index 0 of each table is no story entry.
    EXPECT_EQ(Sys->Quest[0], 7);
    EXPECT_EQ(Sys->Narrative_Exp[0], 7);
    EXPECT_EQ(Sys->NPCHistory[0], 7);
    EXPECT_EQ(Map_Filename, "35");
    EXPECT_EQ(Sys->TGTicks, 0);
    EXPECT_EQ(Sys->TGTurns, 0);
    EXPECT_EQ(Sys->TGDays, 2);
    EXPECT_EQ(Sys->MilliStart, 9000);
    EXPECT_EQ(Sys->STAGE, 1);
    EXPECT_EQ(Sys->Map_Coloration, 0x405060) << "the map is lit from its first frame";
    EXPECT_TRUE(Message_List.empty());
    Sys.reset();
}

} // namespace
