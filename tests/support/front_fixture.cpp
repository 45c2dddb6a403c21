/*
 * Puts the game's globals into the state a front-end test needs, takes them down again, and reads
 * the draw log afterwards. The constructor first does the part that needs no built content and
 * stops there when Built() is false, so a test can still be made and then skip itself.
 * Start_On_First_Map relies on the rest of the constructor, above all on the change of folder.
 * Frames_Of_Log cuts the log at its flips, and Find_Draw and Draws search one of the resulting
 * frames.
 */
#include "tests/support/front_fixture.h"

#include "animation/animation_controller.h"
#include "creatures/entity.h"
#include "items/master_item.h"
#include "persistence/map_load.h"
#include "persistence/save_path.h"
#include "platform/audio.h"
#include "platform/fs.h"
#include "platform/input.h"
#include "platform/stream.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "tests/support/map_in_view.h"
#include "ui/pointer.h"

#include <cstdint>

namespace qvtest {

namespace {

const std::string ART_DIR = QV_BINARY_DIR "/content/art/";

// The text stays in a static list because the registry is handed only a pointer and a size.
void Register(const std::string& name, const std::string& path) {
    static std::vector<std::string> kept;
    kept.push_back(ReadFileText(path));
    const std::string& bytes = kept.back();
    plat::RegisterIncbin(name, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

} // namespace

FrontTest::FrontTest() : old_dir_(plat::fs::CurrentDir()) {
    // The static initialiser runs once a program, so later fixtures do not read and register the
    // files again.
    static const bool registered = [] {
        Register("incbin/entities.csv", QV_SOURCE_DIR "/content/embedded/entities.csv");
        Register("incbin/f1.ttf", QV_BINARY_DIR "/content/fonts/f1.ttf");
        Register("incbin/celtic.ttf", QV_BINARY_DIR "/content/fonts/celtic.ttf");
        return true;
    }();
    (void)registered;
    plat::input::ResetInput();
    if (!plat::gfx::DisplayOpen()) plat::gfx::OpenDisplay(800, 600, 0, 60);
    // The destructor turns this back on, since the display stays open after the fixture is gone.
    plat::gfx::SetRasterEnabled(false);
    plat::gfx::ResetDrawState();
    plat::audio::OpenAudio();
    qv::SavePath = dir_.Path() + "/";
    plat::fs::CreateDir(qv::SavePath + "tmp");
    for (int n = 1; n <= 10; ++n) plat::fs::CreateDir(qv::SavePath + "slot" + std::to_string(n));
    qv::Sys = std::make_shared<qv::TSystem>();
    for (int n = 1; n <= 9; ++n) qv::Sys->OptionText[n] = "option " + std::to_string(n);
    Use_Standing_View_Window(*qv::Sys);
    if (!Built()) return;
    // The relative sound paths below and "data/fighter" in Start_On_First_Map are found from this
    // folder.
    plat::fs::ChangeDir(QV_GAME_DIR);
    qv::GFXpath = ART_DIR;
    qv::GameFont = plat::gfx::LoadImageFont("incbin::incbin/f1.ttf", 12, plat::gfx::SMOOTHFONT);
    qv::Load_Master_Item_Sheet(QV_SOURCE_DIR "/content/embedded/master_item_sheet.csv");
    qv::TPointer::Create();
    qv::MouseClick = plat::audio::LoadSound("sound/MouseClick.wav");
    qv::SFX_Notice = plat::audio::LoadSound("sound/SFX_Notice.wav");
    qv::SFX_Step.assign(qv::STEP_SOUNDS, nullptr);
    qv::SFX_Step[0] = plat::audio::LoadSound("sound/Step_Hard1.wav");
}

FrontTest::~FrontTest() {
    plat::gfx::StopDrawLog();
    plat::gfx::ClearDrawLog();
    if (qv::Sys) qv::Sys->Stop_Sound();
    ResetEverything();
    qv::GFXpath.clear();
    qv::GameFont = nullptr;
    qv::MouseClick = qv::SFX_Notice = nullptr;
    qv::SFX_Step.clear();
    qv::Step_Channel = nullptr;
    qv::SavePath.clear();
    qv::FastLaunch = 0;
    plat::gfx::SetRasterEnabled(true);
    plat::input::ResetInput();
    // Members are destroyed after this body, so the old folder is current again before dir_ goes.
    plat::fs::ChangeDir(old_dir_);
}

// One map and one picture stand for the whole built content.
bool FrontTest::Built() {
    return plat::fs::FileType(QV_GAME_DIR "/data/35.map") == plat::fs::FILETYPE_FILE &&
           plat::fs::FileType(ART_DIR + "Option_Menu.png") == plat::fs::FILETYPE_FILE;
}

// The view is set last because it is worked out from the player's position: at X 50, Y 60 the
// handle becomes 42, 42.
void FrontTest::Start_On_First_Map() {
    qv::Player = std::make_shared<qv::TEntity>();
    qv::Player->Load("data/fighter");
    qv::Load_Dungeon_Level("35", 0);
    qv::Player->Action = qv::ACTION_READY;
    View_On_Player();
}

// Begins with one empty frame, so the result is never empty. A log of draw, flip, draw, flip gives
// three frames, the last one empty, and the flips themselves are left out.
std::vector<std::vector<plat::gfx::DrawCall>> Frames_Of_Log() {
    std::vector<std::vector<plat::gfx::DrawCall>> frames(1);
    for (const auto& call : plat::gfx::DrawLog()) {
        if (call.kind == plat::gfx::DrawKind::Flip)
            frames.emplace_back();
        else
            frames.back().push_back(call);
    }
    return frames;
}

// Gives the first match in drawing order. The pointer leads into `frame`, so it must not be kept
// longer than that vector.
const plat::gfx::DrawCall* Find_Draw(const std::vector<plat::gfx::DrawCall>& frame, const std::string& picture,
                                     int cell) {
    for (const auto& c : frame) {
        if (c.kind != plat::gfx::DrawKind::Image) continue;
        const std::string_view name = c.name;
        // Comparing only the end lets a folder stand in front of the name, but "Menu.png" also
        // matches "Option_Menu.png". A negative cell accepts any cell.
        if (name.size() >= picture.size() && name.substr(name.size() - picture.size()) == picture &&
            (cell < 0 || c.frame == cell))
            return &c;
    }
    return nullptr;
}

bool Draws(const std::vector<plat::gfx::DrawCall>& frame, const std::string& picture, int cell) {
    return Find_Draw(frame, picture, cell) != nullptr;
}

} // namespace qvtest
