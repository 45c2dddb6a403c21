// The three endings: their counters frame by frame, and the loop that runs them to the end
// of the program, driven by a fake clock and scheduled input and read from the draw log.
#include "creatures/entity.h"
#include "platform/fs.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "platform/sys.h"
#include "script/ending_sequences.h"
#include "script/script.h"
#include "shell/sound_effects.h"
#include "shell/system.h"
#include "tests/script/script_fixture.h"
#include "tests/support/modal_display.h"
#include "tests/support/scheduled_input.h"
#include "ui/message_log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>

namespace {

using namespace qv;
namespace gfx = plat::gfx;
using gfx::DrawKind;

bool Ends_With(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// The draw calls of pictures whose name ends in `name`.
std::vector<gfx::DrawCall> Drawn(const std::string& name) {
    std::vector<gfx::DrawCall> out;
    for (const auto& call : gfx::DrawLog())
        if (call.kind == DrawKind::Image && Ends_With(call.name, name)) out.push_back(call);
    return out;
}

// Pictures and texts in the order drawn, by the end of their names.
std::vector<std::string> Order() {
    std::vector<std::string> out;
    for (const auto& call : gfx::DrawLog()) {
        if (call.kind == DrawKind::Image) {
            const std::string name(call.name);
            out.push_back(name.substr(name.find_last_of('/') + 1));
        } else if (call.kind == DrawKind::Text) {
            out.push_back("text " + std::string(call.name));
        }
    }
    return out;
}

gfx::ImagePtr Blank(int w, int h) {
    return gfx::CreateImage(w, h, 1);
}

class EndingCounters : public qvtest::ModalScriptTest {
protected:
    EndingCounters() { gfx::StartDrawLog(); }
    // Sequence A with pictures of the sizes the game's have.
    static void Fill(TEndingA& a) {
        a.end1 = Blank(800, 600);
        a.end2 = Blank(800, 600);
        a.text = Blank(600, 560);
        a.credits = Blank(400, 600);
        a.thanks = Blank(420, 90);
        a.text_height = 560;
        a.credits_height = 600;
    }
    static void Fill(TEndingB& b) {
        b.tree = Blank(1024, 600);
        b.spire = Blank(440, 420);
        b.sky = Blank(1800, 600);
        b.page1 = Blank(600, 420);
        b.page2 = Blank(600, 301);
        b.credits = Blank(400, 600);
        b.thanks = Blank(420, 90);
    }
    static std::vector<gfx::DrawCall> Images() {
        std::vector<gfx::DrawCall> out;
        for (const auto& call : gfx::DrawLog())
            if (call.kind == DrawKind::Image || call.kind == DrawKind::Text) out.push_back(call);
        return out;
    }
};

TEST_F(EndingCounters, SequenceADrawsItsLayersAndMovesItsCounters) {
    TEndingA a(false);
    Fill(a);
    a.Frame(0);
    auto drawn = Images();
    ASSERT_EQ(drawn.size(), 5u);
    // end1, end2 at (0, 0); the text at (100, 600); the credits centred across 200.5 below
    // the text; the thank-you centred.
    const struct {
        float x, y, alpha;
        int grey;
    } first[] = {{0, 0, 0, 255}, {0, 0, 0, 255}, {100, 600, 0, 255}, {200, 1360.5f, 0, 255}, {190, 255, 0, 255}};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(drawn[i].x, first[i].x) << i;
        EXPECT_FLOAT_EQ(drawn[i].y, first[i].y) << i;
        EXPECT_FLOAT_EQ(drawn[i].alpha, first[i].alpha) << i;
        EXPECT_EQ(drawn[i].r, first[i].grey) << i;
    }
    EXPECT_FLOAT_EQ(a.base_alpha, 0.005f);
    // Until three seconds nothing scrolls; after, the text rises and the overlay comes in.
    a.Frame(3000);
    EXPECT_FLOAT_EQ(a.text_top, 600.0f);
    EXPECT_FLOAT_EQ(a.overlay_alpha, 0.0f);
    a.Frame(3001);
    EXPECT_FLOAT_EQ(a.text_top, 599.75f);
    EXPECT_FLOAT_EQ(a.overlay_alpha, 0.001f);

    // The thank-you comes once the credits' bottom has passed y 40; grey falls once the text
    // top is above 0.
    a.text_top = 40.0f - 1160.0f + 0.25f; // after this frame's step: equal, not below
    a.Frame(4000);
    EXPECT_FLOAT_EQ(a.thanks_alpha, 0.0f);
    a.Frame(4000);
    EXPECT_FLOAT_EQ(a.thanks_alpha, 0.005f);
    EXPECT_FLOAT_EQ(a.grey, 255.0f - 0.1f - 0.1f); // the two frames with the text above 0

    // Past their bounds the counters draw as the bound.
    gfx::ClearDrawLog();
    a.thanks_alpha = 1.7f;
    a.grey = -5.3f;
    a.base_alpha = 1.2f;
    a.Frame(9000);
    drawn = Images();
    EXPECT_FLOAT_EQ(drawn[4].alpha, 1.0f);
    EXPECT_EQ(drawn[1].r, 0);
    EXPECT_FLOAT_EQ(drawn[0].alpha, 1.0f);
    EXPECT_FLOAT_EQ(a.base_alpha, 1.2f); // not moved past 1, not clamped either
}

TEST_F(EndingCounters, TheRampageShowsTheElapsedTimeUnderTheOverlay) {
    TEndingA a(true);
    Fill(a);
    a.Frame(4321);
    const auto drawn = Images();
    ASSERT_EQ(drawn.size(), 6u);
    EXPECT_EQ(drawn[1].kind, DrawKind::Text);
    EXPECT_EQ(drawn[1].name, "4321");
    EXPECT_FLOAT_EQ(drawn[1].x, 0);
    EXPECT_FLOAT_EQ(drawn[1].y, 0);
}

TEST_F(EndingCounters, SequenceBPagesThanksAndItsEnd) {
    const struct {
        int e;
        bool page1, page2;
    } rows[] = {{26999, true, false}, {27000, false, false}, {27001, false, true}};
    for (const auto& r : rows) {
        TEndingB b;
        Fill(b);
        gfx::ClearDrawLog();
        b.Frame(r.e);
        const auto drawn = Images();
        // sky, spire, tree, [page], credits, thanks
        ASSERT_EQ(drawn.size(), (r.page1 || r.page2) ? 6u : 5u) << r.e;
        if (r.page1) {
            EXPECT_FLOAT_EQ(drawn[3].x, 100);
            EXPECT_FLOAT_EQ(drawn[3].y, 85);
        }
        if (r.page2) {
            EXPECT_FLOAT_EQ(drawn[3].x, 100);
            EXPECT_FLOAT_EQ(drawn[3].y, 150); // 300 - trunc(301 / 2)
        }
    }
    TEndingB b;
    Fill(b);
    gfx::ClearDrawLog();
    EXPECT_FALSE(b.Frame(0));
    auto drawn = Images();
    // The first frame: black sky at brightness 0, the spire at (400, 300) at scale 1, the
    // tree at (400, 0) at scale 0.7833 and alpha 0, the credits at (200, 600), the thank-you
    // riding under them, invisible.
    EXPECT_EQ(drawn[0].r, 0);
    EXPECT_FLOAT_EQ(drawn[1].x, 400);
    EXPECT_FLOAT_EQ(drawn[1].y, 300);
    EXPECT_FLOAT_EQ(drawn[1].scale_x, 1.0f);
    EXPECT_FLOAT_EQ(drawn[2].scale_x, 0.7833f);
    EXPECT_FLOAT_EQ(drawn[2].alpha, 0.0f);
    EXPECT_FLOAT_EQ(drawn.back().y, 1200);
    EXPECT_FLOAT_EQ(drawn.back().alpha, 0.0f);
    EXPECT_EQ(b.brightness, 1);
    // The thank-you stays invisible before 96 s; after it, it fades in and stops at the centre.
    b.credits_y = -500;
    EXPECT_FALSE(b.Frame(96000));
    EXPECT_FLOAT_EQ(b.thanks_alpha, 0.0f);
    EXPECT_FALSE(b.Frame(96001));
    EXPECT_FLOAT_EQ(b.thanks_alpha, 0.007f);
    gfx::ClearDrawLog();
    EXPECT_FALSE(b.Frame(150000));
    EXPECT_FLOAT_EQ(Images().back().y, 255);
    EXPECT_TRUE(b.Frame(150001));
    // The brightness below 0 draws black.
    b.brightness = -40;
    gfx::ClearDrawLog();
    b.Frame(100000);
    EXPECT_EQ(Images()[0].r, 0);
    EXPECT_EQ(b.brightness, -41);
}

// What a player sees: the frames rasterised with the built pictures.
TEST_F(EndingCounters, TheFramesShowThePicturesOnScreen) {
    if (!plat::fs::FileType(qvtest::ART_DIR + "end1.png")) GTEST_SKIP() << "the pictures are not built";
    gfx::SetRasterEnabled(true);
    const auto end1 = plat::LoadPixmap(qvtest::ART_DIR + "end1.png");
    const auto sky = plat::LoadPixmap(qvtest::ART_DIR + "endsky.png");
    ASSERT_TRUE(end1 && sky);
    // A, faded in, before the overlay: end1.png as it is, the text still below the screen.
    TEndingA a(false);
    a.Load();
    a.base_alpha = 1.0f;
    gfx::Cls();
    a.Frame(0);
    auto shot = gfx::GrabPixmap(0, 0, 800, 600);
    ASSERT_TRUE(shot);
    for (auto [x, y] : {std::pair{10, 10}, {400, 150}, {700, 550}})
        EXPECT_EQ(plat::ReadPixel(*shot, x, y) & 0xffffff, plat::ReadPixel(*end1, x, y) & 0xffffff) << x << "," << y;
    plat::SavePixmapPNG(*shot, QV_BINARY_DIR "/ending_a_frame.png");
    // B at full brightness: the sky at its place, the spire's tip on its handle.
    TEndingB b;
    b.Load();
    b.brightness = 255;
    gfx::Cls();
    b.Frame(30000);
    shot = gfx::GrabPixmap(0, 0, 800, 600);
    EXPECT_EQ(plat::ReadPixel(*shot, 700, 20) & 0xffffff, plat::ReadPixel(*sky, 700, 20) & 0xffffff);
    plat::SavePixmapPNG(*shot, QV_BINARY_DIR "/ending_b_frame.png");
    gfx::SetRasterEnabled(false);
}

// The endings run to the end of the program: the loop, the input it heeds and the frame it
// ends on.
class EndingRun : public qvtest::ModalScriptTest {
protected:
    EndingRun() {
        gfx::StartDrawLog();
        Sys->CurrentTrack = "music/some_track.ogg";
        plat::fs::CreateDir(dir_ / "saves");
        listing_ = plat::fs::ReadDir(dir_.Path());
    }
    // Runs the event and answers the status it ended the program with (-1: it returned).
    int Play(int n) {
        try {
            Special_Condition(n);
        } catch (const plat::ProgramEnd& end) {
            return end.status;
        }
        return -1;
    }
    // The frames the sequence presented before its black one.
    static int Sequence_Frames() {
        int frames = 0;
        for (const auto& call : gfx::DrawLog())
            if (call.kind == DrawKind::Flip) ++frames;
        return frames - 1;
    }
    // The end: silence, one cleared frame presented, and nothing written.
    void Expect_Black_End() {
        const auto& log = gfx::DrawLog();
        ASSERT_GE(log.size(), 2u);
        EXPECT_EQ(log[log.size() - 1].kind, DrawKind::Flip);
        EXPECT_EQ(log[log.size() - 2].kind, DrawKind::Cls);
        EXPECT_TRUE(Sys->CurrentTrack.empty());
        EXPECT_EQ(plat::fs::ReadDir(dir_.Path()), listing_);
    }
    std::optional<std::vector<std::string>> listing_;
};

TEST_F(EndingRun, InputFromBeforeTheStartDoesNotEndTheKeepOrTheGoodEnding) {
    for (int n : {6, 8}) {
        for (bool key : {true, false}) {
            gfx::ClearDrawLog();
            plat::input::ResetInput();
            qvtest::ScheduledInput in;
            // Typed and held before the start: discarded. A new press after frame 3 ends it.
            if (key) {
                in.At(0).Type('x').KeyDown('X');
                in.At(3).Type('y');
            } else {
                in.At(0).Press(1).Press(2);
                in.At(3).Release(1).Release(2);
                in.At(4).Press(2);
            }
            EXPECT_EQ(Play(n), 0);
            EXPECT_EQ(Sequence_Frames(), key ? 3 : 4) << n << key;
            Expect_Black_End();
        }
    }
}

TEST_F(EndingRun, TheFirstFrameIsPresentedBeforeInputIsRead) {
    qvtest::ScheduledInput in;
    in.At(1).Type('q'); // arrives as the first frame is presented
    EXPECT_EQ(Play(6), 0);
    EXPECT_EQ(Sequence_Frames(), 1);
    if (ArtBuilt()) {
        EXPECT_EQ(Order(), (std::vector<std::string>{"end1.png", "end2.png", "endtext1.png", "credits.png",
                                                     "thankyou_text.png"}));
    }
    Expect_Black_End();
}

TEST_F(EndingRun, SequenceAHasNoTimeLimit) {
    qvtest::ScheduledInput in;
    in.OnFrame([&](int frame) {
        if (frame == 2) clock_.Advance(600'001);
    });
    in.At(12).Type(' ');
    EXPECT_EQ(Play(6), 0);
    EXPECT_EQ(Sequence_Frames(), 12);
}

TEST_F(EndingRun, TheGoodEndingEndsByItselfAfterItsTime) {
    qvtest::ScheduledInput in;
    in.SetPatience(20'000);
    // The display paces the frames by the clock; the clock as each frame is presented.
    std::vector<int> presented_at;
    in.OnFrame([&](int) { presented_at.push_back(clock_.Now()); });
    const int start = clock_.Now();
    EXPECT_EQ(Play(8), 0);
    // Frame k reads e as frame k - 1 left the clock; the last one drawn is the first whose
    // e is above 150,000.
    std::size_t last = 0;
    while (last < presented_at.size() && !(last > 0 && presented_at[last - 1] - start > 150000)) ++last;
    ASSERT_LT(last, presented_at.size());
    EXPECT_EQ(Sequence_Frames(), static_cast<int>(last) + 1);
    EXPECT_LE(presented_at[last - 2] - start, 150000);
    if (ArtBuilt()) {
        for (const char* p : {"endsky.png", "spire.png", "tangletree.png", "endtext_good1.png", "endtext_good2.png",
                              "credits.png", "thankyou_text.png"})
            EXPECT_FALSE(Drawn(p).empty()) << p;
        EXPECT_TRUE(Drawn("end1.png").empty());
    }
    Expect_Black_End();
}

TEST_F(EndingRun, TheRampageBoxThenAHeldButtonEndsAfterTheFirstFrame) {
    qvtest::ScheduledInput in;
    // The box's one button by its letter in its second frame; the box clears the mouse as it
    // closes after its third, and a button pressed as the sequence's first frame is presented
    // ends the sequence after that frame.
    auto box = in.NextModal();
    box.At(1).Type('a');
    box.At(3).Press(1);
    clock_.Set(5000);
    EXPECT_EQ(Play(EVENT_RAMPAGE_ENDING), 0);
    EXPECT_EQ(in.ModalsOpened(), 1);
    EXPECT_EQ(Sounds().front(), "SFX_Positive");
    // After the box: one frame of the sequence, the time drawn before end2.png.
    const auto order = Order();
    const auto first_end = std::find(order.begin(), order.end(), "end1.png");
    ASSERT_NE(first_end, order.end());
    const std::vector<std::string> frame(first_end, order.end());
    if (ArtBuilt()) {
        EXPECT_EQ(frame, (std::vector<std::string>{"end1.png", "text 0", "end2.png", "endtext1.png", "credits.png",
                                                   "thankyou_text.png"}));
    }
    Expect_Black_End();
}

TEST_F(EndingRun, TheSixteenthGuardsDeathStartsTheRampage) {
    // Read after the death script: its step makes 16.
    Sys->Quest[STORY_COUNTER] = 15;
    auto guard = std::make_shared<TEntity>();
    guard->ID = 23;
    guard->Tile = TileAt(52, 100);
    guard->Script = "quest_step 60";
    Entity_List.push_back(guard);
    qvtest::ScheduledInput in;
    auto box = in.NextModal();
    box.At(1).Type('a');
    box.At(3).Type('x');
    bool ended = false;
    try {
        guard->Death();
    } catch (const plat::ProgramEnd& end) {
        ended = end.status == 0;
    }
    EXPECT_TRUE(ended);
    EXPECT_EQ(Sys->Quest[STORY_COUNTER], 16);
    EXPECT_FALSE(Drawn("end1.png").empty() && ArtBuilt());

    // Another kind at 16 is no guard.
    gfx::ClearDrawLog();
    auto other = std::make_shared<TEntity>();
    other->ID = 22;
    other->Tile = TileAt(53, 100);
    Entity_List.push_back(other);
    EXPECT_NO_THROW(other->Death());
}

} // namespace

// The rampage's box says its words, its marks giving colour and never drawn, over one
// button "Awesome"; the one-button form draws no second button.
TEST_F(EndingRun, TheRampageBoxSaysItsWordsOverItsOneButton) {
    qvtest::ScheduledInput in;
    auto box = in.NextModal();
    box.At(2).Type('a');
    box.At(4).Press(1);
    EXPECT_EQ(Play(EVENT_RAMPAGE_ENDING), 0);
    // The box's second frame, from its first word on: the words one by one (the marks that
    // colour "Ombrevin", "Games" and "Destroyer." not drawn), then the one button's caption.
    std::vector<std::string> drawn;
    int flips = 0;
    for (const auto& call : gfx::DrawLog()) {
        if (call.kind == DrawKind::Flip && ++flips == 2) break;
        if (flips == 1 && call.kind == DrawKind::Text) drawn.emplace_back(call.name);
    }
    const auto first = std::find(drawn.begin(), drawn.end(), "You ");
    ASSERT_NE(first, drawn.end());
    const std::vector<std::string> box_texts(first, drawn.end());
    std::vector<std::string> want;
    std::istringstream words(
        "You have gone on a terrible rampage and have killed the Chancellor and all his elite guards. We at Ombrevin "
        "Games didn't think this was possible! You have earned the title Destroyer. Please send us an email and tell "
        "us that you got this message!");
    for (std::string w; words >> w;) want.push_back(w + " ");
    want.back().pop_back(); // the last word ends the text
    want.push_back("Awesome");
    EXPECT_EQ(box_texts, want);
}
