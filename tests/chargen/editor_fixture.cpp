/*
 * Puts the global state that the editor works on into a known condition before a test and clears
 * it afterwards. The constructor enters the temporary folder, opens a display if none is open yet,
 * and points the editor at the built pictures, fonts and item sheet. The display and the
 * registered fonts outlast a single test, while the input, the picture path and the game font are
 * set anew.
 */
#include "tests/chargen/editor_fixture.h"

#include "items/master_item.h"
#include "platform/fs.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/stream.h"
#include "shell/startup_assets.h"
#include "shell/system.h"

#include <cstdint>
#include <memory>

namespace qvtest {

namespace {

const std::string ART_DIR = QV_BINARY_DIR "/content/art/";
const std::string FONT_DIR = QV_BINARY_DIR "/content/fonts/";

void Register_Font(const std::string& name) {
    static std::vector<std::unique_ptr<std::string>> kept; // the registry keeps no copy
    auto bytes = std::make_unique<std::string>(ReadFileText(FONT_DIR + name));
    if (bytes->empty()) return;
    plat::RegisterIncbin("incbin/" + name, reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
    // Only the pointer moves into the vector. The string stays where it is, so the address
    // registered above holds even when the vector grows.
    kept.push_back(std::move(bytes));
}

} // namespace

EditorTest::EditorTest() : old_dir_(plat::fs::CurrentDir()) {
    plat::input::ResetInput();
    qv::Sys = std::make_shared<qv::TSystem>();
    plat::fs::ChangeDir(dir_.Path());
    if (!plat::gfx::DisplayOpen()) plat::gfx::OpenDisplay(800, 600, 0, 60);
    plat::gfx::SetRasterEnabled(false);
    plat::gfx::ResetDrawState();
    if (ArtBuilt()) qv::GFXpath = ART_DIR;
    static const bool fonts = [] {
        Register_Font("f1.ttf");
        Register_Font("celtic.ttf");
        return true;
    }();
    (void)fonts;
    qv::GameFont = plat::gfx::LoadImageFont("incbin::incbin/f1.ttf", 12, plat::gfx::SMOOTHFONT);
    qv::Load_Master_Item_Sheet(QV_SOURCE_DIR "/content/embedded/master_item_sheet.csv");
}

EditorTest::~EditorTest() {
    plat::gfx::StopDrawLog();
    plat::gfx::ClearDrawLog();
    plat::gfx::SetRasterEnabled(true);
    qv::GFXpath.clear();
    qv::GameFont = nullptr;
    ResetEverything();
    plat::input::ResetInput();
    // The working folder is left here, in the body, because dir_ is destroyed only after the body
    // ends.
    plat::fs::ChangeDir(old_dir_);
}

bool EditorTest::ArtBuilt() {
    return plat::fs::FileType(ART_DIR + "ChEd.png") == plat::fs::FILETYPE_FILE;
}

void EditorTest::Copy_Premades() {
    plat::fs::CreateDir(dir_ / "data");
    for (const char* name : {"fighter", "rogue", "magick", "healer", "ranger"})
        plat::fs::CopyFile(std::string(QV_GAME_DIR "/data/") + name, dir_ / ("data/" + std::string(name)));
}

void EditorTest::Click_At(ScheduledInput& in, int f, int x, int y) {
    in.At(f).Move(x, y);
    in.Click(f + 1, x, y);
}

std::string EditorTest::Box_Text() {
    std::string out;
    // The pieces are joined with nothing between them, so a search sees only the spaces that were
    // drawn.
    for (const plat::gfx::DrawCall& c : plat::gfx::DrawLog())
        if (c.kind == plat::gfx::DrawKind::Text && c.x >= 265 && c.x < 540 && c.y >= 212 && c.y < 350)
            out += std::string(c.name);
    return out;
}

} // namespace qvtest
