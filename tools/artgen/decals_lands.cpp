// Floor decals of the second strip (iso_tileset_base_decals_b.png): the desert's dune crests,
// ripples, dry scrub, bleached bones and cracked earth; the Citadel's dark slabs; the
// sooty ring under the lighthouse's fire basket; the giants' footprints, furs and ash.
#include <algorithm>
#include <cmath>

#include "tools/artgen/decals.h"
#include "tools/artgen/palette.h"

namespace qv::art {

namespace {

constexpr Rgba kSandLit = Col(226, 204, 150);
constexpr Rgba kSandShade = Col(160, 132, 88);
constexpr Rgba kBleached = Col(236, 230, 212);

// A dune's crest across the cell: the windward slope lit, the lee slope in shade, the sharp
// ridge between them curving a little. Odd numbers run along gy, even along gx.
void Dune(DecalCtx& k) {
    const bool along_gy = k.var % 2 == 1;
    const float bend = (k.var / 2 == 0) ? 4.0f : -4.0f;
    ForDiamond(k.c, [&](int x, int y, float gx, float gy) {
        const float a = along_gy ? gy : gx, b = along_gy ? gx : gy;
        const float ridge = bend * std::cos(a / 13.0f * kPi * 0.5f) + 2.0f * (TileNoise(x, y, 4, k.seed) - 0.5f);
        const float d = b - ridge;
        if (d > -9.0f && d < 0.0f) Put(k.c, x, y, WithAlpha(kSandLit, 0.55f * (1.0f + d / 9.0f)));
        if (d >= 0.0f && d < 7.0f) Put(k.c, x, y, WithAlpha(kSandShade, 0.7f * (1.0f - d / 7.0f)));
        if (d >= 0.0f && d < 1.0f) Put(k.c, x, y, WithAlpha(Col(250, 236, 196), 0.8f));
    });
}

// Wind ripples: thin wavy lines of shade over the sand.
void Ripples(DecalCtx& k) {
    const float turn = k.var % 2 == 0 ? 1.0f : -1.0f;
    ForDiamond(k.c, [&](int x, int y, float gx, float gy) {
        const float a = gx + turn * gy * 0.35f;
        const float w = std::sin((a + 2.0f * std::sin(gy * 0.3f + static_cast<float>(k.seed % 7))) * 0.85f);
        if (w > 0.82f)
            Put(k.c, x, y, WithAlpha(kSandShade, 0.45f));
        else if (w < -0.9f)
            Put(k.c, x, y, WithAlpha(kSandLit, 0.35f));
    });
}

// Dry scrub: clumps of pale, brittle grass and a thorny twig or two.
void DryScrub(DecalCtx& k) {
    const int clumps = 3 + k.var % 2;
    for (int i = 0; i < clumps; ++i) {
        const float cx = 26.0f + k.rng.Range(-12, 12), cy = 13.0f + k.rng.Range(-4, 5);
        const int blades = 7 + static_cast<int>(k.rng.Range(0, 5));
        for (int b = 0; b < blades; ++b) {
            const float a = kPi * (1.1f + 0.8f * k.rng.Range(0, 1));
            const float len = k.rng.Range(2.5f, 6.0f);
            const Rgba col = k.rng.Range(0, 1) > 0.5f ? Col(176, 150, 88) : Col(132, 112, 64);
            PixelLine(k.c, static_cast<int>(cx), static_cast<int>(cy), static_cast<int>(cx + std::cos(a) * len),
                      static_cast<int>(cy + std::sin(a) * len * 0.8f), col);
        }
        Put(k.c, static_cast<int>(cx), static_cast<int>(cy) + 1, Col(0, 0, 0, 0.25f));
    }
}

// Bones bleached by the sun: a few long bones and a small skull, each with its shadow.
void BleachedBones(DecalCtx& k) {
    const int n = 3 + k.var;
    for (int i = 0; i < n; ++i) {
        const float cx = 26.0f + k.rng.Range(-12, 12), cy = 13.0f + k.rng.Range(-4, 4);
        const float a = k.rng.Range(0, kPi), len = k.rng.Range(3.0f, 6.5f);
        const float dx = std::cos(a) * len, dy = std::sin(a) * len * 0.5f;
        DrawLine(k.c, cx - dx, cy - dy + 1, cx + dx, cy + dy + 1, 1.4f, Col(0, 0, 0, 0.25f));
        DrawLine(k.c, cx - dx, cy - dy, cx + dx, cy + dy, 1.2f, kBleached);
        FillEllipse(k.c, cx - dx, cy - dy, 1.2f, 1.0f, kBleached);
        FillEllipse(k.c, cx + dx, cy + dy, 1.2f, 1.0f, kBleached);
    }
    const float sx = 26.0f + (k.var == 0 ? 6.0f : -7.0f), sy = 14.0f;
    FillEllipse(k.c, sx + 1, sy + 1.5f, 3.2f, 2.0f, Col(0, 0, 0, 0.25f));
    FillEllipse(k.c, sx, sy, 3.0f, 2.3f, kBleached);
    Put(k.c, static_cast<int>(sx) - 1, static_cast<int>(sy), Col(60, 50, 40));
    Put(k.c, static_cast<int>(sx) + 1, static_cast<int>(sy), Col(60, 50, 40));
}

// Earth dried into plates: a pale patch split by dark cracks along a broken grid.
void DryCracks(DecalCtx& k) {
    ForDiamond(k.c, [&](int x, int y, float gx, float gy) {
        const float edge = std::min(13.0f - std::abs(gx), 13.0f - std::abs(gy));
        const float fade = std::clamp(edge / 4.0f, 0.0f, 1.0f);
        const float jx = gx + 2.5f * TileNoise(x, y, 3, k.seed), jy = gy + 2.5f * TileNoise(x, y, 3, k.seed + 9u);
        const float px = jx / 6.0f - std::floor(jx / 6.0f), py = jy / 5.0f - std::floor(jy / 5.0f);
        if (px < 0.14f || py < 0.16f)
            Put(k.c, x, y, WithAlpha(Col(92, 70, 44), 0.75f * fade));
        else
            Put(k.c, x, y, WithAlpha(Col(214, 190, 140), 0.35f * fade));
    });
}

// The Citadel's floor: great slabs of dark stone along the diamond's edges, worn in the
// middle; the second look has a crack with a dull ember glow in it.
void DarkSlabs(DecalCtx& k) {
    ForDiamond(k.c, [&](int x, int y, float gx, float gy) {
        const float u = gx + 13.0f, v = gy + 13.0f;
        const bool seam = std::fmod(u, 13.0f) < 1.0f || std::fmod(v, 13.0f) < 1.0f;
        const float n = TileFbm(static_cast<float>(x), static_cast<float>(y), 4, k.seed);
        Rgba c = seam ? Col(14, 12, 16, 0.8f) : Col(38, 36, 44, 0.55f + 0.2f * n);
        Put(k.c, x, y, c);
    });
    if (k.var == 1) {
        float x = 14.0f, y = 11.0f;
        for (int s = 0; s < 16; ++s) {
            const float nx = x + 1.6f, ny = y + k.rng.Range(-0.6f, 0.9f);
            PixelLine(k.c, static_cast<int>(x), static_cast<int>(y), static_cast<int>(nx), static_cast<int>(ny),
                      s % 3 == 0 ? Col(200, 70, 24) : Col(120, 36, 16));
            x = nx;
            y = ny;
        }
    }
}

// A ring of soot-blackened stones with ash in the middle: what the lighthouse's great fire
// basket stands on.
void HearthRing(DecalCtx& k) {
    Blob(k.c, 26.0f, 13.0f, 11.0f, k.seed, 0.15f, [&](int x, int y, float t) {
        return Hash2(x, y, k.seed) > 0.9f ? Col(120, 112, 104, 0.9f) : Col(26, 22, 20, 0.9f * (1.0f - 0.3f * t));
    });
    for (int i = 0; i < 10; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / 10.0f;
        const float cx = 26.0f + std::cos(a) * 18.0f, cy = 13.0f + std::sin(a) * 8.0f;
        FillEllipse(k.c, cx, cy + 0.8f, 3.0f, 1.8f, Col(0, 0, 0, 0.35f));
        FillEllipse(k.c, cx, cy, 2.8f, 1.8f, i % 2 ? Col(176, 168, 150) : Col(140, 132, 120));
        Put(k.c, static_cast<int>(cx) - 1, static_cast<int>(cy) - 1, Col(214, 206, 190));
    }
}

// The print of a giant's bare foot pressed into the ground: heel, sole and five toes.
void GiantFootprint(DecalCtx& k) {
    const Rgba hollow = Col(40, 30, 20, 0.5f), rim = Col(220, 200, 160, 0.3f);
    auto pad = [&](float cx, float cy, float rx, float ry) {
        FillEllipse(k.c, cx + 0.6f, cy - 0.6f, rx, ry, rim);
        FillEllipse(k.c, cx, cy, rx, ry, hollow);
    };
    pad(19.0f, 17.0f, 6.0f, 3.4f);
    pad(26.0f, 13.0f, 6.5f, 3.6f);
    pad(32.0f, 10.0f, 5.5f, 3.2f);
    const float toes[5][3] = {
        {37.5f, 5.5f, 2.4f}, {39.5f, 8.5f, 1.8f}, {40.5f, 11.0f, 1.6f}, {40.5f, 13.5f, 1.4f}, {39.5f, 15.5f, 1.2f}};
    for (const auto& t : toes) pad(t[0] - 2.0f, t[1], t[2], t[2] * 0.7f);
}

// A shaggy fur spread on the floor: a hide with a ragged edge and a darker stripe.
void FurRug(DecalCtx& k) {
    Blob(k.c, 26.0f, 13.0f, 15.0f, k.seed, 0.3f, [&](int x, int y, float t) {
        const float n = Hash2(x, y, k.seed + 2u);
        Rgba c = Shade(Col(126, 96, 66), 0.85f + 0.3f * n);
        if (std::abs(static_cast<float>(x) - 26.0f) < 3.0f) c = Shade(c, 0.7f);
        if (t > 0.85f) c = WithAlpha(Shade(c, 0.8f), n > 0.5f ? 1.0f : 0.0f);
        return c;
    });
}

// The ash of a spent bonfire: grey ash, charred log ends, a few embers.
void AshHeap(DecalCtx& k) {
    Blob(k.c, 26.0f, 13.0f, 14.0f, k.seed, 0.3f, [&](int x, int y, float t) {
        const float n = Hash2(x, y, k.seed);
        if (n > 0.97f && t < 0.5f) return Col(220, 90, 30);
        return Col(96 - 40 * t, 92 - 40 * t, 88 - 40 * t, 0.9f - 0.4f * t);
    });
    for (int i = 0; i < 4; ++i) {
        const float a = kPi * 0.5f * static_cast<float>(i) + 0.4f;
        DrawLine(k.c, 26.0f + std::cos(a) * 5.0f, 13.0f + std::sin(a) * 2.5f, 26.0f + std::cos(a) * 14.0f,
                 13.0f + std::sin(a) * 6.5f, 2.2f, Col(34, 26, 22));
    }
}

} // namespace

void AddLandDecalKinds(std::vector<DecalKind>& out) {
    out.push_back({"dune", Dune, {}});
    out.push_back({"ripples", Ripples, {}});
    out.push_back({"dry_scrub", DryScrub, {}});
    out.push_back({"bleached_bones", BleachedBones, {}});
    out.push_back({"dry_cracks", DryCracks, {}});
    out.push_back({"dark_slabs", DarkSlabs, {}});
    out.push_back({"hearth_ring", HearthRing, {}});
    out.push_back({"giant_footprint", GiantFootprint, {}});
    out.push_back({"fur_rug", FurRug, {}});
    out.push_back({"ash_heap", AshHeap, {}});
}

} // namespace qv::art
