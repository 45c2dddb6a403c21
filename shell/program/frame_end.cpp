// The end of every pass: Return as the weapon swap, the heads-up buttons, the game screen,
// and over it what depends on the pointer (the slot's tooltip, the bright copy of what it
// points at, the health bar, the Tab view and the game's own cursor); then the frame shows.
#include "shell/program/frame_end.h"

#include "content/catalogue.h"
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "items/item.h"
#include "persistence/map_load.h"
#include "platform/gfx.h"
#include "render/game_screen.h"
#include "render/object_pictures.h"
#include "shell/framework/tw_framework.h"
#include "shell/program/main_loop.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "ui/held_item.h"
#include "ui/item_tooltip.h"
#include "ui/menu_controls.h"
#include "ui/pack_window.h"
#include "ui/pointer.h"
#include "world/map_geometry.h"
#include "world/map_model.h"

#include <cmath>
#include <string>

namespace qv {

namespace {

namespace gfx = plat::gfx;

constexpr int KEY_RETURN_CHAR = 13;
constexpr int CNTL_TAB = 9;
// The skills a weapon is used with that decide the ammunition label.
constexpr int SKILL_BOW = SK_BOW;
constexpr int SKILL_THROWN = SK_THROWN;
static_assert(SKILL_BOW == 20 && SKILL_THROWN == 24);
// Inches for each pixel of map distance.
constexpr float INCHES_PER_PIXEL = 1.67f;
// The Tab view's ghosts are drawn only inside the map view.
constexpr int VIEW_RIGHT = 570;
constexpr int VIEW_BOTTOM = 448;
constexpr int MARKER_IMAGE = 14;
constexpr int ARROW_IMAGE = 9;
constexpr int TALK_IMAGE = 10;
constexpr int ATTACK_IMAGE = 12;
constexpr int BOW_IMAGE = 13;

int Weapon_Skill() {
    return Slot_Item(SLOT_WEAPON).Skill_Req;
}

int Attack_Kind() {
    return Weapon_Skill() == SKILL_BOW ? cursor::CURSOR_BOW : cursor::CURSOR_ATTACK;
}

// A creature's picture where the renderer last drew it; no sheet or no such cell (a facing
// or frame read from a file that its sheet was never cut for) draws nothing.
void Draw_Creature_Again(const TEntity& e) {
    if (e.GFX < 0 || e.GFX >= static_cast<int>(Entity_Sprite.size())) return;
    const ImagePtr& sheet = Entity_Sprite[static_cast<std::size_t>(e.GFX)];
    if (!sheet) return;
    const long long frame = e.Sheet_Frame();
    if (frame < 0 || frame >= sheet->frames) return;
    gfx::DrawImage(sheet, static_cast<float>(e.Pixel_X - e.XoFF / 2), static_cast<float>(e.Pixel_Y - 26 - e.YoFF),
                   static_cast<int>(frame));
}

bool In_View(const TEntity& e) {
    const int x = e.Pixel_X - e.XoFF / 2;
    const int y = e.Pixel_Y - 26 - e.YoFF;
    return x > 0 && x < VIEW_RIGHT && y > 0 && y < VIEW_BOTTOM;
}

// The layer of the highlighted cell that the pointer hit, once more in additive light.
void Brighten_Object() {
    if (HL_Tile <= 0 || HL_Tile >= static_cast<int>(Map_Tile.size())) return;
    const TTile& cell = Map_Tile[static_cast<std::size_t>(HL_Tile)];
    gfx::SetColor(255, 255, 255);
    gfx::SetBlend(gfx::LIGHTBLEND);
    if (HL_Layer == HL_LAYER_BASE_DECAL) {
        if (const TObject_Picture pic = Floor_Decal_Picture(cell.Base_Decal)) Draw_Object_Picture(pic, HL_X, HL_Y);
    } else if (HL_Layer == HL_LAYER_OBJECT && cell.Obj <= OBJ_SHEET_C_LAST) {
        // Trees are never picked out, and a number past its sheet's cells has no picture.
        if (const TObject_Picture pic = Object_Picture(cell.Obj)) Draw_Object_Picture(pic, HL_X, HL_Y);
    } else if (HL_Layer == HL_LAYER_OBJ_DECAL) {
        if (const TObject_Picture pic = Object_Decal_Picture(cell.Obj_Decal)) Draw_Object_Picture(pic, HL_X, HL_Y);
    }
    gfx::SetBlend(gfx::ALPHABLEND);
}

// The creature's health beside the pointer: a dark bar, and over it a red one for the hit
// points left, which may run past the dark one for a creature above its maximum.
void Health_Bar(const TEntity& e) {
    gfx::SetAlpha(1);
    gfx::SetColor(20, 20, 20);
    gfx::DrawRect(static_cast<float>(Pointer.X), static_cast<float>(Pointer.Y + 23), 22, 4);
    // A creature without a maximum has no share of it to show.
    if (e.Current_HP > 0 && e.MAX_HP > 0) {
        gfx::SetColor(255, 0, 0);
        const float width = static_cast<float>(e.Current_HP) / static_cast<float>(e.MAX_HP) * 20.0f;
        gfx::DrawRect(static_cast<float>(Pointer.X + 1), static_cast<float>(Pointer.Y + 24), width, 2);
    }
    gfx::SetColor(255, 255, 255);
}

void Brighten_Creature(const TEntity& e) {
    gfx::SetColor(255, 255, 255);
    gfx::SetBlend(gfx::LIGHTBLEND);
    Draw_Creature_Again(e);
    gfx::SetBlend(gfx::ALPHABLEND);
    if (Hover_Cursor_Kind() != cursor::CURSOR_TALK) Health_Bar(e);
}

// Tab held: how far the pointed tile lies, where the player is, the tile's coordinate, a
// marker on the tile and every creature of the view shown through walls.
void Tab_View() {
    if (!Player) return;
    const TTab_Texts texts = Tab_Texts(Pointer.Tile, Player->Tile);
    gfx::SetImageFont(GameFont);
    // The shadows first, each one pixel right of its text, so no text lies under a shadow.
    gfx::SetColor(0, 0, 0);
    gfx::DrawText(texts.Coordinate, 5, 429);
    gfx::DrawText(texts.Distance, 5, 443);
    const int place_x = 564 - gfx::TextWidth(texts.Place);
    gfx::DrawText(texts.Place, static_cast<float>(place_x + 1), 443);
    gfx::SetColor(255, 255, 255);
    gfx::DrawText(texts.Coordinate, 4, 429);
    gfx::DrawText(texts.Distance, 4, 443);
    gfx::DrawText(texts.Place, static_cast<float>(place_x), 443);

    // The marker and the ghosts belong to the map view: a tall creature standing at its
    // lower edge, or the pointer over a panel, must not paint over the panels.
    int vx = 0, vy = 0, vw = 0, vh = 0;
    gfx::GetViewport(vx, vy, vw, vh);
    gfx::SetViewport(0, 0, VIEW_RIGHT, VIEW_BOTTOM);
    gfx::SetBlend(gfx::LIGHTBLEND);
    gfx::DrawImage(Pointer.GFX[MARKER_IMAGE], static_cast<float>(Pointer.PixX), static_cast<float>(Pointer.PixY), 0);
    gfx::SetBlend(gfx::ALPHABLEND);

    gfx::SetAlpha(0.5f);
    for (const TEntityPtr& e : Entity_List)
        if (e && In_View(*e)) Draw_Creature_Again(*e);
    gfx::SetAlpha(1);
    gfx::SetViewport(vx, vy, vw, vh);
}

void Draw_Cursor(int kind) {
    gfx::SetColor(255, 255, 255);
    gfx::SetAlpha(1);
    gfx::SetBlend(gfx::ALPHABLEND);
    const float x = static_cast<float>(Pointer.X), y = static_cast<float>(Pointer.Y);
    int image = 0;
    switch (kind) {
    case cursor::CURSOR_DIRECTION:
        if (Pointer.Angle < 1 || Pointer.Angle > 8) return;
        if (Sys->ConstWalk == 1) gfx::SetColor(0, 255, 50);
        image = Pointer.Angle;
        break;
    case cursor::CURSOR_ARROW:
        image = ARROW_IMAGE;
        break;
    case cursor::CURSOR_TALK:
        image = TALK_IMAGE;
        break;
    case cursor::CURSOR_HELD_ITEM:
        if (Held_Item) Held_Item->DrawIcon(Pointer.X, Pointer.Y);
        GUI_SHADE(Pointer.X - 21, Pointer.Y - 21, 41, 41);
        return;
    case cursor::CURSOR_ATTACK:
        image = ATTACK_IMAGE;
        break;
    case cursor::CURSOR_BOW:
        image = BOW_IMAGE;
        break;
    default:
        return;
    }
    gfx::DrawImage(Pointer.GFX[static_cast<std::size_t>(image)], x, y, 0);
}

// Under an attack cursor, the shots left: the quiver's arrows for a bow, the weapon's own
// count for a thrown weapon.
void Ammunition_Count() {
    gfx::SetImageFont(SmallFont);
    const int skill = Weapon_Skill();
    if (skill != SKILL_BOW && skill != SKILL_THROWN) return;
    const TItem& source = Slot_Item(skill == SKILL_BOW ? SLOT_QUIVER : SLOT_WEAPON);
    const std::string count = std::to_string(source.Quantity);
    gfx::SetColor(20, 20, 20);
    gfx::DrawRect(static_cast<float>(Pointer.X), static_cast<float>(Pointer.Y + 14),
                  static_cast<float>(gfx::TextWidth(count) + 2), 9);
    gfx::SetColor(255, 255, 255);
    gfx::DrawText(count, static_cast<float>(Pointer.X + 1), static_cast<float>(Pointer.Y + 13));
}

} // namespace

int Hover_Cursor_Kind() {
    int kind = cursor::CURSOR_DIRECTION;
    const bool force = Sys && Sys->ForceAttack != 0;
    if (HL_Tile > 0) {
        kind = cursor::CURSOR_ARROW;
        if (force) kind = Attack_Kind();
    }
    if (Pointer.Focus != FOCUS_MAP) kind = cursor::CURSOR_ARROW;
    if (GUI_Inventory) kind = cursor::CURSOR_ARROW;
    if (const TEntityPtr e = HL_Entity) {
        kind = cursor::CURSOR_TALK;
        if (e->Effect[EFF_CHARMED] > 0) kind = cursor::CURSOR_ARROW;
        if (e->Alignment == ALIGN_WILD) kind = Attack_Kind();
        if (e->Alignment == ALIGN_HOSTILE) kind = Attack_Kind();
        if (force) kind = Attack_Kind();
    }
    return kind;
}

int Frame_Cursor_Kind() {
    int kind = Hover_Cursor_Kind();
    if (Sys && Sys->CntlKey == CNTL_TAB) kind = cursor::CURSOR_ARROW;
    if (Held_Item) kind = cursor::CURSOR_HELD_ITEM;
    return kind;
}

std::string Distance_Text(int pixels) {
    const float inches_total = static_cast<float>(static_cast<double>(pixels) * static_cast<double>(INCHES_PER_PIXEL));
    const int feet = static_cast<int>(inches_total / 12.0f);
    const int inches = static_cast<int>(std::fmod(inches_total, 12.0f));
    return "Distance: " + std::to_string(feet) + "ft  " + std::to_string(inches) + "in";
}

TTab_Texts Tab_Texts(int pointer_tile, int player_tile) {
    TTab_Texts t;
    t.Distance = Distance_Text(Distance(pointer_tile, player_tile));
    t.Place = "You are in: " + Map_Name;
    t.Coordinate =
        "Area Coordinate: X=" + std::to_string(pointer_tile % 100) + "  Y=" + std::to_string(pointer_tile / 100);
    return t;
}

void Frame_End() {
    if (!Sys) return;
    // Return is the weapon-swap button, wherever the mouse is.
    if (Sys->KeyPress == KEY_RETURN_CHAR) {
        Pointer.M1 = MOUSE_HIT;
        Pointer.Focus = FOCUS_SWAP_WEAPON;
    }
    // A heads-up button can rest the player into the next game; what follows reads the
    // globals afresh.
    Check_Menu_Controls();
    Draw_Game_Screen();
    if (HL_Slot > 0) Attach_Query_To_Mouse(Slot_Ptr(HL_Slot), 0);

    if (HL_Tile > 0) Brighten_Object();
    if (const TEntityPtr e = HL_Entity) Brighten_Creature(*e);
    if (Sys->CntlKey == CNTL_TAB) Tab_View();
    const int kind = Frame_Cursor_Kind();
    Draw_Cursor(kind);
    if (kind == cursor::CURSOR_ATTACK || kind == cursor::CURSOR_BOW) Ammunition_Count();

    if (Sys->DEVHELP == 1) Developer_Overlay();
    Sys->Xflip();
}

} // namespace qv
