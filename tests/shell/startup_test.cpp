#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "frontend/star_field.h"
#include "magic/spell.h"
#include "persistence/map_load.h"
#include "persistence/save_folder.h"
#include "platform/audio.h"
#include "platform/fs.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/stream.h"
#include "platform/sys.h"
#include "resources/quarneth_launcher.h"
#include "shell/program/main_loop.h"
#include "shell/program/startup.h"
#include "shell/sound_effects.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "tests/shell/startup_fixture.h"
#include "tests/support/scheduled_input.h"
#include "ui/message_log.h"
#include "ui/pointer.h"
#include "world/map_model.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace qv;
using namespace qvtest;
namespace fs = plat::fs;

class Startup : public GameFolderTest {};

// The developer's quick start for the test's life.
struct QuickStart {
    QuickStart() { FastLaunch = 1; }
    ~QuickStart() {
        FastLaunch = 0;
        Player.reset();
    }
};

// Where the start map of the launch test puts the player, and the floor under him.
constexpr int START_COLUMN = 40;
constexpr int START_ROW = 60;
constexpr int START_FLOOR = 5;

bool HasText(const std::string& haystack, const std::string& needle) {
    return haystack.find(needle) != std::string::npos;
}

TEST_F(Startup, WithoutTheGraphicsArchiveNothingElseHappens) {
    for (const bool as_folder : {false, true}) {
        SCOPED_TRACE(as_folder ? "a folder named gfx.pak" : "no gfx.pak");
        if (as_folder) fs::CreateDir(game_ / "gfx.pak");
        const Ending e = EndingOf([] { Startup_Sequence(); });
        EXPECT_TRUE(e.ended);
        EXPECT_NE(e.status, 0);
        EXPECT_TRUE(HasText(e.err, "ERROR: gfx.pak missing.")) << e.err;
        EXPECT_EQ(fs::FileType(SaveFolder()), fs::FILETYPE_NONE);
        EXPECT_FALSE(plat::gfx::DisplayOpen());
    }
}

TEST_F(Startup, BrokenArchiveIsARuntimeError) {
    WriteFile(game_ / "gfx.pak", "not an archive at all");
    const Ending e = EndingOf([] { Startup_Sequence(); });
    EXPECT_TRUE(e.ended);
    EXPECT_EQ(e.status, -1);
    EXPECT_TRUE(HasText(e.err, "TPakFile::Invalid pak file")) << e.err;
}

TEST_F(Startup, WithoutUsableBarsItEndsBeforeTheSaveFolder) {
    const struct {
        const char* what;
        std::vector<pakwriter::PakEntry> pictures;
    } cases[] = {
        {"missing", {Picture(PIC_LINUX_LAUNCH, 1)}},
        {"a cell short",
         {Picture(PIC_BAR_COLORS.file, PIC_BAR_COLORS.cell_w, PIC_BAR_COLORS.cell_h * (PIC_BAR_COLORS.cells - 1) + 1),
          Picture(PIC_LINUX_LAUNCH, 1)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Pak(c.pictures);
        const Ending e = EndingOf([] { Startup_Sequence(); });
        EXPECT_TRUE(e.ended);
        EXPECT_NE(e.status, 0);
        EXPECT_EQ(e.out, "no bars\n");
        EXPECT_EQ(fs::FileType(SaveFolder()), fs::FILETYPE_NONE);
        EXPECT_FALSE(plat::gfx::DisplayOpen());
    }
}

TEST_F(Startup, FirstStartRunsThroughTheLaunchMenuToTheGame) {
    auto pictures = NeededPictures();
    // The smoke is smaller than the content's, so that its centred handle shows.
    for (auto p : {Picture(PIC_PIXELPOINT, 1), Picture(PIC_FX_ELEMENT, 1), Picture(PIC_FX_ELEMENT_SMOKE.file, 5, 5),
                   Picture(PIC_FX_DIVINE, 1), Picture(PIC_FX_ENTANGLE, 1), Picture(PIC_TORCH_FLAME3, 10),
                   Picture(PIC_ITEMS_MASTERSHEET, 16), Picture(PIC_ARROW0001, 1), Picture(PIC_ARROW10, 1),
                   Picture(PIC_ARROW12, 1)})
        pictures.push_back(p);
    pictures.push_back(Picture(PIC_ISO_TILESET_BASE, 16));
    Pak(pictures);
    WriteCharacterFile(game_ / "data/fighter", "Brannoc", "Fighter", "Iron Short Sword");
    WriteStartMap(game_ / "data", START_COLUMN, START_ROW, START_FLOOR);
    Press(120, 400); // on the launch button, taken by the launch menu's first frame
    TPointStar::StarField.push_back(std::make_shared<TPointStar>());
    // The developer's quick start: from the launch menu straight into the game.
    const QuickStart quick;
    Pointer.X = 77;

    Startup_Sequence();

    // The save folder tree, and the configuration that the menu wrote and the display read.
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(fs::FileType(SaveSlot(n)), fs::FILETYPE_DIR) << n;
    ASSERT_TRUE(fs::ReadDir(MapStateCache()));
    EXPECT_TRUE(fs::ReadDir(MapStateCache())->empty());
    EXPECT_EQ(SavePath, SaveFolder());
    const std::string cfg = ReadFileText(SavePath + "quarneth.cfg");
    EXPECT_EQ(cfg, LaunchFile("2", "32", "1", "60"));
    EXPECT_EQ(cfg.size(), 213u);
    ASSERT_TRUE(Sys);
    EXPECT_EQ(Sys->Renderer, 2);
    EXPECT_EQ(Sys->BitDepth, 32);
    EXPECT_EQ(Sys->Screen, 1);
    EXPECT_EQ(Sys->RefreshHz, 60);
    EXPECT_EQ(plat::gfx::GraphicsWidth(), 800);
    EXPECT_EQ(plat::gfx::GraphicsHeight(), 600);
    EXPECT_EQ(plat::sys::AppTitle(), "Quarneth: Vorn I");
    EXPECT_TRUE(plat::input::MouseHidden());
    EXPECT_EQ(GFXpath, "pak::");

    // The embedded files, under their exact names only.
    EXPECT_TRUE(plat::ReadStream("incbin::incbin/f1.ttf"));
    EXPECT_TRUE(plat::ReadStream("incbin::incbin/master_item_sheet.csv"));
    EXPECT_FALSE(plat::ReadStream("incbin::incbin/F1.ttf"));
    EXPECT_FALSE(plat::OpenStream("incbin::incbin/f1.ttf", true, true));

    // The tables and the shared assets; the pack is the fighter's, blank but for slot 5.
    ASSERT_EQ(Player_Inventory.size(), 93u);
    for (std::size_t slot = 0; slot < Player_Inventory.size(); ++slot) {
        const auto& item = Player_Inventory[slot];
        ASSERT_TRUE(item);
        if (slot == 5) continue;
        EXPECT_EQ(item->Item_Category, 0) << slot;
        EXPECT_EQ(item->Description, "") << slot;
    }
    EXPECT_EQ(Player_Inventory[5]->Description, "Iron Short Sword");
    EXPECT_NE(Player_Inventory[1], Player_Inventory[2]);
    EXPECT_EQ(Master_Spell.size(), 40u);
    EXPECT_EQ(Map_Tile.size(), 20000u);
    ASSERT_TRUE(GameFont && SmallFont && StatFont && LabelFont);
    EXPECT_NE(GameFont, SmallFont);
    EXPECT_GT(plat::gfx::FontHeight(GameFont), plat::gfx::FontHeight(SmallFont));
    ASSERT_EQ(FX_Bitmap.size(), 16u);
    const struct {
        ImagePtr img;
        float x, y;
    } handles[] = {{FX_Bitmap[0], 0, 0},  {FX_Bitmap[1], 1, 1}, {FX_Bitmap[2], 2.5f, 2.5f}, {FX_Bitmap[5], 26, 52},
                   {FX_Bitmap[11], 0, 0}, {Torch_Flame, 9, 30}, {Item_Icons, 21, 21},       {PixelPoint, 0, 0}};
    for (const auto& h : handles) {
        ASSERT_TRUE(h.img);
        EXPECT_EQ(h.img->handle_x, h.x) << h.img->name;
        EXPECT_EQ(h.img->handle_y, h.y) << h.img->name;
    }
    EXPECT_NE(FX_Bitmap[0], PixelPoint);
    EXPECT_FALSE(Iso_Grid); // a missing picture stops nothing
    ASSERT_TRUE(Color_Bar);
    EXPECT_EQ(Color_Bar->frames, 10);
    EXPECT_EQ(Entity_Sprite.size(), 100u);
    ASSERT_EQ(SFX_Step.size(), 9u);
    for (int i = 6; i < 9; ++i) EXPECT_FALSE(SFX_Step[i]) << i;
    ASSERT_TRUE(HeartBeat);
    EXPECT_FALSE(plat::audio::ChannelPlaying(HeartBeat));
    EXPECT_TRUE(TPointStar::StarField.empty());

    // A new pointer with its cursors, each pointing with its hot spot.
    EXPECT_EQ(Pointer.X, 0);
    EXPECT_FALSE(Pointer.GFX[0]);
    const struct {
        int n;
        const char* file;
        float x, y;
    } cursors[] = {{2, PIC_ARROW0001.file, 37, 5}, {10, PIC_ARROW10.file, 0, 19}, {12, PIC_ARROW12.file, 0, 0}};
    for (const auto& c : cursors) {
        ASSERT_TRUE(Pointer.GFX[c.n]) << c.n;
        EXPECT_EQ(Pointer.GFX[c.n]->name, std::string("pak::") + c.file);
        EXPECT_EQ(Pointer.GFX[c.n]->handle_x, c.x) << c.n;
        EXPECT_EQ(Pointer.GFX[c.n]->handle_y, c.y) << c.n;
    }
    EXPECT_FALSE(Pointer.GFX[1]); // not in this archive: no cursor, and start-up goes on

    // LAUNCH goes into the game: the premade fighter stands on the start map.
    ASSERT_TRUE(Player);
    EXPECT_EQ(Player->Name, "Brannoc");
    EXPECT_EQ(Map_Filename, "35");
    EXPECT_EQ(Player->Tile, TileAt(START_COLUMN, START_ROW));

    // Each pass of the frame loop draws the game screen and presents it: the floor under
    // the player lies on his view cell (8, 18), at 52 x 8 - 156 = 260 and 13 x 18 = 234.
    // The made-up fighter has no attributes and so no hit points: given one, the pass does
    // not begin with his death.
    Player->Current_HP = 1;
    plat::gfx::SetRasterEnabled(false);
    plat::gfx::StartDrawLog();
    plat::gfx::ClearDrawLog();
    const int ticks = Sys->TGTicks;
    EXPECT_FALSE(EndingOf([] { Main_Loop_Pass(); }).ended);
    EXPECT_EQ(Sys->TGTicks, ticks + 1);
    const auto& log = plat::gfx::DrawLog();
    const auto floor = std::find_if(log.begin(), log.end(), [](const plat::gfx::DrawCall& c) {
        return c.kind == plat::gfx::DrawKind::Image && c.name == std::string("pak::") + PIC_ISO_TILESET_BASE.file &&
               c.frame == START_FLOOR - PIC_ISO_TILESET_BASE.first && c.x == 260 && c.y == 234;
    });
    const auto flip = std::find_if(log.begin(), log.end(),
                                   [](const plat::gfx::DrawCall& c) { return c.kind == plat::gfx::DrawKind::Flip; });
    EXPECT_NE(floor, log.end()) << "the map was not drawn";
    EXPECT_LT(floor, flip);
    plat::gfx::StopDrawLog();
    plat::gfx::ClearDrawLog();

    // The heads-up options button asks for the options menu and a second click takes the
    // request back; the menu would open only 60 frames into the new game.
    for (const int want : {1, 0}) {
        plat::input::ResetInput();
        plat::input::PlacePointer(588 + 40 * 4 + 12, 52);
        plat::input::InjectMouseButton(1, true);
        EXPECT_FALSE(EndingOf([] { Main_Loop_Pass(); }).ended);
        EXPECT_EQ(Sys->WINDOW_OPTIONS, want);
        plat::input::InjectMouseButton(1, false);
        // Pressed, held (the quickest click of a hand), then read up.
        for (int pass = 0; pass < 2; ++pass) {
            EXPECT_FALSE(EndingOf([] { Main_Loop_Pass(); }).ended);
            EXPECT_EQ(Sys->WINDOW_OPTIONS, want);
        }
    }
    // Until the window is closed.
    plat::input::ResetInput();
    plat::input::InjectTerminate();
    const Ending e = EndingOf([] { Main_Loop_Pass(); });
    EXPECT_TRUE(e.ended);
    EXPECT_EQ(e.status, 0);
    plat::gfx::SetRasterEnabled(true);
}

TEST_F(Startup, LaterStartKeepsTheChoicesAndEmptiesTheCache) {
    Pak(NeededPictures());
    const QuickStart quick;
    WriteFile(SaveFolder() + "quarneth.cfg", LaunchFile("1", "16", "2", "75"));
    for (int n : {1, 2, 3, 5}) fs::CreateDir(SaveFolder() + "slot" + std::to_string(n));
    WriteFile(SaveFolder() + "slot2/savename", "a saved game");
    WriteFile(SaveFolder() + "tmp/35.map", "an earlier run's map");
    Press(10, 383);

    Startup_Sequence();

    EXPECT_EQ(ReadFileText(SavePath + "quarneth.cfg"), LaunchFile("2", "16", "2", "75"));
    EXPECT_EQ(Sys->Renderer, 2);
    EXPECT_EQ(Sys->BitDepth, 0); // a window
    EXPECT_EQ(Sys->Screen, 2);
    EXPECT_EQ(Sys->RefreshHz, 75);
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(fs::FileType(SaveSlot(n)), fs::FILETYPE_DIR) << n;
    EXPECT_EQ(ReadFileText(SaveSlot(2) + "/savename"), "a saved game");
    ASSERT_TRUE(fs::ReadDir(MapStateCache()));
    EXPECT_TRUE(fs::ReadDir(MapStateCache())->empty());
}

TEST_F(Startup, QuickStartBeginsANewGameWithThePremadeFighter) {
    Pak(NeededPictures());
    WriteCharacterFile(game_ / "data/fighter", "Brannoc", "Fighter", "Iron Short Sword");
    Press(10, 400);
    const QuickStart quick;

    Startup_Sequence();

    ASSERT_TRUE(Player);
    EXPECT_EQ(Player->Name, "Brannoc");
    EXPECT_EQ(Player->Class, "Fighter");
    EXPECT_EQ(Player->Alignment, 1); // the file says 2
    EXPECT_EQ(Player->Mobility, 1);
    EXPECT_EQ(Player_Inventory[5]->Description, "Iron Short Sword");
    EXPECT_EQ(Map_Filename, "35");
    EXPECT_EQ(Sys->STAGE, 1);
    EXPECT_EQ(Sys->Narrative_Exp[2], 0);
    // The new game's welcome, and no awakening, intro or title music under the quick start.
    ASSERT_FALSE(Message_List.empty());
    EXPECT_EQ(Message_List[0]->TextLine, "You awaken...");
    EXPECT_FALSE(Sys->Music_Channel);
}

TEST_F(Startup, WithoutTheQuickStartTheIntroAndTheMainMenuLeadIntoTheGame) {
    Pak(NeededPictures());
    WriteCharacterFile(game_ / "data/fighter", "Brannoc", "Fighter", "Iron Short Sword");
    WriteStartMap(game_ / "data", START_COLUMN, START_ROW, START_FLOOR);
    plat::sys::FakeClock clock;
    plat::gfx::SetRasterEnabled(false);
    plat::gfx::StartDrawLog();
    plat::gfx::ClearDrawLog();
    int menu_from = -1;
    qvtest::ScheduledInput in;
    in.OnFrame([&](int frame) {
        if (menu_from < 0 && Sys && Sys->AtMainMenu == 1) menu_from = frame;
    });
    // LAUNCH in the launch window's first frame, Space in the intro's third, then New Game;
    // when its fade of 255 frames has ended, F1 in the character editor takes the premade
    // fighter.
    in.At(0).Move(120, 400).Press(1);
    in.At(1).Release(1);
    in.At(3).KeyDown(plat::input::KEY_SPACE);
    in.Click(12, 400, 380);
    in.At(12 + 1 + 255 + 2).KeyDown(plat::input::KEY_F1);
    in.At(12 + 1 + 255 + 4).KeyUp(plat::input::KEY_F1);

    Startup_Sequence();

    // The launch frame, the intro's three frames and its white one; the menu from there.
    EXPECT_EQ(menu_from, 1 + 3 + 1 + 1);
    ASSERT_TRUE(Player);
    EXPECT_EQ(Player->Name, "Brannoc");
    EXPECT_EQ(Map_Filename, "35");
    EXPECT_EQ(Player->Tile, TileAt(START_COLUMN, START_ROW));
    EXPECT_EQ(Sys->AtMainMenu, 0);
    EXPECT_EQ(Sys->STAGE, 1);
    ASSERT_FALSE(Message_List.empty());
    EXPECT_EQ(Message_List[0]->TextLine, "You awaken...");
    EXPECT_TRUE(TPointStar::StarField.empty());
    plat::gfx::StopDrawLog();
    plat::gfx::ClearDrawLog();
    plat::gfx::SetRasterEnabled(true);
}

TEST_F(Startup, AConfigurationThatCannotBeWrittenStillOpensTheDisplayAsChosen) {
    Pak(NeededPictures());
    const QuickStart quick;
    // A folder where the file should be: it can be neither read nor written.
    fs::CreateDir(SaveFolder());
    fs::CreateDir(SaveFolder() + "quarneth.cfg");
    plat::sys::CapturedNotifications notes;
    qvtest::ScheduledInput in;
    // 16 bits chosen in the depth row, then LAUNCH.
    in.At(0).Move(100, 280).Press(1);
    in.At(1).Release(1);
    in.At(2).Move(100, 400).Press(1);
    in.At(3).Release(1);

    Startup_Sequence();

    bool told = false;
    for (const auto& note : notes.Notes()) told = told || HasText(note.text, "could not be saved");
    EXPECT_TRUE(told);
    ASSERT_TRUE(Sys);
    EXPECT_EQ(Sys->BitDepth, 16);
    EXPECT_EQ(Sys->Screen, 1);
    EXPECT_EQ(Sys->RefreshHz, 60);
    EXPECT_EQ(Sys->Renderer, 2);
    Unsaved_Launch_Config.reset();
}

TEST_F(Startup, CacheThatIsAFileEndsWithError101) {
    Pak(NeededPictures());
    WriteFile(SaveFolder() + "tmp", "not a folder");
    Press(10, 400);
    const Ending e = EndingOf([] { Startup_Sequence(); });
    EXPECT_TRUE(e.ended);
    EXPECT_EQ(e.status, -1);
    EXPECT_TRUE(HasText(e.err, "ERROR 101: couldn't initialize cache directory.")) << e.err;
    EXPECT_TRUE(fs::FileType(SavePath + "quarneth.cfg") == fs::FILETYPE_FILE);
}

TEST_F(Startup, MainRunsOnceAndClosingTheLaunchWindowEndsIt) {
    Pak(NeededPictures());
    plat::input::InjectTerminate();
    const Ending e = EndingOf([] { Main(); });
    EXPECT_TRUE(e.ended);
    EXPECT_EQ(e.status, 0);
    EXPECT_EQ(fs::FileType(SaveFolder() + "slot10"), fs::FILETYPE_DIR);
    EXPECT_EQ(fs::FileType(SaveFolder() + "quarneth.cfg"), fs::FILETYPE_NONE);
    EXPECT_FALSE(Sys);
    EXPECT_EQ(Main(), 0);
}

} // namespace
