// Showing without changing the world: the picture held until a key, the log line, the
// effect on a tile near the player, and the cue for the next conversation node.
#include "script/script.h"
#include "shell/system.h"
#include "tests/script/script_fixture.h"
#include "tests/support/content_skip.h"
#include "tests/support/scheduled_input.h"
#include "ui/message_log.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;
using Lines = std::vector<std::pair<std::string, int>>;

class PresentationCommands : public qvtest::ModalScriptTest {};

TEST_F(PresentationCommands, MessageWritesOneStoryLineOfItsToken) {
    // Brackets keep capitals and both blanks in one token. A bare word is lower-cased and ends at
    // the blank, so "world" is read as the next keyword and fails; with no token left, an empty
    // line is written.
    Run("message (*Gulp*  Delicious!) ; message Hello world ; message");
    EXPECT_EQ(Log(), (Lines{{"*Gulp*  Delicious!", MSG_STORY},
                            {"hello", MSG_STORY},
                            {"Did Not Find Script Keyword: world", MSG_HARM},
                            {"", MSG_STORY}}));
}

TEST_F(PresentationCommands, DramaSetsTheCueAndGfxStartsOnlyOnTheMap) {
    Run("drama ; drama");
    EXPECT_EQ(Sys->Drama_Cue, 1);
    Run("gfx (Sparks) " + std::to_string(qvtest::HERO_TILE) + " 0");
    EXPECT_EQ(Effects(), (std::vector<std::string>{"Sparks"}));
    // A tile off the map costs one error line and the script goes on. That line is alone in the
    // log, so drama and the first gfx wrote nothing.
    Run("gfx (Sparks) 20000 0 ; quest 99 2");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Script Error! gfx: 20000 is out of range."}));
    EXPECT_EQ(Sys->Quest[99], 2);
}

TEST_F(PresentationCommands, DisplayWaitsForAKeyAndAMissingPictureIsSkipped) {
    // This half needs no built pictures, so it stands before the skip and runs even without them.
    Run("display (no_such_picture.png) ; quest 99 2");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Script Error! display: no picture \"no_such_picture.png\"."}));
    EXPECT_EQ(Sys->Quest[99], 2);
    QV_SKIP_WITHOUT_CONTENT(ArtBuilt()) << "the pictures are not built";
    qvtest::ScheduledInput in;
    in.At(15).Type('x');
    // Frames() is a running count, so only the difference tells how long the picture stayed. The
    // key comes on frame 15, and the bounds of 15 and 16 leave one frame for it to be noticed.
    const int before = Frames();
    Run("display (Note_Sheet.png) ; quest 98 2");
    EXPECT_GE(Frames() - before, 15);
    EXPECT_LE(Frames() - before, 16);
    EXPECT_EQ(Sys->Quest[98], 2);
}

} // namespace
