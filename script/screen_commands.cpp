// Commands that change nothing in the world: the time of day in the log, a sound heard from
// the run's cell, and the map view faded to black and back around a jump of the player.
#include "script/screen_fade.h"
#include "script/script_registry.h"
#include "shell/sound_effects.h"
#include "shell/system.h"
#include "ui/message_log.h"

#include <string>

namespace qv {

namespace {

constexpr int DAY_TURNS = 1440;
constexpr int FIRST_MINUTE = 480; // turn 0 is eight in the morning
constexpr int NOON = 12;

// "The current time is 8:00am": no leading zero on the hour, the hour after midnight 0.
std::string Clock_Line(int turns) {
    const int minute = (turns % DAY_TURNS + FIRST_MINUTE) % DAY_TURNS;
    const int hour = minute / 60;
    const int shown = hour > NOON ? hour - NOON : hour;
    const int mins = minute % 60;
    return "The current time is " + std::to_string(shown) + ":" + (mins < 10 ? "0" : "") + std::to_string(mins) +
           (hour < NOON ? "am" : "pm");
}

ScriptStep Clock(ScriptRun&) {
    if (Sys) Add_Message(Clock_Line(Sys->TGTurns), MSG_STORY);
    return ScriptStep::Next;
}

// A run without a cell (a story or book text) plays nothing.
ScriptStep Sound_Command(ScriptRun& run) {
    const std::string& name = run.Word(1);
    if (run.tile != 0) ADVANCED_SFX(name, run.tile);
    return ScriptStep::Next;
}

ScriptStep Screen_Fade_Out(ScriptRun&) {
    Fade_Screen(FADE_STEP);
    if (Sys) Sys->ScreenFade = 1.0f;
    return ScriptStep::Next;
}

ScriptStep Screen_Fade_In(ScriptRun&) {
    Fade_Screen(-FADE_STEP);
    if (Sys) Sys->ScreenFade = 0.0f;
    return ScriptStep::Next;
}

} // namespace

void Bind_Screen_Commands(ScriptCommandTable& table) {
    table.Bind("time", Clock);
    table.Bind("sound", Sound_Command);
    table.Bind("screen_fade_out", Screen_Fade_Out);
    table.Bind("screen_fade_in", Screen_Fade_In);
}

} // namespace qv
