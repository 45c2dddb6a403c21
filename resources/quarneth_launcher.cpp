#include "resources/quarneth_launcher.h"

#include "content/catalogue.h"
#include "platform/input.h"
#include "platform/stream.h"
#include "platform/sys.h"
#include "shell/framework/tw_framework.h"

namespace qv {

namespace {

namespace gfx = plat::gfx;
namespace audio = plat::audio;
namespace input = plat::input;

constexpr const char* COMMENT_RENDERER = "; Renderer - [1] DirectX, [2] OpenGL";
constexpr const char* COMMENT_DEPTH = "; Color Depth - [16] 16-bit, [32] 32-bit";
constexpr const char* COMMENT_SCREEN = "; Screen Mode - [1] Full-screen, [2] Windowed";
constexpr const char* COMMENT_HZ = "; Screen Refresh Rate (Hz) -- 60Hz is recommended for best performace!";

// The window's size when the picture is missing: enough for the rows and the launch button.
constexpr int FALLBACK_WIDTH = 330;
constexpr int FALLBACK_HEIGHT = 460;
// The labels are centred on this column of the picture.
constexpr int LABEL_CENTRE_X = 165;
constexpr int FRAME_PAUSE_MS = 5;
// Nothing on the menu moves by itself, so between frames it sleeps until the player or
// the window system has something for it, drawing afresh at least this often.
constexpr int IDLE_WAIT_MS = 250;

struct RowBand {
    int top, bottom; // pointer heights, inclusive
    float label_y;
};
// Indexed by row 1 to 3; the launch row has no label: the picture shows its button.
constexpr RowBand ROW_BANDS[] = {{0, -1, 0}, {208, 246, 219}, {267, 303, 278}, {322, 361, 335}};
constexpr int LAUNCH_ROW_TOP = 383;

} // namespace

std::optional<LaunchConfig> Unsaved_Launch_Config;

bool Shows_16_Bit(const LaunchConfig& config) {
    return config.BitDepth == DEPTH_16;
}

bool Shows_Full_Screen(const LaunchConfig& config) {
    return config.Screen == SCREEN_FULL;
}

int Display_Depth(const LaunchConfig& config) {
    if (!Shows_Full_Screen(config)) return 0;
    return Shows_16_Bit(config) ? DEPTH_16 : DEPTH_32;
}

bool Read_Launch_Config(const std::string& path, LaunchConfig& config) {
    // Only a regular file of a configuration's size: anything else reads as no file.
    auto file = plat::OpenCheckedFile(path, LAUNCH_CONFIG_MAX);
    if (!file) return false;
    plat::LEStream in(file);
    int* const values[] = {&config.Renderer, &config.BitDepth, &config.Screen, &config.RefreshHz};
    for (int* value : values) {
        in.ReadLine(); // the comment: whatever it says, it is rewritten at launch
        *value = ToInt(in.ReadLine());
    }
    return true;
}

bool Write_Launch_Config(const std::string& path, const LaunchConfig& config) {
    auto bytes = std::make_shared<plat::BufferStream>();
    plat::LEStream out(bytes);
    out.WriteLine(COMMENT_RENDERER);
    out.WriteLine(std::to_string(RENDERER_OPENGL));
    out.WriteLine(COMMENT_DEPTH);
    out.WriteLine(std::to_string(config.BitDepth));
    out.WriteLine(COMMENT_SCREEN);
    out.WriteLine(std::to_string(config.Screen));
    out.WriteLine(COMMENT_HZ);
    out.WriteLine(std::to_string(config.RefreshHz));
    // Beside the old file and renamed over it: a kill or a full disk leaves the old file or
    // the new one whole, never a cut one.
    return plat::WriteFileReplacing(path, bytes->Data());
}

int Launch_Row(int y) {
    for (int row = LAUNCH_ROW_RENDERER; row <= LAUNCH_ROW_SCREEN; ++row) {
        if (y >= ROW_BANDS[row].top && y <= ROW_BANDS[row].bottom) return row;
    }
    return y >= LAUNCH_ROW_TOP ? LAUNCH_ROW_GO : LAUNCH_ROW_NONE;
}

TLauncher::TLauncher(std::string folder, int fromPak) : folder_(std::move(folder)) {
    background_ =
        gfx::LoadImage(std::string(fromPak != 0 ? "pak::" : "resources/packedgraphics/") + PIC_LINUX_LAUNCH.file);
    font_ = gfx::LoadImageFont("incbin::incbin/f1.ttf", 16, gfx::SMOOTHFONT);

    plat::sys::SetAppTitle("Launch Menu");
    const int w = background_ ? background_->width : FALLBACK_WIDTH;
    const int h = background_ ? background_->height : FALLBACK_HEIGHT;
    if (!gfx::OpenDisplay(w, h, 0, 0)) {
        plat::sys::Notify("ERROR: The launch window could not be opened.", true);
        plat::sys::End(1);
    }
    SetCornerIcon();

    Read_Launch_Config(folder_ + LAUNCH_CONFIG_FILE, config_);
    config_.Renderer = RENDERER_OPENGL;

    click_ = audio::LoadSound("sound/MouseClick.wav", false);
    launch_sound_ = audio::LoadSound("sound/launch.wav", false);
    launch_channel_ = audio::PlaySound(launch_sound_);

    shows_16_bit_ = Shows_16_Bit(config_);
    shows_full_screen_ = Shows_Full_Screen(config_);

    gfx::SetImageFont(font_);
    gfx::SetBlend(gfx::ALPHABLEND);
}

std::string TLauncher::Depth_Label() const {
    return shows_16_bit_ ? "16-bit (Thousands of colors)" : "32-bit (Millions of colors)";
}

std::string TLauncher::Screen_Label() const {
    return shows_full_screen_ ? "Full Screen 800 x 600" : "Windowed";
}

void TLauncher::Act(int row) {
    if (row == LAUNCH_ROW_NONE) return;
    if (row == LAUNCH_ROW_DEPTH) {
        config_.BitDepth = shows_16_bit_ ? DEPTH_32 : DEPTH_16;
        shows_16_bit_ = !shows_16_bit_;
    } else if (row == LAUNCH_ROW_SCREEN) {
        config_.Screen = shows_full_screen_ ? SCREEN_WINDOW : SCREEN_FULL;
        shows_full_screen_ = !shows_full_screen_;
    } else if (row == LAUNCH_ROW_GO) {
        launch_ = true;
    }
    audio::PlaySound(click_);
}

void TLauncher::Draw_Label(const std::string& text, int row, float y) const {
    if (row == row_)
        gfx::SetColor(100, 255, 100);
    else
        gfx::SetColor(255, 255, 255);
    gfx::DrawText(text, static_cast<float>(LABEL_CENTRE_X - gfx::TextWidth(text) / 2), y);
}

bool TLauncher::Frame() {
    if (drawn_) input::WaitForInput(IDLE_WAIT_MS);
    row_ = Launch_Row(input::MouseY());
    // A click quicker than a frame counts as well as a held button.
    if (input::MouseHit(1) > 0 || input::MouseDown(1)) {
        // Forgetting the press makes a held button act once, not once a frame.
        input::FlushMouse();
        Act(row_);
    }

    gfx::Cls();
    gfx::SetColor(255, 255, 255);
    gfx::DrawImage(background_, 0, 0);
    Draw_Label("OpenGL", LAUNCH_ROW_RENDERER, ROW_BANDS[LAUNCH_ROW_RENDERER].label_y);
    Draw_Label(Depth_Label(), LAUNCH_ROW_DEPTH, ROW_BANDS[LAUNCH_ROW_DEPTH].label_y);
    Draw_Label(Screen_Label(), LAUNCH_ROW_SCREEN, ROW_BANDS[LAUNCH_ROW_SCREEN].label_y);
    gfx::Flip();
    drawn_ = true;
    plat::sys::Delay(FRAME_PAUSE_MS);

    if (input::AppTerminate()) plat::sys::End(0);
    return launch_;
}

void TLauncher::Finish() {
    const std::string path = folder_ + LAUNCH_CONFIG_FILE;
    Unsaved_Launch_Config.reset();
    if (!Write_Launch_Config(path, config_)) {
        plat::sys::Notify("The launch settings could not be saved in " + path + ".");
        Unsaved_Launch_Config = config_;
        Unsaved_Launch_Config->Renderer = RENDERER_OPENGL;
    }
    audio::StopChannel(launch_channel_);
}

int Launcher(const std::string& folder, int fromPak) {
    TLauncher menu(folder, fromPak);
    while (!menu.Frame()) {
    }
    menu.Finish();
    return 0;
}

} // namespace qv
