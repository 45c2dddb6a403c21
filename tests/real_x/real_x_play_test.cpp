// The built game on a real X server with no window manager, played with xdotool's instant
// clicks and key taps as a person plays it, and checked from pictures of the real window:
// the launch menu's default full screen, the intro, the main menu, the character editor, the
// opening, the map view with its heads-up display, the character sheet, a quick save, the
// options menu, the way back to the main menu and out. Each picture is kept under the build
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

std::string TestName() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(info->test_suite_name()) + "." + info->name();
}

// Where this test keeps its pictures and the game's output.
std::string Folder() {
    const std::string root = std::string(QV_BINARY_DIR) + "/real_x";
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

    // The intro cut short: Esc tapped until the main menu shows.
    void SkipIntro() {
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

    // F1: the fighter, then the opening, then the map view with its heads-up display.
    ASSERT_TRUE(x_->Tap("F1"));
    // The opening ends with its story in the message log.
    ASSERT_TRUE(x_->WaitFor("map_view", Patient(90000), [&](const plat::Pixmap& p) {
        return MapView(p) && x_->Share(p, LAST_LOG_LINE, Light) > 0.02;
    })) << "F1 in the editor did not lead through the opening to the map view";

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
