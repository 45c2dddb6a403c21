// What the play tests of magic share: where the spell book and the alchemy window open on
// the screen, their rows, levels and buttons, and passes of the main loop with a click or
// a key in them, as a player gives them.
#pragma once

#include "animation/line_plot.h"
#include "creatures/entity.h"
#include "creatures/entity_factory.h"
#include "creatures/entity_support.h"
#include "items/item.h"
#include "magic/spell_windows.h"
#include "shell/program/main_loop.h"
#include "shell/system.h"
#include "tests/support/scheduled_input.h"
#include "ui/message_log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

namespace qvtest {

// The book opens centred: its corner at (251, 151).
inline constexpr int BOOK_X = 251;
inline constexpr int BOOK_Y = 151;
// The middle of list row `row` (0 the first known spell).
constexpr int Book_Row_Y(int row) {
    return BOOK_Y + 52 + 15 * row + 7;
}
constexpr int Book_Level_X(int level) {
    return BOOK_X + 46 * (level - 1) + 20;
}
inline constexpr int BOOK_LEVEL_Y = BOOK_Y + 240;
inline constexpr int BOOK_OK_Y = BOOK_Y + 285;
// The mixer opens with its corner at (320, 160).
inline constexpr int MIX_X = 320;
inline constexpr int MIX_Y = 160;

inline void Passes(int n) {
    for (int i = 0; i < n; ++i) qv::Main_Loop_Pass();
}

inline void Click_Pass(ScheduledInput& in, int x, int y) {
    in.Click(in.Frame() + 1, x, y);
    Passes(3);
}

inline void Key_Pass(ScheduledInput& in, int c) {
    in.At(in.Frame() + 1).Type(c);
    Passes(2);
}

inline bool Logged(const std::string& text) {
    return std::any_of(qv::Message_List.begin(), qv::Message_List.end(),
                       [&](const auto& line) { return line && line->TextLine == text; });
}

inline bool Logged_Starting(const std::string& head) {
    return std::any_of(qv::Message_List.begin(), qv::Message_List.end(),
                       [&](const auto& line) { return line && line->TextLine.rfind(head, 0) == 0; });
}

// OK of the open book pressed with `digit` held down; the key also types its digit, which
// selects that quick slot. Then the key is let go.
inline void Ok_With_Digit_Held(ScheduledInput& in, char digit) {
    in.At(in.Frame() + 1).KeyDown(digit).Type(digit);
    Click_Pass(in, BOOK_X + 100, BOOK_OK_Y);
    in.At(in.Frame() + 1).KeyUp(digit);
    Passes(2);
}

// A hostile Fanged Salamander (kind 1) standing still on `tile`, strong enough to outlive a
// dart and with no resistance to fire, so that a hit always hurts it; null when it cannot
// be made.
inline qv::TEntityPtr Hostile_Salamander(int tile) {
    const qv::TEntityPtr beast = qv::Generate_Entity(1, tile);
    if (!beast) return nullptr;
    qv::Entity_List.push_back(beast);
    beast->Alignment = qv::ALIGN_HOSTILE;
    beast->MAX_HP = beast->Current_HP = 60;
    beast->NET_ELM_RESIST = 0;
    beast->Mobility = 0;
    return beast;
}

// The three items forged into the first free cells of the pack, in order; a cell is 0 when
// its item could not be made or no cell was left.
inline std::array<int, 3> Forge_Into_Pack(const std::array<const char*, 3>& names) {
    std::array<int, 3> cells{};
    for (std::size_t i = 0, s = 1; i < names.size() && s <= 69; ++s) {
        if (qv::Slot_Filled(static_cast<int>(s))) continue;
        qv::Player_Inventory[s] = qv::TItem::Forge_Item(names[i], 0);
        if (qv::Player_Inventory[s]) cells[i] = static_cast<int>(s);
        ++i;
    }
    return cells;
}

// Passes until the player's cast has ended (at most 400); true when a projectile of his flew
// meanwhile.
inline bool Until_Cast_Ends_Watching_For_A_Dart() {
    bool flew = false;
    for (int i = 0; i < 400 && qv::Player && qv::Player->Action != qv::ACTION_READY; ++i) {
        qv::Main_Loop_Pass();
        flew = flew || std::any_of(qv::Projectile_List.begin(), qv::Projectile_List.end(),
                                   [](const auto& p) { return p->OriginEnt == qv::Player; });
    }
    return flew;
}

// The book closed by its OK with "Fire Dart" at level 2 readied in Quick Slot [2], that
// slot selected and the line that says so.
inline void Expect_Fire_Dart_Readied_In_Slot_Two() {
    EXPECT_EQ(qv::GUI_Spell, nullptr);
    EXPECT_EQ(qv::Player->Readied_Spell[1], "Fire Dart");
    EXPECT_EQ(qv::Player->Readied_Spell_Level[1], 2);
    EXPECT_EQ(qv::Sys->SelectQuickSpell, 1);
    EXPECT_TRUE(Logged("Fire Dart, Level 2 has been readied in Quick Slot [2]. Right-click to cast."));
}

} // namespace qvtest
