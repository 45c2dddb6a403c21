#include "turns/death_sequence.h"

#include "content/catalogue.h"
#include "creatures/entity.h"
#include "frontend/main_menu.h"
#include "frontend/star_field.h"
#include "persistence/clear_game.h"
#include "persistence/game_windows.h"
#include "platform/audio.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/sys.h"
#include "render/game_screen.h"
#include "shell/sound_effects.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "ui/pointer.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

namespace {

namespace gfx = plat::gfx;
namespace audio = plat::audio;

struct TDeathPicture {
    std::string_view axiom;
    const CataloguePicture& picture;
};

constexpr TDeathPicture DEATH_PICTURES[] = {{"Atheistic", PIC_DEATHTEXT1},
                                            {"Druidic", PIC_DEATHTEXT2},
                                            {"Virtuous", PIC_DEATHTEXT3},
                                            {"Nefarious", PIC_DEATHTEXT4},
                                            {"Agnostic", PIC_DEATHTEXT5}};

// An axiom outside the five (a character file from elsewhere) gets the doubter's panel:
// it claims nothing about what the character believed.
const CataloguePicture& Death_Picture(const std::string& axiom) {
    for (const auto& d : DEATH_PICTURES)
        if (axiom == d.axiom) return d.picture;
    return PIC_DEATHTEXT5;
}

constexpr int DEATH_STARS = 250;
constexpr int PLAYER_FALLEN_FRAME = 19;
constexpr float VEIL_STEP = 0.007f;
constexpr float PICTURE_STEP = 0.003f;
constexpr float PROMPT_STEP = 0.01f;
// Milliseconds from the start: the game screen shows until GAME_SCREEN_MS; the picture
// fades in between PICTURE_FROM_MS and PICTURE_UNTIL_MS; the prompt rises after
// PROMPT_FROM_MS; input counts after INPUT_FROM_MS.
constexpr std::int32_t GAME_SCREEN_MS = 3000;
constexpr std::int32_t PICTURE_FROM_MS = 2500;
constexpr std::int32_t PICTURE_UNTIL_MS = 10000;
constexpr std::int32_t PROMPT_FROM_MS = 10000;
constexpr std::int32_t INPUT_FROM_MS = 2000;
constexpr const char* PROMPT = "Press any key to continue.";
constexpr float PROMPT_Y = 583;

void Start_Death_Music() {
    Sys->Music_Track[0] = audio::LoadSound("music/death.ogg", false);
    Sys->Music_Track_Name[0] = "Death Track";
    Sys->Music_Channel = audio::AllocChannel();
    audio::CueSound(Sys->Music_Track[0], Sys->Music_Channel);
    audio::ResumeChannel(Sys->Music_Channel);
}

// The fade from the dead player's last view to his panel over the stars, until a key or a
// click after the first seconds.
void Fade_To_The_Panel(const gfx::ImagePtr& picture) {
    const std::int32_t start = plat::sys::Millisecs();
    const auto elapsed = [start] {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(plat::sys::Millisecs()) -
                                         static_cast<std::uint32_t>(start));
    };
    float veil = 0, picture_alpha = 0, prompt_alpha = 0;
    bool done = false;
    while (!done) {
        gfx::SetClsColor(0, 0, 0);
        gfx::Cls();
        if (elapsed() < GAME_SCREEN_MS) {
            Draw_Game_Screen();
            gfx::SetBlend(gfx::ALPHABLEND);
            gfx::SetColor(0, 0, 0);
            gfx::SetAlpha(veil);
            gfx::DrawRect(0, 0, 800, 600);
        }
        veil = std::min(1.0f, veil + VEIL_STEP);
        gfx::SetColor(255, 255, 255);
        gfx::SetAlpha(veil);
        TPointStar::DrawStarField();
        if (elapsed() > PICTURE_FROM_MS && elapsed() < PICTURE_UNTIL_MS)
            picture_alpha = std::min(1.0f, picture_alpha + PICTURE_STEP);
        // The prompt's alpha keeps rising; the layer draws anything above 1 opaque.
        if (elapsed() > PROMPT_FROM_MS) prompt_alpha += PROMPT_STEP;
        gfx::SetColor(255, 255, 255);
        if (picture) {
            gfx::SetAlpha(picture_alpha);
            gfx::DrawImage(picture, static_cast<float>(400 - gfx::ImageWidth(picture) / 2),
                           static_cast<float>(300 - gfx::ImageHeight(picture) / 2));
        }
        gfx::SetImageFont(GameFont);
        gfx::SetAlpha(prompt_alpha);
        gfx::DrawText(PROMPT, static_cast<float>(400 - gfx::TextWidth(PROMPT) / 2), PROMPT_Y);
        if (elapsed() > INPUT_FROM_MS) {
            Pointer.UpdatePointer();
            if (plat::input::GetChar() != 0 || Pointer.M1 != MOUSE_UP || Pointer.M2 != MOUSE_UP) done = true;
        }
        Sys->Xflip();
    }
    gfx::SetAlpha(1);
}

} // namespace

int Death_Sequence() {
    if (!Sys) return 0;
    SFX("SFX_Hurt3");
    Close_Game_Windows();
    if (HeartBeat) audio::PauseChannel(HeartBeat);
    Sys->Stop_Sound();
    const gfx::ImagePtr picture = LoadPicture(Death_Picture(Player ? Player->Axiom : std::string()));
    TPointStar::Add(DEATH_STARS);
    Pointer.ClearMouse();
    plat::input::FlushKeys();
    Start_Death_Music();
    if (Player) Player->Frame = PLAYER_FALLEN_FRAME;
    Fade_To_The_Panel(picture);

    TPointStar::Kill();
    Clear_Game();
    // The menu sets up the next game; from here on every global belongs to it.
    Main_Menu();
    return 0;
}

} // namespace qv
