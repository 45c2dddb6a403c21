// The head of every frame of the editor: the thunder, the pointer in panel coordinates,
// the roll, the known skills, the level-up backdrop with its header, the panel, the
// portrait, the help picture, the hover bars of the skill lists and the origin column.
#include "chargen/editor_context.h"

#include "creatures/entity.h"
#include "platform/sys.h"
#include "render/game_screen.h"
#include "ui/pointer.h"

namespace qv {

namespace {

namespace gfx = plat::gfx;

constexpr int BAR_R = 0, BAR_G = 60, BAR_B = 220;

// Packs the numbers of the skills above zero into the front of Known_Skills, from slot 1, in
// rising order. Skills 3 and 7 alone give slot 1 = 3, slot 2 = 7, Known_Count = 2 and zeros after.
// Clearing slot k in the same pass is harmless, because Known_Count never runs ahead of k.
void Rebuild_Known(Editor_Context& ed) {
    ed.Known_Count = 0;
    for (std::size_t k = 1; k <= 24; ++k) {
        ed.Known_Skills[k] = 0;
        if (Player->SKILL[k] > 0) ed.Known_Skills[static_cast<std::size_t>(++ed.Known_Count)] = static_cast<int>(k);
    }
}

void Level_Up_Backdrop(Editor_Context& ed) {
    Draw_Game_Screen();
    gfx::SetColor(0, 0, 0);
    gfx::SetAlpha(ed.Dim_Alpha);
    gfx::DrawRect(0, 0, 800, 600);
    gfx::SetImageFont(ed.Res.Title_Font);
    gfx::SetAlpha(1.0f);
    // Measured after the title font is set, since the centring on x = 400 depends on the font in
    // force.
    const int w = gfx::TextWidth(ed.Header_Text);
    gfx::SetColor(0, 0, 255);
    gfx::DrawText(ed.Header_Text, static_cast<float>(400 - w / 2), 30.0f - ed.Header_Slide);
    gfx::SetColor(245, 245, 245);
    gfx::DrawText(ed.Header_Text, static_cast<float>(399 - w / 2), 29.0f - ed.Header_Slide);
    gfx::SetColor(255, 255, 255);
    // The header starts Header_Slide pixels above its place and closes 5 percent of the gap each
    // frame, stopping at 1 or less. The steps count frames, not time.
    if (ed.Header_Slide > 1.0f) ed.Header_Slide *= 0.95f;
    if (ed.Dim_Alpha < 0.9f) ed.Dim_Alpha += 0.025f;
}

void Help_Overlay(Editor_Context& ed) {
    if (ed.Help_On) {
        if (ed.Mode == 1) {
            if (ed.Help_Alpha < 1.0) ed.Help_Alpha += 0.05;
        } else {
            gfx::SetImageFont(ed.Res.Font_13);
            gfx::SetColor(255, 255, 255);
            gfx::SetAlpha(1.0f);
            gfx::DrawText("1) You cannot make any changes to your Character's Name, Origin, Axiom or Classification "
                          "while Leveling Up.",
                          65, 5);
            gfx::DrawText("2) Distibute your available Attribute and Skill points, or save some for your next level  "
                          "3) Press the green arrow to continue.",
                          40, 25);
        }
    } else if (ed.Help_Alpha > 0.0) {
        // A full fade takes about twenty frames. The picture below is drawn in either mode, so
        // turning help off fades it out instead of cutting it.
        ed.Help_Alpha -= 0.05;
    }
    gfx::SetAlpha(static_cast<float>(ed.Help_Alpha));
    gfx::DrawImage(ed.Res.Help_Image, 0, 0);
}

void Hover_Bars(Editor_Context& ed) {
    gfx::SetColor(BAR_R, BAR_G, BAR_B);
    gfx::SetBlend(gfx::ALPHABLEND);
    gfx::SetAlpha(1.0f);
    if (ed.PX >= 233 && ed.PX < 383 && ed.PY >= 206 && ed.PY < 345) {
        // PY 206 to 344 gives rows 0 to 9: (344 - 205) / 14 = 9.
        const int row = (ed.PY - 205) / 14;
        gfx::DrawRect(314, static_cast<float>(266 + 14 * row), 148, 14);
        ed.Hover_Skill = row + ed.Top_All;
        if (Pointer.Wheel == 1 && ed.Top_All > 1) --ed.Top_All;
        // The limit of 15 keeps the ten visible rows within the 24 skills: 15 + 9 = 24.
        // Hover_Skill above was taken before this scroll.
        if (Pointer.Wheel == -1 && ed.Top_All < 15) ++ed.Top_All;
    }
    ed.Hover_Known_Skill = 0;
    if (ed.PX >= 26 && ed.PX < 192 && ed.PY >= 206 && ed.PY < 345) {
        const int row = (ed.PY - 205) / 14;
        if (row < ed.Known_Count) {
            gfx::DrawRect(129, static_cast<float>(266 + 14 * row), 144, 14);
            const int entry = row + ed.Top_Known;
            // Slots behind the known skills hold 0, which means no skill here.
            ed.Hover_Known_Skill = entry <= 24 ? ed.Known_Skills[static_cast<std::size_t>(entry)] : 0;
        }
    }
}

} // namespace

// The five rows of every choice column by PY; the origin column's lit frames and burst
// points; the axiom and class columns share the rows.
int Choice_Row(int py) {
    // The bands touch, so every PY from 77 to 160 has a row: 109 is row 2, 110 is row 3.
    if (py >= 77 && py <= 93) return 1;
    if (py >= 94 && py <= 109) return 2;
    if (py >= 110 && py <= 126) return 3;
    if (py >= 127 && py <= 143) return 4;
    if (py >= 144 && py <= 160) return 5;
    return 0;
}

void Editor_Frame_Head(Editor_Context& ed) {
    // Only a frame that falls on one particular millisecond of each minute starts the thunder, so
    // it sounds irregularly, and never over itself.
    if (ed.Mode == 1 && plat::sys::Millisecs() % 60000 == 1 && !plat::audio::ChannelPlaying(ed.Res.Thunder_Channel) &&
        ed.Res.Thunder_Sound)
        ed.Res.Thunder_Channel = plat::audio::PlaySound(ed.Res.Thunder_Sound);
    // Set before the hover tests below, which all compare panel coordinates.
    ed.PX = Pointer.X - ed.Panel_X;
    ed.PY = Pointer.Y - ed.Panel_Y;
    ed.Hotspot = 0;
    ed.Help_Text.clear();
    ed.Hover_Skill = 0;
    gfx::Cls();
    gfx::SetScale(1.0f, 1.0f);
    Editor_Roll_Step(ed);
    // Must precede Hover_Bars, which looks up Known_Count and Known_Skills.
    Rebuild_Known(ed);
    // The backdrop paints the whole screen, so it has to come before the panel.
    if (ed.Mode == 2) Level_Up_Backdrop(ed);
    gfx::SetColor(255, 255, 255);
    gfx::SetAlpha(1.0f);
    gfx::DrawImage(ed.Res.Panel_Image, static_cast<float>(ed.Panel_X), static_cast<float>(ed.Panel_Y));
    gfx::DrawImage(ed.Res.Portrait_Image, 414, 128);
    Help_Overlay(ed);
    Hover_Bars(ed);
    // Hover_Bars leaves its blue set, which would tint the gem bar. Outside mode 1 the bar is
    // drawn at alpha 0, so it stays invisible while Hotspot is still set.
    if (ed.Mode == 1)
        gfx::SetColor(255, 255, 255);
    else
        gfx::SetAlpha(0.0f);
    if (ed.PX >= 23 && ed.PX < 106) {
        const int row = Choice_Row(ed.PY);
        if (row != 0) {
            ed.Hotspot = row;
            // The origin already chosen gets no bar and leaves Pick_FX_Y alone. For row 3 the bar
            // lies at 137 + 34 = 171 and the burst at 179.
            if (Player->Origin != ORIGINS[static_cast<std::size_t>(row)]) {
                gfx::DrawImage(ed.Res.Gem_Bar_Image, 101, static_cast<float>(137 + 17 * (row - 1)), 1);
                ed.Pick_FX_Y = 145 + 17 * (row - 1);
            }
        }
        ed.Pick_FX_X = 147;
    }
}

} // namespace qv
