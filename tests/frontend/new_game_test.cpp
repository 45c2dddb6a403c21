// The set-up of a new game on the built first map "35": the story tables, the clocks and
// their stamps, the log's eight lines, the pose, the class chest of tile 17332, "Bless",
// the windows, the first turn, and the awakening's 210 frames.
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "frontend/new_game.h"
#include "items/master_item.h"
#include "magic/spell_windows.h"
#include "persistence/map_load.h"
#include "platform/gfx.h"
#include "shell/system.h"
#include "tests/support/content_skip.h"
#include "tests/support/front_fixture.h"
#include "ui/message_log.h"
#include "ui/windows.h"
#include "world/map_model.h"
#include "world/object_damage.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace qv;
namespace gfx = plat::gfx;

class NewGame : public qvtest::FrontTest {
protected:
    NewGame() {
        if (!Built()) return;
        Player = std::make_shared<TEntity>();
        Player->Load("data/fighter");
    }
};

TEST_F(NewGame, StartsAFreshGameOnTheFirstMap) {
    QV_SKIP_WITHOUT_CONTENT(Built()) << "the game is not built";
    FastLaunch = 1;
    clock_.Set(9000);
    // What an earlier game of the same run left behind.
    for (int* entry : {&Sys->Quest[0], &Sys->Quest[1], &Sys->Quest[100], &Sys->Narrative_Exp[0],
                       &Sys->Narrative_Exp[255], &Sys->NPCHistory[0], &Sys->NPCHistory[49]})
        *entry = 7;
    Sys->TGTicks = 50000;
    Sys->TGTurns = 3000;
    Sys->STAGE = 2;
    // The stamps taken from that game's frame count.
    Sys->LastEntTick = 49990;
    Sys->SkipTurn = 49995;
    Tile_Shake = {1234, 49980};
    Map_Filename = "goblin_cit_l1";
    Add_Message("From the last game.", MSG_INFO);
    GUI_Inventory = std::make_shared<TInventory>();
    GUI_Stats = std::make_shared<TStats>();
    GUI_Spell = std::make_shared<TSpell_Selector>();
    Player->Facing = 1;
    Player->Action = 5;

    EXPECT_EQ(INIT_NEW_GAME(), 0);

    // (The start tile's own script may begin a quest: the set-up runs it last.)
    EXPECT_EQ(Sys->Quest[100], 0);
    EXPECT_EQ(Sys->Narrative_Exp[255], 0);
    EXPECT_EQ(Sys->NPCHistory[49], 0);
    // Index 0 of each table is no story entry.
    EXPECT_EQ(Sys->Quest[0], 7);
    EXPECT_EQ(Sys->Narrative_Exp[0], 7);
    EXPECT_EQ(Sys->NPCHistory[0], 7);
    EXPECT_EQ(Map_Filename, "35");
    EXPECT_EQ(Player->Tile, TileAt(32, 175));
    EXPECT_EQ(Player->Facing, 4);
    EXPECT_EQ(Player->Frame, 11);
    EXPECT_EQ(Player->Action, ACTION_READY);
    EXPECT_EQ(Player->Name, "Brannoc") << "the character is the one the editor made";
    // No frame was presented after the clocks started again, and one turn has passed.
    EXPECT_EQ(Sys->TGTicks, 0);
    EXPECT_EQ(Sys->TGTurns, 1);
    EXPECT_EQ(Sys->MilliStart, 9000);
    EXPECT_EQ(Sys->STAGE, 1);
    EXPECT_EQ(Sys->LastEntTick, 0);
    EXPECT_EQ(Sys->SkipTurn, 0);
    EXPECT_EQ(Tile_Shake[1], 0);
    EXPECT_FALSE(GUI_Inventory || GUI_Stats || GUI_Spell || GUI_Container || GUI_Paperdoll || GUI_Mixer);

    // The eight lines, oldest last, with "You awaken..." after the welcome; only what the
    // start tile's script writes comes after them, and no arrival message of the map.
    const std::size_t n = Message_List.size();
    std::size_t awaken = n;
    for (std::size_t i = 0; i < n; ++i)
        if (Message_List[i]->TextLine == "You awaken...") awaken = i;
    ASSERT_LT(awaken + 7, n);
    EXPECT_EQ(Message_List[awaken]->style, MSG_STORY);
    const char* after[] = {"", "Press F1 for helpful playing tips. Press F3 for help on keyboard shortcuts.", ""};
    for (std::size_t i = 0; i < std::size(after); ++i) {
        EXPECT_EQ(Message_List[awaken + 1 + i]->TextLine, after[i]) << i;
        EXPECT_EQ(Message_List[awaken + 1 + i]->style, MSG_INFO) << i;
    }
    for (std::size_t i = n - 3; i < n; ++i) {
        EXPECT_EQ(Message_List[i]->TextLine, " ") << i;
        EXPECT_EQ(Message_List[i]->style, MSG_INFO);
    }
    // The welcome line may wrap into several lines between them.
    const auto no_spaces = [](std::string t) {
        std::erase(t, ' ');
        return t;
    };
    std::string welcome;
    for (std::size_t i = n - 4; i > awaken + 3; --i) welcome += Message_List[i]->TextLine;
    EXPECT_EQ(no_spaces(welcome), no_spaces(WELCOME_LINE));
    for (std::size_t i = 0; i < awaken; ++i)
        EXPECT_EQ(Message_List[i]->TextLine.rfind("Entering '", 0), std::string::npos) << Message_List[i]->TextLine;
}

TEST_F(NewGame, TheClassChestHoldsTheClassItems) {
    QV_SKIP_WITHOUT_CONTENT(Built()) << "the game is not built";
    FastLaunch = 1;
    const struct {
        const char* cls;
        const char* slot5;
        int quantity5, rarity5;
        const char* slot6;
        int quantity6;
    } cases[] = {
        {"Fighter", "Iron Short Sword", -1, -1, "", 0},
        {"Rogue", "Lock Pick", 3, -1, "", 0},
        {"Healer", "Scroll of Fleshboil", -1, 1, "", 0},
        {"Magick User", "Scroll of Fire Dart", -1, 1, "", 0},
        {"Ranger", "Birch Short Bow", -1, -1, "Arrow", 40},
        // Any other name, even in another case, finds both slots empty.
        {"fighter", "", 0, -1, "", 0},
        {"Bard", "", 0, -1, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cls);
        Player = std::make_shared<TEntity>();
        Player->Load("data/fighter");
        Player->Class = c.cls;
        INIT_NEW_GAME();
        const auto chest = TTInfo::Get(CLASS_CHEST_TILE);
        ASSERT_TRUE(chest);
        ASSERT_TRUE(chest->Item[5] && chest->Item[6]);
        EXPECT_EQ(chest->Item[5]->Description, c.slot5);
        if (c.quantity5 >= 0) {
            EXPECT_EQ(chest->Item[5]->Quantity, c.quantity5);
        }
        if (c.rarity5 >= 0) {
            EXPECT_EQ(chest->Item[5]->Rarity, c.rarity5);
        }
        EXPECT_EQ(chest->Item[6]->Description, c.slot6);
        if (*c.slot6) {
            EXPECT_EQ(chest->Item[6]->Quantity, c.quantity6);
        }
    }
}

TEST_F(NewGame, OnlyAVirtuousCharacterKnowsBless) {
    QV_SKIP_WITHOUT_CONTENT(Built()) << "the game is not built";
    FastLaunch = 1;
    for (const char* axiom : {"Atheistic", "Druidic", "Virtuous", "Nefarious", "Agnostic"}) {
        SCOPED_TRACE(axiom);
        Player = std::make_shared<TEntity>();
        Player->Load("data/fighter");
        Player->Axiom = axiom;
        Player->Spell.fill(0);
        INIT_NEW_GAME();
        EXPECT_EQ(Player->Spell[1], std::string(axiom) == "Virtuous" ? 1 : 0);
        int known = 0;
        for (int s : Player->Spell) known += s;
        EXPECT_EQ(known, Player->Spell[1]);
    }
}

TEST_F(NewGame, AClassItemTheSheetLacksLeavesItsSlotEmptyAndIsLogged) {
    QV_SKIP_WITHOUT_CONTENT(Built()) << "the game is not built";
    FastLaunch = 1;
    Player->Class = "Ranger";
    // The sheet without the bow: the arrows still come.
    for (const auto& m : Master_Item)
        if (m && m->Description == "Birch Short Bow") m->Description = "Birch Long Bow";
    testing::internal::CaptureStdout();
    INIT_NEW_GAME();
    const std::string out = testing::internal::GetCapturedStdout();
    const auto chest = TTInfo::Get(CLASS_CHEST_TILE);
    ASSERT_TRUE(chest && chest->Item[5] && chest->Item[6]);
    EXPECT_EQ(chest->Item[5]->Description, "");
    EXPECT_EQ(chest->Item[6]->Description, "Arrow");
    EXPECT_NE(out.find("\"Birch Short Bow\""), std::string::npos) << out;
}

TEST_F(NewGame, TheAwakeningPlaysItsStormInTwoHundredAndTenFrames) {
    QV_SKIP_WITHOUT_CONTENT(Built()) << "the game is not built";
    FastLaunch = 0;
    gfx::StartDrawLog();
    gfx::ClearDrawLog();
    INIT_NEW_GAME();
    const auto frames = qvtest::Frames_Of_Log();
    gfx::StopDrawLog();
    // The first cleared frame, then 30 black frames and the 180 of the storm; the clocks
    // started again after the first.
    ASSERT_EQ(frames.size(), 1u + 1 + 30 + 180);
    EXPECT_EQ(Sys->TGTicks, 210);
    const auto full_white = [](const std::vector<gfx::DrawCall>& f, float alpha) {
        for (const auto& c : f)
            if (c.kind == gfx::DrawKind::Rect && c.x == 0 && c.y == 0 && c.x2 == 800 && c.y2 == 600 &&
                std::fabs(c.alpha - alpha) < 1e-5f && c.blend == gfx::LIGHTBLEND)
                return true;
        return false;
    };
    for (int w = 1; w <= 180; ++w) {
        const auto& f = frames[static_cast<std::size_t>(30 + w)];
        const bool lightning = w == 60 || w == 80 || w == 90 || w == 150 || w == 160 || w == 170;
        EXPECT_EQ(full_white(f, 1), lightning) << "storm frame " << w;
        // The white-out from frame 161: 0.04 there, 0.80 in frame 180.
        if (w > 160) {
            EXPECT_TRUE(full_white(f, 0.04f * static_cast<float>(w - 160))) << w;
        }
        const auto* figure = qvtest::Find_Draw(f, "figure.png");
        EXPECT_EQ(figure != nullptr, w >= 150) << w;
        if (figure) {
            EXPECT_NEAR(figure->alpha, 1.0f - 0.01f * static_cast<float>(w - 149), 1e-5f) << w;
            EXPECT_EQ(figure->x, 400);
            EXPECT_EQ(figure->y, 300);
        }
        int streaks = 0;
        for (const auto& c : f)
            if (c.kind == gfx::DrawKind::Line) {
                ++streaks;
                EXPECT_EQ(c.x2 - c.x, -100);
                EXPECT_EQ(c.y2 - c.y, 100);
            }
        EXPECT_EQ(streaks, 10);
    }
    for (int b = 1; b <= 30; ++b) EXPECT_TRUE(frames[static_cast<std::size_t>(b)].size() <= 1) << b;
}

} // namespace
