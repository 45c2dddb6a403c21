// The launch menu: a small window of its own, before the game's display exists, where the
// player picks the colour depth and full screen or window, then launches. Its choices
// travel to the display through the launch configuration "quarneth.cfg".
#pragma once

#include "platform/audio.h"
#include "platform/gfx.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qv {

inline constexpr const char* LAUNCH_CONFIG_FILE = "quarneth.cfg";
// Eight short lines: a larger file is no configuration the launch menu wrote.
inline constexpr std::int64_t LAUNCH_CONFIG_MAX = 64 * 1024;

// Values of the launch configuration's renderer, colour depth and screen mode.
inline constexpr int RENDERER_OPENGL = 2;
inline constexpr int DEPTH_16 = 16;
inline constexpr int DEPTH_32 = 32;
inline constexpr int SCREEN_FULL = 1;
inline constexpr int SCREEN_WINDOW = 2;

// The four values of the launch configuration, with the menu's defaults.
struct LaunchConfig {
    int Renderer = RENDERER_OPENGL; // always written as RENDERER_OPENGL
    int BitDepth = DEPTH_32;        // DEPTH_16 or DEPTH_32 (another value read is kept as it is)
    int Screen = SCREEN_FULL;       // SCREEN_FULL or SCREEN_WINDOW
    int RefreshHz = 60;
};

// What the menu's rows show for a configuration: the 16-bit label exactly when the depth is
// 16, the full-screen label exactly when the screen mode is 1.
bool Shows_16_Bit(const LaunchConfig& config);
bool Shows_Full_Screen(const LaunchConfig& config);
// The depth the game's display opens at, as the menu shows it, so that a damaged file
// opens what the player saw before LAUNCH: 0 (a window) unless the screen row shows full
// screen, else 16 or 32 as the depth row shows.
int Display_Depth(const LaunchConfig& config);

// Reads the eight lines at `path` over `config`: the even lines as integers, a missing or
// number-less line as 0. False, leaving `config` alone, when the file cannot be opened or
// is not a regular file of a configuration's size.
bool Read_Launch_Config(const std::string& path, LaunchConfig& config);
// Writes the eight lines (four comments and the values, each ending in CR LF) beside the
// file and renames them over it. False, with the old file kept, when that fails.
bool Write_Launch_Config(const std::string& path, const LaunchConfig& config);

// The rows of the menu, found from the pointer's height alone.
enum : int {
    LAUNCH_ROW_NONE = 0,
    LAUNCH_ROW_RENDERER = 1,
    LAUNCH_ROW_DEPTH = 2,
    LAUNCH_ROW_SCREEN = 3,
    LAUNCH_ROW_GO = 4
};
int Launch_Row(int y);

// The menu, opened and then run a frame at a time.
class TLauncher {
public:
    // Loads the picture (from the archive when fromPak is not 0) and the font, opens the
    // window, reads the configuration in `folder` (ending in "/"), and starts the launch sound.
    TLauncher(std::string folder, int fromPak);

    // One frame: after the first, waits (a quarter of a second at most) for input; then
    // acts on a press of the left button, draws and presents the menu and pauses 5 ms.
    // True once launch was clicked. Closing the window ends the program.
    bool Frame();
    // Writes the configuration and stops the launch sound.
    void Finish();

    const LaunchConfig& Config() const { return config_; }
    // The label each row shows now.
    std::string Depth_Label() const;
    std::string Screen_Label() const;

private:
    void Act(int row);
    void Draw_Label(const std::string& text, int row, float y) const;

    std::string folder_;
    LaunchConfig config_;
    plat::gfx::ImagePtr background_;
    plat::gfx::FontPtr font_;
    plat::audio::SoundPtr click_;
    plat::audio::SoundPtr launch_sound_;
    plat::audio::ChannelPtr launch_channel_;
    bool shows_16_bit_ = false;
    bool shows_full_screen_ = false;
    int row_ = LAUNCH_ROW_NONE;
    bool launch_ = false;
    bool drawn_ = false; // a frame is on the screen
};

// Runs the menu until the player launches, then writes folder + "quarneth.cfg" and returns
// 0. Closing the window ends the program without writing. When the file cannot be
// written, a notice says so and the choices wait in Unsaved_Launch_Config.
int Launcher(const std::string& folder, int fromPak);

// The choices of a launch whose configuration could not be written, for the display to
// open with what the player chose; empty when the file holds them.
extern std::optional<LaunchConfig> Unsaved_Launch_Config;

} // namespace qv
