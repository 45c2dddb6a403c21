/*
 * Drives the spell book window through simulated frames and checks what it does to the player's
 * readied spells, the log and the cast in progress, then what it draws. BookTest opens the book
 * and presses at offsets from its top left corner; BookDrawTest adds the recording of one drawn
 * frame. The tests share the globals GUI_Spell, Player, Sys and Pointer, so loops over several
 * rows put back what the row before changed. An open book must be closed, by a served OK or by
 * Close, before the next row opens one. Where the built pictures are missing the tests are
 * skipped, not failed.
 */
#include "magic/windows/spell_book.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "shell/sound_effects.h"
#include "tests/magic_windows/book_fixture.h"
#include "tests/support/scheduled_input.h"
#include "ui/held_item.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using namespace qv;
using qvtest::Log;
namespace gfx = plat::gfx;
namespace input = plat::input;

bool Requested(const std::string& sound) {
    // The sound is looked for by file name among the cache entries, so this tells that the sound
    // was asked for, not that it was heard.
    return std::any_of(SoundCache.begin(), SoundCache.end(), [&](const auto& s) { return s.file == sound; });
}

class BookTest : public qvtest::MagicWindowTest {
protected:
    BookTest() {
        // The spells used here belong to these two schools. A skill of 40 is enough for the levels
        // the tests choose, so no skill refusal gets in their way; the refusal test lowers both
        // values itself.
        Player->NET_SKILL[SK_DIVINATION] = 40;
        Player->NET_SKILL[SK_ELEMENTAL] = 40;
    }
    // Returns nothing because gtest's ASSERT macros can only be used in a function that returns
    // void.
    void Open() {
        TSpell_Selector::Create();
        ASSERT_NE(GUI_Spell, nullptr);
    }
    // Chooses the spell on list row `row` and the level, then presses OK at dx.
    void Choose(int row, int level) {
        // Rows are 15 high and start at dy 52; adding 7 lands in the middle of one, so row 1 is
        // pressed at dy 74. Level icons are 46 wide, so level 2 is pressed at dx 66.
        Book_Frame(100, 52 + 15 * row + 7, MOUSE_HIT);
        Book_Frame(46 * (level - 1) + 20, 240, MOUSE_HIT);
    }
    void Ok(int dx = 100) { Book_Frame(dx, 285, MOUSE_HIT); }
};

TEST_F(BookTest, OpensCentredWithItsLinesAndItsOutlineAtTheCentre) {
    QV_SKIP_WITHOUT_CONTENT(ArtBuilt()) << "the built pictures are missing";
    Open();
    const auto& b = *GUI_Spell;
    EXPECT_EQ(b.WIDE, 299);
    EXPECT_EQ(b.HIGH, 299);
    // The screen is 800 by 600 and 299 / 2 is 149 in whole numbers, which puts the corner at (251,
    // 151). Later tests use these two numbers as they stand.
    EXPECT_EQ(b.x, 400 - 149);
    EXPECT_EQ(b.y, 300 - 149);
    EXPECT_FLOAT_EQ(b.X1, 400.0f);
    EXPECT_FLOAT_EQ(b.Y2, 300.0f); // y + HIGH/2 = 151 + 149
    EXPECT_FLOAT_EQ(b.XStep, 14.0f);
    // The whole log is compared, so one more line written while opening would fail here too.
    EXPECT_EQ(Log(), (std::vector<std::string>{
                         "Left-click to select a spell and casting level. Right-click on a Spell for a description.",
                         "Hold down a number key (0-9) when clicking 'OK' to Quick Set your readied spell for faster "
                         "retrieval."}));
    EXPECT_TRUE(Requested("SFX_Magic"));
}

// The digits held as OK is pressed choose the slot; the last of "1".."9","0" held wins.
TEST_F(BookTest, HeldDigitsChooseTheQuickSlot) {
    QV_SKIP_WITHOUT_CONTENT(ArtBuilt()) << "the built pictures are missing";
    Know({33}); // Fireball, the only row
    const struct {
        std::vector<int> held;
        int slot;
    } rows[] = {{{}, 0}, {{'1'}, 0}, {{'3', '7'}, 6}, {{'0', '9'}, 9}, {{'9'}, 8}};
    for (const auto& r : rows) {
        Player->Readied_Spell = {};
        Player->Readied_Spell_Level = {};
        Sys->SelectQuickSpell = 4; // the book fills the held slot, not the selected one
        // Releases the digits injected for the row before, which would otherwise still count as
        // held at this OK.
        input::ResetInput();
        for (int k : r.held) input::InjectKey(k, true);
        Open();
        Choose(0, 2);
        Ok();
        EXPECT_EQ(GUI_Spell, nullptr);
        // All ten slots are checked, so a spell that also landed in a second slot is caught. Digit
        // 0 stands for the last slot, index 9, and wins over a held 9.
        for (int s = 0; s < 10; ++s) {
            EXPECT_EQ(Player->Readied_Spell[s], s == r.slot ? "Fireball" : "") << r.held.size() << " slot " << s;
            EXPECT_EQ(Player->Readied_Spell_Level[s], s == r.slot ? 2 : 0);
        }
        // The message counts slots from 1: index 6, reached with the 7 key, is logged as [7], and
        // index 9 as [10].
        EXPECT_EQ(Log().back(), "Fireball, Level 2 has been readied in Quick Slot [" + std::to_string(r.slot + 1) +
                                    "]. Right-click to cast.");
        EXPECT_EQ(Sys->SelectQuickSpell, 4);
    }
}

TEST_F(BookTest, UnReadyingOnlyOnTheRightHalfWithNothingChosen) {
    QV_SKIP_WITHOUT_CONTENT(ArtBuilt()) << "the built pictures are missing";
    const std::string incomplete =
        "Both a Spell and a Casting Level must be selected before the spell can be readied for use.";
    Know({33});
    Sys->SelectQuickSpell = 3;
    Player->Readied_Spell[3] = "Fireball";
    Player->Readied_Spell_Level[3] = 2;
    Open();
    // The same OK strip has two meanings. With nothing chosen, dx 149 still asks for a complete
    // choice, while dx 150 empties the selected quick slot, here index 3.
    Ok(149); // x + WIDE/2 is the left half's last column
    EXPECT_EQ(Log().back(), incomplete);
    EXPECT_EQ(Player->Readied_Spell[3], "Fireball");
    Ok(150);
    EXPECT_EQ(Log().back(), "Fireball has been un-readied.");
    EXPECT_EQ(Player->Readied_Spell[3], "");
    EXPECT_EQ(Player->Readied_Spell_Level[3], 0);
    // Un-readying leaves the book open, unlike a successful ready, so the same press can be
    // repeated on the slot that is now empty.
    ASSERT_NE(GUI_Spell, nullptr);
    Ok(150); // the slot is empty now
    EXPECT_EQ(Log().back(), incomplete);
    // A spell without a level is incomplete on either half, and the choice survives.
    Book_Frame(100, 59, MOUSE_HIT);
    Ok(200);
    EXPECT_EQ(Log().back(), incomplete);
    EXPECT_EQ(GUI_Spell->Selected_Spell, 33);
}

TEST_F(BookTest, SchoolSkillRefusalsAndTheVirtuousBless) {
    QV_SKIP_WITHOUT_CONTENT(ArtBuilt()) << "the built pictures are missing";
    Know({1, 37}); // Bless, Portal
    Player->NET_SKILL[SK_DIVINATION] = 0;
    // Portal at level 1 needs 11, so 10 is one short. With Divination at 0, the Bless row that
    // succeeds shows that a Virtuous player needs no skill for level 1; the Druidic row shows that
    // another axiom does.
    Player->NET_SKILL[SK_ELEMENTAL] = 10;
    const struct {
        std::string axiom;
        int row, level;
        std::string line; // empty: readied
    } rows[] = {
        {"Virtuous", 0, 1, ""},
        {"Virtuous", 0, 2, "Divination skill of [3] is required to cast Bless at level 2."},
        {"Druidic", 0, 1, "Divination skill of [1] is required to cast Bless at level 1."},
        {"Virtuous", 1, 1, "Elemental skill of [11] is required to cast Portal at level 1."},
    };
    for (const auto& r : rows) {
        Player->Axiom = r.axiom;
        Open();
        Choose(r.row, r.level);
        Ok();
        if (r.line.empty()) {
            EXPECT_EQ(Player->Readied_Spell[0], "Bless");
            EXPECT_EQ(GUI_Spell, nullptr);
        } else {
            EXPECT_EQ(Log().back(), r.line);
            ASSERT_NE(GUI_Spell, nullptr) << r.line;
            // A refusal keeps the book open, so it is closed by hand before the next row opens its
            // own.
            TSpell_Selector::Close();
        }
    }
}

// The icon band ends at dy 272 where the OK strip begins: one press chooses and readies.
TEST_F(BookTest, APressAtTheBandsLastRowChoosesTheLevelAndReadies) {
    QV_SKIP_WITHOUT_CONTENT(ArtBuilt()) << "the built pictures are missing";
    Know({24});
    Open();
    Book_Frame(100, 59, MOUSE_HIT);
    // dx 148 falls in the fourth icon, which covers 138 to 183, hence level 4. The spell was
    // chosen in the frame before, so this single press completes the choice and is also taken as
    // OK.
    Book_Frame(46 * 3 + 10, 272, MOUSE_HIT);
    EXPECT_EQ(Player->Readied_Spell[0], "Fire Dart");
    EXPECT_EQ(Player->Readied_Spell_Level[0], 4);
}

TEST_F(BookTest, ArrowsScrollWhileHeldNeverInThePressFrameThenEvery50ms) {
    QV_SKIP_WITHOUT_CONTENT(ArtBuilt()) << "the built pictures are missing";
    // Nine rows are visible, so twelve known spells let the list scroll by 3 at most.
    Know_First(12);
    clock_.Set(1000);
    Open();
    const int down = 180, up = 60;
    Book_Frame(265, down, MOUSE_HIT);
    EXPECT_EQ(GUI_Spell->Spell_List_Handle, 0);
    // With the clock starting at 1000, the list moves at 1000, stays at 1050, and moves at 1051
    // and 1102: exactly 50 ms is not yet enough. At 1153 it is stopped by its end, not by the
    // clock. The up arrow moves it at 1204, and 10 ms later is too soon again.
    const struct {
        int advance, dy, handle;
    } steps[] = {{0, down, 1}, {50, down, 1}, {1, down, 2}, {51, down, 3}, {51, down, 3}, {51, up, 2}, {10, up, 2}};
    for (const auto& s : steps) {
        clock_.Advance(s.advance);
        Book_Frame(265, s.dy, MOUSE_HELD);
        EXPECT_EQ(GUI_Spell->Spell_List_Handle, s.handle) << clock_.Now();
    }
    // The arrows answer to the pointer's place alone, under another window too.
    clock_.Advance(100);
    Pointer.Focus = FOCUS_MIXER_WINDOW;
    // Called directly, with the pointer still where the last step left it, on the up arrow. Only
    // the focus and the clock have changed, and the list moves from 2 to 1.
    GUI_Spell->Do_Functions();
    EXPECT_EQ(GUI_Spell->Spell_List_Handle, 1);
}

TEST_F(BookTest, WheelAndArrowsKeepTheListInsideItsRange) {
    QV_SKIP_WITHOUT_CONTENT(ArtBuilt()) << "the built pictures are missing";
    // Nine spells just fill the window and leave nothing to scroll, ten leave one step. Three
    // notches each way try to overshoot both ends.
    for (int known : {9, 10}) {
        Player->Spell = {};
        Know_First(known);
        Open();
        for (int i = 0; i < 3; ++i) Book_Frame(100, 100, MOUSE_UP, MOUSE_UP, -1);
        EXPECT_EQ(GUI_Spell->Spell_List_Handle, known - 9);
        for (int i = 0; i < 3; ++i) Book_Frame(100, 100, MOUSE_UP, MOUSE_UP, 1);
        EXPECT_EQ(GUI_Spell->Spell_List_Handle, 0);
        TSpell_Selector::Close();
    }
}

TEST_F(BookTest, RightPressShowsTheDescriptionOncePerPress) {
    QV_SKIP_WITHOUT_CONTENT(ArtBuilt()) << "the built pictures are missing";
    Know({24});
    Open();
    const auto before = Log().size();
    Book_Frame(100, 59, MOUSE_UP, MOUSE_HIT);
    // Passes back the state the first frame left in M2. Were the press served again, the
    // description would stand twice in the text compared below.
    Book_Frame(100, 59, MOUSE_UP, Pointer.M2); // cleared: held reads up
    EXPECT_EQ(Log()[before], ".: Fire Dart :.");
    EXPECT_EQ(qvtest::Log_Text(before), ".: Fire Dart :." + Master_Spell[24]->description);
}

TEST_F(BookTest, AnItemInTheHandFreezesTheBookButADragGoesOn) {
    QV_SKIP_WITHOUT_CONTENT(ArtBuilt()) << "the built pictures are missing";
    Know({24});
    Open();
    Book_Frame(100, 59);
    EXPECT_EQ(GUI_Spell->Highlighted_Spell, 24);
    Held_Item = qvtest::Item("Rock", IC_MISC);
    // A press and a wheel notch in one frame, both of which the book must ignore while the hand
    // holds something. Selected_Spell 0 means that nothing was chosen.
    Book_Frame(100, 59, MOUSE_HIT, MOUSE_UP, -1);
    EXPECT_EQ(GUI_Spell->Selected_Spell, 0);
    Book_Frame(100, 200);
    EXPECT_EQ(GUI_Spell->Highlighted_Spell, 24); // kept from the last frame served
    // Starts the drag by setting the flag itself, with the item still in the hand. The book then
    // follows the pointer, keeping it 12 pixels inside the corner: 251 + 30 - 12 = 269.
    GUI_Spell->Bite = 1;
    Book_Frame(30, 40, MOUSE_HELD);
    EXPECT_EQ(GUI_Spell->x, 251 + 30 - 12);
    // The hand is a global that outlives the test, so it is emptied again.
    Held_Item = nullptr;
}

TEST_F(BookTest, DragCornerMovesTheBookUntilTheButtonIsUpAndTheCloseCorner) {
    QV_SKIP_WITHOUT_CONTENT(ArtBuilt()) << "the built pictures are missing";
    Open();
    Book_Frame(10, 10, MOUSE_HIT);
    EXPECT_EQ(GUI_Spell->Bite, 1);
    Pointer.X = 700;
    Pointer.Y = 5;
    Pointer.M1 = MOUSE_HELD;
    GUI_Spell->Do_Functions();
    // The grip is 12 pixels in from the corner both ways: 700 - 12 = 688 and 5 - 12 = -7.
    EXPECT_EQ(GUI_Spell->x, 688);
    EXPECT_EQ(GUI_Spell->y, -7); // not kept on the screen
    Pointer.M1 = MOUSE_UP;
    GUI_Spell->Do_Functions();
    EXPECT_EQ(GUI_Spell->Bite, 0);
    // One column short of the close corner: at dx 254 the press leaves the book open, at dx 255
    // and dy 23 it closes it.
    Book_Frame(254, 10, MOUSE_HIT);
    EXPECT_NE(GUI_Spell, nullptr);
    Book_Frame(255, 23, MOUSE_HIT);
    EXPECT_EQ(GUI_Spell, nullptr);
}

// Portal is never readied: the book begins its cast, asking first when the anchor is set.
TEST_F(BookTest, PortalSetsOrAsksAndEscCastsNothing) {
    QV_SKIP_WITHOUT_CONTENT(ArtBuilt()) << "the built pictures are missing";
    Know({37});
    Sys->TGTicks = 77;
    const struct {
        const char* map; // the anchor's map file, with its tile
        int tile;
        int typed; // the answer to the question, when asked
        std::string cast;
    } rows[] = {
        {"", 5050, 0, "Portal Set"}, {"35", 5050, 's', "Portal Set"}, {"35", 5050, 'o', "Portal Recall"},
        {"35", 5050, 27, ""},        {"35", 25000, 0, "Portal Set"}, // a tile off the map, from a damaged file: not set
    };
    for (const auto& r : rows) {
        // An answer is listed just for the rows in which the question must appear, so it also
        // tells how many modals to expect.
        const bool anchored = r.typed != 0;
        // Clears the cast begun by the row before, which would otherwise pass for this row's
        // result.
        Casting_Spell = nullptr;
        Player->Action = ACTION_READY;
        // The player's stage, with mana for Portal at level 3: casting's own gate lets it begin.
        Sys->STAGE = 1;
        Player->Current_MP = 100;
        // Anchors are kept per casting level and indexed by the level itself, so the level 3
        // chosen below reads entry 3.
        Player->Portal_MapFile[3] = r.map;
        Player->Portal_MapName[3] = "Brookmere";
        Player->Portal_Tile[3] = r.tile;
        qvtest::ScheduledInput in;
        // The answer has to be scheduled before OK is pressed, because the question is asked and
        // answered inside that press.
        if (anchored) in.NextModal().At(1).Type(r.typed);
        Open();
        Choose(0, 3);
        Ok();
        EXPECT_EQ(GUI_Spell, nullptr);
        EXPECT_EQ(in.ModalsOpened(), anchored ? 1 : 0) << r.tile;
        EXPECT_EQ(Player->Readied_Spell[0], "");
        if (r.cast.empty()) {
            EXPECT_EQ(Casting_Spell, nullptr);
            EXPECT_EQ(Player->Action, ACTION_READY);
            continue;
        }
        ASSERT_NE(Casting_Spell, nullptr) << r.cast;
        EXPECT_EQ(Casting_Spell->Name, r.cast);
        EXPECT_EQ(Casting_Spell->Level, 3);
        // The costs in these tests fit 2 x difficulty x level: 2 x 3 x 3 = 18, where a difficulty
        // of 5 would give 30.
        EXPECT_EQ(Casting_Spell->Mana_Cost(3), 18); // difficulty 3, not the table's 5
        EXPECT_EQ(Player->Action, ACTION_CAST);
    }
}

// ---- drawing ----

struct Rect {
    float x, y, w, h;
    int r, g, b;
    float alpha;
};

// For a rectangle the draw log's x2 and y2 hold width and height, not the far corner, so they go
// into w and h.
std::vector<Rect> Rects() {
    std::vector<Rect> out;
    for (const auto& c : gfx::DrawLog())
        if (c.kind == gfx::DrawKind::Rect) out.push_back({c.x, c.y, c.x2, c.y2, c.r, c.g, c.b, c.alpha});
    return out;
}

std::vector<std::string> Texts() {
    std::vector<std::string> out;
    for (const auto& c : gfx::DrawLog())
        if (c.kind == gfx::DrawKind::Text) out.emplace_back(c.name);
    return out;
}

class BookDrawTest : public BookTest {
protected:
    void Draw() {
        // Empties the log first, so that it holds exactly one call of Draw_Window.
        gfx::ClearDrawLog();
        gfx::StartDrawLog();
        TSpell_Selector::Draw_Window();
        gfx::StopDrawLog();
    }
    void Open_Drawn() {
        Open();
        // The first ten draws show just the opening outline. Using them up here lets the next Draw
        // record the panel.
        for (int i = 0; i < 10; ++i) TSpell_Selector::Draw_Window();
    }
};

TEST_F(BookDrawTest, TenOutlinesThenThePanel) {
    QV_SKIP_WITHOUT_CONTENT(ArtBuilt()) << "the built pictures are missing";
    Open();
    for (int i = 1; i <= 10; ++i) {
        Draw();
        const auto& log = gfx::DrawLog();
        ASSERT_EQ(log.size(), 4u) << i;
        for (const auto& c : log) EXPECT_EQ(c.kind, gfx::DrawKind::Line);
        // The first outline starts at the centre and each later one is 14 further out: the tenth
        // is at 400 - 126 = 274 and 300 - 126 = 174.
        const float out = 14.0f * static_cast<float>(i - 1);
        EXPECT_FLOAT_EQ(log[0].x, 400.0f - out) << i;
        EXPECT_FLOAT_EQ(log[0].y, 300.0f - out) << i;
    }
    Draw();
    ASSERT_FALSE(gfx::DrawLog().empty());
    EXPECT_EQ(gfx::DrawLog()[0].kind, gfx::DrawKind::Image);
    EXPECT_EQ(GUI_Spell->PopUpLoop, 10);
}

// The thumb: 104 / max(known - 8, 1) high, at dy 67 + handle x that.
TEST_F(BookDrawTest, ThumbFollowsTheListAndEndsAtTheTracksFoot) {
    QV_SKIP_WITHOUT_CONTENT(ArtBuilt()) << "the built pictures are missing";
    // Ten known spells give 104 / 2 = 52, so at handle 1 the thumb starts at 67 + 52 = 119 and
    // ends at 171, the foot of the track.
    const struct {
        int known, handle;
        float top, height;
    } rows[] = {{0, 0, 67, 104},
                {9, 0, 67, 104},
                {10, 0, 67, 52},
                {10, 1, 119, 52},
                {39, 30, 67 + 30 * (104.0f / 31), 104.0f / 31}};
    for (const auto& r : rows) {
        Player->Spell = {};
        Know_First(r.known);
        Open_Drawn();
        // Rests the pointer below the nine rows, which end at dy 187, so that no row is hovered.
        Book_Frame(100, 250);
        GUI_Spell->Spell_List_Handle = r.handle;
        Draw();
        const auto rects = Rects();
        ASSERT_GE(rects.size(), 2u);
        EXPECT_FLOAT_EQ(rects[0].y, 151 + 67.0f);
        EXPECT_FLOAT_EQ(rects[0].h, 104.0f);
        EXPECT_EQ(rects[0].r, 0);
        EXPECT_FLOAT_EQ(rects[0].alpha, 0.5f);
        EXPECT_FLOAT_EQ(rects[1].y, 151 + r.top) << r.known;
        EXPECT_FLOAT_EQ(rects[1].h, r.height) << r.known;
        EXPECT_EQ(rects[1].r, 255);
        EXPECT_FLOAT_EQ(rects[1].alpha, 0.5f);
        if (r.known == 39) {
            EXPECT_NEAR(rects[1].y + rects[1].h, 151 + 171.0f, 1e-3f);
        }
        TSpell_Selector::Close();
    }
}

TEST_F(BookDrawTest, TheChosenRowShowsTheCostAtTheHoveredLevelAndPortalItsAnchor) {
    QV_SKIP_WITHOUT_CONTENT(ArtBuilt()) << "the built pictures are missing";
    Know({24, 33, 37}); // Fire Dart, Fireball, Portal
    Player->Portal_MapFile[2] = "35";
    Player->Portal_MapName[2] = "Brookmere";
    Player->Portal_Tile[2] = 5050;
    Open_Drawn();
    Book_Frame(100, 52 + 15 + 7, MOUSE_HIT); // Fireball
    Book_Frame(100, 150);
    Draw();
    // Each text twice (shadow, then text): Fire Dart at level 1, Fireball at 1 with no level.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"EL", "EL", "2", "2", "Fire Dart", "Fire Dart", "EL", "EL", "6", "6",
                                                 "Fireball", "Fireball", "EL", "EL", "10", "10", "Portal", "Portal"}));
    Book_Frame(46 * 3 + 5, 240); // hovering level 4
    Draw();
    // A row draws school, cost and name, each twice, so it takes six entries. Index 8 is
    // Fireball's cost, 6 x 4 = 24 at the hovered level; index 2 is Fire Dart's, which is not
    // chosen and stays at level 1.
    EXPECT_EQ(Texts()[8], "24");
    EXPECT_EQ(Texts()[2], "2");
    Book_Frame(100, 52 + 30 + 7, MOUSE_HIT); // Portal
    Book_Frame(46 * 1 + 5, 240, MOUSE_HIT);  // level 2, the anchored one
    Book_Frame(46 * 4 + 5, 240);             // hovering 5: no anchor there
    Draw();
    // Portal is the third row, so its name ends at index 17 and its cost starts at 14. The hovered
    // level wins over the chosen one for both: 10 x 5 = 50, and level 5 has no anchor. Once the
    // pointer leaves the icons, level 2 counts again.
    EXPECT_EQ(Texts()[17], "Portal (Anchor not set)");
    EXPECT_EQ(Texts()[14], "50");
    Book_Frame(100, 150);
    Draw();
    EXPECT_EQ(Texts()[17], "Portal (Brookmere)");
    EXPECT_EQ(Texts()[14], "20");
}

// Rasterised: the selection bar over the hover bar, the chosen level's tint, the texts in
// white over their shadow.
TEST_F(BookDrawTest, RasterisedBarsAndIconsAtTheirPlaces) {
    QV_SKIP_WITHOUT_CONTENT(ArtBuilt()) << "the built pictures are missing";
    Know({24, 33});
    Open_Drawn();
    Book_Frame(100, 52 + 7, MOUSE_HIT);     // Fire Dart chosen
    Book_Frame(46 * 2 + 5, 240, MOUSE_HIT); // level 3 chosen
    Book_Frame(100, 52 + 15 + 7);           // hovering Fireball's row
    gfx::SetRasterEnabled(true);
    gfx::Cls();
    TSpell_Selector::Draw_Window();
    const auto frame = gfx::GrabPixmap(0, 0, 800, 600);
    ASSERT_NE(frame, nullptr);
    plat::SavePixmapPNG(*frame, QV_BINARY_DIR "/tests/spell_book_frame.png", 1);
    // Takes offsets within the book, adds its corner at (251, 151), and splits the pixel into red,
    // green and blue from the high bits down.
    const auto rgb = [&](int dx, int dy) {
        const auto p = plat::ReadPixel(*frame, 251 + dx, 151 + dy);
        return std::array<int, 3>{static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255),
                                  static_cast<int>(p & 255)};
    };
    // The samples lie one pixel below the top of rows 0, 1 and 2, which start at dy 52, 67 and 82,
    // and near the right end of the bars.
    EXPECT_EQ(rgb(250, 53), (std::array<int, 3>{150, 20, 0})); // the chosen row's bar
    EXPECT_EQ(rgb(250, 68), (std::array<int, 3>{0, 60, 220})); // the hovered row's
    EXPECT_EQ(rgb(250, 83)[2] == 220, false);                  // a third row has none
    // Icon 3 tinted (170, 40, 0) over its light disc; icon 1 almost black.
    const auto chosen = rgb(46 * 2 + 23, 218 + 8), plain = rgb(23, 218 + 8);
    EXPECT_GT(chosen[0], 100);
    EXPECT_LT(chosen[2], 10);
    EXPECT_LT(plain[0], 15);
}

} // namespace
