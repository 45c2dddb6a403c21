#include "animation/line_plot.h"

#include "creatures/entity.h"
#include "shell/framework/tw_framework.h"
#include "world/map_geometry.h"
#include "world/map_model.h"

#include <cstddef>

namespace qv {

std::vector<std::shared_ptr<TLinePlot>> Projectile_List;

namespace {

// One pixel along the line; true at its end. Only the major axis is tested, so a flight
// takes exactly DeltaX steps and never overshoots.
bool Line_Step(TLinePlot& p) {
    p.x += p.XStep;
    p.error += p.DeltaError;
    if (2 * p.error > p.DeltaX) {
        p.y += p.YStep;
        p.error -= p.DeltaX;
    }
    return p.x == p.EndX;
}

// The projectile's marks leave its cell; a mark another projectile shares goes too, and
// that one sets it again at its next pass.
void Clear_Marks(const TLinePlot& p) {
    TTile& t = Map_Tile[p.CurrentTile];
    ClearBit(t.Flag, TILE_PROJECTILE);
    if (p.Glow != 0) ClearBit(t.Light, p.Glow);
}

// The cell under a screen point. The point looked up lies two rows below the projectile,
// which near the map's last rows is past the map: such a point counts as the cell of its
// column on the nearest row of the map, so the mark stays beside the projectile, where the
// view still reaches it and the flight goes on to its end.
int Tile_Under(int sx, int sy) {
    const int t = GetTileFromPixel(sx, sy);
    const int column = ((t % MAP_WIDTH) + MAP_WIDTH) % MAP_WIDTH;
    if (t < 0) return column;
    if (t >= MAP_TILES) return MAP_TILES - MAP_WIDTH + column;
    return t;
}

void Arrive(const TLinePlot& p) {
    if (p.OriginEnt) {
        p.OriginEnt->Proj_Impact = 1;
        Note_Landed_Target(*p.OriginEnt, p.Target.lock());
    }
    Clear_Marks(p);
}

void Fly_And_Draw(TLinePlot& p) {
    namespace gfx = plat::gfx;
    SetBit(Map_Tile[p.CurrentTile].Flag, TILE_PROJECTILE);
    const int sx = p.Steep != 0 ? p.y : p.x;
    const int sy = p.Steep != 0 ? p.x : p.y;
    const int t = Tile_Under(sx, sy + 26);
    if (t != p.CurrentTile) {
        Clear_Marks(p);
        SetBit(Map_Tile[t].Flag, TILE_PROJECTILE);
        p.CurrentTile = t;
    }
    p.Angle = p.Angle + static_cast<float>(p.Rotation);
    TTile& cell = Map_Tile[p.CurrentTile];
    if (p.Glow != 0) {
        // The light pass of the next frame lights the cell in the projectile's colour.
        gfx::SetColor(255, 255, 255);
        gfx::SetBlend(gfx::LIGHTBLEND);
        SetBit(cell.Light, p.Glow);
    } else {
        gfx::SetColor((cell.Shader >> 16) & 0xFF, (cell.Shader >> 8) & 0xFF, cell.Shader & 0xFF);
        gfx::SetBlend(gfx::ALPHABLEND);
        gfx::SetAlpha(1.0f);
    }
    gfx::SetRotation(p.Angle);
    // A picture that failed to load leaves the projectile unseen; it still flies and lands.
    if (p.GFXObj) gfx::DrawImage(p.GFXObj, static_cast<float>(sx), static_cast<float>(sy), 0);
    gfx::SetRotation(0.0f);
    gfx::SetBlend(gfx::ALPHABLEND);
}

} // namespace

void TLinePlot::Draw() {
    // By index: an arrival removes the current projectile and the walk goes on with the
    // next one, now at the same index.
    for (std::size_t i = 0; i < Projectile_List.size();) {
        // Held here so that the record outlives its removal from the list.
        const std::shared_ptr<TLinePlot> p = Projectile_List[i];
        const int speed = p->Speed;
        bool arrived = false;
        for (int s = 0; s < speed && !arrived; ++s) arrived = Line_Step(*p);
        if (arrived) {
            Arrive(*p);
            Projectile_List.erase(Projectile_List.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        Fly_And_Draw(*p);
        ++i;
    }
}

} // namespace qv
