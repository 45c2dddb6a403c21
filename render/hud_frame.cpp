// The fixed frame of the heads-up display: the compass marks around the map view, the side
// and bottom panels, the day dial of outdoor maps and the eight quick slots.
#include "creatures/entity_support.h"
#include "platform/gfx.h"
#include "render/hud.h"
#include "render/later_passes.h"
#include "shell/startup_assets.h"
#include "shell/system.h"

#include <array>

namespace qv {

namespace {

namespace gfx = plat::gfx;

struct Point {
    float x, y;
};

// Cells 0 to 7 run clockwise along the map view's edges from the middle of its top edge.
// Drawn inside the frame's viewport, so the low detail level's narrow view hides them all.
// Each cell lies whole in sight: on the screen, left of the side panel (x 570) and above
// the bottom panel (y 448); the top centre's mark stands below the day dial where it shows.
constexpr int MARK_SIZE = 20;
constexpr float RIGHT_X = 570 - MARK_SIZE, BOTTOM_Y = 448 - MARK_SIZE;
constexpr std::array<Point, 8> COMPASS_MARKS = {{
    {274, 0},
    {RIGHT_X, 0},
    {RIGHT_X, 220},
    {RIGHT_X, BOTTOM_Y},
    {274, BOTTOM_Y},
    {0, BOTTOM_Y},
    {0, 220},
    {0, 0},
}};
// The day dial's picture hangs from y -7 and is 40 pixels high; the disc under it ends
// higher still.
constexpr float BELOW_DIAL_Y = -7 + 40;

bool Day_Dial_Shown() {
    return Sys->GameOption[4] != 0 && Sys->Map_Outdoors != 0;
}

// The quick slots 85 to 92: two rows of four on the bottom right.
constexpr int FIRST_QUICK = 85;
constexpr std::array<Point, 8> QUICK_SLOT_CENTRES = {{
    {608, 503},
    {660, 503},
    {713, 503},
    {765, 503},
    {608, 558},
    {660, 558},
    {713, 558},
    {765, 558},
}};

} // namespace

void Compass_Letters() {
    if (Sys->GameOption[3] == 0) return;
    for (int cell = 0; cell < 8; ++cell) {
        const float y = cell == 0 && Day_Dial_Shown() ? BELOW_DIAL_Y : COMPASS_MARKS[cell].y;
        gfx::DrawImage(Compass, COMPASS_MARKS[cell].x, y, cell);
    }
}

void HUD_Frame() {
    gfx::DrawImage(SOL1, 570.0f, 0.0f);
    gfx::DrawImage(SOL2, 0.0f, 448.0f);
    // The sun and moon turn a degree every four game minutes under the fixed dial; the disc's
    // centre lies above the screen, so only its lower half shows.
    if (Day_Dial_Shown()) {
        gfx::SetRotation(Sys->DayPhase);
        gfx::DrawImage(SunMoon, 285.0f, -9.0f);
        gfx::SetRotation(0.0f);
        gfx::DrawImage(phasedial, 285.0f, -7.0f);
    }
    gfx::SetImageFont(SmallFont);
    for (int i = 0; i < 8; ++i) {
        const int slot = FIRST_QUICK + i;
        if (slot >= static_cast<int>(Player_Inventory.size())) break;
        const auto& item = Player_Inventory[slot];
        if (item && item->Item_Category > 0)
            item->DrawIcon(static_cast<int>(QUICK_SLOT_CENTRES[i].x), static_cast<int>(QUICK_SLOT_CENTRES[i].y));
    }
}

} // namespace qv
