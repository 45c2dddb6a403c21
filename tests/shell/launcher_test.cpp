#include "persistence/save_path.h"
#include "platform/fs.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/sys.h"
#include "resources/quarneth_launcher.h"
#include "shell/system.h"
#include "tests/shell/startup_fixture.h"
#include "tests/support/hostile_files.h"

#include <gtest/gtest.h>

#include <filesystem>

void qv_incbin_register();

namespace {

using namespace qv;
using namespace qvtest;

// The launch menu over a loose background picture in a scratch game folder, its
// configuration in a scratch folder.
class LaunchMenu : public GameFolderTest {
protected:
    LaunchMenu() {
        qv_incbin_register(); // the 16 px font
        WriteFile(game_ / "resources/packedgraphics/linux_launch.png", std::string(png_.begin(), png_.end()));
    }
    std::string Folder() const { return cfg_.Path() + "/"; }
    std::string File() const { return cfg_ / "quarneth.cfg"; }
    void Config(const std::string& text) { WriteFile(File(), text); }
    // Opens the menu, clicks the rows given, one press a frame, then the launch button,
    // and finishes; gives the menu's labels just before the launch.
    std::pair<std::string, std::string> Run(const std::vector<int>& click_y) {
        TLauncher menu(Folder(), 0);
        for (int y : click_y) {
            Press(165, y);
            EXPECT_FALSE(menu.Frame());
            Release();
        }
        auto labels = std::make_pair(menu.Depth_Label(), menu.Screen_Label());
        Press(165, 420);
        EXPECT_TRUE(menu.Frame());
        menu.Finish();
        return labels;
    }

    std::vector<std::uint8_t> png_ = PicturePng(330, 460);
    TempDir cfg_;
};

constexpr const char* L32 = "32-bit (Millions of colors)";
constexpr const char* L16 = "16-bit (Thousands of colors)";
constexpr const char* FULL = "Full Screen 800 x 600";
constexpr const char* WINDOW = "Windowed";

// An instant click made as the pointer arrives on LAUNCH (xdotool's "mousemove x y click
// 1"): the frame that reads the new place is followed by the one that takes the press.
TEST_F(LaunchMenu, AnInstantClickAsThePointerArrivesLaunches) {
    TLauncher menu(Folder(), 0);
    EXPECT_FALSE(menu.Frame());
    plat::input::InjectMouseMove(165, 420);
    plat::input::InjectMouseButton(1, true);
    plat::input::InjectMouseButton(1, false);
    int frames = 1;
    while (!menu.Frame() && frames < 4) ++frames;
    EXPECT_EQ(frames, 2);
    menu.Finish();
}

TEST(LaunchRow, BandsOfThePointerHeight) {
    const std::pair<int, int> cases[] = {{-5, 0},  {207, 0}, {208, 1}, {246, 1}, {247, 0}, {266, 0},
                                         {267, 2}, {303, 2}, {304, 0}, {321, 0}, {322, 3}, {361, 3},
                                         {362, 0}, {382, 0}, {383, 4}, {5000, 4}};
    for (auto [y, row] : cases) EXPECT_EQ(Launch_Row(y), row) << y;
}

TEST_F(LaunchMenu, OpensItsWindowAtThePictureSize) {
    TLauncher menu(Folder(), 0);
    EXPECT_EQ(plat::gfx::GraphicsWidth(), 330);
    EXPECT_EQ(plat::gfx::GraphicsHeight(), 460);
    EXPECT_EQ(plat::sys::AppTitle(), "Launch Menu");
}

TEST_F(LaunchMenu, StartingValuesClicksAndTheFileWritten) {
    const struct {
        const char* what;
        std::string file; // "" for none
        std::vector<int> clicks;
        const char* depth_label;
        const char* screen_label;
        std::string written;
    } cases[] = {
        {"first start", "", {}, L32, FULL, LaunchFile("2", "32", "1", "60")},
        {"renderer 1", LaunchFile("1", "16", "2", "60"), {}, L16, WINDOW, LaunchFile("2", "16", "2", "60")},
        {"refresh 75 kept", LaunchFile("2", "32", "1", "75"), {}, L32, FULL, LaunchFile("2", "32", "1", "75")},
        {"depth 24 kept", LaunchFile("2", "24", "1", "60"), {}, L32, FULL, LaunchFile("2", "24", "1", "60")},
        {"depth 24 clicked once", LaunchFile("2", "24", "1", "60"), {278}, L16, FULL, LaunchFile("2", "16", "1", "60")},
        {"depth clicked twice",
         LaunchFile("2", "24", "1", "60"),
         {278, 290},
         L32,
         FULL,
         LaunchFile("2", "32", "1", "60")},
        {"screen 3 kept", LaunchFile("2", "32", "3", "60"), {}, L32, WINDOW, LaunchFile("2", "32", "3", "60")},
        {"screen 3 clicked", LaunchFile("2", "32", "3", "60"), {340}, L32, FULL, LaunchFile("2", "32", "1", "60")},
        {"renderer row and gaps change nothing",
         LaunchFile("2", "32", "1", "60"),
         {220, 250, 100, 370},
         L32,
         FULL,
         LaunchFile("2", "32", "1", "60")},
        {"short file", "; r\n2\n; d\n16\n", {}, L16, WINDOW, LaunchFile("2", "16", "0", "0")},
        {"edited comments", "depth:\n2\nx\n16\n\n2\nhz\n60\n", {}, L16, WINDOW, LaunchFile("2", "16", "2", "60")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        plat::fs::DeleteFile(File());
        if (!c.file.empty()) Config(c.file);
        const auto [depth, screen] = Run(c.clicks);
        EXPECT_EQ(depth, c.depth_label);
        EXPECT_EQ(screen, c.screen_label);
        EXPECT_EQ(ReadFileText(File()), c.written);
    }
}

// A damaged file opens the display the menu showed before LAUNCH: a window exactly when the
// screen row says "Windowed", full screen at the depth the depth row names otherwise.
// The standard file's value digits stand at bytes 83 and 84 (depth "32") and 134 (screen
// mode "1"); it is 213 bytes long.
TEST_F(LaunchMenu, WhatTheMenuShowsIsWhatLaunchOpens) {
    const std::string full = LaunchFile("2", "32", "1", "60");
    const std::string window16 = LaunchFile("2", "16", "2", "60");
    ASSERT_EQ(full.size(), 213u);
    ASSERT_EQ(full.substr(83, 2), "32");
    ASSERT_EQ(full[134], '1');
    const auto flipped = [&](std::size_t at, int bits) {
        std::string f = full;
        f[at] = static_cast<char>(f[at] ^ bits);
        return f;
    };
    const struct {
        const char* what;
        std::string file;
        std::vector<int> clicks;
        const char* depth_label;
        const char* screen_label;
        int opened; // the display's depth, 0 for a window
    } cases[] = {
        {"standard", full, {}, L32, FULL, 32},
        {"halved: no screen mode", full.substr(0, 106), {}, L32, WINDOW, 0},
        {"a window file halved", window16.substr(0, 106), {}, L16, WINDOW, 0},
        {"halved, then the screen row clicked", full.substr(0, 106), {340}, L32, FULL, 32},
        {"mode 1 flipped to 3", flipped(134, 0x02), {}, L32, WINDOW, 0},
        {"mode 1 flipped to q", flipped(134, 0x40), {}, L32, WINDOW, 0},
        {"mode 1 flipped to 2", flipped(134, 0x03), {}, L32, WINDOW, 0},
        {"depth 32 flipped to s2", flipped(83, 0x40), {}, L32, FULL, 32},
        {"depth 32 flipped to 36", flipped(84, 0x04), {}, L32, FULL, 32},
        {"depth 16 flipped to 14", LaunchFile("2", "14", "1", "60"), {}, L32, FULL, 32},
        {"the line end before the mode flipped: the lines slip", flipped(133, 0x20), {}, L32, WINDOW, 0},
        {"the mode's CR flipped to a dash", flipped(135, 0x20), {}, L32, FULL, 32},
        {"all zero bytes", std::string(213, '\0'), {}, L32, WINDOW, 0},
        {"empty", "", {}, L32, WINDOW, 0},
        {"depth 0 and full screen", LaunchFile("2", "0", "1", "60"), {}, L32, FULL, 32},
        {"16 bits and full screen", LaunchFile("2", "16", "1", "60"), {}, L16, FULL, 16},
    };
    SavePath = Folder();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Config(c.file);
        const auto [depth, screen] = Run(c.clicks);
        EXPECT_EQ(depth, c.depth_label);
        EXPECT_EQ(screen, c.screen_label);
        TSystem::Initialize();
        ASSERT_TRUE(Sys);
        EXPECT_EQ(Sys->BitDepth, c.opened);
        ASSERT_TRUE(plat::gfx::DisplayOpen());
    }
    plat::gfx::CloseDisplay();
    SavePath.clear();
}

// Whatever stands in place of the file reads as no file, and the launch replaces it whole
// by renaming: a link is replaced, not written through.
TEST_F(LaunchMenu, AConfigurationThatIsNoFileReadsAsNoneAndIsReplaced) {
    const auto passwd = ReadFileText("/etc/passwd");
    for (const auto& kind : Hostile_Kinds()) {
        SCOPED_TRACE(kind.what);
        Put_Hostile(File(), kind.kind);
        plat::sys::CapturedNotifications notes;
        const auto [depth, screen] = Run({});
        EXPECT_EQ(depth, L32);
        EXPECT_EQ(screen, FULL);
        EXPECT_FALSE(std::filesystem::exists(File() + ".new"));
        if (kind.kind == Hostile::Folder) {
            // A folder is not the game's to remove: the settings are kept for this run.
            EXPECT_TRUE(std::filesystem::is_directory(File()));
            ASSERT_EQ(notes.Notes().size(), 1u);
            EXPECT_NE(notes.Notes()[0].text.find("could not be saved"), std::string::npos);
            ASSERT_TRUE(Unsaved_Launch_Config);
            Unsaved_Launch_Config.reset();
            continue;
        }
        EXPECT_TRUE(notes.Notes().empty());
        EXPECT_FALSE(plat::fs::IsLink(File()));
        EXPECT_EQ(ReadFileText(File()), LaunchFile("2", "32", "1", "60"));
    }
    EXPECT_EQ(ReadFileText("/etc/passwd"), passwd);
    // A link to a device: the file written in place could not be flushed to a disk.
    std::filesystem::remove_all(File());
    std::filesystem::create_symlink("/dev/null", File());
    Run({278});
    EXPECT_EQ(ReadFileText(File()), LaunchFile("2", "16", "1", "60"));
}

TEST_F(LaunchMenu, AHeldButtonActsOnce) {
    TLauncher menu(Folder(), 0);
    Press(10, 280);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(menu.Frame());
    EXPECT_EQ(menu.Config().BitDepth, 16);
    Release();
    EXPECT_FALSE(menu.Frame());
    Press(10, 280);
    EXPECT_FALSE(menu.Frame());
    EXPECT_EQ(menu.Config().BitDepth, 32);
    // A click that goes down and up between two frames counts too.
    Release();
    EXPECT_FALSE(menu.Frame());
    Press(10, 280);
    Release();
    EXPECT_FALSE(menu.Frame());
    EXPECT_EQ(menu.Config().BitDepth, 16);
}

TEST_F(LaunchMenu, DrawsTheLabelsCentredAndTheHoveredOneGreen) {
    TLauncher menu(Folder(), 0);
    plat::input::InjectMouseMove(300, 330); // over the screen row, no button
    plat::gfx::ClearDrawLog();
    plat::gfx::StartDrawLog();
    menu.Frame();
    plat::gfx::StopDrawLog();
    std::vector<plat::gfx::DrawCall> texts;
    bool background = false;
    for (const auto& d : plat::gfx::DrawLog()) {
        if (d.kind == plat::gfx::DrawKind::Text) texts.push_back(d);
        if (d.kind == plat::gfx::DrawKind::Image && d.x == 0 && d.y == 0) background = true;
    }
    EXPECT_TRUE(background);
    ASSERT_EQ(texts.size(), 3u);
    const struct {
        const char* text;
        float y;
        int g_not_hovered;
        bool hovered;
    } want[] = {{"OpenGL", 219, 255, false}, {L32, 278, 255, false}, {FULL, 335, 255, true}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(want[i].text);
        EXPECT_EQ(texts[i].name, want[i].text);
        EXPECT_EQ(texts[i].y, want[i].y);
        EXPECT_EQ(texts[i].x, static_cast<float>(165 - plat::gfx::TextWidth(want[i].text) / 2));
        EXPECT_EQ(texts[i].r, want[i].hovered ? 100 : 255);
        EXPECT_EQ(texts[i].g, 255);
        EXPECT_EQ(texts[i].b, want[i].hovered ? 100 : 255);
    }
    EXPECT_GT(plat::gfx::TextWidth("OpenGL"), 0); // the 16 px font is there
}

TEST_F(LaunchMenu, ClosingTheWindowEndsTheProgramWithoutWriting) {
    Config("keep me");
    TLauncher menu(Folder(), 0);
    Press(10, 280);
    plat::input::InjectTerminate();
    const Ending e = EndingOf([&] { menu.Frame(); });
    EXPECT_TRUE(e.ended);
    EXPECT_EQ(e.status, 0);
    EXPECT_EQ(ReadFileText(File()), "keep me");
}

TEST_F(LaunchMenu, KeysDoNothingAndAMissingPictureStillGivesAMenu) {
    plat::fs::DeleteFile(game_ / "resources/packedgraphics/linux_launch.png");
    TLauncher menu(Folder(), 0);
    EXPECT_GT(plat::gfx::GraphicsHeight(), 383); // the launch button stays reachable
    plat::input::InjectKey(plat::input::KEY_ESCAPE, true);
    plat::input::InjectKey(plat::input::KEY_RETURN, true);
    plat::input::InjectChar(27);
    EXPECT_FALSE(menu.Frame());
    Press(10, 420);
    EXPECT_TRUE(menu.Frame());
}

} // namespace
