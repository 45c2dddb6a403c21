// Casting in the real game on map "35", every frame a pass of the main loop: the premade
// fighter, taught the spells and the skill by the test, readies "Fire Dart" at level 2 in
// Quick Slot [2], selects it with the typed digit and right-clicks a hostile creature; the
// dart flies, the mana falls by 4 and his stage moves on. Then a Portal anchor set at level
// 1, ten cells walked away with the button held, and the recall that brings him back.
#include "animation/line_plot.h"
#include "creatures/entity.h"
#include "creatures/entity_factory.h"
#include "magic/casting/portal_cast.h"
#include "magic/spell.h"
#include "persistence/map_load.h"
#include "render/game_screen.h"
#include "shell/framework/tw_framework.h"
#include "shell/program/main_loop.h"
#include "shell/system.h"
#include "tests/play/magic_play.h"
#include "tests/play/play_run.h"
#include "tests/play/play_screen.h"
#include "tests/support/content_skip.h"
#include "tests/support/scheduled_input.h"
#include "ui/message_log.h"
#include "ui/pointer.h"
#include "world/map_geometry.h"
#include "world/map_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace qv;

constexpr int START_TILE = 17532;

bool Logged(const std::string& text) {
    return std::any_of(Message_List.begin(), Message_List.end(), [&](const auto& l) { return l->TextLine == text; });
}

bool Logged_Starting(const std::string& head) {
    return std::any_of(Message_List.begin(), Message_List.end(),
                       [&](const auto& l) { return l->TextLine.rfind(head, 0) == 0; });
}

// Passes until the player stands ready again (at most `limit`).
void Until_Ready(int limit = 400) {
    for (int i = 0; i < limit && Player && Player->Action != ACTION_READY; ++i) Main_Loop_Pass();
}

void Teach(TEntity& p) {
    for (const char* name : {"Fire Dart", "Portal"})
        for (int n = 1; n <= SPELL_TOTAL; ++n)
            if (Master_Spell[static_cast<std::size_t>(n)]->Name == name) p.Spell[static_cast<std::size_t>(n)] = 1;
    p.SKILL[SK_ELEMENTAL] = 12;
    p.Update_Stats();
    p.Current_MP = 30;
}

TEST(PlayCasting, AFireDartFromQuickSlotTwoAndAPortalBackToItsAnchorOnMap35) {
    QV_SKIP_WITHOUT_CONTENT(qvtest::Game_Built()) << "the game folder is not built";
    qvtest::GameRun run(29);
    ASSERT_TRUE(run.in_game_folder);
    ASSERT_TRUE(qvtest::Quick_Start());
    ASSERT_TRUE(Player);
    ASSERT_EQ(Map_Filename, "35");
    ASSERT_EQ(Player->Tile, START_TILE);
    ASSERT_EQ(Sys->STAGE, 1);
    Teach(*Player);
    ASSERT_GE(Player->NET_SKILL[SK_ELEMENTAL], 11);
    Player->Readied_Spell[1] = "Fire Dart";
    Player->Readied_Spell_Level[1] = 2;

    // A hostile salamander three cells east, strong enough to outlive the dart and with no
    // resistance to fire, so that a hit always hurts it.
    const int lair = START_TILE + 3;
    const TEntityPtr beast = qvtest::Hostile_Salamander(lair);
    ASSERT_TRUE(beast);

    qvtest::ScheduledInput in;
    const int x = qvtest::Screen_X(lair);
    const int y = qvtest::Screen_Y(lair) - 10; // on its body, above the cell's middle
    in.At(in.Frame() + 1).Type('2').Move(x, y);
    for (int i = 0; i < 3; ++i) Main_Loop_Pass();
    EXPECT_EQ(Sys->SelectQuickSpell, 1);
    ASSERT_EQ(HL_Entity, beast) << "the pointer at (" << x << ", " << y << ") picks the salamander";

    const int mana = Player->Current_MP;
    const int turns = Sys->TGTurns;
    const int rounds = Sys->RoundCount;
    in.At(in.Frame() + 1).Press(2);
    in.At(in.Frame() + 2).Release(2);
    Main_Loop_Pass();
    Main_Loop_Pass();
    ASSERT_EQ(Player->Action, ACTION_CAST);
    ASSERT_TRUE(Casting_Spell);
    EXPECT_EQ(Casting_Spell->Name, "Fire Dart");
    EXPECT_EQ(Casting_Spell->XEntity, beast);
    EXPECT_TRUE(qvtest::Until_Cast_Ends_Watching_For_A_Dart());
    EXPECT_TRUE(Logged("Casting Fire Dart, Level 2..."));
    EXPECT_EQ(Player->Current_MP, mana - 4);
    EXPECT_FALSE(Casting_Spell);
    EXPECT_TRUE(Sys->TGTurns > turns || Sys->RoundCount > rounds) << "the cast ended the player's action";
    // The dart's body hurts by 2 to 4 a level, or the creature saves against fire.
    EXPECT_FALSE(Logged("ERROR casting Fire Dart"));
    const int harm = 60 - beast->Current_HP;
    EXPECT_TRUE((harm >= 4 && harm <= 8) || (harm == 0 && Logged_Starting("[Save vs"))) << harm;
    Entity_List.Remove(beast.get());
    if (ValidTile(beast->Tile)) ClearBit(Map_Tile[beast->Tile].Flag, TILE_OCCUPIED);

    // Portal: the anchor of level 1 where he stands.
    Until_Ready();
    while (Sys->STAGE != 1) Main_Loop_Pass();
    const int anchor = Player->Tile;
    ASSERT_TRUE(Begin_Portal_Cast("Portal Set", 1));
    Until_Ready();
    EXPECT_EQ(Player->Portal_Tile[1], anchor);
    EXPECT_EQ(Player->Portal_MapFile[1], "35");
    EXPECT_TRUE(Portal_Anchor_Set(*Player, 1));

    // Ten cells walked off with the left button held over the map, then let go.
    in.At(in.Frame() + 1).Move(qvtest::Screen_X(anchor) - 52 * 3, qvtest::Screen_Y(anchor)).Press(1);
    for (int i = 0; i < 2000 && Distance(Player->Tile, anchor) < 10 * 52; ++i) Main_Loop_Pass();
    in.At(in.Frame() + 1).Release(1).Move(700, 300);
    Main_Loop_Pass();
    Until_Ready();
    ASSERT_GE(Distance(Player->Tile, anchor), 10 * 52) << "he walked from " << anchor << " to " << Player->Tile;
    const int away = Player->Tile;

    // The recall, begun as the book's "Open Portal" begins it.
    while (Sys->STAGE != 1 || Player->Action != ACTION_READY) Main_Loop_Pass();
    Player->Current_MP = 30;
    ASSERT_TRUE(Begin_Portal_Cast("Portal Recall", 1));
    const int before = Sys->TGTurns;
    Until_Ready();
    EXPECT_EQ(Player->Tile, anchor);
    EXPECT_EQ(Map_Tile[anchor].Barrier, BARRIER_PLAYER);
    EXPECT_EQ(Map_Tile[away].Barrier, BARRIER_FREE);
    EXPECT_GE(Sys->TGTurns, before + 1);
    EXPECT_EQ(Player->Current_MP, 30 - 6);
}

} // namespace
