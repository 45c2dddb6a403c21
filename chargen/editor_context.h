// The character editor's working state for one run, and the steps of its frame. Every
// step reads and writes only this state, the player and the drawing layer, so each can be
// run on its own.
#pragma once

#include "platform/audio.h"
#include "platform/gfx.h"

#include <array>
#include <string>

namespace qv {

// What the frame loop does next.
enum : int {
    PHASE_EDITING = 0,
    PHASE_ACCEPT_REQUESTED = 1, // the green arrow was clicked: the checks run
    PHASE_CONFIRMING = 2,       // the exit question is due
    PHASE_ACCEPTED = 3,
    PHASE_PREMADE = 4, // a premade character chosen with F1 to F5
};

// The pictures, fonts and sounds of one run; the run owns them.
struct Editor_Resources {
    plat::gfx::ImagePtr Panel_Image;
    plat::gfx::ImagePtr Top_Image;
    plat::gfx::ImagePtr Name_Cursor_Image;
    plat::gfx::ImagePtr Gem_Bar_Image; // cell 0 the chosen entry, cell 1 the hovered one
    plat::gfx::FontPtr Font_16;
    plat::gfx::FontPtr Font_13;
    plat::gfx::FontPtr Title_Font;
    plat::gfx::ImagePtr Dice_Glow_Image;
    plat::gfx::ImagePtr Skill_Plaque_Image;
    plat::gfx::ImagePtr Help_Image;
    plat::gfx::ImagePtr Portrait_Image;
    plat::audio::ChannelPtr Editor_Music_Channel;
    plat::audio::SoundPtr Stat_Sound;
    plat::audio::SoundPtr Skill_Sound;
    plat::audio::SoundPtr Thunder_Sound;
    plat::audio::ChannelPtr Thunder_Channel;
    plat::audio::SoundPtr Die_Roll_Sound;
    plat::audio::SoundPtr Scribble_Sound_1;
    plat::audio::SoundPtr Scribble_Sound_2;
};

struct Editor_Context {
    int Mode = 1; // 1 a new character, 2 a level-up
    Editor_Resources Res;

    int Panel_X = 80;
    int Panel_Y = 60;
    std::string Header_Text;
    float Header_Slide = 50.0f;
    float Dim_Alpha = 0.0f;
    bool Help_On = false;
    double Help_Alpha = 0.0;
    bool Custom_Portrait_Allowed = false;

    // The attribute roll of a new character.
    bool Rolling = true;
    float Roll_Delay = 1.0f;
    int Roll_Start = 0;

    std::array<int, 9> Work_ATT{};     // 1..8, the values shown and edited
    std::array<int, 25> Base_SKILL{};  // 1..24, the levels at opening: the floor of refunds
    std::array<int, 25> Added_SKILL{}; // 1..24, levels bought in this run (at most 5 each)
    std::array<int, 25> Known_Skills{};
    int Known_Count = 0;
    int Levels_Gained = 0;
    std::string Applied_Origin; // the origin whose bonus the attributes hold
    int Class_Skill = 0;        // the skill the chosen class grants
    int Prev_Class_Skill = 0;   // the skill that holds the granted level now

    int Top_All = 1;   // first row of the list of all skills, 1..15
    int Top_Known = 1; // first entry of Known_Skills shown
    int Scroll_Time = 0;

    // Per frame.
    int PX = 0; // pointer in panel coordinates, as the previous frame's update read it
    int PY = 0;
    int Hotspot = 0;
    std::string Help_Text;
    int Hover_Skill = 0;
    int Hover_Known_Skill = 0;
    int Pick_FX_X = 0;
    int Pick_FX_Y = 0;

    int Editor_Phase = PHASE_EDITING;
    std::string Premade_Path;
    std::string Pending_Message;
    int Name_Cursor_Time = 0;
    bool Name_Cursor_On = false;
};

// ---- the fixed tables ----
inline constexpr std::array<const char*, 6> ORIGINS = {"", "Nor'lander", "Barrean", "Rifter", "Therish", "Kessian"};
inline constexpr std::array<const char*, 6> AXIOMS = {"", "Atheistic", "Druidic", "Virtuous", "Nefarious", "Agnostic"};
inline constexpr std::array<const char*, 6> CLASSES = {"", "Fighter", "Rogue", "Magick User", "Healer", "Ranger"};
// The skill each class grants a free level in, by the class's row 1 to 5.
inline constexpr std::array<int, 6> CLASS_GRANTED_SKILL = {0, 23, 14, 3, 2, 20};
inline constexpr std::array<const char*, 6> PREMADE_FILES = {
    "", "data/fighter", "data/rogue", "data/magick", "data/healer", "data/ranger"};

// The 33 help texts by hotspot and the 24 skill descriptions by skill; entry 0 is empty.
extern const std::array<const char*, 34> Editor_Help_Data;
extern const std::array<const char*, 25> Skill_Description_Data;

// Plays a sound once when it loaded.
inline void Editor_Play(const plat::audio::SoundPtr& sound) {
    if (sound) plat::audio::PlaySound(sound);
}

// The skill a class grants, 0 for any other text.
int Granted_Skill_Of(const std::string& player_class);

// ---- set-up and portrait (editor_setup.cpp) ----
// Everything before the first frame; mode 1 makes the new player.
void Editor_Setup(Editor_Context& ed, int mode);
// The picture of a portrait number: 0 to 6 built in; 7 "mypic.png" when it is there and
// 60 x 60, else the first built-in one.
plat::gfx::ImagePtr Load_Portrait_Image(int portrait);
// The file that picture is read from.
std::string Portrait_File(int portrait);

// The row 1 to 5 of a choice column under panel y py, 0 for none.
int Choice_Row(int py);

// ---- the frame, in its order ----
void Editor_Frame_Head(Editor_Context& ed);     // thunder to the origin column (frame_head.cpp)
void Editor_Roll_Step(Editor_Context& ed);      // the attribute roll (dice_roll.cpp)
void Editor_Choice_Columns(Editor_Context& ed); // axioms and classes (choice_columns.cpp)
void Editor_Skill_Lists(Editor_Context& ed);    // both lists (skill_lists.cpp)
void Editor_Chosen_Frames(Editor_Context& ed);  // the chosen origin, axiom, class
void Editor_Other_Hotspots(Editor_Context& ed); // hotspots 16 to 33 (editor_hotspots.cpp)
void Editor_Class_Skill_Swap(Editor_Context& ed);
void Editor_Origin_Bonus(Editor_Context& ed);
void Editor_Stats_Draw(Editor_Context& ed);
void Editor_Left_Click(Editor_Context& ed);    // editor_clicks.cpp
void Editor_Scroll_Arrows(Editor_Context& ed); // editor_refunds.cpp
void Editor_Refunds(Editor_Context& ed);
void Editor_Help_Line(Editor_Context& ed); // help text, top picture, pending box, dimming
// The bottom hint: its text and colour; `coloured` false for the default hint.
struct Editor_Hint {
    std::string text;
    int r = 255, g = 255, b = 255;
    bool coloured = false;
};
Editor_Hint Choose_Hint(const Editor_Context& ed); // editor_hint.cpp
void Editor_Hint_Line(Editor_Context& ed);
// The keys, the checks and questions, Esc and the name; false when the player abandoned
// the new character (editor_keys.cpp).
bool Editor_Keys(Editor_Context& ed);
void Editor_Acceptance_Checks(Editor_Context& ed);
void Editor_Name_Entry(Editor_Context& ed, int c);
void Editor_Frame_End(Editor_Context& ed);
// After the loop: writes the outcome into the player (editor_finish.cpp).
void Editor_Finish(Editor_Context& ed);

} // namespace qv
