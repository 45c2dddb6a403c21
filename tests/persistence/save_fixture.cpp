/*
 * Gives the save and load tests a game state of their own and puts the process back afterwards.
 * The constructor moves into a temporary folder, points the global paths there and then builds the
 * system object before the view window and player that the tests rely on. The destructor restores
 * the working directory and the picture path and clears the save path. Read_Tree and Write_Tree
 * turn folders into maps and back, so a test can compare whole saves with one equality.
 */
#include "tests/persistence/save_fixture.h"

#include "creatures/entity.h"
#include "persistence/map_load.h"
#include "persistence/save_file_ops.h"
#include "persistence/save_folder.h"
#include "platform/fs.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "platform/stream.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "tests/support/map_in_view.h"
#include "ui/message_log.h"
#include "world/map_model.h"

#include <filesystem>

namespace qvtest {

namespace fs = std::filesystem;

FolderBytes Read_Tree(const std::string& folder) {
    FolderBytes files;
    // A missing folder reads the same as an empty one, so a test that cares about the difference
    // must check for existence itself.
    if (!fs::is_directory(folder)) return files;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        if (!e.is_regular_file()) continue;
        files[fs::relative(e.path(), folder).string()] = ReadFileText(e.path().string());
    }
    return files;
}

void Write_Tree(const std::string& folder, const FolderBytes& files) {
    // Removing the tree first drops files absent from the map, and a hard link to an old file
    // elsewhere keeps its bytes.
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& [name, bytes] : files) WriteFile(folder + "/" + name, bytes);
}

SaveTest::SaveTest() : old_gfx_(qv::GFXpath), old_dir_(plat::fs::CurrentDir()) {
    plat::input::ResetInput();
    plat::fs::ChangeDir(dir_.Path());
    if (!plat::gfx::DisplayOpen()) plat::gfx::OpenDisplay(800, 600, 0, 60);
    plat::gfx::SetRasterEnabled(false);
    plat::gfx::ResetDrawState();
    qv::SavePath = dir_.Path() + "/save/";
    for (int n = 1; n <= qv::SAVE_SLOTS; ++n) fs::create_directories(Slot(n));
    fs::create_directories(Cache());
    qv::GFXpath = dir_.Path() + "/gfx/";
    // Clock and MilliStart both begin at 1000, so no play time has passed: setting the clock to
    // 6999 later makes 5999 ms.
    clock_.Set(1000);
    qv::Sys = std::make_shared<qv::TSystem>();
    qv::Sys->MilliStart = 1000;
    Use_Standing_View_Window(*qv::Sys);
    qv::Player = std::make_shared<qv::TEntity>();
    qv::Player->Name = "Tamsin";
    qv::Player->Current_Level = 1;
    qv::Player->GROSS_HP = 20;
    qv::Player->Current_HP = 20;
    qv::Player->X = 50;
    qv::Player->Y = 100;
    qv::Player->Tile = qv::TileAt(50, 100);
    View_On_Player();
    qv::Map_Filename = "home";
    qv::Map_Name = "Home";
}

SaveTest::~SaveTest() {
    qv::Set_Save_File_Ops(nullptr);
    plat::gfx::SetRasterEnabled(true);
    qv::SavePath.clear();
    qv::GFXpath = old_gfx_;
    plat::input::ResetInput();
    // This body runs before the members are destroyed, so the process has left the temporary
    // folder before dir_ goes.
    plat::fs::ChangeDir(old_dir_);
}

void Use_Creature_Sheet() {
    // Static storage keeps the bytes at a fixed address for the whole run, since the registration
    // receives a bare pointer.
    static const std::string sheet = ReadFileText(std::string(QV_SOURCE_DIR) + "/content/embedded/entities.csv");
    plat::RegisterIncbin("incbin/entities.csv", reinterpret_cast<const std::uint8_t*>(sheet.data()), sheet.size());
    // 8 directions of 15 cells of 52 x 52.
    std::filesystem::create_directories(qv::GFXpath);
    // 10 by 12 cells give the 120 that 8 times 15 needs.
    plat::SavePixmapPNG(*plat::CreatePixmap(52 * 10, 52 * 12), qv::GFXpath + "MO4.png");
}

std::string SaveTest::Slot(int n) const {
    return dir_.Path() + "/save/slot" + std::to_string(n);
}

std::string SaveTest::Cache() const {
    return dir_.Path() + "/save/tmp";
}

bool SaveTest::Logged(const std::string& text, int style) {
    for (const auto& line : qv::Message_List)
        if (line->TextLine == text && line->style == style) return true;
    return false;
}

} // namespace qvtest
