// The held scroll arrows of the two skill lists, taking skill levels back with the right
// button, the help text under the pointer laid out word by word in its colours, the top
// picture, a pending message box, and the veil of a level-up over what cannot change.
#include "chargen/editor_context.h"

#include "creatures/entity.h"
#include "platform/sys.h"
#include "shell/startup_assets.h"
#include "ui/message_box.h"
#include "ui/pointer.h"

namespace qv {

namespace {

namespace gfx = plat::gfx;
namespace audio = plat::audio;

bool In(int x, int y, int x1, int x2, int y1, int y2) {
    return x >= x1 && x <= x2 && y >= y1 && y <= y2;
}

// Takes back one level per call at the price paid for it. A skill bought to level 2 cost 3 + 1:
// the first call returns 1 point, the second 3. A k of 0 means no skill is under the pointer.
void Refund(Editor_Context& ed, int k) {
    if (k == 0) return;
    TEntity& p = *Player;
    const auto i = static_cast<std::size_t>(k);
    // The levels held when the editor opened are the floor; only those above Base_SKILL can be
    // given back.
    if (p.SKILL[i] <= ed.Base_SKILL[i]) return;
    if (p.SKILL[i] >= 2) {
        --p.SKILL[i];
        ++p.Available_Skill_Points;
        --ed.Added_SKILL[i];
        Editor_Play(SFX_Mouse_Hover);
    } else if (k == ed.Class_Skill) {
        // Only stored here; Editor_Help_Line opens the box and then clears the text.
        ed.Pending_Message =
            "You cannot remove this Class Granted Skill unless you change your Character's Classification.";
        Editor_Play(SFX_Notice);
    } else {
        p.SKILL[i] = 0;
        p.Available_Skill_Points += 3;
        --ed.Added_SKILL[i];
        Editor_Play(SFX_Mouse_Hover);
    }
}

void Colour_Of(char mark) {
    switch (mark) {
    case '#':
        gfx::SetColor(255, 100, 100);
        break;
    case '^':
        gfx::SetColor(255, 200, 10);
        break;
    case '&':
        gfx::SetColor(10, 255, 80);
        break;
    case '*':
        gfx::SetColor(140, 180, 255);
        break;
    default: // '$'
        gfx::SetColor(255, 180, 255);
        break;
    }
}

bool Is_Mark(char c) {
    return c == '#' || c == '^' || c == '&' || c == '*' || c == '$';
}

// Places a finished word on the current line, or on a new one when the line would pass
// 580 pixels.
void Place(const std::string& word, std::string& line, int& line_no) {
    const int y = 421 + 16 * line_no;
    if (gfx::TextWidth(line + word) > 580) {
        ++line_no;
        gfx::DrawText(word, 110, static_cast<float>(421 + 16 * line_no));
        line = word;
    } else {
        gfx::DrawText(word, static_cast<float>(110 + gfx::TextWidth(line)), static_cast<float>(y));
        line += word;
    }
}

void Draw_Help_Text(const Editor_Context& ed) {
    gfx::SetImageFont(ed.Res.Font_13);
    gfx::SetColor(255, 255, 255);
    std::string word, line;
    int line_no = 0;
    // Marks are neither drawn nor measured. A mark sets the colour at once, but a word is drawn
    // only when it ends, so the whole word takes the colour of the last mark in it; the space that
    // ends it brings back white.
    for (const char c : ed.Help_Text) {
        if (Is_Mark(c)) {
            Colour_Of(c);
            continue;
        }
        word += c;
        if (c == ' ') {
            Place(word, line, line_no);
            word.clear();
            gfx::SetColor(255, 255, 255);
        }
    }
    // The last word may have no space after it to trigger Place, so it is drawn here.
    Place(word, line, line_no);
    gfx::SetColor(255, 255, 255);
    gfx::SetAlpha(1.0f);
}

} // namespace

void Editor_Scroll_Arrows(Editor_Context& ed) {
    if (Pointer.M1 != MOUSE_HELD) return;
    const int now = plat::sys::Millisecs();
    // While the button is held, more than 80 ms must pass between two steps, or the list would
    // race by one row per frame.
    if (now <= ed.Scroll_Time + 80) return;
    // PX and PY are relative to the panel, while the arrow areas below are screen coordinates.
    const int x = ed.PX + ed.Panel_X, y = ed.PY + ed.Panel_Y;
    if (In(x, y, 297, 311, 266, 280) && ed.Top_All > 1) {
        --ed.Top_All;
        ed.Scroll_Time = plat::sys::Millisecs();
    }
    if (In(x, y, 297, 311, 390, 403) && ed.Top_All < 15) {
        ++ed.Top_All;
        ed.Scroll_Time = plat::sys::Millisecs();
    }
    if (In(x, y, 272, 288, 266, 280) && ed.Top_Known > 1) {
        --ed.Top_Known;
        ed.Scroll_Time = plat::sys::Millisecs();
    }
    // Stops where ten entries remain from the top one on: with 12 known skills Top_Known goes no
    // further than 3. With ten or fewer it cannot leave 1.
    if (In(x, y, 272, 288, 390, 403) && ed.Top_Known < ed.Known_Count - 9) {
        ++ed.Top_Known;
        ed.Scroll_Time = plat::sys::Millisecs();
    }
}

void Editor_Refunds(Editor_Context& ed) {
    if (Pointer.M2 != MOUSE_HIT) return;
    Refund(ed, ed.Hover_Known_Skill);
    Refund(ed, ed.Hover_Skill);
}

// Later sources win: a known skill over an available one, and both over the place. With nothing
// under the pointer Help_Text keeps its last value.
void Editor_Help_Line(Editor_Context& ed) {
    if (ed.Hotspot != 0) ed.Help_Text = Editor_Help_Data[static_cast<std::size_t>(ed.Hotspot)];
    if (ed.Hover_Skill != 0) ed.Help_Text = Skill_Description_Data[static_cast<std::size_t>(ed.Hover_Skill)];
    if (ed.Hover_Known_Skill != 0)
        ed.Help_Text = Skill_Description_Data[static_cast<std::size_t>(ed.Hover_Known_Skill)];
    Draw_Help_Text(ed);
    gfx::SetColor(255, 255, 255);
    gfx::SetAlpha(1.0f);
    gfx::DrawImage(ed.Res.Top_Image, 106, 136);
    if (!ed.Pending_Message.empty()) {
        MSGBox(ed.Pending_Message, "Ok", "Cancel");
        // Emptied once the box is closed, or the same box would open again on the next frame.
        ed.Pending_Message.clear();
    }
    if (ed.Mode == 2) {
        gfx::SetColor(0, 0, 0);
        // Half-transparent black over what is already drawn. Rotation and scale are reset because
        // leftover values would turn or stretch the two rectangles.
        gfx::SetAlpha(0.5f);
        gfx::SetRotation(0);
        gfx::SetScale(1, 1);
        gfx::DrawRect(82, 106, 400, 123);
        gfx::DrawRect(82, 62, 636, 43);
        gfx::SetAlpha(1.0f);
    }
}

} // namespace qv
