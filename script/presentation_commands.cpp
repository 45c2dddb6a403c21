// Commands that show something and leave the world as it was: a picture over the game
// screen until a key or click, a log line, a particle effect on a tile, and the dramatic
// cue of the next conversation node.
#include "animation/effects.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "render/game_screen.h"
#include "script/script_registry.h"
#include "shell/framework/tw_framework.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "ui/message_log.h"
#include "ui/pointer.h"
#include "world/map_model.h"

#include <string>

namespace qv {

namespace {

namespace gfx = plat::gfx;

constexpr int SCREEN_CENTRE_X = 400;
constexpr int SCREEN_CENTRE_Y = 300;
constexpr int PROMPT_ABOVE_BOTTOM = 15;
// Stored in single precision, a little above 0.1, and added to a double: ten steps carry
// the alpha just past 1, so exactly ten frames fade in.
constexpr float FADE_STEP = 0.1f;
const std::string PROMPT = "Press any key to continue.";

// A picture that cannot be loaded is skipped with a line: there is nothing to wait over.
ScriptStep Display(ScriptRun& run) {
    const std::string& name = run.Word(1);
    const gfx::ImagePtr picture = gfx::LoadImage(GFXpath + name);
    if (!picture) {
        Script_Error(run, "no picture \"" + name + "\".");
        return ScriptStep::Next;
    }
    const int w = gfx::ImageWidth(picture);
    const int h = gfx::ImageHeight(picture);
    const int x = SCREEN_CENTRE_X - w / 2;
    const int y = SCREEN_CENTRE_Y - h / 2;
    gfx::SetColor(255, 255, 255);
    double alpha = 0.0;
    for (;;) {
        Pointer.UpdatePointer();
        Draw_Game_Screen();
        if (alpha < 1.0) {
            gfx::SetAlpha(static_cast<float>(alpha));
            gfx::DrawImage(picture, static_cast<float>(x), static_cast<float>(y));
            alpha += FADE_STEP;
        } else {
            gfx::SetAlpha(1.0f);
            gfx::DrawImage(picture, static_cast<float>(x), static_cast<float>(y));
            gfx::SetImageFont(GameFont);
            const int t = gfx::TextWidth(PROMPT);
            const auto top = static_cast<float>(y + h - PROMPT_ABOVE_BOTTOM);
            gfx::SetColor(5, 5, 5);
            gfx::DrawText(PROMPT, static_cast<float>(SCREEN_CENTRE_X - 1 - t / 2), top);
            gfx::SetColor(255, 255, 255);
            gfx::DrawText(PROMPT, static_cast<float>(SCREEN_CENTRE_X - t / 2), top);
            GUI_SHADE(x, y, w - 1, h - 1);
        }
        if (Sys) Sys->Xflip();
        if (plat::input::GetChar() != 0 || Pointer.M1 == MOUSE_HIT || Pointer.M2 == MOUSE_HIT) break;
    }
    return ScriptStep::Next;
}

// The conversation screen takes the flag at the next node it shows.
ScriptStep Drama(ScriptRun&) {
    if (Sys) Sys->Drama_Cue = 1;
    return ScriptStep::Next;
}

// A tile off the map names no cell, so no effect starts there.
ScriptStep Gfx(ScriptRun& run) {
    const std::string& name = run.Word(1);
    const int tile = run.Number(2);
    const int variant = run.Number(3);
    if (Script_Index(run, tile, 0, MAP_TILES - 1)) Add_Effect(name, tile, variant);
    return ScriptStep::Next;
}

ScriptStep Message(ScriptRun& run) {
    Add_Message(run.Word(1), MSG_STORY);
    return ScriptStep::Next;
}

} // namespace

void Bind_Presentation_Commands(ScriptCommandTable& table) {
    table.Bind("display", Display);
    table.Bind("drama", Drama);
    table.Bind("gfx", Gfx);
    table.Bind("message", Message);
}

} // namespace qv
