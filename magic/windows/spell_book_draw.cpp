// The spell book's picture each frame: the opening outline for ten frames, then the panel
// with its scroll bar, the hover and selection bars, nine rows and the six level icons.
#include "creatures/entity.h"
#include "magic/casting/portal_cast.h"
#include "magic/spell.h"
#include "magic/spell_windows.h"
#include "magic/windows/spell_book.h"
#include "platform/gfx.h"
#include "shell/framework/tw_framework.h"
#include "shell/startup_assets.h"
#include "ui/popup_outline.h"

#include <algorithm>

namespace qv {

namespace {

namespace gfx = plat::gfx;

// Row finds the Portal spell by this number, while the book's OK strip goes by its name, so a
// change in the spell numbers has to be made here too.
constexpr int PORTAL_SPELL = 37;

// A row's text: its shadow, then the text itself one pixel up and left.
void Row_Text(const std::string& text, int x, int y) {
    gfx::SetColor(5, 5, 5);
    gfx::DrawText(text, static_cast<float>(x), static_cast<float>(y));
    gfx::SetColor(255, 255, 255);
    gfx::DrawText(text, static_cast<float>(x - 1), static_cast<float>(y - 1));
}

void Bar(const TSpell_Selector& b, int dy) {
    gfx::DrawRect(static_cast<float>(b.x + BOOK_LIST_LEFT), static_cast<float>(b.y + dy), 243.0f, 15.0f);
}

void Scroll_Bar(const TSpell_Selector& b) {
    // Counts the offsets the list can stand at, and the thumb takes that share of the 104-pixel
    // track. With 12 known spells n is 4 and h is 26; at offset 3 the thumb starts at 67 + 78 =
    // 145 and ends at 171, the track's end. With nine or fewer it fills the whole track.
    const int n = std::max(b.Total_Known_Spells - 8, 1);
    const float h = 104.0f / static_cast<float>(n);
    const float left = static_cast<float>(b.x + 262);
    gfx::SetColor(0, 0, 0);
    gfx::SetAlpha(0.5f);
    gfx::DrawRect(left, static_cast<float>(b.y + 67), 8.0f, 104.0f);
    gfx::SetColor(255, 255, 255);
    gfx::DrawRect(left, static_cast<float>(b.y) + (67.0f + static_cast<float>(b.Spell_List_Handle) * h), 8.0f, h);
    // Alpha goes back to full, or the rows and icons drawn next would be half transparent.
    gfx::SetAlpha(1.0f);
}

std::string Anchor_Suffix(const TSpell_Selector& b) {
    // The hovered level goes before the selected one, so moving over the icons previews each
    // anchor.
    const int A = b.Highlighted_Level > 0 ? b.Highlighted_Level : b.Selected_Level;
    if (!Player || A < 1 || A > 6) return "";
    const auto a = static_cast<std::size_t>(A);
    if (!Portal_Anchor_Set(*Player, A)) return " (Anchor not set)";
    return " (" + Player->Portal_MapName[a] + ")";
}

void Row(const TSpell_Selector& b, int r) {
    const int Yr = BOOK_LIST_TOP + 15 * (r - 1);
    // The cap keeps the index inside the table. Rows past the last known spell read the 0 that
    // Rebuild_List left there and stop below without text.
    const int s = b.Known_Spell[static_cast<std::size_t>(std::min(r + b.Spell_List_Handle, SPELL_TOTAL))];
    const bool chosen = b.Selected_Spell > 0 && s == b.Selected_Spell;
    if (chosen) {
        gfx::SetColor(150, 20, 0);
        Bar(b, Yr);
    }
    if (s <= 0 || s >= static_cast<int>(Master_Spell.size())) return;
    const TSpell& spell = *Master_Spell[static_cast<std::size_t>(s)];
    const int top = b.y + Yr;
    if (spell.Realm == REALM_DIVINATION) Row_Text("DI", b.x + 24, top);
    if (spell.Realm == REALM_ELEMENTAL) Row_Text("EL", b.x + 23, top);
    int L = 1;
    // Only the chosen row follows the level icons; the others show their cost at level 1.
    if (chosen) L = b.Highlighted_Level > 0 ? b.Highlighted_Level : (b.Selected_Level > 0 ? b.Selected_Level : 1);
    const std::string cost = std::to_string(spell.Mana_Cost(L));
    const int w = gfx::TextWidth(cost);
    Row_Text(cost, b.x + 241 - w / 2, top);
    std::string name = spell.Name;
    if (s == PORTAL_SPELL && chosen && (b.Highlighted_Level > 0 || b.Selected_Level > 0)) name += Anchor_Suffix(b);
    Row_Text(name, b.x + 55, top);
}

void Panel(const TSpell_Selector& b) {
    gfx::SetImageFont(GameFont);
    gfx::SetColor(255, 255, 255);
    gfx::DrawImage(b.Spell_Tablet, static_cast<float>(b.x), static_cast<float>(b.y), 0);
    GUI_SHADE(b.x, b.y, b.WIDE, b.HIGH);
    Scroll_Bar(b);
    // Drawn before the rows, so that their text lies over the bar and the selection colour covers
    // it when the hovered row is also the chosen one.
    if (b.Highlighted_Spell > 0) {
        gfx::SetColor(0, 60, 220);
        Bar(b, BOOK_LIST_TOP + 15 * b.Selector_HL);
    }
    for (int r = 1; r <= BOOK_ROWS; ++r) Row(b, r);
    for (int i = 0; i < 6; ++i) {
        if (b.Selected_Level == i + 1)
            gfx::SetColor(170, 40, 0);
        else if (b.Highlighted_Level == i + 1)
            gfx::SetColor(255, 255, 255);
        else
            gfx::SetColor(10, 10, 10);
        gfx::DrawImage(b.Spell_Levels, static_cast<float>(b.x + 46 * i), static_cast<float>(b.y + 218), i);
    }
    gfx::SetColor(255, 255, 255);
}

} // namespace

// Shows the outline while Draw_PopUp_Step returns true and the panel after that. The outline's
// corners and count are kept in the book, so each book made by Create has an opening of its own.
void TSpell_Selector::Draw_Window() {
    const auto book = GUI_Spell;
    if (!book) return;
    if (Draw_PopUp_Step(book->X1, book->X2, book->Y1, book->Y2, book->XStep, book->YStep, book->PopUpLoop)) {
        gfx::SetColor(255, 255, 255);
        return;
    }
    Panel(*book);
}

} // namespace qv
