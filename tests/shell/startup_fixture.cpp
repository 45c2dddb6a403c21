#include "tests/shell/startup_fixture.h"

#include "persistence/save_folder.h"
#include "platform/audio.h"
#include "platform/fs.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "platform/sys.h"
#include "shell/system.h"

namespace qvtest {

std::vector<std::uint8_t> PicturePng(int w, int h, std::uint32_t argb) {
    auto pm = plat::CreatePixmap(w, h);
    for (auto& p : pm->pixels) p = argb;
    return plat::EncodePNG(*pm, 1);
}

qv::pakwriter::PakEntry Picture(const std::string& name, int w, int h) {
    return {name, PicturePng(w, h)};
}

std::vector<qv::pakwriter::PakEntry> NeededPictures() {
    return {Picture("bar_colors.png", 88, 110), Picture("linux_launch.png", 330, 460)};
}

std::string LaunchFile(const std::string& renderer, const std::string& depth, const std::string& screen,
                       const std::string& hz) {
    return "; Renderer - [1] DirectX, [2] OpenGL\r\n" + renderer + "\r\n; Color Depth - [16] 16-bit, [32] 32-bit\r\n" +
           depth + "\r\n; Screen Mode - [1] Full-screen, [2] Windowed\r\n" + screen +
           "\r\n; Screen Refresh Rate (Hz) -- 60Hz is recommended for best performace!\r\n" + hz + "\r\n";
}

GameFolderTest::GameFolderTest() : old_dir_(plat::fs::CurrentDir()) {
    plat::fs::ChangeDir(game_.Path());
    plat::input::ResetInput();
}

GameFolderTest::~GameFolderTest() {
    if (qv::Sys) qv::Sys->Stop_Sound();
    qv::Sys.reset();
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
    WriteFile(game_ / "gfx.pak", std::string(bytes.begin(), bytes.end()));
}

void GameFolderTest::Press(int x, int y) {
    plat::input::InjectMouseMove(x, y);
    plat::input::InjectMouseButton(1, true);
}

void GameFolderTest::Release() {
    plat::input::InjectMouseButton(1, false);
}

} // namespace qvtest
