#include "items/item.h"
#include "platform/gfx.h"
#include "shell/startup_assets.h"
#include "tests/support/map_in_view.h"
#include "tests/support/scheduled_input.h"
#include "tests/ui/ui_fixture.h"
#include "ui/range_selector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using namespace qv;
namespace gfx = plat::gfx;

constexpr int KNOB_Y = 298;
constexpr int TRACK_X = 285;

class Slider : public qvtest::DialogTest {
protected:
    static TItemPtr Stack(int quantity, const std::string& name = "Arrow") {
        auto item = std::make_shared<TItem>();
        item->Description = name;
        item->Quantity = quantity;
        return item;
    }
    // The knob, resting at the left end, dragged to x and let go there: frames 0 to 2.
    static void DragTo(qvtest::ScheduledInput& in, int x) {
        in.At(0).Move(TRACK_X, KNOB_Y).Press();
        in.At(1).Move(x, KNOB_Y);
        in.At(2).Release();
    }
};

TEST_F(Slider, ValueOfTheKnobAtTheEdgesOfItsSteps) {
    const struct {
        int maximum; // 0: no item, a slider lock of 200
        int p;
        int value;
    } rows[] = {
        {10, 68, 2},
        {10, 69, 3},
        {23, 130, 13},
        {0, 229, 199},
        {0, 230, 200},
        {200, 1, 0},
        {500, 1, 2},
        {500, 2, 4},
        {500, 5, 10},
        {500, 6, 13},
        {500, 230, 500},
        {10, 0, 0},
        {10, 400, 10}, // dragged beyond the
                       // right end: held at
                       // 230
        {10, -100, 0}, // and beyond the left end
        {0, 0, 0},
    };
    for (const auto& r : rows) {
        qvtest::ScheduledInput in;
        DragTo(in, TRACK_X + r.p);
        in.At(3).KeyDown('O');
        const TItemPtr item = r.maximum ? Stack(r.maximum) : nullptr;
        EXPECT_EQ(Range_Selector(item, 0, r.maximum ? RANGE_SPLIT : RANGE_PIN), r.value)
            << "maximum " << r.maximum << " p " << r.p;
    }
}

// The knob answers a press strictly within 15 pixels of its centre across and from y 284 to
// 312 down: each edge of each axis, pressed just inside and just outside, then dragged to
// the right end.
TEST_F(Slider, TheKnobIsGrabbedOnlyWithinItsAreaOnBothAxes) {
    const struct {
        int x, y;
        bool grabbed;
    } presses[] = {
        {271, KNOB_Y, true},  {270, KNOB_Y, false},  {299, KNOB_Y, true},  {300, KNOB_Y, false},
        {TRACK_X, 284, true}, {TRACK_X, 283, false}, {TRACK_X, 312, true}, {TRACK_X, 313, false},
    };
    for (const auto& c : presses) {
        plat::input::ResetInput();
        qvtest::ScheduledInput in;
        in.At(0).Move(c.x, c.y).Press();
        in.At(1).Move(TRACK_X + 230, KNOB_Y);
        in.At(2).Release();
        in.At(3).KeyDown('O');
        EXPECT_EQ(Range_Selector(Stack(10), 0, RANGE_SPLIT), c.grabbed ? 10 : 0) << c.x << ", " << c.y;
    }
}

TEST_F(Slider, ButtonsAndKeys) {
    const auto chosen = [&](const std::function<void(qvtest::ScheduledInput&)>& script) {
        plat::input::ResetInput(); // each case starts with no key or button held
        qvtest::ScheduledInput in;
        DragTo(in, TRACK_X + 230); // the maximum, 10
        script(in);
        return Range_Selector(Stack(10), 3, RANGE_SELL);
    };
    // OK: x 278 to 394, y 356 to 384; Cancel: x 406 to 522.
    EXPECT_EQ(chosen([](auto& in) { in.Click(3, 278, 356); }), 10);
    EXPECT_EQ(chosen([](auto& in) { in.Click(3, 394, 384); }), 10);
    EXPECT_EQ(chosen([](auto& in) { in.Click(3, 406, 356); }), 0);
    EXPECT_EQ(chosen([](auto& in) { in.Click(3, 522, 384); }), 0);
    // Outside both, and beside the knob on the track: nothing; then the O key.
    EXPECT_EQ(chosen([](auto& in) {
                  in.Click(3, 277, 370);
                  in.Click(5, 523, 370);
                  in.Click(7, 400, 385);
                  in.At(9).KeyDown('O');
              }),
              10);
    EXPECT_EQ(chosen([](auto& in) { in.At(3).KeyDown('C'); }), 0);
    EXPECT_EQ(chosen([](auto& in) { in.At(3).KeyDown(27); }), 0);
    // OK pressed, moved off and released: the panel stays and the knob with it.
    EXPECT_EQ(chosen([](auto& in) {
                  in.At(3).Move(336, 370).Press();
                  in.At(4).Move(336, 420);
                  in.At(5).Release();
                  in.At(7).KeyDown('O');
              }),
              10);
    // A press on the track beside the knob does not move it.
    EXPECT_EQ(chosen([](auto& in) {
                  in.Click(3, TRACK_X + 100, KNOB_Y);
                  in.At(5).KeyDown('O');
              }),
              10);
}

TEST_F(Slider, DraggedOntoOKPressesItAndReleasingThereChooses) {
    qvtest::ScheduledInput in;
    in.At(0).Move(TRACK_X, KNOB_Y).Press();
    in.At(1).Move(336, 370); // the knob follows to 51: 10 x 51 / 230 = 2
    in.At(2).Release();
    EXPECT_EQ(Range_Selector(Stack(10), 0, RANGE_SPLIT), 2);
}

TEST_F(Slider, OneClickAFrameHoweverManyNumbersPassAndNoneOnOpening) {
    Sound("sound/click2.wav", 0.25f); // "Sound/click2.wav" finds it whatever the case
    qvtest::ScheduledInput in;
    std::map<int, float> heard; // what played during each frame
    in.OnFrame([&](int frame) { heard[frame] = Playing(); });
    in.At(0).Move(TRACK_X, KNOB_Y).Press();
    in.At(1).Move(TRACK_X + 69, KNOB_Y); // 0 to 3 in one frame
    in.At(2).Move(TRACK_X + 70, KNOB_Y); // still 3
    in.At(3).Move(TRACK_X + 92, KNOB_Y); // 4
    in.At(4).Release();
    in.At(5).KeyDown('O');
    EXPECT_EQ(Range_Selector(Stack(10), 0, RANGE_SPLIT), 4);
    // heard[n] is what frame n - 1 played. The value follows the knob as the frame before
    // left it, so the drag of frame 1 sounds in frame 2.
    EXPECT_NEAR(heard[1], 0.0f, 1e-3) << "nothing on opening";
    EXPECT_NEAR(heard[2], 0.0f, 1e-3);
    EXPECT_NEAR(heard[3], 0.25f, 1e-3) << "one click for three numbers";
    EXPECT_NEAR(heard[4], 0.0f, 1e-3);
    EXPECT_NEAR(heard[5], 0.25f, 1e-3);
}

TEST_F(Slider, StandsOverTheMapInEveryFrame) {
    qvtest::MapInView view;
    view.Floor_Under_Player();
    qvtest::ScheduledInput in;
    in.At(3).KeyDown(27);
    const int start = Frames();
    EXPECT_EQ(Range_Selector(Stack(5), 7, RANGE_SPLIT), 0);
    EXPECT_GE(Frames() - start, 3);
    EXPECT_EQ(view.Frames_Presented(), Frames() - start);
    EXPECT_EQ(view.Map_Frames_Presented(), Frames() - start);
}

TEST_F(Slider, TextsOfEachMode) {
    gfx::SetImageFont(GameFont);
    const auto centred = [](const std::string& t) { return static_cast<float>(400 - gfx::TextWidth(t) / 2); };
    const struct {
        int mode;
        std::string first, second;
        float x1, y1, x2, y2;
        bool total;
    } rows[] = {
        {RANGE_SELL, "I'll give you 7 gold for each of them. How many", "are you selling?", 260, 213, 260, 230, true},
        {RANGE_BUY, "I'll sell them to you for 7 gold each. How many", "Arrows do you want?", 260, 213, 260, 230, true},
        {RANGE_PIN, "Move the slider to the proper locking pin.", "Press OK when finished.",
         centred("Move the slider to the proper locking pin."), 211, centred("Press OK when finished."), 227, false},
        {RANGE_SPLIT, "Select how many Arrows to pick up.", "Press OK when finished.",
         centred("Select how many Arrows to pick up."), 211, centred("Press OK when finished."), 227, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.mode);
        qvtest::ScheduledInput in;
        in.At(0).KeyDown(27);
        gfx::ClearDrawLog();
        gfx::StartDrawLog();
        EXPECT_EQ(Range_Selector(Stack(5), 7, r.mode), 0);
        gfx::StopDrawLog();
        const auto& log = gfx::DrawLog();
        const auto drawn = [&](const std::string& text, float x, float y) {
            return std::any_of(log.begin(), log.end(), [&](const gfx::DrawCall& c) {
                return c.kind == gfx::DrawKind::Text && c.name == text && c.x == x && c.y == y;
            });
        };
        EXPECT_TRUE(drawn(r.first, r.x1, r.y1));
        EXPECT_TRUE(drawn(r.second, r.x2, r.y2));
        gfx::SetImageFont(GameFont);
        const std::string total = "Total Cost: 0 gold";
        EXPECT_EQ(drawn(total, centred(total), 324), r.total);
        // The track, and the knob by its centre at the left end.
        EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const gfx::DrawCall& c) {
            return c.kind == gfx::DrawKind::Rect && c.x == 285 && c.y == 295 && c.x2 == 230 && c.y2 == 10 && c.r == 5 &&
                   c.g == 5 && c.b == 5;
        }));
        if (ArtBuilt()) {
            EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const gfx::DrawCall& c) {
                return c.kind == gfx::DrawKind::Image && c.name.ends_with("slider_knob.png") && c.x == 285 &&
                       c.y == 298;
            }));
        }
    }
}

} // namespace
