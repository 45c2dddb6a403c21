// The status bars of the side panel (health, mana, load, progress through the level) with
// their figures, then the paralysis plaque over the map and the first five states that
// affect the player.
#include "content/catalogue.h"
#include "creatures/entity.h"
#include "platform/gfx.h"
#include "platform/sys.h"
#include "render/hud.h"
#include "shell/framework/tw_framework.h"
#include "shell/name_tables.h"
#include "shell/startup_assets.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace qv {

plat::gfx::ImagePtr Warning_Plaque;

namespace {

namespace gfx = plat::gfx;

constexpr int CELL_HEALTH = 0;
constexpr int CELL_POISONED = 6;
constexpr int CELL_MANA = 5;
constexpr int CELL_LOAD_LIGHT = 3;
constexpr int CELL_LOAD_HEAVY = 1;
constexpr int CELL_LOAD_FULL = 0;
constexpr int CELL_EXPERIENCE = 8;
constexpr float LOAD_HEAVY = 0.89f;
constexpr float LOAD_FULL = 0.99f;
constexpr int EFFECT_POISON = 3;
constexpr int EFFECT_PARALYSIS = 18;

// Health or mana as a share of its maximum; nothing below empty, and a stretched bar above
// a real maximum. A value over a maximum of 0 would stretch the bar without end: it is
// drawn full.
float Pool_Ratio(int current, int maximum) {
    const float r = static_cast<float>(static_cast<double>(current) / static_cast<double>(maximum));
    if (std::isnan(r)) return 0.0f;
    if (std::isinf(r) && r > 0.0f) return 1.0f;
    return std::max(r, 0.0f);
}

int Load_Cell(float w) {
    // At exactly 0.89 the player is not yet encumbered; from 0.99 the bar shows full.
    if (w <= LOAD_HEAVY) return CELL_LOAD_LIGHT;
    if (w < LOAD_FULL) return CELL_LOAD_HEAVY;
    return CELL_LOAD_FULL;
}

bool Health_Pulses(int hp, int max_hp) {
    if (max_hp >= 30) return hp < 16;
    return hp <= max_hp / 2;
}

// A figure's dark copy one pixel right of and below its white one, both centred on the
// column.
void Figure(const std::string& text, int column, int y, bool shadow) {
    const int x = column - gfx::TextWidth(text) / 2 + (shadow ? 1 : 0);
    gfx::DrawText(text, static_cast<float>(x), static_cast<float>(y + (shadow ? 1 : 0)));
}

} // namespace

void HUD_Status_Bars() {
    if (!Player) return;
    TEntity& p = *Player;
    const float h = Pool_Ratio(p.Current_HP, p.MAX_HP);
    const float m = Pool_Ratio(p.Current_MP, p.MAX_MP);
    float w = static_cast<float>(static_cast<double>(p.Current_Weight) / static_cast<double>(p.Maximum_Weight));
    w = std::isnan(w) ? 1.0f : std::min(w, 1.0f);

    const int level = p.Level();
    const int begins = TEntity::Experience_Levels(level);
    const int next = TEntity::Experience_Levels(level + 1);
    // Level 21 and beyond have no next threshold: the bar stands full and the figure names
    // only the experience.
    const bool last_level = next <= begins;
    float x = 1.0f;
    if (!last_level) {
        x = static_cast<float>(static_cast<double>(p.Current_XP - begins) / static_cast<double>(next - begins));
        x = std::isnan(x) ? 1.0f : std::min(x, 1.0f);
    }

    const int d = plat::sys::Millisecs() % 360;
    const float pulse = static_cast<float>(std::fabs(std::sin(d * std::numbers::pi / 180.0)));
    if (Health_Pulses(p.Current_HP, p.MAX_HP)) gfx::SetAlpha(pulse);

    gfx::SetScale(h, 1.0f);
    gfx::DrawImage(Color_Bar, 588.0f, 387.0f, p.Effect[EFFECT_POISON] != 0 ? CELL_POISONED : CELL_HEALTH);
    gfx::SetAlpha(1.0f);
    gfx::SetScale(m, 1.0f);
    gfx::DrawImage(Color_Bar, 695.0f, 387.0f, CELL_MANA);
    gfx::SetScale(w, 1.0f);
    gfx::DrawImage(Color_Bar, 588.0f, 440.0f, Load_Cell(w));
    gfx::SetScale(x, 1.0f);
    gfx::DrawImage(Color_Bar, 695.0f, 440.0f, CELL_EXPERIENCE);
    gfx::SetScale(1.0f, 1.0f);

    const std::string texts[4] = {
        std::to_string(p.Current_HP) + "/" + std::to_string(p.MAX_HP),
        std::to_string(p.Current_MP) + "/" + std::to_string(p.MAX_MP),
        round(p.Current_Weight) + "/" + std::to_string(p.Maximum_Weight) + " lbs",
        last_level ? std::to_string(p.Current_XP) : std::to_string(p.Current_XP) + "/" + std::to_string(next),
    };
    const int columns[4] = {634, 739, 634, 739};
    const int rows[4] = {405, 405, 459, 459};
    gfx::SetImageFont(StatFont);
    gfx::SetColor(5, 5, 5);
    for (int i = 0; i < 4; ++i) Figure(texts[i], columns[i], rows[i], true);
    gfx::SetColor(255, 255, 255);
    for (int i = 0; i < 4; ++i) Figure(texts[i], columns[i], rows[i], false);
}

void HUD_Status_Lines() {
    if (!Player) return;
    const TEntity& p = *Player;
    if (p.Effect[EFFECT_PARALYSIS] != 0) {
        // The plaque is read the first time it is needed and shows from the next frame on;
        // a failed read is tried again next frame.
        if (!Warning_Plaque)
            Warning_Plaque = gfx::LoadImage(GFXpath + PIC_WARNING_PARALYZED.file);
        else
            gfx::DrawImage(Warning_Plaque, 80.0f, 25.0f);
    }

    gfx::SetColor(255, 100, 120);
    int n = 0;
    const auto line = [&n](const std::string& text) {
        ++n;
        if (n >= 6) return;
        const int w = gfx::TextWidth(text);
        gfx::DrawText(text, static_cast<float>(685 - w / 2), static_cast<float>(14 * n + 281));
    };
    for (int i = 1; i <= EFFECT_TOTAL; ++i)
        if (p.Effect[i] != 0) line(std::string(EFFECT_DESCRIPTION[i]));
    if (p.FLAG_WEAPON_PEN != 0) line("Unskilled Weapon Penalty");
    if (p.FLAG_ARMOR_PEN != 0) line("Unskilled Armor Penalty");
    if (p.FLAG_ENCUMB != 0) line("Encumbered");
    if (p.FLAG_OVERBURD != 0) line("Overburdened");
    if (p.FLAG_HIDDEN != 0) line("Hidden in shadow");
    if (p.FLAG_SILENT != 0) line("Silent");
    for (int i = 1; i <= 6; ++i)
        if (CheckBit(p.FLAG_AILMENT, i) == 1) line("Diseased: " + std::string(Disease_Name[i]));
    if (CheckBit(p.FLAG_AILMENT, 7) == 1) line(std::string(Disease_Name[7]));
}

} // namespace qv
