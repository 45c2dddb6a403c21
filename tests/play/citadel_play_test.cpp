// The Goblin Citadel played on its shipped maps: carrying the Crux of Ages out of its vault
// over the door's trigger gives quest 56, walking out without it gives nothing; and a blow
// at a goblin idol of the Upper Halls, struck with the forced-attack key as a player strikes
// it, is seen by the acolyte bound to the idols, who turns on the player.
#include "tests/play/talk_play.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace qv;

constexpr int ACOLYTE = 84;
constexpr int IN_THE_VAULT = 13930, GREAT_HALL = 15237;
constexpr int IDOL = 2066, BELOW_THE_IDOL = 2266;

class PlayCitadel : public qvtest::TalkPlay {
protected:
    // The pointer moved up from the middle of the tile's cell until the object is under it,
    // and pressed there with the forced-attack key held. Whether it was found.
    bool Strike(int tile) {
        plat::gfx::SetRasterEnabled(true);
        in_->At(in_->Frame()).KeyDown(plat::input::KEY_LSHIFT);
        Main_Loop_Pass();
        for (int y = qvtest::Screen_Y(tile) + 6; y >= qvtest::Screen_Y(tile) - 70 && HL_Tile != tile; y -= 2) {
            in_->At(in_->Frame()).Move(qvtest::Screen_X(tile), y);
            Main_Loop_Pass();
        }
        const bool found = HL_Tile == tile && !HL_Entity;
        if (found) {
            in_->At(in_->Frame()).Press();
            in_->At(in_->Frame() + 1).Release();
        }
        in_->At(in_->Frame() + 2).KeyUp(plat::input::KEY_LSHIFT);
        for (int pass = 0; pass < 4; ++pass) Main_Loop_Pass();
        plat::gfx::SetRasterEnabled(false);
        return found;
    }
};

TEST_F(PlayCitadel, LeavingTheVaultWithTheCruxGivesQuest56) {
    for (const bool carried : {false, true}) {
        SCOPED_TRACE(carried ? "with the Crux" : "without it");
        Sys->Quest[56] = 0;
        Go("goblin_cit_l1", IN_THE_VAULT);
        for (const auto& e : Entity_List)
            if (e != Player) e->Alignment = ALIGN_FRIENDLY; // the guards stand aside
        if (carried) Parse_Script("give_item (Crux of Ages)", Player->Tile, 0, 0);
        passes_left_ = 2000;
        const auto in_the_hall = [](int t) { return Distance(t, GREAT_HALL) <= NEIGHBOUR_DISTANCE; };
        Walk_To(in_the_hall, -1);
        ASSERT_TRUE(in_the_hall(Player->Tile)) << Player->Tile;
        EXPECT_EQ(Sys->Quest[56], carried ? 1 : 0);
    }
}

TEST_F(PlayCitadel, ABlowAtAnIdolInTheAcolytesSightTurnsHimAgainstThePlayer) {
    Go("goblin_cit_l2", BELOW_THE_IDOL);
    const TEntityPtr acolyte = Person(ACOLYTE);
    ASSERT_TRUE(acolyte) << "the acolyte tends the idols";
    ASSERT_EQ(acolyte->Alignment, ALIGN_FRIENDLY);
    ASSERT_EQ(LineOfSight(acolyte->Tile, Player->Tile, 0), 0) << "he sees the idol's striker from " << acolyte->Tile;
    ASSERT_TRUE(Strike(IDOL)) << "the idol is picked under the pointer";
    for (int pass = 0; pass < 400 && acolyte->Alignment == ALIGN_FRIENDLY; ++pass) Main_Loop_Pass();
    EXPECT_TRUE(qvtest::Logged("has witnessed you commit a crime!"));
    EXPECT_EQ(acolyte->Alignment, ALIGN_HOSTILE);
}

} // namespace
