// The Tangletree's two locked ways played as a player plays them on the shipped maps, from
// the premade fighter: on "44" he walks up to Lilith carrying the crypt's amulet and the Hive
// Queen's stinger and hands them in, which wakes the passkey and raises her portcullis on
// the only road to the ossuary; in the ossuary's torch hall he puts a torch into each of the
// six sconces, clicked from the cell south of it, and the sealed door's handle opens the
// warden-king's crypt; at the shrine the altar rewards the four offerings once; on "34"
// Oolaseph takes the purest water for his thorn.
#include "items/item.h"
#include "items/master_item.h"
#include "tests/play/talk_play.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace qv;

constexpr int LILITH = 66, OOLASEPH = 69;
constexpr int PORTCULLIS = 3573, OSSUARY_GATE = 13722, WARM_CELL = 13778;

class PlayTangletree : public qvtest::TalkPlay {
protected:
    static TItemPtr Copy_Of(const std::string& description) {
        for (int i = 1; i <= Total_Items; ++i)
            if (Master_Item[static_cast<std::size_t>(i)]->Description == description) return TItem::Copy_Master(i);
        return nullptr;
    }

    // A click on the object of `tile` as a player gives it: the pointer moved from the middle
    // of its cell upward until the object is under it, pressed and let go. Whether it was.
    // The picking is pixel-exact, so the frames are drawn with the rasteriser.
    bool Click_Object(int tile) {
        plat::gfx::SetRasterEnabled(true);
        // Upward from the middle of its cell, and then on either side (a sconce hangs on one
        // face of its wall).
        for (int dx : {0, -12, 12, -20, 20}) {
            for (int y = qvtest::Screen_Y(tile) + 6; y >= qvtest::Screen_Y(tile) - 60 && HL_Tile != tile; y -= 2) {
                in_->At(in_->Frame()).Move(qvtest::Screen_X(tile) + dx, y);
                Main_Loop_Pass();
            }
            if (HL_Tile == tile) break;
        }
        const bool found = HL_Tile == tile && !HL_Entity;
        if (found) {
            const int f = in_->Frame();
            in_->At(f).Press();
            in_->At(f + 1).Release();
            for (int pass = 0; pass < 4; ++pass) Main_Loop_Pass();
        }
        plat::gfx::SetRasterEnabled(false);
        return found;
    }
};

TEST_F(PlayTangletree, LilithWakesTheAmuletForTheStingerAndRaisesHerPortcullis) {
    Go("44", 5079);
    const TEntityPtr lilith = Person(LILITH);
    ASSERT_TRUE(lilith) << "Lilith keeps her grove on map 44";
    EXPECT_FALSE(Route([](int t) { return t == OSSUARY_GATE; }, true, -1).size()) << "the old road is shut";
    // The amulet was found in the crypt (quest 3 runs) and the Hive Queen is dead.
    Sys->Quest[3] = 1;
    Sys->Quest[7] = 1;
    Parse_Script("give_item (Strange Amulet) ; give_item (Hive Queen's Stinger)", Player->Tile, 0, 0);
    ASSERT_EQ(qvtest::Pack_Count("Hive Queen's Stinger"), 1);
    Answer({"I have the Hive Queen's stinger, and", "Goodbye, Lilith."});
    Talk_To(*lilith);
    EXPECT_TRUE(Shown("So she is dead.")) << ::testing::PrintToString(shown_);
    EXPECT_TRUE(ended_);
    EXPECT_EQ(Sys->Quest[7], 9);
    EXPECT_EQ(Sys->Quest[3], 9);
    EXPECT_EQ(Sys->Quest[8], 1);
    EXPECT_EQ(qvtest::Pack_Count("Hive Queen's Stinger"), 0);
    EXPECT_EQ(qvtest::Pack_Count("Strange Amulet"), 0);
    EXPECT_EQ(qvtest::Pack_Count("Amulet Passkey 26"), 1);
    // The portcullis stands raised, and a way on foot leads on to the ossuary's gate.
    const TTile& gate = Map_Tile[PORTCULLIS];
    EXPECT_TRUE(gate.Obj == 217 || gate.Obj == 218) << gate.Obj;
    EXPECT_EQ(gate.Barrier, BARRIER_FREE);
    EXPECT_FALSE(Route([](int t) { return t == OSSUARY_GATE; }, true, -1).empty());
}

TEST_F(PlayTangletree, SixTorchesInTheSconcesLetTheHandleOpenTheSealedCrypt) {
    Go("to", 14175);
    Player->Torches = 6;
    // Each sconce clicked from the free cell two rows south of it, its north neighbour.
    for (const int sconce : {14373, 13975, 14576, 14374, 13976, 14577}) {
        SCOPED_TRACE(sconce);
        const int empty = Map_Tile[static_cast<std::size_t>(sconce)].Obj_Decal;
        ASSERT_TRUE(empty == 15 || empty == 16) << empty;
        Parse_Script("move_player " + std::to_string(sconce + 200), Player->Tile, 0, 0);
        ASSERT_EQ(Player->Tile, sconce + 200);
        Player->Action = ACTION_READY;
        Main_Loop_Pass();
        ASSERT_TRUE(Click_Object(sconce));
        EXPECT_EQ(Map_Tile[static_cast<std::size_t>(sconce)].Obj_Decal, empty + 2);
    }
    EXPECT_EQ(Player->Torches, 0);
    // The handle: the torches go out, the crypt's portcullis rises, the hall's far end warms.
    const TTInfoPtr handle = [] {
        for (const TTInfoPtr& r : Ext_Tile_List)
            if (r->Script.rfind("cond_special 5 ", 0) == 0) return r;
        return TTInfoPtr{};
    }();
    ASSERT_TRUE(handle);
    const int door = std::stoi(handle->Script.substr(handle->Script.rfind(' ') + 1));
    Parse_Script("move_player " + std::to_string(handle->Tile + 200), Player->Tile, 0, 0);
    Player->Action = ACTION_READY;
    Main_Loop_Pass();
    ASSERT_TRUE(Click_Object(handle->Tile));
    EXPECT_EQ(Sys->Quest[71], 2);
    const TTile& crypt = Map_Tile[static_cast<std::size_t>(door)];
    EXPECT_TRUE(crypt.Obj == 217 || crypt.Obj == 218) << crypt.Obj;
    EXPECT_EQ(crypt.Barrier, BARRIER_FREE);
    EXPECT_TRUE(Map_Tile[WARM_CELL].Light & (1 << LIGHT_WARM));
    for (const int sconce : {14373, 13975, 14576}) EXPECT_EQ(Map_Tile[static_cast<std::size_t>(sconce)].Obj_Decal, 16);
    for (const int sconce : {14374, 13976, 14577}) EXPECT_EQ(Map_Tile[static_cast<std::size_t>(sconce)].Obj_Decal, 15);
}

TEST_F(PlayTangletree, TheShrineAltarRewardsTheFourOfferingsOnce) {
    Go("to", 6778);
    const auto bowl = [](int tile) { return TTInfo::Get(tile); };
    const TTInfoPtr altar = [] {
        for (const TTInfoPtr& r : Ext_Tile_List)
            if (r->Script.rfind("cond_special 3 ", 0) == 0) return r;
        return TTInfoPtr{};
    }();
    ASSERT_TRUE(altar);
    const int gold = Player->Gold;
    // Three of the four: the altar clicks and gives nothing.
    bowl(6376)->Item[0] = Copy_Of("Copper Ring");
    bowl(6078)->Item[2] = Copy_Of("Iron Mace");
    bowl(6179)->Item[7] = Copy_Of("Ash");
    ASSERT_TRUE(Click_Object(altar->Tile));
    EXPECT_EQ(Sys->Quest[70], 0);
    EXPECT_EQ(Player->Gold, gold);
    bowl(6481)->Item[0] = Copy_Of("Apple");
    Player->Action = ACTION_READY;
    ASSERT_TRUE(Click_Object(altar->Tile));
    EXPECT_EQ(Sys->Quest[70], 2);
    EXPECT_EQ(Player->Gold, gold + 250);
    EXPECT_EQ(qvtest::Pack_Count("Ring of Dexterity"), 1);
    // The offerings stay, and a second use gives no second reward.
    Player->Action = ACTION_READY;
    ASSERT_TRUE(Click_Object(altar->Tile));
    EXPECT_EQ(Player->Gold, gold + 250);
    EXPECT_EQ(qvtest::Pack_Count("Ring of Dexterity"), 1);
}

TEST_F(PlayTangletree, OolasephTakesThePurestWaterForHisThorn) {
    Go("34", 1946);
    const TEntityPtr tree = Person(OOLASEPH);
    ASSERT_TRUE(tree) << "Oolaseph stands in his glade on map 34";
    Answer({"You seem unwell.", "I will bring you the purest water.", "Goodbye, Oolaseph."});
    Talk_To(*tree);
    EXPECT_EQ(Sys->Quest[25], 1);
    shown_.clear();
    Parse_Script("give_item (Purest Water)", Player->Tile, 0, 0);
    Answer({"I have brought you the purest water.", "Goodbye, Oolaseph."});
    Talk_To(*tree);
    EXPECT_TRUE(Shown("Ahhh.")) << ::testing::PrintToString(shown_);
    EXPECT_EQ(Sys->Quest[25], 9);
    EXPECT_EQ(qvtest::Pack_Count("Purest Water"), 0);
    EXPECT_EQ(qvtest::Pack_Count("Oolaseph's Thorn"), 1);
}

} // namespace
