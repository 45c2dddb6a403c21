// The built game on a real X server with no window manager, played with xdotool's instant
// clicks and key taps as a person plays it, and checked from pictures of the real window:
// the launch menu's default full screen, the intro, the main menu, the character editor and
// its instant taps, the opening, the map view with its heads-up display, a walk and a tapped
// step, the character sheet, a quick save, the options menu and a save named by fast typing,
// the way back to the main menu and out. Each picture is kept under the build
// folder (real_x/<test>/). Skipped where Xvfb or xdotool is missing, except under CI=true.
#include "tests/real_x/x_session.h"

#include "platform/fs.h"
#include "platform/gfx.h"

#include "tests/support/temp_home.h"
#include "tests/support/xvfb_server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace qvtest {
namespace {

constexpr int SCREEN_W = 1024;
constexpr int SCREEN_H = 768;
constexpr const char* GAME_TITLE = "Quarneth: Vorn I";
constexpr const char* LAUNCH_TITLE = "Launch Menu";

// Places of the game's 800 x 600 picture.
constexpr Area MENU_TITLE{215, 140, 370, 60};
constexpr Area MENU_QUIT_ROW{365, 487, 70, 20};
constexpr double NEW_GAME_Y = 380;
constexpr double QUIT_Y = 498;
constexpr Area EDITOR_ARROW{636, 362, 50, 34};
constexpr Area HEALTH_BAR{592, 389, 80, 5};
constexpr Area MANA_BAR{699, 389, 80, 5};
constexpr Area MAP_AREA{0, 40, 560, 380};
// The log's last line, where the opening's last message ends up.
constexpr Area LAST_LOG_LINE{23, 571, 300, 10};
// A place on the clearing where the game begins, up and to the left of the player.
constexpr double WALK_X = 200, WALK_Y = 180;
constexpr Area SHEET_AREA{30, 100, 260, 300};
// The value boxes of the sheet's attributes (STR, DEX, END, SPD and INT, WIS, PER, CON).
constexpr Area SHEET_LEFT_VALUES{97, 83, 32, 78};
constexpr Area SHEET_RIGHT_VALUES{221, 83, 32, 78};
constexpr Area OPTIONS_BUTTONS{320, 228, 160, 150};
constexpr Area OPTIONS_TITLE{355, 160, 90, 16};
constexpr double OPTIONS_EXIT_Y = 356;
constexpr Area BOX_TEXT{262, 212, 276, 126};
// The editor: Strength's Up button and the column of attribute values beside it; the down
// and up arrows of the list of all skills and the names the list shows.
constexpr double STRENGTH_UP_X = 535, STRENGTH_UP_Y = 150;
constexpr Area ATTRIBUTE_VALUES{556, 138, 22, 190};
constexpr Area STRENGTH_VALUE{556, 140, 22, 14};
constexpr double SKILLS_ARROW_X = 304, SKILLS_DOWN_Y = 396, SKILLS_UP_Y = 273;
constexpr Area ALL_SKILLS{325, 268, 135, 132};
// The options menu's SAVE GAME button, and the save dialog's third row (the first holds
// the quick save), whose text the typed name replaces.
constexpr double OPTIONS_SAVE_Y = 276;
constexpr Area SAVE_ROWS{310, 199, 300, 175};
constexpr double SAVE_ROW3_Y = 240;
constexpr Area SAVE_ROW3_TEXT{310, 235, 200, 14};
constexpr const char* SAVE_NAME = "Bridge north";
// The travel chest beside the player where the game begins, and the container window it
// opens, with its close corner.
constexpr double CHEST_X = 276, CHEST_Y = 208;
constexpr Area CONTAINER_WINDOW{350, 68, 180, 80};
constexpr double CONTAINER_CLOSE_X = 548, CONTAINER_CLOSE_Y = 68;
constexpr double BOX_EXIT_X = 336, BOX_EXIT_Y = 369;

// How long a step may take to show: the game built with the sanitizers on a machine that
// builds beside the test is many times slower than a player's, so each wait for a state
// grows there. The waits poll the screen or the files and end as soon as the state holds.
int Patient(int ms) {
#ifdef QV_GAME_SANITIZED
    return ms * 3;
#else
    return ms;
#endif
}

// The sheet draws its values in the drawing layer's built-in font; the layer measures text
// in it when no image font is selected.
bool BuiltInFontDraws() {
    plat::gfx::SetImageFont(nullptr);
    return plat::gfx::TextWidth("0") > 0;
}

bool Dark(int r, int g, int b) {
    return r < 70 && g < 70 && b < 70;
}

// The typed name's colour (255, 140, 100), smoothed at the glyphs' edges.
bool Orange(int r, int g, int b) {
    return r > 180 && g > 90 && g < 190 && b > 50 && b < 150 && r - b > 80;
}

std::string TestName() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(info->test_suite_name()) + "." + info->name();
}

// Where this test keeps its pictures and the game's output.
std::string Folder() {
    // A run under a window manager (QV_REAL_X_WM, by hand) keeps its pictures apart.
    const char* wm = std::getenv("QV_REAL_X_WM");
    const std::string root = std::string(QV_BINARY_DIR) + "/real_x" + (wm && *wm ? std::string("_") + wm : "");
    mkdir(root.c_str(), 0755);
    return root + "/" + TestName();
}

class RealX : public ::testing::Test {
protected:
    void SetUp() override {
        const char* ci = std::getenv("CI");
        const bool required = ci && std::string(ci) == "true";
        for (const char* tool : {"Xvfb", "xdotool"}) {
            if (OnPath(tool)) continue;
            if (required) FAIL() << tool << " is missing (scripts/deps.sh test installs it)";
            GTEST_SKIP() << tool << " is not installed";
        }
        folder_ = Folder();
        mkdir(folder_.c_str(), 0755);
    }

    // A new server and a new game in it, up to its launch window.
    void Start(int run) {
        const std::string shots = folder_ + "/run" + std::to_string(run);
        // Only this run's pictures.
        plat::fs::DeleteDir(shots, true);
        x_ = std::make_unique<XSession>(SCREEN_W, SCREEN_H, shots);
        ASSERT_TRUE(x_->Ready()) << "Xvfb did not start";
        ASSERT_TRUE(x_->StartGame(QV_GAME_EXE, folder_ + "/run" + std::to_string(run) + ".log"));
        const XWindowInfo launch = x_->WaitWindow(LAUNCH_TITLE, Patient(30000));
        ASSERT_TRUE(launch.found) << "no launch window within 30 s";
        // The window may be made again for its renderer: it counts once its picture shows.
        x_->SetGameWindow(launch);
        ASSERT_TRUE(x_->WaitFor("launch_menu", Patient(30000), [&](const plat::Pixmap& p) {
            return x_->Share(p, Area{0, 0, 800, 600}, [](int r, int g, int b) { return r + g + b > 30; }) > 0.5;
        })) << "the launch menu shows nothing";
        const XWindowInfo shown = x_->Window(LAUNCH_TITLE);
        ASSERT_TRUE(shown.found);
        ASSERT_TRUE(x_->ClickScreen(shown.x + shown.width / 2, shown.y + 420)) << "xdotool failed";
    }

    // The game's window within 10 s of LAUNCH, over the whole display.
    void GameWindow() {
        const XWindowInfo w = x_->WaitWindow(GAME_TITLE, 10000);
        if (!w.found) {
            x_->Shot("no_game_window");
            const XWindowInfo other = x_->Window("");
            FAIL() << "no game window within 10 s of LAUNCH; the game is " << (x_->GameRunning() ? "running" : "gone")
                   << ", the window shown: \"" << other.name << "\" " << other.width << " x " << other.height;
        }
        EXPECT_EQ(w.x, 0);
        EXPECT_EQ(w.y, 0);
        EXPECT_EQ(w.width, SCREEN_W);
        EXPECT_EQ(w.height, SCREEN_H);
        x_->SetGameWindow(w);
    }

    bool MainMenu(const plat::Pixmap& p) const {
        return x_->Share(p, MENU_TITLE, Gold) > 0.12 && x_->Share(p, MENU_QUIT_ROW, Light) > 0.08;
    }
    bool Editor(const plat::Pixmap& p) const { return x_->Share(p, EDITOR_ARROW, Green) > 0.3; }
    bool MapView(const plat::Pixmap& p) const {
        return x_->Share(p, HEALTH_BAR, Red) > 0.6 && x_->Share(p, MANA_BAR, Blue) > 0.6;
    }
    bool OptionsMenu(const plat::Pixmap& p) const {
        return x_->Share(p, OPTIONS_BUTTONS, Brown) > 0.3 && x_->Share(p, OPTIONS_TITLE, Gold) > 0.08;
    }

    // Waits until the area shows the same picture in two shots half a second apart (the
    // dice at rest, a walk over); the last shot.
    plat::PixmapPtr Still(const std::string& step, Area area, double share) {
        plat::PixmapPtr last = x_->Shot(step + "_start");
        const auto due = std::chrono::steady_clock::now() + std::chrono::milliseconds(Patient(20000));
        while (last && std::chrono::steady_clock::now() < due) {
            x_->WaitGame(500);
            plat::PixmapPtr next = x_->Shot(step);
            if (!next) break;
            const bool still = x_->Changed(*last, *next, area) < share;
            last = next;
            if (still) return last;
        }
        ADD_FAILURE() << step << ": the area never came to rest";
        return last;
    }

    // Instant taps in the editor: one at the instant of the move onto Strength's Up button
    // raises it; one on the list's down arrow scrolls one line, one on its up arrow scrolls
    // it back.
    void EditorTaps() {
        const plat::PixmapPtr rest = Still("dice_at_rest", ATTRIBUTE_VALUES, 0.005);
        ASSERT_TRUE(rest);
        ASSERT_TRUE(x_->Click(STRENGTH_UP_X, STRENGTH_UP_Y));
        double changed = 0;
        ASSERT_TRUE(x_->WaitFor("strength_raised", Patient(10000),
                                [&](const plat::Pixmap& p) {
                                    changed = x_->Changed(*rest, p, STRENGTH_VALUE);
                                    return changed > 0.02;
                                }))
            << "a tap at the instant of the move did not raise Strength (share changed: " << changed << ")";
        const plat::PixmapPtr list = x_->Shot("skills_before_taps");
        ASSERT_TRUE(list);
        ASSERT_TRUE(x_->Click(SKILLS_ARROW_X, SKILLS_DOWN_Y));
        ASSERT_TRUE(x_->WaitFor("skills_scrolled", Patient(10000),
                                [&](const plat::Pixmap& p) {
                                    changed = x_->Changed(*list, p, ALL_SKILLS);
                                    return changed > 0.05;
                                }))
            << "a tap on the down arrow did not scroll the skills (share changed: " << changed << ")";
        ASSERT_TRUE(x_->Click(SKILLS_ARROW_X, SKILLS_UP_Y));
        ASSERT_TRUE(x_->WaitFor("skills_scrolled_back", Patient(10000),
                                [&](const plat::Pixmap& p) {
                                    changed = x_->Changed(*list, p, ALL_SKILLS);
                                    return changed < 0.005;
                                }))
            << "a tap on the up arrow did not scroll the one line back (share still changed: " << changed << ")";
    }

    // A save named by typing at 12 ms a key: the dialog shows the whole name, and the save
    // holds it.
    void NamedSave() {
        const plat::PixmapPtr menu = x_->Shot("options_before_save");
        ASSERT_TRUE(menu);
        ASSERT_TRUE(x_->Click(400, OPTIONS_SAVE_Y));
        ASSERT_TRUE(x_->WaitFor("save_dialog", Patient(10000), [&](const plat::Pixmap& p) {
            return x_->Changed(*menu, p, SAVE_ROWS) > 0.2;
        })) << "SAVE GAME did not open the save dialog";
        ASSERT_TRUE(x_->Click(400, SAVE_ROW3_Y));
        x_->WaitGame(Patient(500));
        ASSERT_TRUE(x_->Type(SAVE_NAME, 12));
        const int name_px = static_cast<int>(std::string(SAVE_NAME).size()) * 4;
        ASSERT_TRUE(x_->WaitFor("save_name_typed", Patient(10000), [&](const plat::Pixmap& p) {
            return x_->Share(p, SAVE_ROW3_TEXT, Orange) * SAVE_ROW3_TEXT.w * SAVE_ROW3_TEXT.h > name_px;
        })) << "the typed name does not show in the row";
        ASSERT_TRUE(x_->Tap("Return"));
        const std::string saved = x_->Home() + "/Documents/Quarneth Vorn 1 Saved Games/slot3/savename";
        bool written = false;
        const auto due = std::chrono::steady_clock::now() + std::chrono::milliseconds(Patient(30000));
        while (!written && std::chrono::steady_clock::now() < due && x_->GameRunning()) {
            struct stat st {};
            written = stat(saved.c_str(), &st) == 0 && st.st_size > 0;
            if (!written) x_->WaitGame(100);
        }
        ASSERT_TRUE(written) << "the named save was not written";
        x_->WaitGame(200);
        const std::string text = ReadFileText(saved);
        EXPECT_EQ(text.substr(0, text.find("\r\n")), SAVE_NAME) << "typed at 12 ms a key";
        ASSERT_TRUE(x_->WaitFor("named_save_done", Patient(10000), [&](const plat::Pixmap& p) { return MapView(p); }));
    }

    // An instant tap on the closed travel chest opens it and its window, once: a second
    // use would close both again. The window's corner closes the window; the next tap
    // closes the open chest, the one after opens it again.
    void ChestTaps() {
        const plat::PixmapPtr map = x_->Shot("before_chest");
        ASSERT_TRUE(map);
        const auto open = [&](const plat::Pixmap& p) { return x_->Changed(*map, p, CONTAINER_WINDOW) > 0.5; };
        const auto shut = [&](const plat::Pixmap& p) { return x_->Changed(*map, p, CONTAINER_WINDOW) < 0.05; };
        for (int round = 1; round <= 2; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            ASSERT_TRUE(x_->Click(CHEST_X, CHEST_Y));
            ASSERT_TRUE(x_->WaitFor("chest_open", Patient(10000), open)) << "a tap on the chest did not open it";
            // Still open a moment later: the tap was used once.
            x_->WaitGame(Patient(700));
            const plat::PixmapPtr later = x_->Shot("chest_still_open");
            ASSERT_TRUE(later);
            ASSERT_TRUE(open(*later)) << "the chest's window closed again after one tap";
            ASSERT_TRUE(x_->Click(CONTAINER_CLOSE_X, CONTAINER_CLOSE_Y));
            ASSERT_TRUE(x_->WaitFor("chest_window_closed", Patient(10000), shut))
                << "the close corner did not close it";
            if (round == 2) break;
            // The chest stands open: a tap closes it, and shows no window.
            ASSERT_TRUE(x_->Click(CHEST_X, CHEST_Y));
            x_->WaitGame(Patient(1000));
            const plat::PixmapPtr closed = x_->Shot("chest_closed");
            ASSERT_TRUE(closed);
            ASSERT_TRUE(shut(*closed)) << "a tap on the open chest opened a window";
        }
    }

    // The intro cut short: Esc tapped until the main menu shows.
    void SkipIntro() {
        // Off the menu's rows, which glow under the pointer (it is wherever LAUNCH was).
        ASSERT_TRUE(x_->Move(5, 5));
        bool shown = false;
        for (int tries = 0; tries < 40 && !shown; ++tries) {
            ASSERT_TRUE(x_->Tap("Escape"));
            shown = x_->WaitFor("main_menu", 1000, [&](const plat::Pixmap& p) { return MainMenu(p); });
        }
        ASSERT_TRUE(shown) << "the main menu did not show";
    }

    void NewGameToEditor() {
        ASSERT_TRUE(x_->Click(400, NEW_GAME_Y));
        ASSERT_TRUE(x_->WaitFor("editor", Patient(30000), [&](const plat::Pixmap& p) { return Editor(p); }))
            << "NEW GAME clicked where it is drawn did not lead to the character editor";
    }

    // The display dies: the game ends as through its window's close button, with status 0,
    // within 2 s. A game built with AddressSanitizer calls exit well within them, but the
    // system then takes some 2.5 s more to take down its mappings (measured with strace:
    // exit_group 0.85 s after the server was killed, the process gone 2.6 s later), so there
    // the process is given 6 s.
    void ExpectEndWithinTwoSeconds() {
#ifdef QV_GAME_SANITIZED
        constexpr long long limit_ms = 6000;
#else
        constexpr long long limit_ms = 2000;
#endif
        const auto start = std::chrono::steady_clock::now();
        x_->KillServer();
        const int status = x_->WaitGame(10000);
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        EXPECT_EQ(status, 0) << "the game ran on (-1) or ended otherwise after its display died";
        EXPECT_LT(ms, limit_ms) << "the game took " << ms << " ms to end after its display died";
    }

    std::string folder_;
    std::unique_ptr<XSession> x_;
};

TEST_F(RealX, PlaysFromLaunchToQuit) {
    Start(1);
    GameWindow();
    if (HasFatalFailure()) return;
    SkipIntro();
    if (HasFatalFailure()) return;
    NewGameToEditor();
    if (HasFatalFailure()) return;
    EditorTaps();
    if (HasFatalFailure()) return;

    // F1: the fighter, then the opening, then the map view with its heads-up display.
    ASSERT_TRUE(x_->Tap("F1"));
    // The opening ends with its story in the message log.
    ASSERT_TRUE(x_->WaitFor("map_view", Patient(90000), [&](const plat::Pixmap& p) {
        return MapView(p) && x_->Share(p, LAST_LOG_LINE, Light) > 0.02;
    })) << "F1 in the editor did not lead through the opening to the map view";

    ChestTaps();
    if (HasFatalFailure()) return;

    // The left button held on the map walks (a click uses what it is on): the view follows
    // the player.
    const plat::PixmapPtr before = x_->Shot("before_walk");
    ASSERT_TRUE(before);
    ASSERT_TRUE(x_->Hold(WALK_X, WALK_Y, 0.3));
    double moved = 0;
    ASSERT_TRUE(x_->WaitFor("walked", Patient(10000),
                            [&](const plat::Pixmap& p) {
                                moved = x_->Changed(*before, p, MAP_AREA);
                                return moved > 0.25 && MapView(p);
                            }))
        << "a click on the map did not walk (share of the view changed: " << moved << ")";

    // An instant tap on a floor cell steps, as the quickest click of a hand does.
    const plat::PixmapPtr still = Still("walk_over", MAP_AREA, 0.02);
    ASSERT_TRUE(still);
    ASSERT_TRUE(x_->Click(WALK_X, WALK_Y));
    ASSERT_TRUE(x_->WaitFor("tapped_step", Patient(10000),
                            [&](const plat::Pixmap& p) {
                                moved = x_->Changed(*still, p, MAP_AREA);
                                return moved > 0.25 && MapView(p);
                            }))
        << "an instant tap on the floor did not step (share of the view changed: " << moved << ")";

    // "s": the character sheet over the left of the view, its values in their boxes.
    const plat::PixmapPtr map = x_->Shot("map_before_sheet");
    ASSERT_TRUE(map);
    ASSERT_TRUE(x_->Tap("s"));
    double covered = 0;
    ASSERT_TRUE(x_->WaitFor("character_sheet", Patient(10000),
                            [&](const plat::Pixmap& p) {
                                covered = x_->Changed(*map, p, SHEET_AREA);
                                return covered > 0.6 && x_->Share(p, SHEET_AREA, Dark) > 0.3;
                            }))
        << "\"s\" did not show the character sheet (share changed: " << covered << ")";
    const plat::PixmapPtr sheet = x_->Shot("character_sheet_values");
    ASSERT_TRUE(sheet);
    if (BuiltInFontDraws()) {
        EXPECT_GT(x_->Share(*sheet, SHEET_LEFT_VALUES, Light), 0.03) << "no digits in the sheet's left value boxes";
        EXPECT_GT(x_->Share(*sheet, SHEET_RIGHT_VALUES, Light), 0.03) << "no digits in the sheet's right value boxes";
    } else {
        std::printf("the sheet's digits are not checked: the drawing layer has no built-in font\n");
    }

    // F2: a quick save into slot 1.
    ASSERT_TRUE(x_->Tap("F2"));
    const std::string saved = x_->Home() + "/Documents/Quarneth Vorn 1 Saved Games/slot1/savename";
    // A save syncs every file it writes, which a disk busy with a build can hold up.
    bool written = false;
    const auto save_due = std::chrono::steady_clock::now() + std::chrono::milliseconds(Patient(30000));
    while (!written && std::chrono::steady_clock::now() < save_due && x_->GameRunning()) {
        struct stat st {};
        written = stat(saved.c_str(), &st) == 0 && st.st_size > 0;
        if (!written) x_->WaitGame(100);
    }
    EXPECT_TRUE(written) << "F2 wrote no quick save";
    if (written) {
        EXPECT_NE(ReadFileText(saved).find("QuickSave"), std::string::npos);
    }
    x_->Shot("quick_saved");

    // Esc closes the sheet; the next Esc asks for the options menu.
    ASSERT_TRUE(x_->Tap("Escape"));
    ASSERT_TRUE(x_->WaitFor("sheet_closed", Patient(10000), [&](const plat::Pixmap& p) {
        return x_->Changed(*sheet, p, SHEET_AREA) > 0.5 && MapView(p);
    })) << "Esc did not close the character sheet";
    ASSERT_TRUE(x_->Tap("Escape"));
    ASSERT_TRUE(x_->WaitFor("options_menu", Patient(10000), [&](const plat::Pixmap& p) { return OptionsMenu(p); }))
        << "Esc did not open the options menu";
    NamedSave();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(x_->Tap("Escape"));
    ASSERT_TRUE(x_->WaitFor("options_menu_again", Patient(10000), [&](const plat::Pixmap& p) {
        return OptionsMenu(p);
    })) << "Esc did not open the options menu after the save";

    // Exit to the main menu, confirmed in its message box.
    ASSERT_TRUE(x_->Click(400, OPTIONS_EXIT_Y));
    ASSERT_TRUE(x_->WaitFor("exit_question", Patient(10000), [&](const plat::Pixmap& p) {
        return !OptionsMenu(p) && x_->Share(p, BOX_TEXT, Dark) > 0.8;
    })) << "EXIT TO MENU did not ask";
    ASSERT_TRUE(x_->Click(BOX_EXIT_X, BOX_EXIT_Y));
    ASSERT_TRUE(x_->WaitFor("main_menu_again", Patient(20000), [&](const plat::Pixmap& p) { return MainMenu(p); }))
        << "Exit did not lead back to the main menu";

    // QUIT ends the program, with status 0.
    ASSERT_TRUE(x_->Click(400, QUIT_Y));
    EXPECT_EQ(x_->WaitGame(Patient(15000)), 0) << "QUIT did not end the game with status 0";
}

// Ten starts in a row, each with its full-screen window within 10 s of LAUNCH and NEW GAME
// answering a click where it is drawn; each ends as its display dies under the fade.
TEST_F(RealX, TenStartsInFullScreen) {
    for (int run = 1; run <= 10; ++run) {
        SCOPED_TRACE("start " + std::to_string(run));
        Start(run);
        if (HasFatalFailure()) return;
        GameWindow();
        if (HasFatalFailure()) return;
        x_->Shot("game_window");
        SkipIntro();
        if (HasFatalFailure()) return;
        // The menu's fade begins only on New Game.
        ASSERT_TRUE(x_->Click(400, NEW_GAME_Y));
        ASSERT_TRUE(x_->WaitFor("new_game_fading", Patient(15000), [&](const plat::Pixmap& p) {
            return x_->Share(p, MENU_TITLE, Gold) < 0.03;
        })) << "NEW GAME clicked where it is drawn did not begin the fade";
        ExpectEndWithinTwoSeconds();
        x_.reset();
    }
}

TEST_F(RealX, DisplayKilledUnderTheIntroEndsTheGame) {
    Start(1);
    GameWindow();
    if (HasFatalFailure()) return;
    // Well inside the intro, which shows no menu.
    x_->WaitGame(1500);
    const plat::PixmapPtr intro = x_->Shot("intro");
    ASSERT_TRUE(intro);
    ASSERT_FALSE(MainMenu(*intro)) << "the intro was over already";
    ExpectEndWithinTwoSeconds();
}

TEST_F(RealX, DisplayKilledUnderTheMainMenuEndsTheGame) {
    Start(1);
    GameWindow();
    if (HasFatalFailure()) return;
    SkipIntro();
    if (HasFatalFailure()) return;
    ExpectEndWithinTwoSeconds();
}

} // namespace
} // namespace qvtest
