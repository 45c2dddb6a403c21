/*
 * Runs the options screen as a loop that keeps control until Return is clicked: each frame redraws
 * the game screen and the panel, finds the item under the pointer, applies clicks and presents the
 * result. Settings change in place in Sys->GameOption, so there is no confirm or cancel step. The
 * panel's position, button glow and frame timings live in the caller's OptionsOpening, which is
 * only borrowed. Drawing and hit testing both assume rows 18 pixels apart and must be changed
 * together.
 */
#include "animation/animation_controller.h"
#include "frontend/options_panel.h"
#include "platform/audio.h"
#include "platform/gfx.h"
#include "platform/sys.h"
#include "render/game_screen.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "ui/pointer.h"

#include <string>

namespace qv {

namespace {

namespace gfx = plat::gfx;
namespace audio = plat::audio;

// Each number is both the index into Sys->GameOption and Sys->OptionText and the row's place on
// the panel, so renumbering moves rows and changes which setting a click alters.
enum : int {
    OPTION_GRID = 1,
    OPTION_DETAIL = 2,
    OPTION_COMPASS = 3,
    OPTION_PHASE = 4,
    OPTION_MUSIC = 5,
    OPTION_ATMOSPHERE = 6,
    OPTION_FOOTSTEPS = 7,
    OPTION_COMBAT_MUSIC = 8,
};
constexpr int OPTION_ROWS = 8;
constexpr int HOVER_RETURN = -1;
constexpr int VOLUME_STEP = 10;
constexpr int VOLUME_MAX = 100;

// Float values widened to double: ten steps of 0.1f add up to just over 1 and end the rise, where
// ten steps of the double 0.1 fall just short and would let an eleventh through.
constexpr double GLOW_UP = static_cast<double>(0.1f);
constexpr double GLOW_DOWN = static_cast<double>(0.05f);

// The fixed text that places the performance line, whatever number it shows.
constexpr const char* PERF_SAMPLE_TEXT = "Performance rating: 5 (Lower is better)";

bool Is_Volume(int n) {
    return n == OPTION_MUSIC || n == OPTION_ATMOSPHERE || n == OPTION_FOOTSTEPS;
}

// Detail reads the other way round from its number: 0 is High, anything above 0 is Low.
std::string Value_Text(int n, int value) {
    if (Is_Volume(n)) return std::to_string(value) + "%";
    if (n == OPTION_DETAIL) return value > 0 ? "Low" : "High";
    return value > 0 ? "Yes" : "No";
}

// One footstep at the option's volume, on a channel of its own that becomes the current
// footstep channel; the one before plays on to its end.
void Footstep_Preview(int value) {
    const float v = static_cast<float>(value) * 0.01f;
    const SoundPtr step = SFX_Step.empty() ? nullptr : SFX_Step[0];
    // The cued channel starts only when resumed, so the volume is in place before anything is
    // heard.
    Step_Channel = audio::CueSound(step);
    audio::SetChannelVolume(Step_Channel, v);
    audio::ResumeChannel(Step_Channel);
}

class GameOptions {
public:
    explicit GameOptions(OptionsOpening& menu) : menu_(menu) {
        // Stops short of the Return button, whose glow carries on from the value the caller's menu
        // left.
        for (int k = 1; k < OPTIONS_RETURN_BUTTON; ++k) menu_.Button_Glow[k] = 0;
        audio::PlaySound(MouseClick);
        Pointer.ClearMouse();
    }

    void Run() {
        for (bool leave = false; !leave;) leave = Frame();
    }

private:
    bool Frame() {
        const int t0 = plat::sys::Millisecs();
        if (++menu_.Perf_Slot == PERF_SAMPLES) menu_.Perf_Slot = 0;
        Pointer.UpdatePointer();
        Draw_Game_Screen();
        menu_.Draw_Panel();
        gfx::SetAlpha(0.8f);
        gfx::SetColor(0, 0, 0);
        gfx::DrawRect(static_cast<float>(menu_.PX + 45), static_cast<float>(menu_.PY + 60), 210, 180);
        gfx::SetAlpha(1);
        gfx::SetImageFont(GameFont);
        const int hovered = Hovered(Pointer.X, Pointer.Y);
        Rows(hovered);

        bool leave = false;
        // Click stands before the || so that it runs even when leave is already true. The right
        // button goes first: with both hit in one frame, a volume of 50 goes to 60 and back to 50,
        // while 100 cannot rise and ends at 90.
        if (Pointer.M2 == MOUSE_HIT) leave = Click(hovered, false) || leave;
        if (Pointer.M1 == MOUSE_HIT) leave = Click(hovered, true) || leave;
        Render_Window();

        gfx::SetColor(255, 255, 255);
        gfx::SetAlpha(1);
        const float rx = static_cast<float>(menu_.PX + 150 - OPTIONS_CAPTION_W / 2);
        const float ry = static_cast<float>(menu_.PY + 255);
        gfx::DrawImage(menu_.Options_Buttons, rx, ry, OPTIONS_RETURN_BUTTON - 1);
        double& glow = menu_.Button_Glow[OPTIONS_RETURN_BUTTON];
        if (hovered == HOVER_RETURN) {
            if (glow < 1) glow += GLOW_UP;
        } else if (glow > 0) {
            glow -= GLOW_DOWN;
        }
        gfx::SetAlpha(static_cast<float>(glow));
        gfx::DrawImage(menu_.Options_Buttons, rx, ry, OPTIONS_RETURN_BUTTON + 4);
        gfx::SetColor(255, 255, 255);
        gfx::SetAlpha(1);
        gfx::DrawImage(Pointer.GFX[CURSOR_ARROW], static_cast<float>(Pointer.X), static_cast<float>(Pointer.Y));

        // Stored before Rating, so the mean includes this frame; taken before Rating and Xflip, so
        // neither of them counts towards the time.
        menu_.Perf_Samples[menu_.Perf_Slot] = plat::sys::Millisecs() - t0;
        Rating();
        Sys->Xflip();
        return leave;
    }

    // Returns a row number, HOVER_RETURN, or 0 for nothing. Row n covers the 18 pixels from PY +
    // 42 + 18n: y = PY + 77 gives 35 / 18 = 1, y = PY + 78 gives 2. From PY + 204 down the
    // quotient is 9 or more, the blank strip under row 8, which counts as nothing.
    int Hovered(int x, int y) const {
        const int px = menu_.PX, py = menu_.PY;
        if (!(px < x && x < px + menu_.W - 1)) return 0;
        if (py + 60 < y && y < py + 240) {
            int q = (y - (py + 42)) / 18;
            if (q < 1) q = 1;
            if (q > 9) q = 9;
            return q == 9 ? 0 : q;
        }
        if (py + 255 < y && y < py + 290) return HOVER_RETURN;
        return 0;
    }

    void Rows(int hovered) const {
        for (int n = 1; n <= OPTION_ROWS; ++n) {
            if (n == hovered)
                gfx::SetColor(80, 255, 80);
            else
                gfx::SetColor(255, 255, 255);
            const float y = static_cast<float>(menu_.PY + 42 + 18 * n);
            gfx::DrawText(Sys->OptionText[n], static_cast<float>(menu_.PX + 50), y);
            const std::string value = Value_Text(n, Sys->GameOption[n]);
            gfx::DrawText(value, static_cast<float>(menu_.PX + 247 - gfx::TextWidth(value)), y);
        }
    }

    // Acts on the hovered item; true for the Return button.
    bool Click(int hovered, bool left) {
        if (hovered == HOVER_RETURN) return true;
        if (hovered < 1 || hovered > OPTION_ROWS) return false;
        int& value = Sys->GameOption[hovered];
        if (!Is_Volume(hovered)) {
            // Any value but 0 switches to 0, so a toggle ends up as 0 or 1 whatever it held.
            value = value == 0 ? 1 : 0;
            audio::PlaySound(MouseClick);
            return false;
        }
        // Left lowers and right raises. The limits are tested before the step, so the value stays
        // within 0 to 100 as long as it is a multiple of VOLUME_STEP.
        if (left && value > 0) value -= VOLUME_STEP;
        if (!left && value < VOLUME_MAX) value += VOLUME_STEP;
        if (hovered == OPTION_FOOTSTEPS) {
            Footstep_Preview(value);
            return false;
        }
        // These calls are given no value, so they must come after the new one is stored in
        // Sys->GameOption.
        if (hovered == OPTION_MUSIC) Sys->Adjust_Music_Volume();
        if (hovered == OPTION_ATMOSPHERE) Sys->Adjust_Atmosphere_Volume();
        audio::PlaySound(MouseClick);
        return false;
    }

    // The view cells follow the detail option from the screen's first frame on.
    void Render_Window() const {
        // Runs after the clicks, when this frame's game screen is already drawn, so a changed
        // detail option can show from the next frame. A value other than 0 or 1 leaves the bounds
        // as they are.
        TSystem& sys = *Sys;
        if (sys.GameOption[OPTION_DETAIL] == 0) {
            sys.RendXmin = REND_X_MIN;
            sys.RendXmax = REND_X_MAX;
            sys.RendYmin = REND_Y_MIN;
            sys.RendYmax = REND_Y_MAX;
        } else if (sys.GameOption[OPTION_DETAIL] == 1) {
            sys.RendXmin = 2;
            sys.RendXmax = 13;
            sys.RendYmin = 2;
            sys.RendYmax = 39;
        }
    }

    void Rating() const {
        int sum = 0;
        for (int s : menu_.Perf_Samples) sum += s;
        const int mean = sum / PERF_SAMPLES;
        const RatingColour c = Rating_Colour(mean);
        gfx::SetColor(c.r, c.g, c.b);
        const float x = static_cast<float>(400 - gfx::TextWidth(PERF_SAMPLE_TEXT) / 2);
        gfx::DrawText("Performance rating: " + std::to_string(mean) + "  (Lower is better)", x,
                      static_cast<float>(menu_.PY + 35));
    }

    OptionsOpening& menu_;
};

} // namespace

// The limits themselves belong to the calmer colour: 8 is still grey, 9 to 12 amber, 13 and above
// red.
RatingColour Rating_Colour(int mean_ms) {
    if (mean_ms > 12) return {255, 0, 0};
    if (mean_ms > 8) return {200, 150, 0};
    return {180, 180, 180};
}

void Game_Options_Screen(OptionsOpening& menu) {
    GameOptions screen(menu);
    screen.Run();
}

} // namespace qv
