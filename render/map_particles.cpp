#include "render/map_particles.h"

#include "animation/effects.h"
#include "platform/gfx.h"
#include "render/object_pass.h"
#include "shell/framework/tw_framework.h"
#include "shell/startup_assets.h"
#include "world/map_model.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qv {

namespace {

namespace gfx = plat::gfx;

// The firefly picture pulses with the particle's age instead of fading by its tick.
constexpr int FIREFLY_BITMAP = 9;

// Moves a born particle by one visit; each sum is stored in single precision before the next.
void Advance(Tfx& p) {
    p.Yspeed += p.Gravity;
    p.FX_OriginX += p.Xspeed;
    p.FX_OriginY += p.Yspeed;
    p.alpha += p.Alpha_Tick;
    p.Rotation += p.Rotation_Tick;
    p.Scale += p.Scale_Tick;
    if (p.Bitmap == FIREFLY_BITMAP) {
        const int degrees = 2 * p.Age;
        p.alpha = static_cast<float>(std::fabs(std::sin(degrees * std::numbers::pi / 180.0)));
    }
}

void Draw_Particle(const Tfx& p, int x, int y, int shader) {
    gfx::SetAlpha(p.alpha);
    gfx::SetRotation(p.Rotation);
    gfx::SetScale(p.Scale, p.Scale);
    if (p.Glow != 0) {
        gfx::SetBlend(gfx::LIGHTBLEND);
        gfx::SetColor(p.cR, p.cG, p.cB);
    } else {
        // An ordinary particle is never brighter than the light on its cell.
        gfx::SetBlend(gfx::ALPHABLEND);
        gfx::SetColor(std::min(p.cR, (shader >> 16) & 0xFF), std::min(p.cG, (shader >> 8) & 0xFF),
                      std::min(p.cB, shader & 0xFF));
    }
    const float draw_y = static_cast<float>(y) + p.FX_OriginY;
    if (!p.text.empty()) {
        // A number stands in white from the top corner of the floor, 4 pixels a digit; any
        // other character shows as 0.
        gfx::SetColor(255, 255, 255);
        for (std::size_t i = 1; i <= p.text.size(); ++i) {
            const char c = p.text[i - 1];
            const int digit = c >= '0' && c <= '9' ? c - '0' : 0;
            gfx::DrawImage(MiniNumbers, static_cast<float>(x + 22 + 4 * static_cast<int>(i)), draw_y, digit);
        }
        return;
    }
    // A picture number outside the table has no picture: the particle lives on unseen.
    if (p.Bitmap < 0 || p.Bitmap >= FX_BITMAPS || p.Bitmap >= static_cast<int>(FX_Bitmap.size())) return;
    gfx::DrawImage(FX_Bitmap[p.Bitmap], static_cast<float>(x + 26) + p.FX_OriginX, draw_y, 0);
}

} // namespace

void Draw_Tile_FX(int tile, int x, int y) {
    if (!ValidTile(tile)) return;
    TTile& cell = Map_Tile[tile];
    if (!CheckBit(cell.Flag, TILE_FX)) return;
    if (FX_List.empty()) {
        // Nothing lives anywhere on the map: the mark has served.
        ClearBit(cell.Flag, TILE_FX);
    } else {
        // By index: a retired particle leaves the list at once and the walk goes on with the
        // one after it.
        std::size_t i = 0;
        while (i < FX_List.size()) {
            const std::shared_ptr<Tfx> p = FX_List[i];
            if (p->Tile != tile) {
                ++i;
                continue;
            }
            bool retired = false;
            if (p->Birth <= p->Age) {
                Advance(*p);
                Draw_Particle(*p, x, y, cell.Shader);
                if (p->Age > p->Death) {
                    FX_List.erase(FX_List.begin() + static_cast<std::ptrdiff_t>(i));
                    retired = true;
                }
            }
            ++p->Age;
            if (!retired) ++i;
        }
    }
    gfx::SetBlend(gfx::ALPHABLEND);
    gfx::SetAlpha(1.0f);
    gfx::SetRotation(0.0f);
    gfx::SetScale(1.0f, 1.0f);
}

void Cell_Particles(const TObject_Cell& cell) {
    // A view cell beside the map stands for a tile another cell of the frame shows: its
    // particles would move and age twice in one frame.
    if (cell.Off_Map()) return;
    Draw_Tile_FX(cell.Cell_Tile, cell.Cell_X, cell.Cell_Y);
}

} // namespace qv
