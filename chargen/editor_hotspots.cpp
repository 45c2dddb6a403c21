// The places of the panel beside the choice columns (hotspots 16 to 33), the moves of the
// class's free skill level and of the origin's attribute bonus, and the figures drawn
// from the working state: title, name with its caret, the point pools, the attributes.
#include "chargen/editor_context.h"

#include "creatures/entity.h"
#include "platform/sys.h"

namespace qv {

namespace {

namespace gfx = plat::gfx;

// One clickable place of the panel and the number it gives to Hotspot.
struct Area {
    int hotspot;
    int x1, x2, y1, y2; // panel coordinates, both ends included
};

// In the order they are tested; none overlaps another.
constexpr std::array<Area, 18> AREAS = {{
    {16, 502, 569, 79, 102},
    {17, 502, 569, 103, 126},
    {18, 502, 569, 127, 149},
    {19, 502, 569, 150, 173},
    {20, 502, 569, 175, 197},
    {21, 502, 569, 198, 222},
    {22, 502, 569, 223, 246},
    {23, 502, 569, 247, 270},
    {31, 577, 625, 89, 123},
    {24, 527, 639, 2, 46},
    {25, 410, 607, 54, 73},
    {26, 399, 506, 293, 315},
    {27, 21, 103, 53, 74},
    {28, 121, 203, 53, 74},
    {29, 221, 303, 53, 74},
    {30, 357, 526, 2, 46},
    {32, 320, 399, 53, 129},
    {33, 57, 372, 179, 204},
}};

constexpr int DICE_HOTSPOT = 31;

// Two attribute numbers, used as indices into Work_ATT and ATTRIBUTE; 0 stands for no attribute.
struct Bonus {
    int plus2, plus1;
};

// The attributes an origin raises by 2 and by 1; {0, 0} for any other text.
Bonus Bonus_Of(const std::string& origin) {
    // Kept in step with ORIGINS: row i belongs to ORIGINS[i], so an origin added there needs a row
    // here, or a match reads past the end.
    static constexpr std::array<Bonus, 6> BONUSES = {{
        {0, 0},
        {ATT_END, ATT_CONC},
        {ATT_SPD, ATT_STR},
        {ATT_PER, ATT_WIS},
        {ATT_CONC, ATT_DEX},
        {ATT_WIS, ATT_INT},
    }};
    for (std::size_t i = 1; i < ORIGINS.size(); ++i)
        if (origin == ORIGINS[i]) return BONUSES[i];
    return {0, 0};
}

// Sign +1 grants the bonus and -1 takes the same amounts away. The editor's copy and the player's
// own attribute move together; if only one did, the figures drawn from Work_ATT would no longer
// match the player.
void Add_Bonus(Editor_Context& ed, const std::string& origin, int sign) {
    const Bonus b = Bonus_Of(origin);
    if (b.plus2 == 0) return;
    const auto two = static_cast<std::size_t>(b.plus2), one = static_cast<std::size_t>(b.plus1);
    ed.Work_ATT[two] += 2 * sign;
    Player->ATTRIBUTE[two] += 2 * sign;
    ed.Work_ATT[one] += sign;
    Player->ATTRIBUTE[one] += sign;
}

void Centred(const std::string& text, int x, int y) {
    gfx::DrawText(text, static_cast<float>(x - gfx::TextWidth(text) / 2), static_cast<float>(y));
}

} // namespace

void Editor_Other_Hotspots(Editor_Context& ed) {
    for (const Area& a : AREAS)
        if (ed.PX >= a.x1 && ed.PX <= a.x2 && ed.PY >= a.y1 && ed.PY <= a.y2) {
            ed.Hotspot = a.hotspot;
            if (a.hotspot == DICE_HOTSPOT && ed.Mode == 1) gfx::DrawImage(ed.Res.Dice_Glow_Image, 654, 146);
        }
}

// A first level costs 3 points and a further one 1, but the class gives one level free, so moving
// that level changes what the others cost.
void Editor_Class_Skill_Swap(Editor_Context& ed) {
    if (ed.Class_Skill == ed.Prev_Class_Skill) return;
    const int p = ed.Prev_Class_Skill, n = ed.Class_Skill;
    TEntity& pl = *Player;
    // Level 3 with the free one was paid with 1 + 1; without it the 2 levels left cost 3 + 1, so 2
    // more points are due. This can push the points below zero, which Editor_Acceptance_Checks
    // refuses.
    if (p != 0 && pl.SKILL[static_cast<std::size_t>(p)] > 1) pl.Available_Skill_Points -= 2;
    // A single level bought for 3 becomes a second level, worth 1, so 2 points come back. Both
    // tests need the levels as they were before the next two lines change them.
    if (n != 0 && pl.SKILL[static_cast<std::size_t>(n)] > 0) pl.Available_Skill_Points += 2;
    if (p != 0) --pl.SKILL[static_cast<std::size_t>(p)];
    if (n != 0) ++pl.SKILL[static_cast<std::size_t>(n)];
    ed.Prev_Class_Skill = n;
}

// Applied_Origin remembers whose bonus is in the figures now, so a change of origin removes
// exactly that one, and repeated calls add nothing twice.
void Editor_Origin_Bonus(Editor_Context& ed) {
    if (Player->Origin == ed.Applied_Origin) return;
    Add_Bonus(ed, ed.Applied_Origin, -1);
    Add_Bonus(ed, Player->Origin, +1);
    ed.Applied_Origin = Player->Origin;
}

void Editor_Stats_Draw(Editor_Context& ed) {
    const TEntity& p = *Player;
    gfx::SetAlpha(1.0f);
    gfx::SetImageFont(ed.Res.Font_16);
    const std::string title = p.Class_Title();
    gfx::SetColor(5, 5, 5);
    Centred(title, 526, 84);
    gfx::SetColor(255, 255, 255);
    Centred(title, 525, 83);
    gfx::DrawText(p.Name, 170, 78);
    if (ed.Mode == 1) {
        const int now = plat::sys::Millisecs();
        // The caret flips once more than 300 ms have passed since its last flip.
        if (ed.Name_Cursor_Time < now - 300) {
            ed.Name_Cursor_Time = now;
            ed.Name_Cursor_On = !ed.Name_Cursor_On;
        }
        if (ed.Name_Cursor_On)
            gfx::DrawImage(ed.Res.Name_Cursor_Image, static_cast<float>(170 + gfx::TextWidth(p.Name)), 42);
    }
    gfx::SetColor(100, 255, 100);
    Centred(std::to_string(p.Available_Skill_Points), 537, 380);
    Centred(std::to_string(p.Available_Attribute_Points), 670, 114);
    // Row i sits at 140 + 24 * (i - 1): the first at 140, the eighth at 308.
    for (int i = 1; i <= 8; ++i)
        Centred(std::to_string(ed.Work_ATT[static_cast<std::size_t>(i)]), 566, 140 + 24 * (i - 1));
}

} // namespace qv
