#include "chargen/character_creator.h"

#include "chargen/editor_context.h"
#include "creatures/entity.h"
#include "platform/input.h"
#include "shell/system.h"
#include "ui/pointer.h"

namespace qv {

namespace {
// The editor is a modal screen: what was pressed before it opened (an Esc on the main menu)
// is no answer to it, and the key or click that ends it is not seen again by the next
// screen. The mouse goes first, so that a test's input schedule does not take this for the
// opening of a message box.
void Flush_Input() {
    Pointer.ClearMouse();
    plat::input::FlushKeys();
}
} // namespace

int Character_Creator(int mode) {
    if (!Sys || (mode != CHARED_NEW_CHARACTER && mode != CHARED_LEVEL_UP)) return 0;
    if (mode == CHARED_LEVEL_UP && !Player) return 0; // no character to level up
    Flush_Input();
    Editor_Context ed;
    Editor_Setup(ed, mode);
    for (;;) {
        Editor_Frame_Head(ed);
        Editor_Choice_Columns(ed);
        Editor_Skill_Lists(ed);
        Editor_Chosen_Frames(ed);
        Editor_Other_Hotspots(ed);
        Editor_Class_Skill_Swap(ed);
        Editor_Origin_Bonus(ed);
        Editor_Stats_Draw(ed);
        Pointer.UpdatePointer();
        Editor_Left_Click(ed);
        Editor_Scroll_Arrows(ed);
        Editor_Refunds(ed);
        Editor_Help_Line(ed);
        Editor_Hint_Line(ed);
        if (!Editor_Keys(ed)) { // a new character abandoned
            Flush_Input();
            return 0;
        }
        Editor_Frame_End(ed);
        if (ed.Editor_Phase > PHASE_CONFIRMING) break;
    }
    Editor_Finish(ed);
    Flush_Input();
    return 0;
}

} // namespace qv
