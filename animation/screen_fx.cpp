#include "animation/screen_fx.h"

#include "animation/effect_random.h"

#include "platform/gfx.h"
#include "shell/startup_assets.h"

namespace qv {

std::vector<std::shared_ptr<TScreenFX>> TScreenFX::List;

namespace {

namespace gfx = plat::gfx;

// One pass of a born particle: speeds first, then the place, each sum in single precision.
void Advance(TScreenFX& p) {
    p.Yspeed += p.Gravity;
    p.X += p.Xspeed;
    p.Y += p.Yspeed;
    p.Alpha += p.Alpha_Tick;
    p.Rotation += p.Rotation_Tick;
    p.Scale += p.Scale_Tick;
}

void Picture(const TScreenFX& p) {
    if (p.cR == -1) {
        const int r = Random_Int(1, 255);
        const int g = Random_Int(1, 255);
        const int b = Random_Int(1, 255);
        gfx::SetColor(r, g, b);
    } else {
        gfx::SetColor(p.cR, p.cG, p.cB);
    }
    gfx::SetAlpha(p.Alpha);
    gfx::SetScale(p.Scale, p.Scale);
    gfx::SetRotation(p.Rotation);
    if (p.Bitmap > 0) {
        // A slot without a picture (or beyond the table) draws nothing.
        if (p.Bitmap < static_cast<int>(FX_Bitmap.size())) {
            gfx::SetBlend(gfx::LIGHTBLEND);
            gfx::DrawImage(FX_Bitmap[static_cast<std::size_t>(p.Bitmap)], p.X, p.Y, 0);
            gfx::SetBlend(gfx::ALPHABLEND);
        }
    } else if (p.Bitmap < 0) {
        // An item icon, in the blending in force.
        gfx::DrawImage(Item_Icons, p.X, p.Y, -p.Bitmap);
    }
    gfx::SetAlpha(1.0f);
    gfx::SetScale(1.0f, 1.0f);
    gfx::SetRotation(0.0f);
}

} // namespace

int TScreenFX::Draw() {
    // In list order; a particle whose life is over leaves the list in this same pass. The
    // survivors close up in one sweep, so that many particles ending at once cost no more
    // than one walk.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < List.size(); ++i) {
        const std::shared_ptr<TScreenFX> p = List[i];
        ++p->Age;
        if (p->Age > p->Birth) {
            Advance(*p);
            Picture(*p);
        }
        if (p->Age >= p->Death || p->Scale <= 0.0f || p->Alpha <= 0.0f) continue;
        if (kept != i) List[kept] = std::move(List[i]);
        ++kept;
    }
    List.resize(kept);
    return 0;
}

} // namespace qv
