// A conversation played on the shipped map "35" with the premade fighter: he walks up to
// Farwick, clicks him and answers him response by response, as a player reads and clicks
// them; the smith remembers him the next time.
#include "tests/play/talk_play.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;
using qvtest::FARWICK;

class PlayTalk : public qvtest::TalkPlay {};

TEST_F(PlayTalk, FarwickIsMetGivesHisQuestTradesAndRemembers) {
    const TEntityPtr farwick = Person(FARWICK);
    ASSERT_TRUE(farwick) << "Farwick lives in the village of map 35";
    ASSERT_EQ(farwick->Alignment, ALIGN_FRIENDLY);
    Answer({"You keep glancing", "I'll go and look for it.", "Let me see what you have", "Farewell, Farwick."});
    try {
        Talk_To(*farwick);
    } catch (const qvtest::ScreenStillOpen&) {
        FAIL() << "a response was never offered; offered: " << ::testing::PrintToString(offered_);
    }
    EXPECT_TRUE(Shown("Mind the sparks, stranger!")) << "his first-meeting statement";
    EXPECT_TRUE(Shown("Sharp eyes."));
    EXPECT_TRUE(Shown("Would you?"));
    EXPECT_TRUE(Shown("Use it well,")) << "his answer after the trade screen";
    EXPECT_EQ(Sys->Quest[4], 1);
    EXPECT_EQ(next_, 4u) << ::testing::PrintToString(shown_);
    EXPECT_TRUE(ended_) << "his farewell is left by END";
    EXPECT_EQ(Sys->NPCHistory[FARWICK - 50], 1);
    EXPECT_EQ(Pointer.M1, MOUSE_UP);
    EXPECT_EQ(Player->Action, ACTION_READY);

    shown_.clear();
    Answer({"About that Mithril", "Farewell, Farwick."});
    Talk_To(*farwick);
    EXPECT_TRUE(Shown("Back again, " + Player->Name + "?")) << "met before: his later-meeting opening";
    EXPECT_TRUE(Shown("Any luck?"));
    EXPECT_FALSE(Shown("Mind the sparks"));
}

} // namespace
