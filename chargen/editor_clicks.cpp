// A left click in the editor: the choice of origin, axiom and class, the dice, the
// portrait's NEXT button, the green arrow, buying skills and spending attribute points.
// While the dice roll, every click that would change the points or the attributes is
// refused: each roll resets the pools and the attributes, so a level bought or an origin
// picked before the last roll would be kept without its cost, or lose its bonus.
#include "chargen/editor_context.h"

#include "animation/screen_fx.h"
#include "creatures/entity.h"
#include "platform/sys.h"
#include "shell/startup_assets.h"
#include "ui/pointer.h"

namespace qv {

namespace {

namespace audio = plat::audio;

bool Refused_While_Rolling(const Editor_Context& ed) {
    if (ed.Mode != 1 || !ed.Rolling) return false;
    Editor_Play(SFX_Notice);
    return true;
}

void Choose(Editor_Context& ed) {
    const int h = ed.Hotspot;
    const int column = (h - 1) / 5; // 0 origins, 1 axioms, 2 classes: the burst at x 147, 246, 345
    const int row = (h - 1) % 5 + 1;
    if (Refused_While_Rolling(ed)) return;
    TScreenFX::Create(5, static_cast<float>(147 + 99 * column), static_cast<float>(145 + 17 * (row - 1)), 0);
    TEntity& p = *Player;
    if (column == 0) {
        p.Origin = ORIGINS[static_cast<std::size_t>(row)];
    } else if (column == 1) {
        p.Axiom = AXIOMS[static_cast<std::size_t>(row)];
    } else {
        p.Class = CLASSES[static_cast<std::size_t>(row)];
        ed.Class_Skill = CLASS_GRANTED_SKILL[static_cast<std::size_t>(row)];
    }
    Editor_Play(ed.Res.Stat_Sound);
}

void Reroll(Editor_Context& ed) {
    TEntity& p = *Player;
    p.Origin.clear();
    p.Axiom.clear();
    p.Class.clear();
    ed.Class_Skill = 0;
    ed.Prev_Class_Skill = 0;
    for (std::size_t k = 1; k <= 24; ++k) p.SKILL[k] = 0;
    ed.Rolling = true;
    ed.Roll_Delay = 1.0f;
    ed.Roll_Start = plat::sys::Millisecs();
}

void Next_Portrait(Editor_Context& ed) {
    TEntity& p = *Player;
    const int last = ed.Custom_Portrait_Allowed ? 7 : 6;
    p.Portrait = p.Portrait < last ? p.Portrait + 1 : 0;
    ed.Res.Portrait_Image = Load_Portrait_Image(p.Portrait);
    Editor_Play(MouseClick);
}

// One more bought level of a known skill, within the five a run allows.
void Raise(Editor_Context& ed, int s) {
    TEntity& p = *Player;
    const auto i = static_cast<std::size_t>(s);
    if (++ed.Added_SKILL[i] <= 5) {
        --p.Available_Skill_Points;
        ++p.SKILL[i];
        Editor_Play(SFX_Mouse_Hover);
    } else {
        ed.Added_SKILL[i] = 5;
        Editor_Play(SFX_Notice);
    }
}

void Learn(Editor_Context& ed, int s) {
    TEntity& p = *Player;
    if (p.Available_Skill_Points < 3) {
        Editor_Play(SFX_Notice);
        return;
    }
    // The row the new skill will take in the known list, as the list stands without it.
    int k = 1;
    while (k < 10 && ed.Known_Skills[static_cast<std::size_t>(k)] != 0 &&
           ed.Known_Skills[static_cast<std::size_t>(k)] <= s)
        ++k;
    p.Available_Skill_Points -= 3;
    p.SKILL[static_cast<std::size_t>(s)] = 1;
    ed.Added_SKILL[static_cast<std::size_t>(s)] = 1;
    TScreenFX::Create(6, 116, static_cast<float>(272 + 14 * (k - ed.Top_Known)), 0);
    Editor_Play(ed.Res.Skill_Sound);
}

void All_Skills_Click(Editor_Context& ed, int s) {
    if (Refused_While_Rolling(ed)) return;
    TEntity& p = *Player;
    if (p.Available_Skill_Points == 0) Editor_Play(SFX_Notice);
    if (p.SKILL[static_cast<std::size_t>(s)] > 0 && p.Available_Skill_Points >= 1) Raise(ed, s);
    if (p.SKILL[static_cast<std::size_t>(s)] == 0) Learn(ed, s);
}

void Known_Skills_Click(Editor_Context& ed, int s) {
    if (Refused_While_Rolling(ed)) return;
    if (Player->Available_Skill_Points < 1) {
        Editor_Play(SFX_Notice);
        return;
    }
    Raise(ed, s);
}

void Attribute_Click(Editor_Context& ed, int x, int y) {
    if (Refused_While_Rolling(ed)) return;
    TEntity& p = *Player;
    const auto n = static_cast<std::size_t>((y - 138) / 24 + 1);
    if (x >= 527) {
        if (p.Available_Attribute_Points <= 0) {
            Editor_Play(SFX_Notice);
            return;
        }
        ++ed.Work_ATT[n];
        --p.Available_Attribute_Points;
        Editor_Play(SFX_Mouse_Hover);
    } else if (ed.Work_ATT[n] > p.ATTRIBUTE[n]) {
        --ed.Work_ATT[n];
        ++p.Available_Attribute_Points;
        Editor_Play(SFX_Mouse_Hover);
    } else {
        Editor_Play(SFX_Notice);
    }
}

} // namespace

void Editor_Left_Click(Editor_Context& ed) {
    if (Pointer.M1 != MOUSE_HIT) return;
    // The areas are tested at the pointer of the frame's start; only NEXT at the new one.
    const int x = ed.PX + ed.Panel_X, y = ed.PY + ed.Panel_Y;
    if (ed.Mode == 1) {
        if (ed.Hotspot >= 1 && ed.Hotspot <= 15) Choose(ed);
        if (ed.Hotspot == 31) Reroll(ed);
        if (Pointer.X >= 411 && Pointer.X <= 474 && Pointer.Y >= 196 && Pointer.Y <= 217) Next_Portrait(ed);
    }
    if (x >= 630 && x <= 689 && y >= 361 && y <= 398) ed.Editor_Phase = PHASE_ACCEPT_REQUESTED;
    if (ed.Hover_Skill != 0) All_Skills_Click(ed, ed.Hover_Skill);
    if (ed.Hover_Known_Skill > 0) Known_Skills_Click(ed, ed.Hover_Known_Skill);
    if (x >= 510 && x <= 543 && y >= 138 && y <= 328) Attribute_Click(ed, x, y);
}

} // namespace qv
