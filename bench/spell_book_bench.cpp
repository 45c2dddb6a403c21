// A frame with the spell book open over the premade fighter on "35" (the built game folder),
// all 39 spells known and the pointer on the list, as a player pays for it: the book's
// input pass, the whole game screen with the book on top, and the present. Figures:
//   BM_SpellBook_Frame_GameWork     the frame with the layer's raster off (the game's work);
//   BM_NoBook_Frame_GameWork        the same frame without the book, for the book's share;
//   BM_SpellBook_Alone_GameWork     the book's input pass and drawing alone;
//   BM_SpellBook_Frame_Rasterised   the frame rasterised by the software renderer.
#include "bench/quick_start.h"
#include "creatures/entity.h"
#include "magic/spell.h"
#include "magic/spell_windows.h"
#include "platform/gfx.h"
#include "render/game_screen.h"
#include "ui/pointer.h"

#include <benchmark/benchmark.h>

namespace {

using namespace qv;
namespace gfx = plat::gfx;

bool Book_Open() {
    static int state = 0; // 0 not tried, 1 ready, -1 failed
    if (state != 0) return state == 1;
    state = -1;
    if (!qvbench::Quick_Start_On_35()) return false;
    for (int n = 1; n <= SPELL_TOTAL; ++n) Player->Spell[static_cast<std::size_t>(n)] = 1;
    TSpell_Selector::Create();
    if (!GUI_Spell) return false;
    for (int i = 0; i < 10; ++i) TSpell_Selector::Draw_Window(); // past the opening outline
    GUI_Spell->Selected_Spell = 37;                              // Portal, with its anchor suffix
    GUI_Spell->Selected_Level = 3;
    GUI_Spell->Spell_List_Handle = 30; // Portal in view
    state = 1;
    return true;
}

// The pointer on the fourth row, the frame's own input.
void Point_At_Row() {
    Pointer.X = GUI_Spell->x + 100;
    Pointer.Y = GUI_Spell->y + 52 + 45 + 7;
    Pointer.Focus = FOCUS_SPELL_WINDOW;
    Pointer.M1 = Pointer.M2 = MOUSE_UP;
    Pointer.Wheel = 0;
}

void Frame(bool book) {
    if (book) {
        Point_At_Row();
        const auto keep = GUI_Spell;
        keep->Do_Functions();
    }
    Draw_Game_Screen();
    gfx::Flip(0);
}

// The list as the frame leaves it: every spell, the hovered row's spell (entry 34).
bool Checked(benchmark::State& state) {
    if (!GUI_Spell || GUI_Spell->Total_Known_Spells != SPELL_TOTAL || GUI_Spell->Highlighted_Spell != 34) {
        state.SkipWithError("the spell book did not list the 39 spells under the pointer");
        return false;
    }
    return true;
}

void Run(benchmark::State& state, bool book, bool raster) {
    if (!Book_Open()) return state.SkipWithError("the game folder is not built, or the quick start failed");
    const auto open = GUI_Spell;
    if (!book) GUI_Spell = nullptr;
    gfx::SetRasterEnabled(raster);
    Frame(book);
    for (auto _ : state) Frame(book);
    gfx::SetRasterEnabled(false);
    GUI_Spell = open;
    if (book) Checked(state);
}

void BM_SpellBook_Frame_GameWork(benchmark::State& state) {
    Run(state, true, false);
}
void BM_NoBook_Frame_GameWork(benchmark::State& state) {
    Run(state, false, false);
}
void BM_SpellBook_Frame_Rasterised(benchmark::State& state) {
    Run(state, true, true);
}
void BM_SpellBook_Alone_GameWork(benchmark::State& state) {
    if (!Book_Open()) return state.SkipWithError("the game folder is not built, or the quick start failed");
    gfx::SetRasterEnabled(false);
    for (auto _ : state) {
        Point_At_Row();
        const auto keep = GUI_Spell;
        keep->Do_Functions();
        TSpell_Selector::Draw_Window();
    }
    Checked(state);
}
BENCHMARK(BM_SpellBook_Frame_GameWork)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NoBook_Frame_GameWork)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpellBook_Alone_GameWork)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpellBook_Frame_Rasterised)->Unit(benchmark::kMillisecond);

} // namespace
