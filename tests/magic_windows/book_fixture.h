// The spell book and alchemy tests: the built pictures and a player who knows the spells
// and holds the skills a test gives him, the pointer set as a frame leaves it.
#pragma once

#include "creatures/entity.h"
#include "magic/spell.h"
#include "magic/spell_windows.h"
#include "shell/system.h"
#include "tests/support/content_skip.h"
#include "tests/ui/window_fixture.h"

#include <initializer_list>

namespace qvtest {

// The log's lines from the `from`th on, joined: the log wraps long lines where they fit.
inline std::string Log_Text(std::size_t from = 0) {
    std::string out;
    const auto lines = Log();
    for (std::size_t i = from; i < lines.size(); ++i) out += lines[i];
    return out;
}

class MagicWindowTest : public DialogTest {
protected:
    MagicWindowTest() {
        qv::Read_Spell_Table();
        Blank_Player();
    }
    void Know(std::initializer_list<int> spells) {
        for (int n : spells) qv::Player->Spell[static_cast<std::size_t>(n)] = 1;
    }
    void Know_First(int count) {
        for (int n = 1; n <= count; ++n) qv::Player->Spell[static_cast<std::size_t>(n)] = 1;
    }
    // One frame of the book with the pointer at (dx, dy) from its corner.
    void Book_Frame(int dx, int dy, int m1 = qv::MOUSE_UP, int m2 = qv::MOUSE_UP, int wheel = 0) {
        const auto book = qv::GUI_Spell;
        ASSERT_NE(book, nullptr);
        qv::Pointer.X = book->x + dx;
        qv::Pointer.Y = book->y + dy;
        qv::Pointer.Focus = qv::FOCUS_SPELL_WINDOW;
        qv::Pointer.M1 = m1;
        qv::Pointer.M2 = m2;
        qv::Pointer.Wheel = wheel;
        book->Do_Functions();
    }
};

} // namespace qvtest
