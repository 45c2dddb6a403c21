// The two skill lists: on the right the labels of all 24 skills, ten at a time; on the
// left the skills the character knows, each on its plaque with its level.
#include "chargen/editor_context.h"

#include "creatures/entity.h"
#include "shell/name_tables.h"
#include "shell/startup_assets.h"

namespace qv {

namespace {

namespace gfx = plat::gfx;

// A text in black one pixel right of the same text in white.
void Edged(const std::string& text, int white_x, int y) {
    gfx::SetColor(0, 0, 0);
    gfx::DrawText(text, static_cast<float>(white_x + 1), static_cast<float>(y));
    gfx::SetColor(255, 255, 255);
    gfx::DrawText(text, static_cast<float>(white_x), static_cast<float>(y));
}

} // namespace

void Editor_Skill_Lists(Editor_Context& ed) {
    gfx::SetImageFont(GameFont);
    gfx::SetAlpha(1.0f);
    for (int r = 0; r < 10; ++r)
        Edged(std::string(Skill_TechName[static_cast<std::size_t>(ed.Top_All + r)]), ed.Panel_X + 239,
              ed.Panel_Y + 206 + 14 * r);
    for (int r = 0; r < 10; ++r) {
        const int entry = ed.Top_Known + r;
        if (entry > 24) break;
        const int skill = ed.Known_Skills[static_cast<std::size_t>(entry)];
        if (skill <= 0) continue;
        const int y = ed.Panel_Y + 206 + 14 * r;
        const std::string value = std::to_string(Player->SKILL[static_cast<std::size_t>(skill)]);
        const int h = gfx::TextWidth(value) / 2;
        gfx::DrawImage(ed.Res.Skill_Plaque_Image, static_cast<float>(ed.Panel_X + 27), static_cast<float>(y));
        Edged(value, ed.Panel_X + 36 - h, y);
        Edged(std::string(Skill_TechName[static_cast<std::size_t>(skill)]), ed.Panel_X + 50, y);
    }
}

} // namespace qv
