#include "platform/fs.h"
#include "platform/gfx.h"
#include "platform/pixmap.h"
#include "shell/startup_assets.h"
#include "tests/support/content_skip.h"
#include "tests/support/contrast.h"
#include "tests/support/golden_picture.h"
#include "tests/support/map_in_view.h"
#include "tests/support/scheduled_input.h"
#include "tests/ui/ui_fixture.h"
#include "ui/message_box.h"
#include "ui/pointer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>

namespace {

using namespace qv;
namespace gfx = plat::gfx;
namespace input = plat::input;

class MessageBox : public qvtest::DialogTest {
protected:
    // The box's answer to one click at (x, y), or -1 when the click chose nothing (the
    // box is then closed with Esc a few frames later and must say 0).
    int ClickAnswer(const std::string& b1, const std::string& b2, int x, int y) {
        qvtest::ScheduledInput in;
        auto box = in.NextModal();
        box.Click(0, x, y);
        box.At(4).Type(27);
        const int start = Frames();
        const int answer = MSGBox("Question?", b1, b2);
        const int frames = Frames() - start;
        if (answer == 0) {
            EXPECT_EQ(frames, 4) << "closed only by the Esc of frame 4";
            return -1;
        }
        // A press released after one frame reads as the quickest hand click, pressed and
        // then held, so the release is seen on frame 2.
        EXPECT_EQ(frames, 3) << "chosen on the frame the release is seen";
        return answer;
    }
};

TEST_F(MessageBox, TwoButtonsAnswerByTheirHitAreas) {
    const struct {
        int x, y, answer;
    } rows[] = {
        // First button: x 278 to 394, y 356 to 384.
        {278, 356, 1},
        {394, 384, 1},
        {336, 370, 1},
        {277, 370, -1},
        {278, 355, -1},
        {395, 370, -1},
        {300, 385, -1},
        // Second button: x 406 to 522.
        {406, 356, 2},
        {522, 384, 2},
        {405, 370, -1},
        {523, 370, -1},
        {464, 355, -1},
        {464, 385, -1},
        // The single button's middle lies between the two.
        {400, 370, -1},
    };
    for (const auto& r : rows) EXPECT_EQ(ClickAnswer("Yes", "No", r.x, r.y), r.answer) << r.x << ", " << r.y;
}

TEST_F(MessageBox, XXXMakesOneButtonAndOnlyXXX) {
    const struct {
        const char* b2;
        int x, y, answer;
    } rows[] = {
        // The single button: x 342 to 458, y 356 to 384.
        {"XXX", 342, 356, 1},
        {"XXX", 458, 384, 1},
        {"XXX", 341, 370, -1},
        {"XXX", 400, 355, -1},
        {"XXX", 459, 370, -1},
        {"XXX", 400, 385, -1},
        {"XXX", 300, 370, -1},
        {"XXX", 500, 370, -1},
        // Any other caption, even "xxx", is a second button.
        {"xxx", 500, 370, 2},
        {"xxx", 300, 370, 1},
    };
    for (const auto& r : rows)
        EXPECT_EQ(ClickAnswer("Ok", r.b2, r.x, r.y), r.answer) << r.b2 << " " << r.x << ", " << r.y;
}

TEST_F(MessageBox, KeysAnswer) {
    const struct {
        const char* b1;
        const char* b2;
        int typed;
        int answer; // -1: nothing, closed by Esc afterwards
    } rows[] = {
        {"Yes", "No", 27, 0},     {"Yes", "No", 'y', 1},    {"Yes", "No", 'Y', -1},     {"Yes", "No", 'n', 2},
        {"Yes", "No", 13, -1},    {"Ok", "XXX", 13, 1},     {"Ok", "XXX", 'o', 1},      {"Ok", "XXX", 'x', -1},
        {"Yes", "yeah", 'y', -1}, {"Yes", "Yeah", 'y', -1}, {"Rest", "Cancel", 'c', 2}, {"", "", 'a', -1},
    };
    for (const auto& r : rows) {
        qvtest::ScheduledInput in;
        auto box = in.NextModal();
        box.At(0).Type(r.typed);
        box.At(3).Type(27);
        const int start = Frames();
        const int answer = MSGBox("Question?", r.b1, r.b2);
        const int frames = Frames() - start;
        SCOPED_TRACE(std::string(r.b1) + " / " + r.b2 + " typed " + std::to_string(r.typed));
        if (r.answer < 0) {
            EXPECT_EQ(answer, 0);
            EXPECT_EQ(frames, 3);
        } else {
            EXPECT_EQ(answer, r.answer);
            // Esc closes at once; a key's choice is shown for one frame.
            EXPECT_EQ(frames, r.typed == 27 ? 0 : 1);
        }
    }
}

// A tap shorter than a frame: press and release of the click arrive together.
TEST_F(MessageBox, AClickShorterThanAFrameAnswers) {
    for (const auto& [x, answer] : {std::pair{336, 1}, std::pair{464, 2}}) {
        qvtest::ScheduledInput in;
        auto box = in.NextModal();
        box.At(1).Move(x, 370).Press().Release();
        box.At(8).Type(27);
        EXPECT_EQ(MSGBox("Question?", "Yes", "No"), answer) << x;
    }
}

// The key or button that answers the box, still held as it closes, is not seen again by
// the screen below; neither is a character typed behind it.
TEST_F(MessageBox, WhatClosedItLeavesNothingForTheNextScreen) {
    struct Case {
        const char* name;
        int key; // held as the box closes (0: the mouse button)
        int typed;
    };
    for (const Case c : {Case{"Esc", input::KEY_ESCAPE, 0}, Case{"hot key", 'N', 'n'}, Case{"button", 0, 0}}) {
        SCOPED_TRACE(c.name);
        qvtest::ScheduledInput in;
        auto box = in.NextModal();
        if (c.key) {
            box.At(1).KeyDown(c.key);
            if (c.typed) box.At(1).Type(c.typed);
            box.At(1).Type('q'); // a second key typed in the same frame
        } else {
            box.At(1).Move(464, 370).Press();
            box.At(2).Release().Press(2); // the other button goes down as the box closes
        }
        const int answer = MSGBox("Question?", "Yes", "No");
        EXPECT_EQ(answer, c.key == input::KEY_ESCAPE ? 0 : 2);
        EXPECT_FALSE(input::KeyDown(input::KEY_ESCAPE));
        EXPECT_FALSE(input::KeyDown('N'));
        EXPECT_FALSE(input::MouseDown(1));
        EXPECT_FALSE(input::MouseDown(2));
        EXPECT_EQ(input::GetChar(), 0);
        input::ResetInput();
    }
}

TEST_F(MessageBox, EscClosesEvenWhileAButtonIsHeld) {
    qvtest::ScheduledInput in;
    auto box = in.NextModal();
    box.At(0).Move(336, 370).Press();
    box.At(2).Type(27);
    EXPECT_EQ(MSGBox("Question?", "Yes", "No"), 0);
}

TEST_F(MessageBox, PressMovedOffAndReleasedChoosesNothing) {
    qvtest::ScheduledInput in;
    auto box = in.NextModal();
    box.At(0).Move(336, 370).Press();
    box.At(1).Move(336, 300);
    box.At(2).Release();
    // Disarmed: a later release over the button without a new press does nothing either.
    box.At(3).Move(336, 370);
    box.At(4).Release();
    box.At(5).Type(27);
    EXPECT_EQ(MSGBox("Question?", "Yes", "No"), 0);
}

TEST_F(MessageBox, PressBesideAndReleaseOnTheSecondButton) {
    Sound("sound/SFX_Key_Punch.wav", 0.5f);
    qvtest::ScheduledInput in;
    std::map<int, float> heard; // what played during each frame
    in.OnFrame([&](int frame) { heard[frame] = Playing(); });
    auto box = in.NextModal();
    box.At(0).Move(300, 300).Press();
    box.At(1).Move(300, 370); // onto the first button
    box.At(2).Move(464, 370); // on to the second, still held
    box.At(3).Release();
    const int start = in.Frame();
    EXPECT_EQ(MSGBox("Question?", "Yes", "No"), 2);
    EXPECT_NEAR(heard[start + 1], 0.0f, 1e-3) << "nothing under the press";
    EXPECT_NEAR(heard[start + 2], 0.5f, 1e-3) << "one click on reaching a button";
    EXPECT_NEAR(heard[start + 3], 0.0f, 1e-3) << "no second click for the same press";
}

TEST_F(MessageBox, AButtonHeldWhenTheBoxOpensCountsOnlyOncePressedAgain) {
    {
        qvtest::ScheduledInput in;
        in.At(0).Move(336, 370).Press(); // held from before: the box's flush forgets it
        auto box = in.NextModal();
        box.At(1).Release(); // nothing was armed
        box.At(3).Type(27);
        EXPECT_EQ(MSGBox("Question?", "Yes", "No"), 0);
    }
    qvtest::ScheduledInput in;
    in.At(0).Move(336, 370).Press();
    auto box = in.NextModal();
    box.At(1).Release();
    box.Click(2, 336, 370);
    EXPECT_EQ(MSGBox("Question?", "Yes", "No"), 1);
}

// The box as drawn: the white captions stand out on both faces of the buttons, the pointer
// holding the first one down, the brightest ink of each caption against the face beside it
// (inside the trim, left of the caption) by 3 to 1.
TEST_F(MessageBox, TheCaptionsReadOnTheButtonsAsDrawn) {
    QV_SKIP_WITHOUT_CONTENT(ArtBuilt()) << "pictures not built in " << qvtest::ART_DIR;
    gfx::SetRasterEnabled(true);
    qvtest::ScheduledInput in;
    plat::PixmapPtr shot;
    in.OnFrame([&](int f) {
        if (f == 2) shot = qvtest::GrabFrame();
    });
    auto box = in.NextModal();
    box.At(0).Move(300, 370).Press();
    box.At(3).Type(27);
    EXPECT_EQ(MSGBox("Question?", "Yes", "No"), 0);
    gfx::SetRasterEnabled(false);
    ASSERT_TRUE(shot);
    plat::fs::CreateDir(QV_BINARY_DIR "/golden");
    plat::SavePixmapPNG(*shot, QV_BINARY_DIR "/golden/message_box.png", 6);
    // "Yes" on the pressed first button (277, 355), "No" on the second (405, 355) at rest;
    // each caption about 20 pixels either side of the middle, from y 363.
    for (const int left : {277, 405}) {
        std::uint32_t ink = 0xFF000000u;
        for (int y = 362; y < 378; ++y)
            for (int x = left + 45; x < left + 75; ++x) {
                const std::uint32_t p = plat::ReadPixel(*shot, x, y);
                if (qvtest::Luminance(p) > qvtest::Luminance(ink)) ink = p;
            }
        EXPECT_GT(qvtest::Luminance(ink), 0.9) << "the caption of the button at " << left;
        for (const int x : {left + 10, left + 25})
            for (const int y : {364, 370})
                EXPECT_GE(qvtest::Contrast(plat::ReadPixel(*shot, x, y), ink), 3.0) << x << ", " << y;
    }
}

TEST_F(MessageBox, DrawsThePanelTheButtonsAndTheText) {
    QV_SKIP_WITHOUT_CONTENT(ArtBuilt()) << "pictures not built in " << qvtest::ART_DIR;
    ASSERT_TRUE(GameFont) << "the text font is built with the pictures";
    qvtest::ScheduledInput in;
    auto box = in.NextModal();
    box.At(0).Move(300, 370).Press();
    box.At(1).Type(27);
    gfx::StartDrawLog();
    EXPECT_EQ(MSGBox("^Trap *Name: |found", "Yes", "No"), 0);
    gfx::StopDrawLog();
    // The first frame, up to its present.
    std::vector<gfx::DrawCall> frame;
    for (const auto& c : gfx::DrawLog()) {
        if (c.kind == gfx::DrawKind::Flip) break;
        frame.push_back(c);
    }
    auto find = [&](gfx::DrawKind kind, const std::string& name, float x, float y) {
        return std::find_if(frame.begin(), frame.end(), [&](const gfx::DrawCall& c) {
            return c.kind == kind && c.name.ends_with(name) && c.x == x && c.y == y;
        });
    };
    ASSERT_NE(find(gfx::DrawKind::Image, "msg_window.png", 240, 190), frame.end());
    // The first button is held down under the pointer: cell 1, its caption one pixel on.
    gfx::SetImageFont(GameFont);
    const auto first = find(gfx::DrawKind::Image, "Buttons.png", 277, 355);
    const auto second = find(gfx::DrawKind::Image, "Buttons.png", 405, 355);
    ASSERT_NE(first, frame.end());
    ASSERT_NE(second, frame.end());
    EXPECT_EQ(first->frame, 1);
    EXPECT_EQ(second->frame, 0);
    const auto yes = find(gfx::DrawKind::Text, "Yes", static_cast<float>(337 - gfx::TextWidth("Yes") / 2), 364);
    const auto no = find(gfx::DrawKind::Text, "No", static_cast<float>(464 - gfx::TextWidth("No") / 2), 363);
    ASSERT_NE(yes, frame.end());
    ASSERT_NE(no, frame.end());
    EXPECT_EQ(yes->r + yes->g + yes->b, 3 * 255);
    // The first letter underlined on the caption's last row, both ends drawn.
    const float under = 363 + static_cast<float>(gfx::TextHeight("No")) - 1;
    const float left = static_cast<float>(464 - gfx::TextWidth("No") / 2);
    EXPECT_TRUE(std::any_of(frame.begin(), frame.end(), [&](const gfx::DrawCall& c) {
        return c.kind == gfx::DrawKind::Line && c.x == left && c.y == under &&
               c.x2 == left + static_cast<float>(gfx::TextWidth("N")) && c.y2 == under;
    }));
    // The words of the text in their colours at their places.
    const auto trap = find(gfx::DrawKind::Text, "Trap ", 265, 212);
    const auto name = find(gfx::DrawKind::Text, "Name: ", static_cast<float>(265 + gfx::TextWidth("Trap ")), 212);
    const auto found = find(gfx::DrawKind::Text, "found", 265, 227);
    ASSERT_NE(trap, frame.end());
    ASSERT_NE(name, frame.end());
    ASSERT_NE(found, frame.end());
    EXPECT_EQ(std::vector<int>({trap->r, trap->g, trap->b}), std::vector<int>({255, 200, 10}));
    EXPECT_EQ(std::vector<int>({name->r, name->g, name->b}), std::vector<int>({200, 200, 255}));
    EXPECT_EQ(std::vector<int>({found->r, found->g, found->b}), std::vector<int>({255, 255, 255}));
    // The panel covers the gap the character editor's strips leave.
    const auto panel = gfx::LoadImage(qvtest::ART_DIR + "msg_window.png");
    EXPECT_GE(gfx::ImageWidth(panel), 320);
    EXPECT_GE(gfx::ImageHeight(panel), 218);
}

TEST_F(MessageBox, StandsOverTheMapInEveryFrame) {
    qvtest::MapInView view;
    view.Floor_Under_Player();
    qvtest::ScheduledInput in;
    in.NextModal().At(3).Type(27);
    EXPECT_EQ(MSGBox("Question?", "Yes", "No"), 0);
    EXPECT_EQ(view.Frames_Presented(), 3);
    EXPECT_EQ(view.Map_Frames_Presented(), 3);
    if (!ArtBuilt()) return;
    // The panel is drawn over the map, not under it.
    const auto& log = gfx::DrawLog();
    const auto floor = std::find_if(log.begin(), log.end(), [](const gfx::DrawCall& c) {
        return c.kind == gfx::DrawKind::Image && c.name == qvtest::MapInView::FLOOR_SHEET;
    });
    const auto panel = std::find_if(log.begin(), log.end(), [](const gfx::DrawCall& c) {
        return c.kind == gfx::DrawKind::Image && c.name.ends_with("msg_window.png");
    });
    ASSERT_NE(panel, log.end());
    EXPECT_LT(floor, panel);
}

TEST_F(MessageBox, CharacterEditorKeepsItsScreenBehindTheBox) {
    Sys->WINDOW_CHARED = 1;
    qvtest::ScheduledInput in;
    in.NextModal().Click(0, 336, 370);
    gfx::StartDrawLog();
    EXPECT_EQ(MSGBox("Question?", "Yes", "No"), 1);
    gfx::StopDrawLog();
    for (const auto& c : gfx::DrawLog()) EXPECT_NE(c.kind, gfx::DrawKind::Cls) << "the game screen was drawn";
}

} // namespace
