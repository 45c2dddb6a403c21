// The end of every frame: screen particles on top, present, pacing, frame count.
#include "animation/screen_fx.h"
#include "persistence/clear_game.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/sys.h"
#include "shell/prompt_frames.h"
#include "shell/system.h"

#include <algorithm>
#include <cstdint>

namespace qv {

namespace {

// Fast displays get frames no closer than this: the clock must pass the last frame's
// reading by more than it.
constexpr std::int32_t MIN_FRAME_GAP = 15;
constexpr int PACED_BY_DISPLAY_HZ = 60;

int g_prompt_frames = 0;
bool g_prompt_allowed = true;

// Milliseconds from `then` to `now` on the wrapping 32-bit clock.
std::int32_t Elapsed(std::int32_t now, std::int32_t then) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(now) - static_cast<std::uint32_t>(then));
}

} // namespace

void TSystem::Xflip() {
    if (!TScreenFX::List.empty()) TScreenFX::Draw();

    if (RefreshHz > PACED_BY_DISPLAY_HZ) {
        // One sleep always, so even a late frame yields the processor once.
        plat::sys::Delay(1);
        while (Elapsed(plat::sys::Millisecs(), LastLoop) <= MIN_FRAME_GAP) plat::sys::Delay(1);
        LastLoop = plat::sys::Millisecs();
    }
    const bool prompt = g_prompt_frames > 0 && g_prompt_allowed;
    if (g_prompt_frames > 0) --g_prompt_frames;
    plat::gfx::Flip(prompt ? 0 : -1);
    ++TGTicks;
    End_On_Close_Request();
}

void Present_Promptly(int frames) {
    g_prompt_frames = std::max(g_prompt_frames, frames);
}

void Allow_Prompt_Presents(bool on) {
    g_prompt_allowed = on;
}

void End_On_Close_Request() {
    if (!plat::input::AppTerminate()) return;
    if (Sys) Sys->Stop_Sound();
    Clear_Game();
    plat::sys::End(0);
}

} // namespace qv
