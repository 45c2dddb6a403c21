// Start-up of the system object: the launch configuration, the display, the options.
#include "persistence/save_path.h"
#include "platform/gfx.h"
#include "platform/sys.h"
#include "resources/quarneth_launcher.h"
#include "shell/system.h"

namespace qv {

namespace {

constexpr int SCREEN_WIDTH = 800;
constexpr int SCREEN_HEIGHT = 600;

// A display opened without a rate would present as fast as frames are drawn, and every
// animation of the game counts frames; so a missing or zero rate paces at this one.
constexpr int FALLBACK_HZ = 60;

constexpr std::array<const char*, 10> OPTION_NAMES = {
    "",
    "Tactical Grid always on?",
    "Graphics Detail Level",
    "Show Compass Directions",
    "Show Phase of Day",
    "Music Volume",
    "Atmosphere Volume",
    "Footsteps Volume",
    "Combat music during battles?",
    "Additional brightness",
};
constexpr std::array<int, 10> OPTION_DEFAULTS = {0, 0, 0, 0, 1, 30, 70, 30, 1, 0};

// Reads the launch configuration the launch menu wrote; a file that cannot be opened
// leaves the four fields at 0, and lines past its end read as empty. When the launch menu
// could not write the file, what the player chose there counts, not an older file. The
// depth kept is the one the display opens at, 0 for a window.
void ReadLaunchConfig(TSystem& sys) {
    LaunchConfig config{0, 0, 0, 0};
    if (Unsaved_Launch_Config)
        config = *Unsaved_Launch_Config;
    else
        Read_Launch_Config(SavePath + LAUNCH_CONFIG_FILE, config);
    sys.Renderer = config.Renderer;
    // The display opens as the launch menu showed the file, whatever damage it holds: a
    // screen mode other than 1 is the window the menu called "Windowed".
    sys.BitDepth = Display_Depth(config);
    sys.Screen = config.Screen;
    sys.RefreshHz = config.RefreshHz;
}

} // namespace

void TSystem::Initialize() {
    if (Sys) Sys->Stop_Sound();
    Sys = std::make_shared<TSystem>();
    TSystem& sys = *Sys;

    ReadLaunchConfig(sys);
    // Our one drawing layer stands for the OpenGL renderer whatever the file says.
    sys.Renderer = RENDERER_OPENGL;

    const int hz = sys.RefreshHz > 0 ? sys.RefreshHz : FALLBACK_HZ;
    if (!plat::gfx::OpenDisplay(SCREEN_WIDTH, SCREEN_HEIGHT, sys.BitDepth, hz)) {
        plat::sys::Notify("ERROR: The game's display could not be opened.", true);
        plat::sys::End(1);
    }

    sys.RendXmin = REND_X_MIN;
    sys.RendXmax = REND_X_MAX;
    sys.RendYmin = REND_Y_MIN;
    sys.RendYmax = REND_Y_MAX;
    for (int n = 1; n <= 9; ++n) {
        sys.OptionText[n] = OPTION_NAMES[n];
        sys.GameOption[n] = OPTION_DEFAULTS[n];
    }
    plat::sys::SeedRnd(plat::sys::Millisecs());
}

} // namespace qv
