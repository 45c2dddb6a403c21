// The one-line hint at the foot of the editor: what the place or the skill under the
// pointer allows, the later rules outranking the earlier ones.
#include "chargen/editor_context.h"

#include "creatures/entity.h"

namespace qv {

namespace {

namespace gfx = plat::gfx;

void Set(Editor_Hint& h, std::string text, int r, int g, int b) {
    h.text = std::move(text);
    h.r = r, h.g = g, h.b = b;
    h.coloured = true;
}

constexpr int WARN_R = 220, WARN_G = 160, WARN_B = 0;

// Rules 11 to 13 for the skill s of either list.
void Skill_Rules(const Editor_Context& ed, Editor_Hint& h, int s, bool raise_rules) {
    const TEntity& p = *Player;
    const auto i = static_cast<std::size_t>(s);
    if (raise_rules && p.SKILL[i] > 0) {
        if (ed.Added_SKILL[i] == 5)
            Set(h, "You cannot raise any skill more than 5 points per character level.", WARN_R, WARN_G, WARN_B);
        else
            Set(h, "Upgrade this Skill to level " + std::to_string(p.SKILL[i] + 1) + " for 1 point", 85, 110, 240);
    }
    if (p.Available_Skill_Points == 0) Set(h, "You have no remaining Skill Points to use", WARN_R, WARN_G, WARN_B);
}

} // namespace

Editor_Hint Choose_Hint(const Editor_Context& ed) {
    static constexpr std::array<const char*, 6> QUICK_STARTS = {
        "",
        "Press F1 to quick start with a pre-made Fighter character",
        "Press F2 to quick start with a pre-made Rogue character",
        "Press F3 to quick start with a pre-made Magick-User character",
        "Press F4 to quick start with a pre-made Healer character",
        "Press F5 to quick start with a pre-made Ranger character",
    };
    const TEntity& p = *Player;
    Editor_Hint h;
    h.text = "Press F12 to toggle the Help screen";
    if (ed.Hotspot == 31 && ed.Mode == 2) Set(h, "You cannot reroll an established character.", 255, 80, 80);
    if (ed.Hotspot >= 11 && ed.Hotspot <= 15)
        Set(h, QUICK_STARTS[static_cast<std::size_t>(ed.Hotspot - 10)], 85, 230, 85);
    if (ed.Hotspot >= 1 && ed.Hotspot <= 15 && ed.Mode == 2)
        Set(h, "You cannot alter these character traits after the character has been created", 255, 80, 80);
    if (const int s = ed.Hover_Skill; s != 0) {
        if (p.SKILL[static_cast<std::size_t>(s)] <= 0) {
            if (p.Available_Skill_Points < 3)
                Set(h, "You do not have enough available Skill Points to purchase this Skill", WARN_R, WARN_G, WARN_B);
            else
                Set(h, "Purchase this Skill for 3 points", 85, 230, 85);
        }
        Skill_Rules(ed, h, s, true);
    }
    if (ed.Hover_Known_Skill != 0) Skill_Rules(ed, h, ed.Hover_Known_Skill, true);
    return h;
}

void Editor_Hint_Line(Editor_Context& ed) {
    const Editor_Hint h = Choose_Hint(ed);
    // The default hint has no colour of its own; it is drawn white in both modes, so that
    // it stays readable over the veil of a level-up.
    gfx::SetColor(h.r, h.g, h.b);
    gfx::SetImageFont(ed.Res.Font_16);
    gfx::DrawText(h.text, static_cast<float>(400 - gfx::TextWidth(h.text) / 2), 570);
}

} // namespace qv
