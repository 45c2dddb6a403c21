// The ten heads-up buttons in two rows of five: the flares other parts of the game light to
// draw the eye to a button, the button cells with the open-window cell of each open window,
// and the blinking level-up icon; then the torch count on the torch button, the readied
// spell line and the flame of a burning torch.
#include "creatures/entity.h"
#include "magic/spell_windows.h"
#include "platform/gfx.h"
#include "platform/sys.h"
#include "render/game_screen.h"
#include "render/hud.h"
#include "script/quest_journal.h"
#include "shell/framework/tw_framework.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "turns/camping.h"
#include "ui/windows.h"

#include <cmath>
#include <numbers>
#include <string>

namespace qv {

float MenuRot1 = 0.0f;
float MenuRot2 = 0.0f;

namespace {

namespace gfx = plat::gfx;

constexpr int BLUE_STAR = 8;
constexpr int WHITE_STAR = 14;
// A flare fades over 250 drawn frames.
constexpr float FLARE_FADE = 0.004f;

double Sine_Degrees(double degrees) {
    return std::sin(degrees * std::numbers::pi / 180.0);
}

// Two stars turning against each other over the button whose centre is (x, y); every
// flare drawn turns both one degree further.
void Flare(int element, float x, float y) {
    float& strength = LowAlphaFlare[element];
    if (!(strength > 0.0f)) return;
    gfx::SetBlend(gfx::LIGHTBLEND);
    gfx::SetAlpha(strength);
    gfx::SetRotation(MenuRot2);
    if (BLUE_STAR < static_cast<int>(FX_Bitmap.size())) gfx::DrawImage(FX_Bitmap[BLUE_STAR], x, y);
    gfx::SetRotation(MenuRot1);
    if (WHITE_STAR < static_cast<int>(FX_Bitmap.size())) gfx::DrawImage(FX_Bitmap[WHITE_STAR], x, y);
    strength -= FLARE_FADE;
    MenuRot1 -= 1.0f;
    MenuRot2 += 1.0f;
}

} // namespace

void HUD_Button_Bar() {
    for (int i = 1; i <= 5; ++i) {
        const float star_x = static_cast<float>(40 * i + 566);
        Flare(i, star_x, 19.0f);
        Flare(i + 5, star_x, 53.0f);
        gfx::SetRotation(0.0f);
        gfx::SetBlend(gfx::ALPHABLEND);
        gfx::SetAlpha(1.0f);
        const float x = static_cast<float>(40 * i + 547);
        gfx::DrawImage(Menu_Bar, x, 3.0f, i - 1);
        gfx::DrawImage(Menu_Bar, x, 36.0f, i + 4);
        // The open-window cells of this column, upper row before lower.
        if (i == 2 && GUI_Inventory) gfx::DrawImage(Menu_Bar, x, 3.0f, 11);
        if (i == 3 && GUI_Paperdoll) gfx::DrawImage(Menu_Bar, x, 3.0f, 12);
        if (i == 4 && GUI_Stats) gfx::DrawImage(Menu_Bar, x, 3.0f, 13);
        if (i == 5 && GUI_Journal != 0) gfx::DrawImage(Menu_Bar, x, 3.0f, 14);
        if (i == 1 && GUI_Spell) gfx::DrawImage(Menu_Bar, x, 36.0f, 15);
        if (i == 4 && GUI_Camping != 0) gfx::DrawImage(Menu_Bar, x, 36.0f, 18);
        if (i == 5 && Sys->WINDOW_OPTIONS != 0) gfx::DrawImage(Menu_Bar, x, 36.0f, 19);
    }
    gfx::SetAlpha(1.0f);
    if (Sys->Level_Notify != 0) {
        // A pulse of 540 ms: the clock's thirds of a millisecond read as degrees.
        const int quotient = plat::sys::Millisecs() / 3;
        gfx::SetAlpha(static_cast<float>(std::fabs(Sine_Degrees(quotient))));
        gfx::DrawImage(LevelUp, 671.0f, 37.0f);
        gfx::SetAlpha(1.0f);
    }
}

void HUD_Torch_And_Spell() {
    gfx::SetAlpha(1.0f);
    if (!Player) return;
    gfx::DrawText(std::to_string(Player->Torches), 598.0f, 22.0f);
    const int slot = Sys->SelectQuickSpell;
    if (slot >= 0 && slot < static_cast<int>(Player->Readied_Spell.size()) && !Player->Readied_Spell[slot].empty()) {
        const std::string text = "Readied Spell: " + Player->Readied_Spell[slot] + " / Level " +
                                 std::to_string(Player->Readied_Spell_Level[slot]);
        const int w = gfx::TextWidth(text) + 16;
        gfx::SetColor(133, 133, 133);
        gfx::DrawRect(30.0f, 4.0f, static_cast<float>(w + 2), 14.0f);
        gfx::SetColor(20, 20, 45);
        gfx::DrawRect(31.0f, 5.0f, static_cast<float>(w), 12.0f);
        gfx::SetColor(255, 255, 255);
        gfx::DrawText(text, 37.0f, 5.0f);
    }
    if (CheckBit(Player->Light, ENT_LIGHT_TORCH) == 1) {
        // Scaled about the flame's foot, so it rises out of the torch button past the top
        // of the screen.
        gfx::SetBlend(gfx::LIGHTBLEND);
        gfx::SetScale(1.75f, 1.5f);
        gfx::DrawImage(Torch_Flame, 599.0f, 14.0f, Flame_Cycle);
        gfx::SetScale(1.0f, 1.0f);
        gfx::SetBlend(gfx::ALPHABLEND);
    }
}

} // namespace qv
