// The keys of the editor (the premade characters, the help picture, Esc, the name), the
// checks and questions of the green arrow, and the end of every frame.
#include "chargen/editor_context.h"

#include "creatures/entity.h"
#include "persistence/formats/character_file.h"
#include "persistence/formats/file_limits.h"
#include "platform/input.h"
#include "platform/stream.h"
#include "platform/sys.h"
#include "shell/sound_effects.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "ui/message_box.h"
#include "ui/pointer.h"

namespace qv {

namespace {

namespace gfx = plat::gfx;
namespace input = plat::input;
namespace audio = plat::audio;

// Counted in bytes: a name of 12 still takes one more character, a name of 13 takes none.
constexpr int MAX_NAME = 13;

// Whether a premade character file can be read whole, before the editor gives up the
// character being made for it.
bool Premade_Readable(const std::string& path) {
    const plat::StreamPtr stream = plat::OpenCheckedFile(path, CHARACTER_FILE_MAX);
    if (!stream) return false;
    plat::LEStream in(stream);
    try {
        // The result is dropped; the read is made only to learn whether the parser throws
        // GameFileError.
        Read_CharacterFile(in);
    } catch (const GameFileError&) {
        return false;
    }
    return true;
}

// A key sets the path and the phase together. A file that fails the trial read undoes both, so the
// character being made goes on as it was.
void Premade_Keys(Editor_Context& ed) {
    // Relies on F1 to F5 having consecutive key codes: n = 3 tests KEY_F1 + 2. With several down,
    // the highest n wins.
    for (int n = 1; n <= 5; ++n)
        if (input::KeyDown(input::KEY_F1 + n - 1)) {
            ed.Premade_Path = PREMADE_FILES[static_cast<std::size_t>(n)];
            ed.Editor_Phase = PHASE_PREMADE;
        }
    if (ed.Editor_Phase == PHASE_PREMADE && !Premade_Readable(ed.Premade_Path)) {
        MSGBox("The pre-made character ^" + ed.Premade_Path + " is missing or damaged and cannot be loaded.", "Ok",
               "XXX");
        ed.Premade_Path.clear();
        ed.Editor_Phase = PHASE_EDITING;
    }
}

// False when a check failed: its box has been shown and the editing goes on.
bool Check(Editor_Context& ed, bool fails, const char* message) {
    if (!fails) return true;
    MSGBox(message, "Ok", "XXX");
    ed.Editor_Phase = PHASE_EDITING;
    return false;
}

// Leftover points are allowed, but the player must agree to keep them. Only the second button,
// answer 2, goes on; another answer returns to the editing.
bool Points_Kept(Editor_Context& ed, int points, const char* message) {
    if (points <= 0) return true;
    if (MSGBox(message, "Back", "Save 'em") == 2) return true;
    ed.Editor_Phase = PHASE_EDITING;
    return false;
}

} // namespace

// The first failure ends the checks with the phase back at PHASE_EDITING, so the player deals with
// one matter at a time. PHASE_CONFIRMING is reached only when nothing stopped the run.
void Editor_Acceptance_Checks(Editor_Context& ed) {
    const TEntity& p = *Player;
    // Overdrawn points are tested here because Points_Kept below lets zero and negative amounts
    // pass without a question.
    if (!Check(ed, p.Available_Skill_Points < 0,
               "Because you changed your Character's Class ^after placing additional Skill Points in his Class Granted "
               "Skill, you have overdrawn your Available Skill Points. Before you can continue, you must ^sell ^back "
               "Skills so that your Available Skill Points equals 0"))
        return;
    if (!Check(ed, p.Origin.empty(), "You must choose your Character's ^Origin before Continuing.")) return;
    if (!Check(ed, p.Axiom.empty(), "You must choose your Character's ^Axiom before Continuing.")) return;
    if (!Check(ed, p.Class.empty(), "You must choose your Character's ^Classification before Continuing.")) return;
    if (!Check(ed, p.Name.empty(), "You must enter your Character's ^Name before Continuing.")) return;
    if (!Points_Kept(ed, p.Available_Skill_Points,
                     "You still have ^Skill ^Points to distibute. Press &Back to return to the Character Editor or "
                     "&Save &'em to save the points for your Character's next level-up."))
        return;
    if (!Points_Kept(ed, p.Available_Attribute_Points,
                     "You still have ^Attribute ^Points to distibute. Press &Back to return to the Character Editor or "
                     "&Save &'em to save the points for your Character's next level-up."))
        return;
    ed.Editor_Phase = PHASE_CONFIRMING;
}

// Takes the codes 32 to 122, from the space to 'z'. Others are ignored apart from backspace, which
// does nothing on an empty name. At full length the character is dropped with a notice sound.
void Editor_Name_Entry(Editor_Context& ed, int c) {
    std::string& name = Player->Name;
    if (c >= 32 && c <= 122) {
        if (static_cast<int>(name.size()) < MAX_NAME) {
            name += static_cast<char>(c);
            Editor_Play(plat::sys::Rand(1, 2) == 1 ? ed.Res.Scribble_Sound_1 : ed.Res.Scribble_Sound_2);
        } else {
            Editor_Play(SFX_Notice);
        }
    } else if (c == input::KEY_BACKSPACE && !name.empty()) {
        name.pop_back();
        SFX("SFX_Pickup");
    }
}

// Returns false only when the player agrees to abandon a new character; by then WINDOW_CHARED is
// 0, the music channel is stopped, and the caller must not go on with the editing.
bool Editor_Keys(Editor_Context& ed) {
    if (ed.Mode == 1) Premade_Keys(ed);
    if (input::KeyDown(input::KEY_F12)) {
        ed.Help_On = !ed.Help_On;
        input::FlushKeys();
    }
    // The order lets one call do both: checks that pass set PHASE_CONFIRMING, and the next test
    // asks its question at once.
    if (ed.Editor_Phase == PHASE_ACCEPT_REQUESTED) Editor_Acceptance_Checks(ed);
    if (ed.Editor_Phase == PHASE_CONFIRMING)
        ed.Editor_Phase =
            MSGBox("Ready to exit the Character Editor?", "Yes", "No") == 1 ? PHASE_ACCEPTED : PHASE_EDITING;
    // Every character typed since the last frame, in order (a box that Esc opens flushes
    // the rest).
    for (int c = input::GetChar(); c != 0; c = input::GetChar()) {
        if (c == input::KEY_ESCAPE) {
            if (ed.Mode == 1) {
                if (MSGBox("Abort character and return to main menu?", "Yes", "No") == 1) {
                    Sys->WINDOW_CHARED = 0;
                    audio::StopChannel(ed.Res.Editor_Music_Channel);
                    return false;
                }
            } else {
                // The question for this phase stands above the loop, so it is asked on the next
                // call.
                ed.Editor_Phase = PHASE_CONFIRMING;
            }
        }
        if (ed.Mode == 1) Editor_Name_Entry(ed, c);
    }
    return true;
}

// Belongs after all other drawing of the frame: the pointer must lie on top, and Xflip then shows
// the finished picture.
void Editor_Frame_End(Editor_Context& ed) {
    gfx::SetColor(255, 255, 255);
    // Hotspot 0, no place at all, also falls in the first group and gets picture 9.
    const int cursor = ed.Hotspot <= 15 ? 9 : 11;
    gfx::DrawImage(Pointer.GFX[static_cast<std::size_t>(cursor)], static_cast<float>(Pointer.X),
                   static_cast<float>(Pointer.Y));
    Sys->Xflip();
}

} // namespace qv
