// The message log panel: which lines show where, at rest and while the log slides, and how
// its offset eases toward the place the player scrolled to.
#include "tests/render/hud_fixture.h"

#include "render/hud.h"
#include "ui/message_log.h"

#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using namespace qv;
namespace gfx = plat::gfx;

class MessageLogPanel : public qvtest::HudTest {
protected:
    // Lines "L0" (the newest) to "L<n-1>", with the log at rest on the newest.
    static void Lines(int n) {
        for (int i = n - 1; i >= 0; --i) {
            std::string line = "L";
            line += std::to_string(i);
            Add_Message(line, MSG_STORY);
        }
        Message_Scroller = 0;
        MSG_WINDOW_HANDLE = 0;
    }
    // One frame of the panel: the texts it drew with their heights.
    static std::vector<std::pair<std::string, float>> Frame() {
        gfx::ClearDrawLog();
        HUD_Message_Log();
        std::vector<std::pair<std::string, float>> out;
        for (const auto& t : Of(gfx::DrawKind::Text)) {
            EXPECT_EQ(t.x, 25.0f);
            out.emplace_back(std::string(t.name), t.y);
        }
        return out;
    }
    using Shown = std::vector<std::pair<std::string, float>>;
};

TEST_F(MessageLogPanel, EightNewestLinesAtRest) {
    Lines(10);
    EXPECT_EQ(
        Frame(),
        (Shown{
            {"L0", 569}, {"L1", 555}, {"L2", 541}, {"L3", 527}, {"L4", 513}, {"L5", 499}, {"L6", 485}, {"L7", 471}}));
    EXPECT_EQ(Message_Scroller, 0);
    EXPECT_EQ(gfx::GetImageFont(), GameFont);
    int r = 0, g = 0, b = 0;
    gfx::GetColor(r, g, b);
    EXPECT_EQ(r + g + b, 750); // the story colour of the last line
}

TEST_F(MessageLogPanel, OneNewLineSlidesInOverSevenFrames) {
    Lines(10);
    Add_Message("new", MSG_WARN);
    ASSERT_EQ(Message_Scroller, 14);
    // The first frame: the eighth line has gone, the former newest seven stand 2 pixels up.
    EXPECT_EQ(Frame(),
              (Shown{{"L0", 567}, {"L1", 553}, {"L2", 539}, {"L3", 525}, {"L4", 511}, {"L5", 497}, {"L6", 483}}));
    EXPECT_EQ(Message_Scroller, 12);
    for (int s = 10; s > 0; s -= 2) {
        const auto shown = Frame();
        EXPECT_EQ(Message_Scroller, s);
        ASSERT_EQ(shown.size(), 7u);
        EXPECT_EQ(shown.front(), (std::pair<std::string, float>{"L0", 555.0f + s}));
    }
    // The seventh: at rest, the new line at the bottom.
    const auto rest = Frame();
    EXPECT_EQ(Message_Scroller, 0);
    ASSERT_EQ(rest.size(), 8u);
    EXPECT_EQ(rest.front(), (std::pair<std::string, float>{"new", 569.0f}));
    EXPECT_EQ(rest.back(), (std::pair<std::string, float>{"L6", 471.0f}));
}

TEST_F(MessageLogPanel, FourNewLinesTakeTwentyFourFrames) {
    Lines(10);
    for (const char* text : {"N3", "N2", "N1", "N0"}) Add_Message(text, MSG_INFO);
    ASSERT_EQ(Message_Scroller, 56);
    std::vector<int> offsets;
    std::vector<std::pair<int, std::string>> arrivals; // S as a new line first shows at the bottom
    for (int frame = 0; frame < 30; ++frame) {
        const auto shown = Frame();
        offsets.push_back(Message_Scroller);
        if (!shown.empty() && shown.front().first[0] == 'N' &&
            (arrivals.empty() || arrivals.back().second != shown.front().first))
            arrivals.emplace_back(Message_Scroller, shown.front().first);
    }
    std::vector<int> want = {52, 48, 44, 40};
    for (int s = 38; s >= 0; s -= 2) want.push_back(s);
    want.resize(30, 0);
    EXPECT_EQ(offsets, want); // 4 steps of 4 and 20 of 2: at rest in frame 24
    EXPECT_EQ(arrivals, (std::vector<std::pair<int, std::string>>{{40, "N3"}, {26, "N2"}, {12, "N1"}, {0, "N0"}}));
}

TEST_F(MessageLogPanel, EasingFromEachStartToItsRest) {
    const struct {
        const char* what;
        int s, h;
        int frames;   // until the offset rests
        int rest;     // where it rests
        float bottom; // the lowest line shown at rest, and where
    } cases[] = {
        {"two lines", 28, 0, 14, 0, 569},
        {"three lines: 42 behind is still the slow step", 42, 0, 21, 0, 569},
        {"a new line while scrolled back ten lines", 154, 0, 49, 0, 569},
        {"scrolled back one pixel: rests one above", 0, 1, 1, 2, 557},
        {"scrolled back three pixels", 0, 3, 2, 4, 559},
        {"scrolled back one line", 0, 14, 7, 14, 555},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Message_List.clear();
        Lines(12);
        Message_Scroller = c.s;
        MSG_WINDOW_HANDLE = c.h;
        int frames = 0;
        int before = -1;
        Shown shown;
        while (Message_Scroller != before && frames < 100) {
            before = Message_Scroller;
            shown = Frame();
            ++frames;
        }
        EXPECT_EQ(frames - 1, c.frames);
        EXPECT_EQ(Message_Scroller, c.rest);
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.front().second, c.bottom);
        EXPECT_EQ(shown.size(), c.rest == 0 ? 8u : 7u);
    }
}

TEST_F(MessageLogPanel, EmptyLogStillEasesAndKeepsTheColour) {
    gfx::SetColor(255, 100, 120);
    Message_Scroller = 6;
    EXPECT_TRUE(Frame().empty());
    EXPECT_EQ(Message_Scroller, 4);
    int r = 0, g = 0, b = 0;
    gfx::GetColor(r, g, b);
    EXPECT_EQ(std::make_tuple(r, g, b), std::make_tuple(255, 100, 120));
}

} // namespace
