/*
 * Builds the files that a start-up reads and gives each test a game folder to put them in.
 * Pictures become PNG bytes in pak entries, which Pak writes out as gfx.pak; the character and the
 * map go to disk through little-endian streams. A test prepares these files and queues its input
 * before it calls the start-up, since the fixture's constructor only changes folder and resets
 * input.
 */
#include "tests/shell/startup_fixture.h"

#include "persistence/formats/map_file.h"
#include "persistence/save_folder.h"
#include "platform/audio.h"
#include "platform/fs.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "platform/stream.h"
#include "platform/sys.h"
#include "shell/system.h"
#include "world/map_model.h"

namespace qvtest {

std::vector<std::uint8_t> PicturePng(int w, int h, std::uint32_t argb) {
    auto pm = plat::CreatePixmap(w, h);
    for (auto& p : pm->pixels) p = argb;
    return plat::EncodePNG(*pm, 1);
}

qv::pakwriter::PakEntry Picture(const std::string& name, int w, int h) {
    return {name, PicturePng(w, h)};
}

qv::pakwriter::PakEntry Picture(const qv::CataloguePicture& picture, int cols) {
    // Rounds up so that a part-filled last row still counts: 10 cells at 4 to a row give (10 + 3)
    // / 4 = 3 rows.
    const int rows = (picture.cells + cols - 1) / cols;
    return Picture(picture.file, picture.cell_w * cols, picture.cell_h * rows);
}

std::vector<qv::pakwriter::PakEntry> NeededPictures() {
    return {Picture(qv::PIC_BAR_COLORS, 1), Picture(qv::PIC_LINUX_LAUNCH, 1)};
}

std::string LaunchFile(const std::string& renderer, const std::string& depth, const std::string& screen,
                       const std::string& hz) {
    // Tests compare this text whole with the file the menu wrote, so the CRLF line ends and the
    // spelling "performace" must stay as they are.
    return "; Renderer - [1] DirectX, [2] OpenGL\r\n" + renderer + "\r\n; Color Depth - [16] 16-bit, [32] 32-bit\r\n" +
           depth + "\r\n; Screen Mode - [1] Full-screen, [2] Windowed\r\n" + screen +
           "\r\n; Screen Refresh Rate (Hz) -- 60Hz is recommended for best performace!\r\n" + hz + "\r\n";
}

void WriteCharacterFile(const std::string& path, const std::string& name, const std::string& cls,
                        const std::string& slot5_item) {
    // The path needs a folder part, because everything before its last slash is created as a
    // folder.
    plat::fs::CreateDir(path.substr(0, path.rfind('/')));
    plat::LEStream out(plat::OpenFile(path, false, true));
    // The values carry no names in the file, so their order and number are the format: one integer
    // too many shifts every later field.
    auto ints = [&](int n) {
        for (int i = 0; i < n; ++i) out.WriteInt(0);
    };
    out.WriteInt(0); // ID
    for (const std::string& text : {name, std::string("Male"), std::string("Aridell"), std::string("Virtuous"), cls})
        out.WriteLine(text);
    // Differs from the 1 that a quick start leaves in Alignment, so a test can tell the two apart.
    out.WriteInt(2);              // Alignment
    ints(8 + 24 + 9 + 34 * 2);    // attributes, skills, points, effects and their levels
    for (int i = 0; i < 6; ++i) { // portal anchors
        out.WriteInt(0);
        out.WriteLine("");
        out.WriteLine("");
    }
    ints(2 + 36);                  // torches, torch time, spells 0 to 35
    for (int i = 0; i < 10; ++i) { // quick spells
        out.WriteLine("");
        out.WriteInt(0);
    }
    ints(3); // facing, column, row
    out.WriteByte(0);
    out.WriteFloat(0);
    ints(3 + 2); // light colour, rounds per turn, portrait
    out.WriteByte(0);
    // Empty slots are written in full too, with the same fields as slot 5, which differs only in
    // its leading 1 and its name.
    for (int slot = 0; slot < 93; ++slot) {
        out.WriteInt(slot == 5 ? 1 : 0);
        out.WriteLine(slot == 5 ? slot5_item : "");
        out.WriteDouble(0);
        ints(19);
        out.WriteLine("");
        out.WriteLine("");
        ints(2);
    }
    out.Flush();
}

void WriteStartMap(const std::string& folder, int column, int row, int floor) {
    qv::MapFile map;
    map.Header.Map_Filename = "35";
    map.Header.Map_Name = "Start";
    map.Header.Start_X = column;
    map.Header.Start_Y = row;
    map.Cells.resize(qv::MAP_FILE_CELLS);
    // The one cell given a floor; the value is stored in a byte, so floor must lie within 0 to
    // 255.
    map.Cells[static_cast<std::size_t>(qv::TileAt(column, row))].Base = static_cast<std::uint8_t>(floor);
    plat::fs::CreateDir(folder);
    // Without object records the saved and the shipped files are the same bytes.
    plat::LEStream out(plat::OpenFile(folder + "/35.map", false, true));
    qv::Write_MapFile(out, map);
    out.Flush();
}

GameFolderTest::GameFolderTest() : old_dir_(plat::fs::CurrentDir()) {
    plat::fs::ChangeDir(game_.Path());
    plat::input::ResetInput();
}

GameFolderTest::~GameFolderTest() {
    // The game's state goes first and the working folder last. The game_ member is destroyed only
    // after this body, by which time the process has moved back to the old folder.
    ResetEverything();
    qv::SavePath.clear();
    plat::gfx::CloseDisplay();
    // A device left open would mix in the background and steal what other tests mix by hand.
    plat::audio::CloseAudio();
    plat::input::ResetInput();
    plat::input::ShowMouse();
    plat::sys::SetAppTitle("");
    plat::fs::ChangeDir(old_dir_);
}

void GameFolderTest::Pak(const std::vector<qv::pakwriter::PakEntry>& entries) {
    const auto bytes = qv::pakwriter::BuildPak(entries);
    // Built from the iterator pair, so zero bytes inside the archive are kept.
    WriteFile(game_ / "gfx.pak", std::string(bytes.begin(), bytes.end()));
}

void GameFolderTest::Press(int x, int y) {
    // The pointer is placed before the button goes down, so the press belongs to (x, y).
    plat::input::PlacePointer(x, y);
    plat::input::InjectMouseButton(1, true);
}

void GameFolderTest::Release() {
    plat::input::InjectMouseButton(1, false);
}

} // namespace qvtest
