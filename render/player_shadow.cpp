// Between the floor and the objects: the player's ground shadow, and the darkening of
// the screen above the map's northern edge, which only the floor layer goes under.
#include "content/catalogue.h"
#include "creatures/entity.h"
#include "platform/gfx.h"
#include "render/later_passes.h"
#include "shell/startup_assets.h"
#include "shell/system.h"

namespace qv {

namespace {

// The player's view cell with the map at rest: the player never scrolls, the map slides
// under him.
constexpr int PLAYER_CELL_X = 260;
constexpr int PLAYER_CELL_Y = 234;
// Each fade line is this much darker than the one below it.
constexpr float FADE_STEP = 0.025f;
// The map area left of the side panel.
constexpr float FADE_RIGHT = 570.0f;

} // namespace

void Player_Shadow_And_North_Fade(const TRender_Frame& frame) {
    namespace gfx = plat::gfx;
    // No colour of its own: the shadow takes the one the floor pass's last cell left, so
    // it darkens what lies under it. A camping player lies in his tent.
    if (Player && Player->Action != ACTION_CAMP)
        gfx::DrawImage(Iso_Tileset_Base_Decal, static_cast<float>(Sys->RendXOffset + PLAYER_CELL_X),
                       static_cast<float>(PLAYER_CELL_Y), DECAL_SHADOW - PIC_ISO_TILESET_BASE_DECALS.first);

    if (frame.Edge_Fade_Kind != 1) return;
    gfx::SetColor(0, 0, 0);
    // From the row of map row 4 up to the top of the screen, darker line by line; forty
    // lines up it is black.
    float alpha = FADE_STEP;
    for (int y = frame.Edge_Fade_Y; y >= 0; --y) {
        gfx::SetAlpha(alpha);
        gfx::DrawLine(0.0f, static_cast<float>(y), FADE_RIGHT, static_cast<float>(y), true);
        alpha += FADE_STEP;
    }
    // The colour stays black: every later step sets its own.
    gfx::SetAlpha(1.0f);
}

} // namespace qv
