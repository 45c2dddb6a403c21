/*
 * Shows the character sheet from the live values in Player, through the single shared window
 * GUI_Stats. Create loads the pictures and sets up an opening outline; Draw_Window must then run
 * every frame, first stepping that outline, then easing the window to its place and drawing the
 * sheet. Which other windows are open decides that place. Scroll clicks are handled at the end of
 * the frame, so they show in the next one.
 */
#include "ui/stats_window.h"

#include "content/catalogue.h"
#include "creatures/entity.h"
#include "shell/name_tables.h"
#include "shell/sound_effects.h"
#include "shell/startup_assets.h"
#include "ui/equipment_window.h"
#include "ui/pack_window.h"
#include "ui/pointer.h"
#include "ui/popup_outline.h"

#include <algorithm>
#include <string>

namespace qv {

namespace gfx = plat::gfx;

std::shared_ptr<TStats> GUI_Stats;

namespace {

// One past the last index of PORTRAITS, so the player's own picture cannot collide with a built-in
// one.
constexpr int CUSTOM_PORTRAIT = 7;
constexpr int PORTRAIT_SIZE = 60;
constexpr std::array<const CataloguePicture*, 7> PORTRAITS = {&PIC_0, &PIC_1, &PIC_2, &PIC_3, &PIC_4, &PIC_5, &PIC_6};

// Where the window rests, by the other windows open.
void Target(int& tx, int& ty) {
    // Later tests override earlier ones, so the case with both windows open must stay last: it
    // replaces 260 with 550 and also lowers the window to 40.
    tx = 15, ty = 20;
    if (GUI_Inventory) tx = 330;
    if (GUI_Paperdoll) tx = 260;
    if (GUI_Inventory && GUI_Paperdoll) tx = 550, ty = 40;
}

plat::gfx::ImagePtr Load_Portrait(int n) {
    // A missing picture, or one that is not 60 by 60, falls back to the first built-in portrait.
    if (n == CUSTOM_PORTRAIT) {
        // The player's own picture, read by its plain path, only when it has the portrait size.
        if (auto own = gfx::LoadImage("mypic.png");
            own && gfx::ImageWidth(own) == PORTRAIT_SIZE && gfx::ImageHeight(own) == PORTRAIT_SIZE)
            return own;
        return LoadPicture(*PORTRAITS[0]);
    }
    // A number from a damaged character file names no portrait: none is shown.
    if (n < 0 || n >= static_cast<int>(PORTRAITS.size())) return nullptr;
    return LoadPicture(*PORTRAITS[static_cast<std::size_t>(n)]);
}

// The text centred on c in the font in use, the half width truncated.
void Centred(const std::string& text, int c, int y) {
    gfx::DrawText(text, static_cast<float>(c - gfx::TextWidth(text) / 2), static_cast<float>(y));
}

// Only the colour for a raised value comes from the caller; a lowered value is light red and an
// unchanged one white. The colour stays set for the text drawn next.
void Compared_Colour(int net, int base, int r_up, int g_up, int b_up) {
    if (net > base)
        gfx::SetColor(r_up, g_up, b_up);
    else if (net < base)
        gfx::SetColor(255, 120, 120);
    else
        gfx::SetColor(255, 255, 255);
}

} // namespace

// Packs the list without gaps: if only skills 3 and 7 are above 0, positions 0 and 1 hold 3 and 7
// and count is 2. Entry 0 of the input is not read. At most 24 of the 25 places fill, so a 0
// always follows the last skill.
TKnownSkills Known_Skills(const std::array<int, 25>& net_skill) {
    TKnownSkills known;
    for (int s = 1; s <= 24; ++s)
        if (net_skill[static_cast<std::size_t>(s)] > 0) known.skill[static_cast<std::size_t>(known.count++)] = s;
    return known;
}

// Covers about two fifths of the distance per call and drops the fraction: from 15 toward 330 the
// first step gives 141. Falling coordinates reach t exactly, since 16 toward 15 gives 15.6 and so
// 15. Rising ones come to rest 2 short, since 328 toward 330 gives 328.8 and so 328.
int Stats_Ease(int c, int t) {
    constexpr double factor = 0.4f;
    if (c > t) c = static_cast<int>(c - (c - t) * factor);
    if (c < t) c = static_cast<int>(c + (t - c) * factor);
    return c;
}

void TStats::Create() {
    SFX("SFX_Stats_Open");
    auto w = std::make_shared<TStats>();
    w->Stats_Window = LoadPicture(PIC_STATS_WINDOW);
    w->Stats_Scroll = LoadPicture(PIC_STATS_SCROLL_BUTTONS);
    // Without the background picture a fixed size keeps the outline and its steps usable.
    w->WIDTH = w->Stats_Window ? static_cast<float>(gfx::ImageWidth(w->Stats_Window) - 1) : 299.0f;
    w->HEIGHT = w->Stats_Window ? static_cast<float>(gfx::ImageHeight(w->Stats_Window) - 1) : 429.0f;
    // The window starts at its resting place; easing is needed only when another window opens or
    // closes later.
    Target(w->x, w->y);
    // The outline begins as a point at the window's centre. Each step is a tenth of half the size,
    // so ten steps reach the edges: a width of 299 gives 14.95 per step and 149.5 in all.
    w->X1 = w->X2 = static_cast<float>(w->x) + w->WIDTH / 2;
    w->Y1 = w->Y2 = static_cast<float>(w->y) + w->HEIGHT / 2;
    w->XStep = w->WIDTH / 2 / 10;
    w->YStep = w->HEIGHT / 2 / 10;
    w->Player_Port = Load_Portrait(Player ? Player->Portrait : 0);
    GUI_Stats = std::move(w);
}

void TStats::Close() {
    SFX("SFX_Stats_Close");
    GUI_Stats = nullptr;
}

void TStats::Draw_Window() {
    // This copy keeps the window alive to the end of the frame even if the global is cleared
    // meanwhile.
    const auto w = GUI_Stats;
    if (!w || !Player) return;
    // While the outline is still opening, the sheet is not drawn and scroll clicks are not served.
    if (Draw_PopUp_Step(w->X1, w->X2, w->Y1, w->Y2, w->XStep, w->YStep, w->PopUpLoop)) return;
    int tx = 0, ty = 0;
    Target(tx, ty);
    w->x = Stats_Ease(w->x, tx);
    w->y = Stats_Ease(w->y, ty);
    const int x = w->x, y = w->y;
    const TEntity& p = *Player;

    gfx::SetColor(255, 255, 255);
    if (w->Stats_Window) gfx::DrawImage(w->Stats_Window, static_cast<float>(x), static_cast<float>(y), 0);
    gfx::SetColor(24, 20, 15);
    gfx::DrawRect(static_cast<float>(x + 11), static_cast<float>(y + 9), 45, 45);
    gfx::SetColor(255, 255, 255);
    if (w->Player_Port) {
        // A 60-pixel portrait shrinks to about 43 pixels and so sits inside the 45-pixel frame.
        // The scale has to return to 1 or later drawing would shrink too.
        gfx::SetScale(0.717f, 0.717f);
        gfx::DrawImage(w->Player_Port, static_cast<float>(x + 12), static_cast<float>(y + 10), 0);
        gfx::SetScale(1.0f, 1.0f);
    }

    gfx::SetImageFont(GameFont);
    const TKnownSkills known = Known_Skills(p.NET_SKILL);
    w->Total_Known_Skills = known.count;
    if (w->Total_Known_Skills > 8) {
        if (w->Stats_Scroll)
            gfx::DrawImage(w->Stats_Scroll, static_cast<float>(x + 204), static_cast<float>(y + 294), 0);
        // The thumb's height is the track of 99 divided by the number of scroll positions. With 12
        // skills there are 5 positions, each 19.8 high; the last starts at 79.2 and ends at 99.
        const float h = 99.0f / static_cast<float>(std::max(w->Total_Known_Skills - 7, 1));
        gfx::SetColor(0, 0, 0);
        gfx::SetAlpha(0.5f);
        gfx::DrawRect(static_cast<float>(x + 206),
                      static_cast<float>(y + 305) + h * static_cast<float>(w->Skills_Scroll), 8, h);
        gfx::SetAlpha(1.0f);
    }
    for (int r = 0; r < 8; ++r) {
        const int pos = w->Skills_Scroll + r;
        if (pos < 0 || pos >= 25) continue;
        const int s = known.skill[static_cast<std::size_t>(pos)];
        // A 0 means the row lies past the last known skill and stays empty.
        if (s == 0) continue;
        const int yr = y + 297 + 15 * r;
        gfx::SetColor(0, 0, 0);
        gfx::SetAlpha(0.6f);
        gfx::DrawRect(static_cast<float>(x + 183), static_cast<float>(yr - 1), 21, 14);
        gfx::DrawRect(static_cast<float>(x + 40), static_cast<float>(yr - 1), 142, 14);
        gfx::SetAlpha(1.0f);
        const int net = p.NET_SKILL[static_cast<std::size_t>(s)], base = p.SKILL[static_cast<std::size_t>(s)];
        gfx::SetImageFont(nullptr);
        // The dark copy goes first, one pixel to the right, so that the coloured number drawn over
        // it appears with a shadow.
        gfx::SetColor(10, 10, 10);
        Centred(std::to_string(net), x + 194, yr);
        Compared_Colour(net, base, 140, 160, 255);
        Centred(std::to_string(net), x + 193, yr);
        gfx::SetImageFont(GameFont);
        const std::string name(Skill_Name[static_cast<std::size_t>(s)]);
        gfx::SetColor(0, 0, 0);
        gfx::DrawText(name, static_cast<float>(x + 47), static_cast<float>(yr - 2));
        gfx::SetColor(255, 255, 255);
        gfx::DrawText(name, static_cast<float>(x + 46), static_cast<float>(yr - 2));
    }

    const std::string header[3] = {p.Name + " the " + p.Class_Title(), p.Axiom + " " + p.Class,
                                   "Level: " + std::to_string(p.Current_Level) + " (" + p.Level_Title + ")"};
    const int header_y[3] = {10, 25, 39};
    gfx::SetImageFont(GameFont);
    gfx::SetColor(10, 10, 10);
    // Only the shadow of the headings is drawn here; the light copy follows near the end, one
    // pixel up and left. Each line is centred in 250 pixels: a text 100 wide starts at x + 102.
    for (int i = 0; i < 3; ++i)
        gfx::DrawText(header[i], static_cast<float>(x + 27 + (250 - gfx::TextWidth(header[i])) / 2),
                      static_cast<float>(y + header_y[i]));

    gfx::SetImageFont(nullptr);
    const int rows[4] = {65, 86, 107, 128};
    gfx::SetColor(10, 10, 10);
    // Attributes 1 to 4 fill the left column and 5 to 8 the right. Attribute 6 gives (6 - 1) % 4 =
    // 1, the second row at 86. This pass lays the shadows for the coloured pass below.
    for (int a = 1; a <= 8; ++a)
        Centred(std::to_string(p.NET_ATT[static_cast<std::size_t>(a)]), a <= 4 ? x + 100 : x + 224,
                y + rows[(a - 1) % 4] + 1);
    for (int a = 1; a <= 8; ++a) {
        const auto i = static_cast<std::size_t>(a);
        Compared_Colour(p.NET_ATT[i], p.ATTRIBUTE[i], 120, 160, 255);
        Centred(std::to_string(p.NET_ATT[i]), a <= 4 ? x + 99 : x + 223, y + rows[(a - 1) % 4]);
    }

    const int resist[4] = {p.NET_ELM_RESIST, p.NET_TOX_RESIST, p.NET_MAG_RESIST, p.NET_DIS_RESIST};
    const int flag[4] = {p.FLAG_BONUS_R1, p.FLAG_BONUS_R2, p.FLAG_BONUS_R3, p.FLAG_BONUS_R4};
    const int resist_y[4] = {190, 209, 227, 246};
    for (int i = 0; i < 4; ++i) {
        // Resistances take their colour from a bonus flag, not from a comparison with a base
        // value.
        if (flag[i] == 1)
            gfx::SetColor(120, 160, 255);
        else
            gfx::SetColor(255, 255, 255);
        Centred(std::to_string(resist[i]), x + 212, y + resist_y[i]);
    }

    gfx::SetColor(255, 255, 255);
    Centred(std::to_string(p.NET_ToHit), x + 110, y + 190);
    Centred(std::to_string(p.Base_Damage), x + 110, y + 209);
    Centred(std::to_string(p.Bonus_Damage), x + 138, y + 209);
    Centred(std::to_string(p.NET_AR), x + 110, y + 227);
    Centred(std::to_string(p.DamageRed), x + 110, y + 246);

    gfx::SetImageFont(GameFont);
    // The white set for the combat values still applies to these headings.
    for (int i = 0; i < 3; ++i)
        gfx::DrawText(header[i], static_cast<float>(x + 26 + (250 - gfx::TextWidth(header[i])) / 2),
                      static_cast<float>(y + header_y[i] - 1));

    // The lower limit keeps the last page full: 12 skills stop at position 4, showing entries 4 to
    // 11. With 8 or fewer the limit is 0 or below, so the down button does nothing.
    if (Pointer.M1 == MOUSE_HIT) {
        if (Pointer.Focus == FOCUS_SKILLS_UP && w->Skills_Scroll > 0)
            --w->Skills_Scroll;
        else if (Pointer.Focus == FOCUS_SKILLS_DOWN && w->Skills_Scroll < w->Total_Known_Skills - 8)
            ++w->Skills_Scroll;
    }
}

} // namespace qv
