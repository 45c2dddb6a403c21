/*
 * Shows the worn equipment and the carried weight in a window that slides to make room for others.
 * Create sets the starting place and the pop-up's steps, and Draw_Window, called once a frame,
 * first plays the pop-up and then eases towards a target chosen from the windows open at that
 * moment. Worn items are read straight from Player_Inventory, so the window keeps no copy of them.
 */
#include "ui/equipment_window.h"

#include "content/catalogue.h"
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "shell/framework/tw_framework.h"
#include "shell/name_tables.h"
#include "shell/sound_effects.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "ui/held_item.h"
#include "ui/pack_window.h"
#include "ui/pointer.h"
#include "ui/popup_outline.h"

#include <cmath>
#include <string>

namespace qv {

namespace gfx = plat::gfx;

std::shared_ptr<TPaperdoll> GUI_Paperdoll;

namespace {

constexpr int EQUIPMENT_ROWS = 14;
constexpr int BOW_WEAPONS = 20;

// Covers 0.4 of the remaining gap per call: from 15 towards 325 it gives 139, then 213.4, slowing
// as it nears.
float Ease(float c, float t) {
    return c == t ? c : c + (t - c) * 0.4f;
}

void Square_Outline(float cx, float cy) {
    gfx::DrawLine(cx, cy, cx + 39, cy);
    gfx::DrawLine(cx + 39, cy, cx + 39, cy + 39);
    gfx::DrawLine(cx + 39, cy + 39, cx, cy + 39);
    gfx::DrawLine(cx, cy + 39, cx, cy);
}

} // namespace

// Capped at 1, so an overload cannot stretch the bar. Without a player, 0 / 0 is NaN and also
// gives 1.
float Weight_Ratio(float carried, int maximum) {
    const float r = carried / static_cast<float>(maximum);
    if (std::isnan(r)) return 1.0f;
    return r < 1.0f ? r : 1.0f;
}

// 0.95 gives cell 1 and 0.5 gives cell 3.
int Weight_Bar_Frame(float ratio) {
    if (ratio > 0.99f) return 0;
    if (ratio > 0.89f) return 1;
    return 3;
}

void TPaperdoll::Create(float x, float y) {
    auto window = std::make_shared<TPaperdoll>();
    window->Warn = LoadPicture(PIC_WARNING_FRAME);
    window->GFX = LoadPicture(PIC_PD_MALE);
    window->WIDE = window->GFX ? static_cast<float>(gfx::ImageWidth(window->GFX) - 1) : 219.0f;
    window->HIGH = window->GFX ? static_cast<float>(gfx::ImageHeight(window->GFX) - 1) : 409.0f;
    window->x = x;
    window->y = y;
    // The same place Draw_Window aims for beside the pack, so the window opens there without
    // sliding.
    if (GUI_Inventory) {
        window->x = 325;
        window->y = 50;
    }
    // The pop-up starts as a point at the centre, and each step is a tenth of the half size: 10.95
    // across for a width of 219.
    window->X1 = window->X2 = window->x + window->WIDE / 2;
    window->Y1 = window->Y2 = window->y + window->HIGH / 2;
    window->XStep = window->WIDE / 2 / 10;
    window->YStep = window->HIGH / 2 / 10;
    window->PopUpLoop = 0;
    GUI_Paperdoll = std::move(window);
    SFX("SFX_OpenWin");
}

void TPaperdoll::Close() {
    SFX("SFX_CloseWin");
    if (GUI_Paperdoll) {
        GUI_Paperdoll->Warn = nullptr;
        GUI_Paperdoll->GFX = nullptr;
    }
    GUI_Paperdoll = nullptr;
}

void TPaperdoll::Draw_Window() {
    const auto w = GUI_Paperdoll;
    if (!w) return;
    // While the pop-up is still running, nothing else of the window is drawn.
    if (Draw_PopUp_Step(w->X1, w->X2, w->Y1, w->Y2, w->XStep, w->YStep, w->PopUpLoop)) return;

    float tx = 15, ty = 20;
    if (GUI_Inventory) tx = 325, ty = 50;
    // Tested last, so trading overrides the place beside the pack.
    if (Sys && Sys->WINDOW_TRADE != 0) tx = 35, ty = 40;
    w->x = Ease(w->x, tx);
    w->y = Ease(w->y, ty);
    const float x = w->x, y = w->y;
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);

    if (w->GFX) gfx::DrawImage(w->GFX, static_cast<float>(ix), static_cast<float>(iy), 0);
    GUI_SHADE(ix, iy, static_cast<int>(w->WIDE), static_cast<int>(w->HIGH));

    // An unidentified item gets no outlines, so they do not give away where it belongs. This also
    // proves Player is set for the skill test below.
    const bool knows_held = Held_Item && Player && Player->Ability_ID(Held_Item->Rarity) == 1;
    for (int i = 1; i <= EQUIPMENT_ROWS; ++i) {
        // Three numberings meet here: row 6 is Slot_Layout[5], Accepted_Item[6] and pack cell 76.
        const TSlotLayout& row = Slot_Layout[static_cast<std::size_t>(i - 1)];
        const int s = 70 + i;
        const float cx = x + static_cast<float>(row.x), cy = y + static_cast<float>(row.y);
        if (knows_held) {
            if (Accepted_Item[static_cast<std::size_t>(i)] == Held_Item->Item_Category) {
                const int req = Held_Item->Skill_Req;
                // Green means no skill is needed or the player has it. The range test comes before
                // the lookup so that an odd requirement never indexes SKILL.
                const bool skilled = req == 0 || (req > 0 && req < 25 && Player->SKILL[req] > 0);
                if (skilled)
                    gfx::SetColor(0, 255, 0);
                else
                    gfx::SetColor(255, 200, 0);
                Square_Outline(cx, cy);
            }
            // Back to white, so the outline's colour does not tint the icons drawn next.
            gfx::SetColor(255, 255, 255);
        }
        if (!Slot_Filled(s)) continue;
        const TItem& item = *Player_Inventory[s];
        if (w->Warn && item.Skill_Req > 0 && item.Skill_Req < 25 && Player && Player->NET_SKILL[item.Skill_Req] == 0)
            gfx::DrawImage(w->Warn, cx - 7, cy - 7, 0);
        item.DrawIcon(static_cast<int>(cx + 21), static_cast<int>(cy + 21));
    }

    // The shield hand is closed to a bow's second hand and to a burning torch; both at
    // once draw the block twice.
    auto block = [&] {
        gfx::SetAlpha(0.4f);
        gfx::SetColor(255, 0, 0);
        gfx::DrawRect(x + 160, y + 276, 40, 40);
        // Restored at once, or the weight bar and text would be drawn see-through.
        gfx::SetAlpha(1.0f);
    };
    if (Slot_Item(76).Skill_Req == BOW_WEAPONS) block();
    if (Player && CheckBit(Player->Light, ENT_LIGHT_TORCH)) block();

    const float carried = Player ? Player->Current_Weight : 0.0f;
    const int maximum = Player ? Player->Maximum_Weight : 0;
    gfx::SetColor(5, 5, 5);
    gfx::DrawRect(static_cast<float>(ix + 16), y + 381, 90, 13);
    gfx::SetColor(255, 255, 255);
    const float r = Weight_Ratio(carried, maximum);
    // The bar is shortened by scaling its width; the scale must return to 1 before the text is
    // drawn.
    gfx::SetScale(r, 1.0f);
    if (Color_Bar) gfx::DrawImage(Color_Bar, static_cast<float>(ix + 17), y + 382, Weight_Bar_Frame(r));
    gfx::SetScale(1.0f, 1.0f);

    gfx::SetImageFont(GameFont);
    const std::string text = round(carried) + " / " + std::to_string(maximum);
    const int half = gfx::TextWidth(text) / 2;
    // A dark copy one pixel to the right goes first, as a shadow under the white text.
    gfx::SetColor(5, 5, 5);
    gfx::DrawText(text, x + 141 - static_cast<float>(half), y + 380);
    gfx::SetColor(255, 255, 255);
    gfx::DrawText(text, x + 140 - static_cast<float>(half), y + 380);
}

} // namespace qv
