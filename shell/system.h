// The system object: the one record of game-wide state that is neither a map, a
// creature nor an item. Its fields are read and written directly by the whole game.
#pragma once

#include "platform/audio.h"

#include <array>
#include <memory>
#include <string>

namespace qv {

using Sound = plat::audio::SoundPtr;
using Channel = plat::audio::ChannelPtr;

// The render window that start-up and the full detail level use.
constexpr int REND_X_MIN = 1;
constexpr int REND_X_MAX = 14;
constexpr int REND_Y_MIN = -2;
constexpr int REND_Y_MAX = 43;

class TSystem {
public:
    // Every field at its initial value; loads the combat music.
    TSystem();

    int DEVHELP = 0;
    int KeyPress = 0;
    int CntlKey = 0;
    int ForceAttack = 0;
    int Renderer = 0;
    int BitDepth = 0;
    int RefreshHz = 0;
    int Screen = 0;
    int LastLoop = 0;
    float ScreenFade = 0;
    std::string AtmosSound;
    std::array<Sound, 2> Music_Track{};
    std::array<std::string, 2> Music_Track_Name{};
    Channel Music_Channel;
    int Track_Now_Playing = 0;
    std::string CurrentTrack;
    Sound Game_Atmosphere;
    Channel Atmosphere_Channel;
    std::array<Sound, 20> LocalSound{};
    std::array<Channel, 20> LocalSound_Channel{};
    int Drama_Cue = 0;
    Sound Combat_Music;
    Channel Combat_Channel;
    float Combat_Music_Vol = 0;
    float Resume_Sound_Vol = 0;
    int LastEntTick = 0;
    int SkipTurn = 0;
    int Level_Notify = 0;
    int AtMainMenu = 0;
    int ConstWalk = 0;
    int NearbyEnt = 0;
    int RendXmin = 0;
    int RendXmax = 0;
    int RendYmin = 0;
    int RendYmax = 0;
    int Offset_Tick = 0;
    int Map_Outdoors = 0;
    int Map_Color = 0;
    int Map_Coloration = 0;
    int Map_Fog = 0;
    int TipCount = 0;
    int RendXOffset = 0;
    std::array<int, 10> GameOption{};
    std::array<std::string, 10> OptionText{};
    int Game_Prepared = 0;
    int WINDOW_TRADE = 0;
    int WINDOW_OPTIONS = 0;
    int WINDOW_CHARED = 0;
    int SelectQuickSpell = 0;
    float FogFade = 0;
    int QuickTravel = 0;
    int QTMenu = 0;
    int TGTicks = 0;
    int TGTurns = 0;
    int Cycle = 0;
    int TGDays = 0;
    int TotalSecs = 0;
    int MilliStart = 0;
    int STAGE = 0;
    int RoundCount = 0;
    float DayPhase = 0;
    std::array<int, 256> Narrative_Exp{};
    std::array<int, 101> Quest{};
    std::array<int, 50> NPCHistory{};

    // Music (music.cpp).
    void Play_TitleMusic();
    void MUSIC_INIT(std::string track1, std::string track2);
    void SoundEngine_Update();
    void Adjust_Music_Volume();
    void Stop_Sound();
    void Pause_Sound();
    void Resume_Sound();

    // Ambience and the map's local sound emitters (ambience.cpp).
    void TriggerLocalSound(int n);
    void Load_Atmosphere();
    void Adjust_Atmosphere_Volume();

    // Ends every frame: screen particles, present, pacing, frame count (frame.cpp).
    void Xflip();

    // Day and night tint of outdoor maps (tint.cpp).
    void Update_Map_Color();

    // Makes Sys anew from the launch configuration, opens the display, sets the option
    // defaults and seeds the random numbers (system_display.cpp).
    static void Initialize();
};

// Developer switch: a quick start with the premade fighter in place of the intro and the
// main menu. 0 in the shipped game; read by the start-up and the new-game set-up.
extern int FastLaunch;

// The one system object; none until TSystem::Initialize.
extern std::shared_ptr<TSystem> Sys;

// Entries 1 up of the story tables Narrative_Exp, Quest and NPCHistory become 0; entry 0
// of each is never used and keeps its value.
void Reset_Story_Tables(TSystem& sys);

// The game's part of Sys, when there is one: the story tables, the play time, a pending
// level-up notice, the unlocked quick-travel destinations with their list, the clock and
// the turn, and the open modal flags. The heartbeat is paused.
void Reset_Shell_State();

// Starts the combat music when the option allows and it does not play yet (music.cpp).
void Trigger_Combat_Music();

// When the window's close button has been pressed, ends the program as leaving through the
// menus does: the sound falls silent, the running game is cleared, status 0. Checked at the
// top of every pass of the main loop and after every frame shown, so that every screen with
// a frame loop of its own answers the button too (frame.cpp).
void End_On_Close_Request();

} // namespace qv
