// The spell book: opening and closing, and what the pointer does over it each frame. The
// places react by offsets from the window's corner; the list follows the spell numbers.
#include "magic/windows/spell_book.h"

#include "content/catalogue.h"
#include "creatures/entity.h"
#include "magic/casting/portal_cast.h"
#include "magic/spell.h"
#include "magic/spell_windows.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/sys.h"
#include "shell/sound_effects.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "ui/held_item.h"
#include "ui/message_box.h"
#include "ui/message_log.h"
#include "ui/pointer.h"

#include <algorithm>

namespace qv {

namespace {

constexpr int VK_0 = 48;

void Notice() {
    if (SFX_Notice) plat::audio::PlaySound(SFX_Notice);
}

bool Over_List(int dx, int dy) {
    return dx >= BOOK_LIST_LEFT && dx < BOOK_LIST_RIGHT && dy >= BOOK_LIST_TOP && dy < BOOK_LIST_BOTTOM;
}
bool Over_Icons(int dx, int dy) {
    return dx >= BOOK_LIST_LEFT && dx < BOOK_ICONS_RIGHT && dy >= BOOK_ICONS_TOP && dy < BOOK_ICONS_BOTTOM;
}

// Hover is worked out afresh each time this runs, while the selection and the scroll offset are
// left alone. Known_Spell counts from 1: knowing only spells 4 and 9 gives entry 1 = 4, entry 2 =
// 9 and a total of 2, and the zeros behind them mark rows without a spell.
void Rebuild_List(TSpell_Selector& book) {
    book.Highlighted_Spell = 0;
    book.Highlighted_Level = 0;
    book.Total_Known_Spells = 0;
    book.Selector_HL = 0;
    std::fill(book.Known_Spell.begin() + 1, book.Known_Spell.end(), 0);
    if (!Player) return;
    for (int n = 1; n <= SPELL_TOTAL; ++n)
        if (Player->Spell[static_cast<std::size_t>(n)] == 1)
            book.Known_Spell[static_cast<std::size_t>(++book.Total_Known_Spells)] = n;
}

// Whether the player's school skill allows the spell at level L; refused with its line.
bool Skill_Allows(const TSpell& s, int L) {
    const int r = s.Skill_Req(L);
    const char* school = nullptr;
    int skill = 0;
    if (s.Realm == REALM_DIVINATION) {
        // This case passes before the skill is looked at, so no skill is needed for it. Player is
        // used unchecked because Ready_Choice has already returned when there is none.
        if (Player->Axiom == "Virtuous" && s.Name == "Bless" && L == 1) return true;
        school = "Divination";
        skill = Player->NET_SKILL[SK_DIVINATION];
    } else if (s.Realm == REALM_ELEMENTAL) {
        school = "Elemental";
        skill = Player->NET_SKILL[SK_ELEMENTAL];
    } else {
        return true;
    }
    if (skill >= r) return true;
    Add_Message(std::string(school) + " skill of [" + std::to_string(r) + "] is required to cast " + s.Name +
                    " at level " + std::to_string(L) + ".",
                MSG_WARN);
    Notice();
    return false;
}

// Runs after the book has closed. A level without an anchor goes straight to setting one;
// otherwise the player picks, and an answer other than 1 or 2 begins no cast. A set anchor also
// proves that L is 1 to 6, which keeps the Portal_MapName index in range.
void Begin_Portal(int L) {
    if (!Portal_Anchor_Set(*Player, L)) {
        Begin_Portal_Cast("Portal Set", L);
        return;
    }
    const int answer =
        MSGBox("You are casting ^Portal. The slot you have selected has already been anchored in '" +
                   Player->Portal_MapName[static_cast<std::size_t>(L)] +
                   "'. Do you wish to open a portal to that location or set a new anchor point? ||You may cancel "
                   "this spell by pressing *ESC.",
               "Set Anchor", "Open Portal");
    if (answer == 1) Begin_Portal_Cast("Portal Set", L);
    if (answer == 2) Begin_Portal_Cast("Portal Recall", L);
}

// The OK strip. The first step that applies ends the press.
void Ready_Choice(TSpell_Selector& book) {
    if (!Player || !Sys) return;
    const int q = std::clamp(Sys->SelectQuickSpell, 0, 9);
    auto& names = Player->Readied_Spell;
    auto& levels = Player->Readied_Spell_Level;
    // With nothing selected, a press on the right half of the strip empties quick slot q, name and
    // level together. If that slot is already empty, the press falls through to the warning below.
    if (book.Selected_Spell == 0 && book.Selected_Level == 0 && Pointer.X > book.x + book.WIDE / 2 &&
        !names[static_cast<std::size_t>(q)].empty()) {
        Add_Message(names[static_cast<std::size_t>(q)] + " has been un-readied.", MSG_INFO);
        names[static_cast<std::size_t>(q)].clear();
        levels[static_cast<std::size_t>(q)] = 0;
        return;
    }
    if (book.Selected_Spell == 0 || book.Selected_Level == 0) {
        Add_Message("Both a Spell and a Casting Level must be selected before the spell can be readied for use.",
                    MSG_WARN);
        Notice();
        return;
    }
    // Master_Spell is indexed by spell number, so the number must lie below its size; one outside
    // ends the press without a message.
    if (book.Selected_Spell > SPELL_TOTAL || static_cast<int>(Master_Spell.size()) <= book.Selected_Spell) return;
    const TSpell s = *Master_Spell[static_cast<std::size_t>(book.Selected_Spell)];
    const int L = book.Selected_Level;
    if (!Skill_Allows(s, L)) return;
    TSpell_Selector::Close();
    if (s.Name == "Portal") {
        Begin_Portal(L);
        return;
    }
    // The new spell goes to the slot of the digit held, not to q. Holding 0 gives slot 9, which
    // the message reports as Quick Slot [10].
    const int slot = Held_Quick_Slot();
    names[static_cast<std::size_t>(slot)] = s.Name;
    levels[static_cast<std::size_t>(slot)] = L;
    Add_Message(s.Name + ", Level " + std::to_string(L) + " has been readied in Quick Slot [" +
                    std::to_string(slot + 1) + "]. Right-click to cast.",
                MSG_STORY);
}

} // namespace

int Held_Quick_Slot() {
    int slot = 0;
    for (int d = 1; d <= 10; ++d)
        if (plat::input::KeyDown(VK_0 + d % 10)) slot = d - 1;
    return slot;
}

void TSpell_Selector::Create() {
    auto book = std::make_shared<TSpell_Selector>();
    book->Spell_Tablet = LoadPicture(PIC_SPELL_TABLET);
    book->Spell_Levels = LoadPicture(PIC_SPELL_LEVELS);
    // Both pictures are checked before GUI_Spell is set, so a failed load leaves GUI_Spell as it
    // was.
    if (!book->Spell_Tablet || !book->Spell_Levels) {
        Add_Message("ERROR: the spell book's pictures could not be loaded.", MSG_HARM);
        return;
    }
    book->WIDE = plat::gfx::ImageWidth(book->Spell_Tablet) - 1;
    book->HIGH = plat::gfx::ImageHeight(book->Spell_Tablet) - 1;
    book->x = 400 - book->WIDE / 2;
    book->y = 300 - book->HIGH / 2;
    // The outline starts as a point at the window's centre, and each step is a tenth of the half
    // size in whole pixels: a WIDE of 299 gives 149 / 10 = 14.
    book->X1 = book->X2 = static_cast<float>(book->x + book->WIDE / 2);
    book->Y1 = book->Y2 = static_cast<float>(book->y + book->HIGH / 2);
    book->XStep = static_cast<float>((book->WIDE / 2) / 10);
    book->YStep = static_cast<float>((book->HIGH / 2) / 10);
    GUI_Spell = std::move(book);
    Add_Message("Left-click to select a spell and casting level. Right-click on a Spell for a description.", MSG_INFO);
    Add_Message("Hold down a number key (0-9) when clicking 'OK' to Quick Set your readied spell for faster retrieval.",
                MSG_INFO);
    SFX("SFX_Magic");
}

void TSpell_Selector::Close() {
    if (MouseClick) plat::audio::PlaySound(MouseClick);
    GUI_Spell = nullptr;
    Pointer.ClearMouse();
}

int TSpell_Selector::Do_Functions() {
    // Close may run inside this call and drop the book's record from GUI_Spell.
    const auto keep = GUI_Spell;
    // While dragged, the corner stays 12 pixels up and left of the pointer, which keeps the
    // pointer in the middle of the 24-pixel grip. The rest of the book's input waits until the
    // button is up.
    if (Bite == 1) {
        x = Pointer.X - 12;
        y = Pointer.Y - 12;
        if (Pointer.M1 == MOUSE_UP) Bite = 0;
        return 0;
    }
    if (Held_Item) return 0;
    Rebuild_List(*this);
    const int dx = Pointer.X - x, dy = Pointer.Y - y;
    const bool focus = Pointer.Focus == FOCUS_SPELL_WINDOW;
    if (focus && Over_List(dx, dy)) {
        // Rows are 15 pixels high. Over_List admits dy 52 to 185, so this runs from (52 - 51) / 15
        // = 0 to (185 - 51) / 15 = 8, one value for each of the nine rows.
        Selector_HL = (dy - 51) / 15;
        // A row past the last known spell highlights nothing. The index adds 1 because Known_Spell
        // starts at 1: row 2 with the list scrolled by 5 reads entry 8.
        if (Selector_HL + Spell_List_Handle < Total_Known_Spells)
            Highlighted_Spell = Known_Spell[static_cast<std::size_t>(Selector_HL + Spell_List_Handle + 1)];
    }
    // The icons stand 46 pixels apart: dx 14 gives level 1, and dx 274, the last one admitted,
    // gives 274 / 46 + 1 = 6.
    if (focus && Over_Icons(dx, dy)) Highlighted_Level = dx / 46 + 1;

    const int now = plat::sys::Millisecs();
    const bool held = Pointer.M1 == MOUSE_HELD;
    const bool in_arrows = dx > 260 && dx < 270;
    if (in_arrows && dy > 54 && dy < 66 && held && now > LastScrollTime + 50) {
        LastScrollTime = now;
        if (Spell_List_Handle > 0) --Spell_List_Handle;
    }
    if (in_arrows && dy > 173 && dy < 186 && Total_Known_Spells > BOOK_ROWS && held && now > LastScrollTime + 50) {
        LastScrollTime = now;
        if (Spell_List_Handle < Total_Known_Spells - BOOK_ROWS) ++Spell_List_Handle;
    }
    if (focus) {
        // The last offset is the count less nine, so 12 known spells stop at 3. With nine or fewer
        // the limit is 0 or negative and the wheel cannot move the list down.
        if (Pointer.Wheel == -1 && Spell_List_Handle < Total_Known_Spells - BOOK_ROWS) ++Spell_List_Handle;
        if (Pointer.Wheel == 1 && Spell_List_Handle > 0) --Spell_List_Handle;
    }

    if (Pointer.M1 == MOUSE_HIT && focus) {
        // A press away from the rows or the icons finds 0 there and keeps the earlier choice, so
        // spell and level can be picked in separate presses. Ready_Choice below reads the values
        // set here.
        if (Highlighted_Spell > 0) Selected_Spell = Highlighted_Spell;
        if (Highlighted_Level > 0) Selected_Level = Highlighted_Level;
        if (dx > 0 && dx < 24 && dy > 0 && dy < 24 && Bite == 0) Bite = 1;
        if (dx > 254 && dy < 24) Close();
        if (dy > 271) Ready_Choice(*this);
        // A closed book reads nothing more of this frame's press.
        if (GUI_Spell != keep) return 0;
    }
    if (Pointer.M2 != MOUSE_UP && Highlighted_Spell > 0 && Highlighted_Spell < static_cast<int>(Master_Spell.size())) {
        const TSpell& s = *Master_Spell[static_cast<std::size_t>(Highlighted_Spell)];
        Add_Message(".: " + s.Name + " :.", MSG_STORY);
        Add_Message(s.description, MSG_EVENT);
        Pointer.ClearMouse();
    }
    return 0;
}

} // namespace qv
