// Floor decals: the drawing context of a decal kind and the helpers that keep a mark on its
// cell's diamond, shared by the strips' kinds.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/artgen/iso.h"
#include "tools/artgen/recipe.h"
#include "tools/artgen/tile_noise.h"
#include "tools/common/rng.h"

namespace qv::art {

struct DecalCtx {
    Canvas& c;
    const RecipeLine& rl;
    tools::Rng rng;
    std::uint32_t seed;
    int var; // position of the number within its recipe line
};

using DecalFn = void (*)(DecalCtx&);
struct DecalKind {
    const char* name;
    DecalFn fn;
    std::vector<std::string> keys;
};

// The kinds of the second strip: desert, citadel, lighthouse and giants' camp.
void AddLandDecalKinds(std::vector<DecalKind>& out);

// Blends a pixel only on the cell's diamond.
inline void Put(Canvas& c, int x, int y, Rgba col) {
    if (InFloorDiamond(x, y)) c.Blend(x, y, col);
}

// Calls fn for every pixel of the diamond with its ground coordinates.
template <typename Fn> void ForDiamond(Canvas& c, Fn fn) {
    for (int y = 0; y < c.H(); ++y)
        for (int x = 0; x < c.W(); ++x) {
            if (!InFloorDiamond(x, y)) continue;
            float gx, gy;
            TileGround(x, y, gx, gy);
            fn(x, y, gx, gy);
        }
}

// A blob with a ragged edge: pixels whose noisy distance from (cx, cy) in the ground's
// foreshortened metric is below r.
template <typename Fn> void Blob(Canvas& c, float cx, float cy, float r, std::uint32_t seed, float rough, Fn colour) {
    for (int y = 0; y < c.H(); ++y)
        for (int x = 0; x < c.W(); ++x) {
            if (!InFloorDiamond(x, y)) continue;
            float dx = static_cast<float>(x) + 0.5f - cx, dy = (static_cast<float>(y) + 0.5f - cy) * 2.0f;
            float d = std::sqrt(dx * dx + dy * dy);
            float n = ValueNoise(static_cast<float>(x), static_cast<float>(y) * 2.0f, 4.0f, seed);
            float rr = r * (1.0f - rough + 2.0f * rough * n);
            if (d < rr) {
                Rgba col = colour(x, y, d / rr);
                if (col.a > 0) c.Blend(x, y, col);
            }
        }
}

} // namespace qv::art
