#include "ui/pointer.h"

#include "content/catalogue.h"
#include "magic/spell_windows.h"
#include "platform/input.h"
#include "render/game_screen.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "ui/windows.h"
#include "world/map_geometry.h"
#include "world/map_model.h"

#include <cmath>
#include <numbers>

namespace qv {

TPointer Pointer;

namespace {

namespace input = plat::input;

struct CursorImage {
    const CataloguePicture* picture;
    float hot_x, hot_y; // the pixel that points
};

// Entry n of Pointer.GFX is CURSOR_IMAGES[n - 1]; the last three point with their corner.
constexpr CursorImage CURSOR_IMAGES[POINTER_IMAGES - 1] = {
    {&PIC_ARROW0000, 25, 3},  {&PIC_ARROW0001, 37, 5},      {&PIC_ARROW0002, 43, 12}, {&PIC_ARROW0003, 37, 18},
    {&PIC_ARROW0004, 25, 22}, {&PIC_ARROW0005, 13, 18},     {&PIC_ARROW0006, 9, 12},  {&PIC_ARROW0007, 12, 6},
    {&PIC_ARROW9, 3, 1},      {&PIC_ARROW10, 0, 19},        {&PIC_ARROW11, 10, 12},   {&PIC_ARROW12, 0, 0},
    {&PIC_ARROW13, 0, 0},     {&PIC_POINTER_RETICLE, 0, 0},
};

// The cell picture's red codes for the corners of the screen's cell grid.
struct CornerMove {
    unsigned red;
    int dx, dy;
};
constexpr CornerMove CORNER_MOVES[] = {{50, -26, -13}, {100, 26, -13}, {150, 26, 13}, {200, -26, 13}};

// Directions by the whole degrees from the player toward the pointer, west at 0 turning
// through north: the first row whose last degree is reached.
struct Sector {
    int last;
    int angle;
};
constexpr Sector SECTORS[] = {{11, 7}, {49, 8}, {128, 1}, {166, 2}, {190, 3}, {229, 4}, {309, 5}, {347, 6}, {360, 7}};

// The quick-travel rows below the header, 22 pixels each.
constexpr int QT_FIRST_ROW_Y = 102;
constexpr int QT_ROW_H = 22;

int Advance(int state) {
    return state == MOUSE_UP ? MOUSE_HIT : MOUSE_HELD;
}

int FloorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

template <typename T> bool Inside(int X, int Y, T x, T y, T w, T h) {
    return x < X && X < x + w && y < Y && Y < y + h;
}

int Read_Keys(int& force_attack) {
    int cntl = 0;
    force_attack = 0;
    // Later keys win: F3 over F2 over F1 over left Control over Tab.
    if (input::KeyDown(input::KEY_TAB)) cntl = input::KEY_TAB;
    if (input::KeyDown(input::KEY_LCONTROL)) cntl = input::KEY_LCONTROL;
    if (input::KeyDown(input::KEY_LSHIFT)) force_attack = 1;
    if (input::KeyDown(input::KEY_F1)) cntl = input::KEY_F1;
    if (input::KeyDown(input::KEY_F2)) cntl = input::KEY_F2;
    if (input::KeyDown(input::KEY_F3)) cntl = input::KEY_F3;
    return cntl;
}

int Quick_Travel_Focus(int Y) {
    if (!Sys || Sys->QTMenu == 0 || Y < QT_FIRST_ROW_Y) return FOCUS_QT_MENU;
    return FOCUS_QT_1 + (Y - QT_FIRST_ROW_Y) / QT_ROW_H;
}

// Every test that holds overwrites the code before it: windows lie over the panels, and
// of the windows the later ones here lie on top.
int Find_Focus(int X, int Y) {
    int focus = FOCUS_NONE;
    if (X < 570 && Y < 440) focus = FOCUS_MAP;
    for (int i = 0; i < 8; ++i) {
        const TSlotLayout& quick = Slot_Layout[14 + i];
        if (Inside(X, Y, quick.x, quick.y, SLOT_SQUARE, SLOT_SQUARE)) focus = quick.slot;
    }
    if (X < 16 && 468 < Y && Y < 489) focus = FOCUS_LOG_UP;
    if (X < 16 && 569 < Y && Y < 590) focus = FOCUS_LOG_DOWN;
    if (587 < X && X < 786 && Y < 70) focus = FOCUS_TORCH + (X - 587) / 40 + (Y > 35 ? 5 : 0);
    if (587 < X && X < 790 && 76 < Y && Y < 277) focus = Quick_Travel_Focus(Y);
    if (const auto& w = GUI_Inventory; w && Inside(X, Y, w->x, w->y, w->WIDE - 20, w->HIGH)) focus = FOCUS_PACK;
    if (const auto& w = GUI_Paperdoll) {
        const float fx = static_cast<float>(X), fy = static_cast<float>(Y);
        if (w->x < fx && fx < w->x + w->WIDE && w->y < fy && fy < w->y + w->HIGH) focus = FOCUS_PAPERDOLL_WINDOW;
        for (const TSlotLayout& row : Slot_Layout) {
            int x = row.x, y = row.y;
            if (row.slot < FIRST_QUICK_SLOT) {
                x = static_cast<int>(static_cast<float>(row.x) + w->x);
                y = static_cast<int>(static_cast<float>(row.y) + w->y);
            }
            if (Inside(X, Y, x, y, SLOT_SQUARE, SLOT_SQUARE)) focus = row.slot;
        }
    }
    if (const auto& w = GUI_Stats) {
        const float fx = static_cast<float>(X), fy = static_cast<float>(Y);
        const float sx = static_cast<float>(w->x), sy = static_cast<float>(w->y);
        if (sx < fx && fx < sx + w->WIDTH && sy < fy && fy < sy + w->HEIGHT) focus = FOCUS_STATS_WINDOW;
        if (Inside(X, Y, w->x + 205, w->y + 295, 10, 10)) focus = FOCUS_SKILLS_UP;
        if (Inside(X, Y, w->x + 205, w->y + 404, 10, 10)) focus = FOCUS_SKILLS_DOWN;
    }
    if (const auto& w = GUI_Container) {
        if (Inside(X, Y, w->x, w->y, w->WIDE, w->HIGH)) focus = FOCUS_CONTAINER_WINDOW;
        HL_Tile = 0;
    }
    if (const auto& w = GUI_Spell; w && Inside(X, Y, w->x, w->y, w->WIDE, w->HIGH)) focus = FOCUS_SPELL_WINDOW;
    if (const auto& w = GUI_Mixer) {
        if (Inside(X, Y, w->x, w->y, w->width, w->height)) focus = FOCUS_MIXER_WINDOW;
        HL_Tile = 0;
    }
    return focus;
}

int Find_Angle(int X, int Y) {
    const double degrees =
        std::atan2(static_cast<double>(Y - PLAYER_SCREEN_Y), static_cast<double>(X - PLAYER_SCREEN_X)) * 180.0 /
        std::numbers::pi;
    const int a = static_cast<int>(degrees + 180.0);
    for (const Sector& s : SECTORS)
        if (a <= s.last) return s.angle;
    return SECTORS[0].angle;
}

} // namespace

void TPointer::Create() {
    Pointer = TPointer{};
    for (int n = 1; n < POINTER_IMAGES; ++n) {
        const CursorImage& c = CURSOR_IMAGES[n - 1];
        Pointer.GFX[n] = LoadPicture(*c.picture);
        plat::gfx::SetImageHandle(Pointer.GFX[n], c.hot_x, c.hot_y);
    }
}

void TPointer::ClearMouse() {
    input::FlushMouse();
    M1 = MOUSE_UP;
    M2 = MOUSE_UP;
    M3 = MOUSE_UP;
}

void TPointer::UpdatePointer() {
    int force_attack = 0;
    const int cntl = Read_Keys(force_attack);
    if (Sys) {
        Sys->CntlKey = cntl;
        Sys->ForceAttack = force_attack;
    }

    X = input::MouseX();
    Y = input::MouseY();
    // A flush of the mouse returns the layer's wheel count to 0: measured against the count
    // before it, the first update after it would report a turn that never happened.
    if (const int flushes = input::MouseFlushes(); flushes != flushes_seen_) {
        flushes_seen_ = flushes;
        LastWheel = 0;
    }
    Z = input::MouseZ();
    Wheel = Z < LastWheel ? -1 : Z > LastWheel ? 1 : 0;
    LastWheel = input::MouseZ();

    // Left Control turns the left button into the right one.
    const bool control = cntl == input::KEY_LCONTROL;
    if (input::MouseDown(1)) {
        if (control)
            M2 = Advance(M2);
        else
            M1 = Advance(M1);
    } else {
        M1 = MOUSE_UP;
        if (control) M2 = MOUSE_UP;
    }
    if (input::MouseDown(2))
        M2 = Advance(M2);
    else if (!control)
        M2 = MOUSE_UP;
    M3 = input::MouseDown(3) ? Advance(M3) : MOUSE_UP;

    Focus = Find_Focus(X, Y);
    Angle = Find_Angle(X, Y);

    // The tile: the grid box that holds the pointer, moved to the neighbour whose diamond
    // reaches into the corner of the box the pointer is in.
    int bx = CELL_W * FloorDiv(X, CELL_W), by = CELL_H * FloorDiv(Y, CELL_H);
    const unsigned red = MouseMap ? (plat::ReadPixel(*MouseMap, X - bx, Y - by) >> 16) & 0xFFu : 0u;
    for (const CornerMove& m : CORNER_MOVES)
        if (red == m.red) {
            bx += m.dx;
            by += m.dy;
        }
    PixX = bx;
    PixY = by;
    int column = FloorDiv(bx, CELL_W) + Global_Map_HandleX + 3;
    const int row = by / (CELL_H / 2) + Global_Map_HandleY;
    // Alternate rows of the view sit half a cell against the map's staggered rows.
    if (Global_Map_HandleY % 2 != 0 && row % 2 == 0) column += 1;
    Tile = TileAt(column, row);
}

} // namespace qv
