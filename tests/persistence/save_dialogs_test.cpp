// The save and load dialogs, driven frame by frame as a player clicks and types.
#include "persistence/load_game.h"
#include "persistence/save_folder.h"
#include "persistence/save_game.h"
#include "persistence/slot_list.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "tests/persistence/save_fixture.h"
#include "tests/support/content_skip.h"
#include "tests/support/map_in_view.h"
#include "tests/support/modal_display.h"
#include "tests/support/scheduled_input.h"
#include "ui/message_log.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace qv;

constexpr int ROW_X = 400;
// Five pixels into row n: rows are 18 pixels apart from 199, so row 3 gives 240. ROW_X lies
// between the list's edges at 306 and 627.
constexpr int Row_Y(int n) {
    return 199 + 18 * (n - 1) + 5;
}

class SaveDialogs : public qvtest::SaveTest {
protected:
    std::string Name_In(int n) const {
        const std::string s = qvtest::ReadFileText(Slot(n) + "/savename");
        return s.substr(0, s.find("\r\n"));
    }
    // One character a frame: two letters and a Return from frame 4 fill 4, 5 and 6. The frame is
    // passed by value, so the caller has to leave room before the next event it plans.
    static void Type(qvtest::ScheduledInput& in, int frame, const std::string& text) {
        for (char c : text) in.At(frame++).Type(static_cast<unsigned char>(c));
    }
};

TEST(SlotList, HoverBandsEndAtTheirPixelEdges) {
    // The bands are not all alike: slot 1 has 17 pixel rows (199 to 215), slots 2 to 9 share 216
    // to 359, and slot 10 has 14 (360 to 373). Slot 0 means none.
    const struct {
        int x, y, slot;
    } cases[] = {
        {306, 199, 1}, {305, 199, 0}, {627, 199, 1},  {628, 199, 0},  {400, 198, 0}, {400, 215, 1},
        {400, 216, 2}, {400, 359, 9}, {400, 360, 10}, {400, 373, 10}, {400, 374, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Hovered_Slot(c.x, c.y), c.slot) << c.x << "," << c.y;
}

TEST_F(SaveDialogs, PickSlotThreeTypeANameAndReturn) {
    Sys->WINDOW_OPTIONS = 1;
    qvtest::ScheduledInput in;
    // The click comes at frame 1 and the typing at 4, which leaves frames between for the name
    // entry to open.
    in.Click(1, ROW_X, Row_Y(3));
    Type(in, 4, "Ab\r");
    Save_Game(0);
    EXPECT_EQ(Name_In(3), "Ab");
    EXPECT_EQ(Sys->WINDOW_OPTIONS, 0);
}

// Typed at 12 ms a key on a machine that shows a frame every 50 ms: four or five keys
// fall in each frame, and every one of them is taken, in order.
TEST_F(SaveDialogs, ANameTypedFasterThanTheFramesArrivesWhole) {
    Sys->WINDOW_OPTIONS = 1;
    qvtest::ScheduledInput in;
    in.Click(1, ROW_X, Row_Y(5));
    const std::string typed = "Bridge north\r";
    for (std::size_t k = 0; k < typed.size(); ++k) {
        // Key k falls at 12k ms and a frame lasts 50: keys 0 to 4 land in frame 4, keys 5 to 8 in
        // frame 5, and the rest, up to 144 ms, in frame 6.
        const int ms = 12 * static_cast<int>(k);
        in.At(4 + ms / 50).Type(static_cast<unsigned char>(typed[k]));
    }
    Save_Game(0);
    EXPECT_EQ(Name_In(5), "Bridge north");
}

TEST_F(SaveDialogs, BothDialogsStandOverTheMapExceptAtTheMainMenu) {
    qvtest::MapInView view;
    view.Floor_Under_Player();
    // The save dialog's list and its name entry.
    {
        qvtest::ScheduledInput in;
        in.Click(1, ROW_X, Row_Y(3));
        Type(in, 4, "Ab\r");
        Save_Game(0);
        ASSERT_EQ(Name_In(3), "Ab");
    }
    // The input runs to frame 6, so at least six frames must have been shown; the next check then
    // wants the map in each of them.
    EXPECT_GE(view.Frames_Presented(), 6);
    EXPECT_EQ(view.Map_Frames_Presented(), view.Frames_Presented());
    // The load dialog shows the game behind it, but a black screen over the main menu.
    for (const int at_main_menu : {0, 1}) {
        SCOPED_TRACE(at_main_menu);
        plat::input::ResetInput();
        plat::gfx::ClearDrawLog();
        Sys->AtMainMenu = at_main_menu;
        qvtest::ScheduledInput in;
        in.At(2).KeyDown(27);
        EXPECT_EQ(Load_Game(), 0);
        EXPECT_GE(view.Frames_Presented(), 2);
        EXPECT_EQ(view.Map_Frames_Presented(), at_main_menu ? 0 : view.Frames_Presented());
    }
}

TEST_F(SaveDialogs, ClicksJustOutsideTheRowsDoNothingAndTheLastPixelRowIsSlotTen) {
    qvtest::ScheduledInput in;
    // One pixel left of, below and right of the list, then the corner pixel (306, 373) that still
    // belongs to slot 10. Had an earlier click been taken, the name would have landed in another
    // slot.
    in.Click(1, 305, 250);
    in.Click(3, 400, 374);
    in.Click(5, 628, 199);
    in.Click(7, 306, 373);
    Type(in, 10, "T\r");
    Save_Game(0);
    EXPECT_EQ(Name_In(10), "T");
    for (int n = 1; n < SAVE_SLOTS; ++n) EXPECT_TRUE(qvtest::Read_Tree(Slot(n)).empty()) << n;
}

TEST_F(SaveDialogs, EscInTheListSavesNothingAndKeepsTheOptionsMenu) {
    Sys->WINDOW_OPTIONS = 1;
    qvtest::ScheduledInput in;
    in.At(2).KeyDown(27);
    Save_Game(0);
    for (int n = 1; n <= SAVE_SLOTS; ++n) EXPECT_TRUE(qvtest::Read_Tree(Slot(n)).empty()) << n;
    EXPECT_EQ(Sys->WINDOW_OPTIONS, 1);
}

TEST_F(SaveDialogs, EscInTheNameEntryCancelsOnlyTheEntry) {
    qvtest::ScheduledInput in;
    in.Click(1, ROW_X, Row_Y(7));
    Type(in, 4, "xy");
    in.At(6).Type(27);
    // The list closes on this key as well, so it is released in the same frame; the click at frame
    // 9 must still find the list open.
    in.At(6).KeyUp(27);
    // Back in the list: slot 2 this time.
    in.Click(9, ROW_X, Row_Y(2));
    Type(in, 12, "Z\r");
    Save_Game(0);
    EXPECT_TRUE(qvtest::Read_Tree(Slot(7)).empty());
    EXPECT_EQ(Name_In(2), "Z");
}

TEST_F(SaveDialogs, ASaveNamedEmptyIsRefused) {
    qvtest::ScheduledInput in;
    in.Click(1, ROW_X, Row_Y(4));
    // The first Return is refused and the entry stays open with its text, so the "!" typed next is
    // added and the second Return saves "EMPTY!".
    Type(in, 4, "EMPTY\r!\r");
    Save_Game(0);
    EXPECT_EQ(Name_In(4), "EMPTY!");
}

TEST_F(SaveDialogs, SlotOneSavesAtOnceAsQuickSave) {
    qvtest::ScheduledInput in;
    in.Click(1, 306, 199);
    Save_Game(0);
    EXPECT_EQ(Name_In(1), "QuickSave");
}

// The caret of the name entry as a player sees it: drawn 38 pixels above the chosen slot's
// row, its bar stands in that row right after the typed name, not in the rows above. Every
// other row holds a save, so nothing else in the well is as light as the caret.
TEST_F(SaveDialogs, TheCaretStandsInTheRowBeingNamed) {
    qvtest::ModalDisplay display("cursor.png");
    QV_SKIP_WITHOUT_CONTENT(display.ArtBuilt() && GameFont) << "the built pictures or the game font are missing";
    for (int n = 2; n <= SAVE_SLOTS; ++n)
        qvtest::WriteFile(Slot(n) + "/savename", "Old " + std::to_string(n) + "\r\n01 Mar 2025\r\n08:00:00\r\n");
    plat::gfx::SetRasterEnabled(true);
    for (const int slot : {2, 4, 10}) {
        SCOPED_TRACE(slot);
        plat::input::ResetInput();
        qvtest::ScheduledInput in;
        plat::PixmapPtr frame;
        in.OnFrame([&](int f) {
            // By frame 7 both letters, sent in frames 4 and 5, are in, and the Return is not due
            // until 9, so the entry is still on screen.
            if (f == 7) frame = plat::gfx::GrabPixmap(0, 0, 800, 600);
        });
        in.Click(1, ROW_X, Row_Y(slot));
        Type(in, 4, "Ab");
        Type(in, 9, "\r");
        Save_Game(0);
        ASSERT_NE(frame, nullptr);
        // The entry starts with the slot's old name and the typed letters are added to it, as in
        // "Old 2Ab". The caret's column below is measured from this whole name.
        ASSERT_EQ(Name_In(slot), "Old " + std::to_string(slot) + "Ab");
        plat::gfx::SetImageFont(GameFont);
        const int caret_x = 310 + plat::gfx::TextWidth(Name_In(slot));
        const int row_top = 199 + 18 * (slot - 1);
        int lit = 0;
        for (int y = 194; y < 376; ++y)
            for (int x = 306; x < 627; ++x) {
                const std::uint32_t px = frame->At(x, y);
                // Pixels whose three channels add up to 600 or less, out of 765, are passed over;
                // the lighter ones must all lie in the caret's column and row.
                if (((px >> 16) & 0xFF) + ((px >> 8) & 0xFF) + (px & 0xFF) <= 600) continue;
                ++lit;
                EXPECT_EQ(x, caret_x) << "a light pixel at " << x << ", " << y;
                EXPECT_TRUE(y >= row_top && y < row_top + 14) << "a light pixel at " << x << ", " << y;
            }
        EXPECT_EQ(lit, 14) << "the caret's bar, 14 pixels along the row";
    }
}

TEST_F(SaveDialogs, DeletingASaveEmptiesItsSlot) {
    qvtest::WriteFile(Slot(5) + "/savename", "Old one\r\n02 Feb 2024\r\n09:00:00\r\n");
    qvtest::WriteFile(Slot(5) + "/char", "c");
    qvtest::ScheduledInput in;
    in.At(1).Move(ROW_X, Row_Y(5)).Press(2);
    in.At(2).Release(2);
    in.NextModal().At(1).Type('y');
    in.At(8).KeyDown(27);
    Save_Game(0);
    EXPECT_EQ(in.ModalsOpened(), 1);
    // The folder itself has to stay: the scan for slots stops at one whose folder is missing, and
    // the rows after it could then not be used.
    EXPECT_TRUE(std::filesystem::is_directory(Slot(5)));
    EXPECT_TRUE(qvtest::Read_Tree(Slot(5)).empty());
}

TEST_F(SaveDialogs, QuickSaveRowsCannotBeDeletedAndStartTheEntryEmpty) {
    qvtest::WriteFile(Slot(6) + "/savename", "QuickSave\r\n01 Mar 2025\r\n08:00:00\r\n");
    qvtest::ScheduledInput in;
    in.At(1).Move(ROW_X, Row_Y(1)).Press(2); // slot 1, no save: listed as "QuickSave"
    in.At(2).Release(2);
    in.NextModal().At(1).KeyDown(13);
    in.At(8).Move(ROW_X, Row_Y(6)).Press(2);
    in.At(9).Release(2);
    in.NextModal().At(1).KeyDown(13);
    // The boxes were closed by pressing Return; it is let go here, before the name entry opens,
    // which also ends on Return.
    in.At(14).KeyUp(13);
    in.Click(16, ROW_X, Row_Y(6));
    Type(in, 19, "N\r");
    Save_Game(0);
    EXPECT_EQ(in.ModalsOpened(), 2);
    EXPECT_EQ(Name_In(6), "N");
    EXPECT_TRUE(qvtest::Read_Tree(Slot(1)).empty());
}

TEST_F(SaveDialogs, RowsTheScanDidNotReachTakeNoSaveAndNoDeletion) {
    // Without its folder slot 4 cannot be read and the scan ends there, so slot 6 is not known
    // although it holds a save. Neither button may act on its row, and the typed "Q" and Return
    // must find no entry to go into.
    std::filesystem::remove_all(Slot(4));
    qvtest::WriteFile(Slot(6) + "/savename", "Hidden\r\n");
    const auto before = qvtest::Read_Tree(Slot(6));
    qvtest::ScheduledInput in;
    in.Click(1, ROW_X, Row_Y(6));
    in.At(3).Move(ROW_X, Row_Y(6)).Press(2);
    in.At(4).Release(2);
    Type(in, 6, "Q\r");
    in.At(10).KeyDown(27);
    Save_Game(0);
    EXPECT_TRUE(Logged("Failed to read save slot #4", MSG_HARM));
    EXPECT_EQ(in.ModalsOpened(), 0);
    EXPECT_EQ(qvtest::Read_Tree(Slot(6)), before);
}

TEST_F(SaveDialogs, TheLoadDialogRefusesEmptyRowsAndLoadsAChosenOne) {
    ASSERT_TRUE(Save_Into_Slot(3, "Kept"));
    // Cleared so that the lines of the load count from 0; its success message is expected at index
    // 1.
    Message_List.clear();
    {
        qvtest::ScheduledInput in;
        in.At(2).KeyDown(27);
        Sys->WINDOW_OPTIONS = 1;
        EXPECT_EQ(Load_Game(), 0);
        EXPECT_EQ(Sys->WINDOW_OPTIONS, 1);
    }
    plat::input::ResetInput();
    qvtest::ScheduledInput in;
    in.Click(1, ROW_X, Row_Y(2)); // "EMPTY": the dialog stays
    in.Click(4, 620, 600);        // outside the list: nothing
    in.Click(7, ROW_X, Row_Y(3));
    EXPECT_EQ(Load_Game(), 1);
    // Still running after frame 7 means that the clicks on the empty row and outside the list did
    // not end the dialog.
    EXPECT_GE(in.Frame(), 8);
    EXPECT_EQ(Message_List[1]->TextLine,
              "Game 'Kept' has loaded successfully. Total play time with this character: 0.0 hours.");
}

} // namespace
