// Floor decals (iso_tileset_base_decals.png): marks that lie on a floor cell and never leave
// its diamond: shadows, blood, scorch, rugs, traps, debris and the edges between grounds.
#include <cmath>

#include "tools/artgen/decals.h"
#include "tools/artgen/iso.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/recipe.h"
#include "tools/artgen/styles.h"
#include "tools/artgen/tile_noise.h"

namespace qv::art {

namespace {

using Ctx = DecalCtx;

// A soft dark ellipse centred on (26, 14), 15 pixels wide and 7 high to each side. The alpha key
// is a percentage, so the default 45 becomes an opacity of 0.45.
void Shadow(Ctx& k) {
    float alpha = k.rl.Int("alpha", 45) / 100.0f;
    for (int y = 0; y < k.c.H(); ++y)
        for (int x = 0; x < k.c.W(); ++x) {
            float dx = (static_cast<float>(x) + 0.5f - 26.0f) / 15.0f,
                  dy = (static_cast<float>(y) + 0.5f - 14.0f) / 7.0f;
            float d = dx * dx + dy * dy;
            // d is the squared distance, 1 on the rim. Up to 0.55 the shadow has its full
            // strength, then it falls in a straight line to zero at the rim. The divisor 0.45 is 1
            // - 0.55, so the two parts meet without a step; at d = 0.775 half the strength is
            // left.
            if (d < 1.0f) Put(k.c, x, y, Col(0, 0, 0, alpha * (d < 0.55f ? 1.0f : (1.0f - d) / 0.45f)));
        }
}

// A ragged main pool with loose drops round it. All positions come from k.rng in sequence, so an
// added, removed or reordered draw changes every later drop of the same cell.
void Splat(Ctx& k) {
    Rgba col = k.rl.Colour("col", pal::kBlood);
    int size = k.rl.Int("size", 2);
    float r = 3.0f + 3.0f * static_cast<float>(size);
    float cx = 26.0f + k.rng.Range(-3, 3), cy = 13.0f + k.rng.Range(-1.5f, 1.5f);
    Blob(k.c, cx, cy, r, k.seed, 0.35f, [&](int, int, float t) { return Shade(col, t < 0.5f ? 0.85f : 1.0f); });
    // The default size 2 gives a pool radius of 9 and 7 drops; size 0 gives radius 3 and 3 drops.
    int drops = 3 + size * 2;
    for (int i = 0; i < drops; ++i) {
        // Drops land 1 to 5 pixels beyond the pool's nominal radius. The vertical part is halved
        // to match the 2:1 floor diamond.
        float a = k.rng.Range(0, 2 * kPi), d = r + k.rng.Range(1.0f, 5.0f);
        float px = cx + std::cos(a) * d, py = cy + std::sin(a) * d * 0.5f;
        float pr = k.rng.Range(0.6f, 1.6f);
        // The box scanned reaches 2 * pr to each side while the ellipse tested inside it reaches
        // 1.6 * pr, so the box does not clip the drop's width.
        for (int y = static_cast<int>(py - pr); y <= static_cast<int>(py + pr); ++y)
            for (int x = static_cast<int>(px - pr * 2); x <= static_cast<int>(px + pr * 2); ++x) {
                float ex = (static_cast<float>(x) + 0.5f - px) / (pr * 1.6f),
                      ey = (static_cast<float>(y) + 0.5f - py) / pr;
                if (ex * ex + ey * ey <= 1.0f) Put(k.c, x, y, col);
            }
    }
    // A wet highlight on larger pools.
    if (size >= 2) Put(k.c, static_cast<int>(cx - 2), static_cast<int>(cy - 1), Shade(col, 1.6f));
}

void Scorch(Ctx& k) {
    int size = k.rl.Int("size", 2);
    float r = 6.0f + 4.0f * static_cast<float>(size);
    bool embers = k.rl.Int("embers", 0) != 0;
    Blob(k.c, 26.0f, 13.0f, r, k.seed, 0.3f, [&](int x, int y, float t) {
        float n = Hash2(x, y, k.seed);
        // The burnt core is nearly solid. Outside it the opacity runs from 0.95 at t = 0.6 down to
        // 0.2 at t = 1, so the scorch fades into the ground instead of ending in a hard line.
        Rgba col = t < 0.6f ? Col(24, 20, 18, 0.9f) : Col(40, 32, 26, 0.75f * (1.0f - t) / 0.4f + 0.2f);
        // One hash value picks both kinds of speck. With embers on and t below 0.7, values above
        // 0.93 glow, the ones above 0.97 brightest. Everything else above 0.9 turns into grey ash,
        // which keeps the alpha computed above and so fades with the scorch.
        if (embers && t < 0.7f && n > 0.93f)
            col = n > 0.97f ? Col(255, 150, 50) : pal::kEmber;
        else if (n > 0.9f)
            col = Col(80, 76, 70, col.a);
        return col;
    });
}

// Each branch is a random walk of at most 14 short steps from near the centre, turning by up to
// 0.6 radians a step. The count of branches, 2 to 4, follows the cell's place in its recipe line.
void Crack(Ctx& k) {
    Rgba col = k.rl.Colour("col", Col(30, 28, 26, 0.85f));
    int branches = 2 + k.var % 3;
    for (int b = 0; b < branches; ++b) {
        float x = 26.0f + k.rng.Range(-6, 6), y = 13.0f + k.rng.Range(-3, 3);
        float a = k.rng.Range(0, 2 * kPi);
        for (int s = 0; s < 14; ++s) {
            // The vertical step is half the horizontal one, so a crack keeps the floor's 2:1 slant
            // in whatever direction it turns.
            float nx = x + std::cos(a) * 1.6f, ny = y + std::sin(a) * 0.8f;
            PixelLine(k.c, static_cast<int>(x), static_cast<int>(y), static_cast<int>(nx), static_cast<int>(ny), col);
            x = nx;
            y = ny;
            a += k.rng.Range(-0.6f, 0.6f);
            // The test comes after the segment is drawn, so the last segment of a branch may cross
            // the border; the clearing loop below removes that part.
            if (!InFloorDiamond(static_cast<int>(x), static_cast<int>(y))) break;
        }
    }
    // Crack pixels must not leave the diamond.
    ForDiamond(k.c, [](int, int, float, float) {});
    for (int y = 0; y < k.c.H(); ++y)
        for (int x = 0; x < k.c.W(); ++x)
            if (!InFloorDiamond(x, y)) k.c.Set(x, y, Rgba{});
}

// The radius is 7, 9 or 11, taken in turn by the cells of a recipe line. A darker rim starts at t
// = 0.82 and glints stop at t = 0.7, so a glint does not fall on the rim.
void Puddle(Ctx& k) {
    Rgba col = k.rl.Colour("col", Col(70, 110, 150));
    float r = 7.0f + 2.0f * static_cast<float>(k.var % 3);
    Blob(k.c, 26.0f + k.rng.Range(-3, 3), 13.0f, r, k.seed, 0.25f, [&](int x, int y, float t) {
        Rgba p = WithAlpha(Shade(col, 0.9f + 0.2f * t), 0.75f);
        if (t > 0.82f) p = WithAlpha(Shade(col, 0.6f), 0.8f);
        if (Hash2(x, y, k.seed + 4u) > 0.96f && t < 0.7f) p = Col(210, 230, 240, 0.8f);
        return p;
    });
}

struct MatInfo {
    const char* name;
    Rgba col;
    // How strongly the noise changes the brightness: at 0.4, a noise value of 1 brightens by 20
    // percent and a value of 0 darkens by 20 percent.
    float rough;
};

// The names are the values that the mat key accepts. MatPixel also tests for "grass" and "foam" by
// name, so renaming either entry here drops its special treatment there.
constexpr MatInfo kMats[] = {
    {"grass", pal::kGrass, 0.4f},          {"dirt", pal::kDirt, 0.35f},        {"sand", pal::kSand, 0.2f},
    {"gravel", pal::kGravel, 0.3f},        {"stone", pal::kStone, 0.2f},       {"snow", pal::kSnow, 0.12f},
    {"moss", Col(70, 100, 50), 0.4f},      {"foam", Col(220, 232, 236), 0.2f}, {"mud", pal::kMud, 0.3f},
    {"ice", Col(180, 210, 226), 0.1f},     {"ash", Col(70, 66, 62), 0.3f},     {"leaves", Col(140, 96, 40), 0.5f},
    {"wetsand", Col(150, 128, 88), 0.25f},
};

// Looks the material up by exact name, with dirt when the key is absent. The reference points into
// the constant table, so callers may keep it.
const MatInfo& Mat(const RecipeLine& rl) {
    std::string m = rl.Str("mat", "dirt");
    for (const MatInfo& mi : kMats)
        if (m == mi.name) return mi;
    // No value is returned after this call, so the function relies on Fail not coming back.
    rl.Fail("unknown material \"" + m + "\"");
}

// The colour depends on nothing but the material, the pixel and the seed. Callers that pass the
// same seed therefore get the same texture in every cell, which Edge uses, while Patch passes the
// cell's own seed for variety.
Rgba MatPixel(const MatInfo& m, int x, int y, std::uint32_t seed) {
    float n = TileFbm(static_cast<float>(x), static_cast<float>(y), 4, seed);
    float fine = Hash2(x, y, seed + 1u);
    Rgba c = Shade(m.col, 1.0f + (n - 0.5f) * m.rough + (fine - 0.5f) * 0.12f);
    // The name is a plain char pointer; wrapping it in a string makes this compare the text and
    // not the addresses.
    if (std::string(m.name) == "grass" && fine > 0.85f) c = Shade(c, 1.2f);
    if (std::string(m.name) == "foam") c.a = 0.8f;
    return c;
}

// The radius is 8, 11 or 14 by the cell's place in its line. Beyond t = 0.88 the material is
// darkened to give the patch a visible border.
void Patch(Ctx& k) {
    const MatInfo& m = Mat(k.rl);
    float r = 8.0f + 3.0f * static_cast<float>(k.var % 3);
    Blob(k.c, 26.0f + k.rng.Range(-4, 4), 13.0f + k.rng.Range(-2, 2), r, k.seed, 0.3f, [&](int x, int y, float t) {
        return t > 0.88f ? Shade(MatPixel(m, x, y, k.seed), 0.8f) : MatPixel(m, x, y, k.seed);
    });
}

// The edge of one ground laid over another: the material covers the band along one edge
// (ne, se, sw, nw) or the corner (n, e, s, w) of the diamond, with a ragged border.
// The border noise repeats with the floor grid, so neighbouring edges join.
void Edge(Ctx& k) {
    const MatInfo& m = Mat(k.rl);
    // Without a dir key the numbers of a line run through the eight directions in turn.
    const std::string dirs[] = {"n", "ne", "e", "se", "s", "sw", "w", "nw"};
    // k.var counts from 0 at the first number of the recipe line, so a line of eight numbers
    // yields n, ne, e, se, s, sw, w, nw, and a ninth starts again at n. A dir key fixes one
    // direction for the whole line.
    std::string dir = k.rl.Str("dir", dirs[k.var % 8]);
    bool ok = false;
    for (const std::string& d : dirs) ok = ok || d == dir;
    // Checking here lets the last else of the chain below stand for "w" alone; without it a
    // misspelt direction would be drawn as west.
    if (!ok) k.rl.Fail("dir must be one of n ne e se s sw w nw");
    ForDiamond(k.c, [&](int x, int y, float gx, float gy) {
        float ux = gx + 13.0f, uy = gy + 13.0f, vx = 13.0f - gx, vy = 13.0f - gy; // distances to the four edges
        // A side uses the distance to its one edge. A corner uses the larger of two distances, so
        // a pixel must be near both edges to count. At gx = -10, gy = 5 the distances are ux = 3
        // and uy = 18: "nw" gets 3 and covers the pixel, while "n" gets 18 and leaves it bare.
        float d = 0;
        if (dir == "nw")
            d = ux;
        else if (dir == "ne")
            d = uy;
        else if (dir == "se")
            d = vx;
        else if (dir == "sw")
            d = vy;
        else if (dir == "n")
            d = std::max(ux, uy);
        else if (dir == "e")
            d = std::max(vx, uy);
        else if (dir == "s")
            d = std::max(vx, vy);
        else
            d = std::max(ux, vy);
        // The seed is a constant, as is the 5 given to MatPixel below. With k.seed instead, the
        // border and the texture would differ from cell to cell and break at the seams.
        float n = TileNoise(static_cast<float>(x), static_cast<float>(y), 8, 91u);
        // The band is 7 units deep plus up to 6 more for noise between 0 and 1; its last unit is
        // darkened as a rim.
        float lim = 7.0f + n * 6.0f;
        if (d < lim) k.c.Set(x, y, d > lim - 1.0f ? Shade(MatPixel(m, x, y, 5u), 0.82f) : MatPixel(m, x, y, 5u));
    });
}

// Small things strewn over the cell.
void Scatter(Ctx& k) {
    std::string what = k.rl.Str("what", "pebbles");
    int n = k.rl.Int("n", 7);
    // This colour applies to pebbles, flowers, mushrooms and shards. Leaves, bones, straw, papers
    // and clover use fixed colours and ignore it.
    Rgba col = k.rl.Colour("col", pal::kGravel);
    for (int i = 0; i < n; ++i) {
        float x = 26.0f + k.rng.Range(-15, 15), y = 13.0f + k.rng.Range(-6.5f, 6.5f);
        // Spots too close to the diamond's border are dropped and not drawn again elsewhere, so n
        // is the most that can appear, not an exact count.
        if (FloorDiamondInset(static_cast<int>(x), static_cast<int>(y)) < 3.0f) continue;
        int ix = static_cast<int>(x), iy = static_cast<int>(y);
        Rgba c = Shade(col, k.rng.Range(0.85f, 1.15f));
        if (what == "pebbles") {
            FillLitEllipse(k.c, x, y, k.rng.Range(1.0f, 2.2f), k.rng.Range(0.8f, 1.4f), c);
        } else if (what == "leaves") {
            Rgba lc = k.rng.Chance(0.5f) ? Col(150, 96, 36) : Col(170, 130, 50);
            DrawLine(k.c, x - 1.5f, y, x + 1.5f, y - 0.5f, 1.6f, lc);
        } else if (what == "flowers") {
            Put(k.c, ix, iy + 1, Col(60, 110, 40));
            Put(k.c, ix, iy, c);
            Put(k.c, ix - 1, iy, Shade(c, 0.8f));
            Put(k.c, ix + 1, iy, Shade(c, 0.8f));
            Put(k.c, ix, iy - 1, Shade(c, 1.1f));
        } else if (what == "bones") {
            float a = k.rng.Range(-0.6f, 0.6f);
            DrawLine(k.c, x - 3, y - a * 3, x + 3, y + a * 3, 1.2f, pal::kBone);
            Put(k.c, static_cast<int>(x - 3), static_cast<int>(y - a * 3) - 1, pal::kBone);
            Put(k.c, static_cast<int>(x + 3), static_cast<int>(y + a * 3) + 1, pal::kBone);
        } else if (what == "straw") {
            float a = k.rng.Range(-1, 1);
            DrawLine(k.c, x - 3, y - a, x + 3, y + a, 1.0f, Col(206, 176, 90));
        } else if (what == "mushrooms") {
            Put(k.c, ix, iy, Col(230, 220, 200));
            FillLitEllipse(k.c, x, y - 1.5f, 1.8f, 1.1f, c);
        } else if (what == "papers") {
            FillDiamond(k.c, x, y, 3, 1.5f, Col(226, 218, 190));
            Put(k.c, ix, iy, Col(120, 110, 90));
        } else if (what == "shards") {
            FillPolygon(k.c, {{x, y - 1}, {x + 2, y}, {x - 1, y + 1}}, c);
        } else if (what == "clover") {
            FillEllipse(k.c, x, y, 1.6f, 1.0f, Col(70, 130, 50));
            Put(k.c, ix, iy, Col(110, 170, 70));
        } else {
            k.rl.Fail("unknown what \"" + what + "\"");
        }
    }
    // The spot test looks at an item's centre, but bones and straw reach 3 pixels to each side, so
    // whatever still hangs over the border is cleared here.
    for (int y = 0; y < k.c.H(); ++y)
        for (int x = 0; x < k.c.W(); ++x)
            if (!InFloorDiamond(x, y)) k.c.Set(x, y, Rgba{});
}

// Blades are rooted a little below the middle, at y 13 to 18, and rise 3 to 7 pixels with a random
// lean, which leaves room for them to stand inside the diamond.
void Tuft(Ctx& k) {
    Rgba col = k.rl.Colour("col", Col(80, 130, 56));
    int n = k.rl.Int("n", 14);
    float cx = 26.0f + k.rng.Range(-4, 4), cy = 15.0f;
    for (int i = 0; i < n; ++i) {
        float x = cx + k.rng.Range(-7, 7), h = k.rng.Range(3, 7);
        float y = cy + k.rng.Range(-2, 3);
        float lean = k.rng.Range(-2, 2);
        DrawLine(k.c, x, y, x + lean, y - h, 1.0f, Shade(col, k.rng.Range(0.8f, 1.25f)));
    }
    for (int y = 0; y < k.c.H(); ++y)
        for (int x = 0; x < k.c.W(); ++x)
            if (!InFloorDiamond(x, y)) k.c.Set(x, y, Rgba{});
}

// A rug: an inset diamond with a border and a simple pattern.
void Rug(Ctx& k) {
    Rgba col = k.rl.Colour("col", Col(140, 40, 36));
    Rgba trim = k.rl.Colour("col2", pal::kGold);
    ForDiamond(k.c, [&](int x, int y, float gx, float gy) {
        // The larger of the two ground distances is constant along diamonds parallel to the cell's
        // edges. Out to 10.5 is the rug, beyond 9 its trim, and from 7.8 to 9 a dark line.
        float m = std::max(std::fabs(gx), std::fabs(gy));
        if (m > 10.5f) return;
        Rgba p = col;
        if (m > 9.0f)
            p = Shade(trim, 0.9f);
        else if (m > 7.8f)
            p = Shade(col, 0.7f);
        else if (std::fabs(std::fabs(gx) - std::fabs(gy)) < 1.0f)
            p = Shade(trim, 0.8f);
        p = Shade(p, 0.92f + 0.16f * Hash2(x, y, k.seed));
        k.c.Set(x, y, p);
    });
}

// Circles drawn on the floor: a mosaic, a rune circle or a pentagram.
void Circle(Ctx& k) {
    Rgba col = k.rl.Colour("col", Col(200, 60, 60));
    std::string what = k.rl.Str("what", "runes");
    float rx = 20.0f, ry = 10.0f;
    RingEllipse(k.c, 26.0f, 13.0f, rx, ry, 1.3f, col);
    RingEllipse(k.c, 26.0f, 13.0f, rx - 3.0f, ry - 1.5f, 1.0f, WithAlpha(col, 0.8f));
    if (what == "pentagram") {
        std::vector<Vec2> pts;
        for (int i = 0; i < 5; ++i) {
            // Each point lies 144 degrees past the one before, starting at the top. Joining them
            // in order skips a corner every time and so draws a star; steps of 72 degrees would
            // give a plain pentagon.
            float a = -kPi / 2 + static_cast<float>(i) * 4.0f * kPi / 5.0f;
            pts.push_back({26.0f + std::cos(a) * (rx - 3.5f), 13.0f + std::sin(a) * (ry - 1.8f)});
        }
        for (int i = 0; i < 5; ++i)
            PixelLine(k.c, static_cast<int>(pts[static_cast<std::size_t>(i)].x),
                      static_cast<int>(pts[static_cast<std::size_t>(i)].y),
                      static_cast<int>(pts[static_cast<std::size_t>((i + 1) % 5)].x),
                      static_cast<int>(pts[static_cast<std::size_t>((i + 1) % 5)].y), col);
    } else if (what == "mosaic") {
        ForDiamond(k.c, [&](int x, int y, float gx, float gy) {
            // Inside radius 7, gx + 20 and gy + 20 stay positive, so the cast and division by 3
            // make even tiles across zero. At (0, 0) the tile numbers are 6 and 6, an even sum,
            // hence marble; at (1, 0) they are 7 and 6, hence the line's colour.
            float d = std::sqrt(gx * gx + gy * gy);
            if (d < 7.0f)
                k.c.Set(
                    x, y,
                    Shade(((static_cast<int>(gx + 20) / 3 + static_cast<int>(gy + 20) / 3) % 2) ? col : pal::kMarble,
                          0.95f));
        });
    } else {
        // Any other value of what ends here too, without an error. The eight marks sit at 18.5 by
        // 9.2, between the outer ring at 20 and the inner one at 17.
        for (int i = 0; i < 8; ++i) {
            float a = static_cast<float>(i) * kPi / 4.0f;
            int x = static_cast<int>(26.0f + std::cos(a) * (rx - 1.5f)),
                y = static_cast<int>(13.0f + std::sin(a) * (ry - 0.8f));
            Put(k.c, x, y, Shade(col, 1.4f));
            Put(k.c, x + 1, y, Shade(col, 1.4f));
        }
    }
}

void Grate(Ctx& k) {
    ForDiamond(k.c, [&](int x, int y, float gx, float gy) {
        if (std::fabs(gx) > 7.0f || std::fabs(gy) > 7.0f) return;
        bool edge = std::fabs(gx) > 5.8f || std::fabs(gy) > 5.8f;
        // Bars and gaps are 2 units wide across gx. From -7 to -5 is a bar, -5 to -3 a gap, and so
        // on. Adding 7 keeps the value from going negative, and the frame takes precedence over
        // both.
        bool bar = static_cast<int>(std::floor((gx + 7.0f) / 2.0f)) % 2 == 0;
        Rgba p = edge ? Shade(pal::kIron, 1.1f) : (bar ? pal::kIron : Col(10, 10, 12));
        k.c.Set(x, y, p);
    });
}

// Open shows a dark hole with a stone rim 1 unit wide. Closed shows two wooden leaves parted by
// the seam at gx = 0. The wood grain uses a fixed seed, so closed hatches look alike.
void Hatch(Ctx& k) {
    bool open = k.rl.Int("open", 0) != 0;
    ForDiamond(k.c, [&](int x, int y, float gx, float gy) {
        if (std::fabs(gx) > 8.0f || std::fabs(gy) > 8.0f) return;
        if (open) {
            float depth = std::max(std::fabs(gx), std::fabs(gy));
            k.c.Set(x, y, depth > 7.0f ? pal::kStoneDark : Col(8, 6, 6));
            return;
        }
        bool edge = std::fabs(gx) > 7.0f || std::fabs(gy) > 7.0f;
        bool seam = std::fabs(gx) < 0.6f;
        Rgba p = edge || seam ? pal::kWoodDark : Shade(pal::kWood, 0.95f + 0.1f * Hash2(x, y / 2, 3u));
        // Tested after the seam so that the iron strap at gy = 4 runs across both leaves unbroken.
        if (std::fabs(gy - 4.0f) < 0.8f && std::fabs(gx) < 6.0f) p = pal::kIron;
        k.c.Set(x, y, p);
    });
}

void Pit(Ctx& k) {
    Blob(k.c, 26.0f, 13.0f, 12.0f, k.seed, 0.2f,
         [&](int, int, float t) { return t > 0.8f ? Col(60, 50, 40) : Col(6, 5, 5); });
}

void Tracks(Ctx& k) {
    std::string what = k.rl.Str("what", "feet");
    Rgba col = k.rl.Colour("col", Col(70, 54, 36, 0.8f));
    if (what == "cart") {
        ForDiamond(k.c, [&](int x, int y, float gx, float gy) {
            (void)gx;
            // The two ruts lie at gy = 4.5 and -4.5 and run the full length of gx, so cells laid
            // one after another along that axis join up.
            if (std::fabs(std::fabs(gy) - 4.5f) < 0.9f) k.c.Blend(x, y, col);
        });
        return;
    }
    for (int i = 0; i < 5; ++i) {
        float t = static_cast<float>(i) / 4.0f;
        // The prints climb from lower left to upper right, and odd ones shift up while even ones
        // shift down, like left and right feet. For i = 1, t is 0.25, x is 19 and y is 15.5 - 2 =
        // 13.5.
        float x = 12.0f + 28.0f * t, y = 18.0f - 10.0f * t + (i % 2 ? -2.0f : 2.0f);
        FillEllipse(k.c, x, y, 1.8f, 1.0f, col);
    }
}

void Web(Ctx& k) {
    Rgba col = Col(230, 230, 230, 0.7f);
    float cx = 26.0f, cy = 13.0f;
    for (int i = 0; i < 8; ++i) {
        // The extra 0.2 radians turns the spokes off the exact horizontal and vertical, so the web
        // looks less regular.
        float a = static_cast<float>(i) * kPi / 4.0f + 0.2f;
        PixelLine(k.c, static_cast<int>(cx), static_cast<int>(cy), static_cast<int>(cx + std::cos(a) * 18.0f),
                  static_cast<int>(cy + std::sin(a) * 9.0f), col);
    }
    for (int r = 4; r < 18; r += 4)
        RingEllipse(k.c, cx, cy, static_cast<float>(r), static_cast<float>(r) * 0.5f, 0.8f, WithAlpha(col, 0.5f));
    for (int y = 0; y < k.c.H(); ++y)
        for (int x = 0; x < k.c.W(); ++x)
            if (!InFloorDiamond(x, y)) k.c.Set(x, y, Rgba{});
}

// The fire pit: a ring of stones round charred wood and embers; its flame is drawn by the
// game over the centre of the cell.
void FirePit(Ctx& k) {
    // The layers go from the bottom up: the bed of ash and embers, two crossed logs, then twelve
    // stones whose ring at radius 12 hides the ragged rim of the bed at about 10.
    Blob(k.c, 26.0f, 13.5f, 10.0f, k.seed, 0.15f, [&](int x, int y, float) {
        float n = Hash2(x, y, k.seed);
        return n > 0.85f ? pal::kEmber : (n > 0.7f ? Col(60, 40, 30) : Col(30, 24, 20));
    });
    DrawLine(k.c, 20, 15, 31, 11, 2.0f, Col(50, 34, 22));
    DrawLine(k.c, 21, 11, 32, 15, 2.0f, Col(62, 42, 26));
    for (int i = 0; i < 12; ++i) {
        float a = static_cast<float>(i) * 2.0f * kPi / 12.0f;
        FillLitEllipse(k.c, 26.0f + std::cos(a) * 12.0f, 13.5f + std::sin(a) * 6.0f, 2.4f, 1.6f,
                       Shade(pal::kStone, k.rng.Range(0.85f, 1.1f)));
    }
}

// A pressure plate: hidden (hardly seen), known (red warning marks) or disarmed (its
// spring jammed open).
void Plate(Ctx& k) {
    // The value is not checked: an unknown state draws the plain plate at full opacity, with no
    // marks. "spikes" is also accepted and shows a grid of holes.
    std::string state = k.rl.Str("state", "known");
    ForDiamond(k.c, [&](int x, int y, float gx, float gy) {
        float m = std::max(std::fabs(gx), std::fabs(gy));
        if (m > 7.5f) return;
        // The base colour comes first and the tests below change or replace it, so they must stay
        // after this line. "hidden" alters the alpha alone and keeps the plate's own colours.
        Rgba p = m > 6.5f ? Col(60, 58, 56) : Col(112, 108, 100);
        if (state == "hidden") p.a = 0.35f;
        if (state == "known" && m > 6.5f) p = Col(200, 30, 24);
        if (state == "known" && std::fabs(std::fabs(gx) - std::fabs(gy)) < 0.8f && m < 5.5f) p = Col(220, 40, 30);
        if (state == "disarmed" && m < 5.5f) p = Col(40, 38, 36);
        if (state == "spikes" && m < 6.0f) {
            // The holes are 1.2 units wide and repeat every 3. fmod keeps the sign of its first
            // argument, so 20 is added to make it positive; without that, every negative
            // coordinate would pass the test.
            bool hole = std::fmod(gx + 20.0f, 3.0f) < 1.2f && std::fmod(gy + 20.0f, 3.0f) < 1.2f;
            p = hole ? Col(16, 14, 14) : Col(90, 88, 84);
        }
        k.c.Set(x, y, p);
    });
    // Drawn after the plate is filled; earlier, the fill would paint over the two crossed bars.
    if (state == "disarmed") {
        DrawLine(k.c, 22, 11, 30, 15, 1.2f, pal::kSteel);
        DrawLine(k.c, 22, 15, 30, 11, 1.2f, pal::kSteel);
    }
}

void Mound(Ctx& k) {
    Blob(k.c, 26.0f, 13.0f, 13.0f, k.seed, 0.12f, [&](int x, int y, float t) {
        // The pixel's place relative to the centre is scaled to the mound's 16 by 8 extent and
        // stands in for a surface slope, which makes flat dirt look raised. The light is then
        // weakened by up to 30 percent toward t = 1.
        float k2 = LightFactor((static_cast<float>(x) - 26.0f) / 16.0f, (static_cast<float>(y) - 13.0f) / 8.0f);
        Rgba p = Shade(pal::kDirt, 0.7f + 0.45f * k2 * (1.0f - t * 0.3f));
        if (Hash2(x, y, 3u) > 0.93f) p = Shade(pal::kGravel, 1.1f);
        return p;
    });
}

// Debris of something broken: barrel staves and hoops, planks, rubble, pottery, glass.
void Debris(Ctx& k) {
    std::string what = k.rl.Str("what", "rubble");
    // An unknown kind is not an error: it draws the same stones as rubble, but with 8 tries
    // instead of 14 and without the splinters.
    int n = what == "rubble" ? 14 : 8;
    for (int i = 0; i < n; ++i) {
        float x = 26.0f + k.rng.Range(-13, 13), y = 13.0f + k.rng.Range(-5.5f, 5.5f);
        if (FloorDiamondInset(static_cast<int>(x), static_cast<int>(y)) < 3.0f) continue;
        float a = k.rng.Range(-0.8f, 0.8f), len = k.rng.Range(3.0f, 6.0f);
        if (what == "barrel" || what == "planks" || what == "crate") {
            Rgba wc = Shade(pal::kWood, k.rng.Range(0.75f, 1.1f));
            // a sets the slant. With a = 0.8 and len = 6 the ends lie 2.4 pixels above and below
            // the middle. Planks are drawn thicker than the pieces of a barrel or crate.
            DrawLine(k.c, x - len, y - a * len * 0.5f, x + len, y + a * len * 0.5f, what == "planks" ? 2.2f : 1.7f, wc);
        } else if (what == "pottery") {
            FillPolygon(k.c, {{x, y - 1.5f}, {x + 2.5f, y}, {x, y + 1.5f}, {x - 2, y}},
                        Shade(Col(170, 96, 60), k.rng.Range(0.8f, 1.1f)));
        } else if (what == "glass") {
            FillPolygon(k.c, {{x, y - 1}, {x + 1.5f, y + 0.5f}, {x - 1, y + 1}}, Col(180, 220, 230, 0.85f));
        } else {
            FillLitEllipse(k.c, x, y, k.rng.Range(1.2f, 2.8f), k.rng.Range(0.8f, 1.8f),
                           Shade(pal::kStone, k.rng.Range(0.8f, 1.15f)));
        }
    }
    if (what == "barrel") {
        RingEllipse(k.c, 24.0f, 13.0f, 8.0f, 4.0f, 1.2f, pal::kIron);
        RingEllipse(k.c, 30.0f, 15.0f, 5.0f, 2.5f, 1.0f, Shade(pal::kIron, 0.8f));
    }
    if (what == "rubble") // splinters of the smashed door among the stones
        for (int i = 0; i < 4; ++i) {
            float x = 26.0f + k.rng.Range(-9, 9), y = 13.0f + k.rng.Range(-4, 4);
            DrawLine(k.c, x - 3, y + 1, x + 3, y - 1, 1.4f, Shade(pal::kWood, 0.9f));
        }
    // The trimming comes before LightEdges so that the shading works on the final shape, not on
    // parts about to be cut off.
    for (int y = 0; y < k.c.H(); ++y)
        for (int x = 0; x < k.c.W(); ++x)
            if (!InFloorDiamond(x, y)) k.c.Set(x, y, Rgba{});
    LightEdges(k.c, 1.1f, 0.85f);
}

// Painted from back to front: shadow, cranium, jaw, eye sockets. The outline comes last so that it
// surrounds the finished shape.
void Skull(Ctx& k) {
    float x = 26.0f + k.rng.Range(-4, 4), y = 12.0f;
    GroundShadow(k.c, x + 1, y + 3, 5, 2);
    FillLitEllipse(k.c, x, y, 3.5f, 3.0f, pal::kBone);
    FillRect(k.c, static_cast<int>(x) - 2, static_cast<int>(y) + 2, 4, 2, Shade(pal::kBone, 0.9f));
    Put(k.c, static_cast<int>(x) - 1, static_cast<int>(y), Col(30, 24, 20));
    Put(k.c, static_cast<int>(x) + 1, static_cast<int>(y), Col(30, 24, 20));
    Outline(k.c, WithAlpha(pal::kOutline, 0.8f));
}

void Lilies(Ctx& k) {
    for (int i = 0; i < 4; ++i) {
        float x = 26.0f + k.rng.Range(-12, 12), y = 13.0f + k.rng.Range(-4, 4);
        FillEllipse(k.c, x, y, 3.0f, 1.6f, Col(60, 120, 50));
        Put(k.c, static_cast<int>(x), static_cast<int>(y), Col(40, 90, 40));
        // One flower per cell, on the first pad; pads drawn later may partly cover it.
        if (i == 0) FillEllipse(k.c, x + 1, y - 1, 1.2f, 0.8f, Col(236, 200, 220));
    }
    for (int y = 0; y < k.c.H(); ++y)
        for (int x = 0; x < k.c.W(); ++x)
            if (!InFloorDiamond(x, y)) k.c.Set(x, y, Rgba{});
}

void Stones(Ctx& k) {
    // Stepping stones or a row of path stones across the cell.
    for (int i = 0; i < 4; ++i) {
        float t = (static_cast<float>(i) + 0.5f) / 4.0f;
        // The row crosses the cell aslant: in even cells of a line it sinks from about y = 10 at
        // the left to 16 at the right, in odd cells it rises by the same amount. Each stone then
        // shifts by up to 1 pixel.
        float x = 8.0f + 36.0f * t, y = 13.0f + (k.var % 2 ? -1 : 1) * (t - 0.5f) * 8.0f + k.rng.Range(-1, 1);
        FillLitEllipse(k.c, x, y, 4.2f, 2.2f, Shade(pal::kStone, k.rng.Range(0.9f, 1.1f)));
    }
    // Trimmed before the outline so that the outline follows the cut shape, and once more
    // afterwards because the outline itself may add pixels outside the diamond.
    for (int y = 0; y < k.c.H(); ++y)
        for (int x = 0; x < k.c.W(); ++x)
            if (!InFloorDiamond(x, y)) k.c.Set(x, y, Rgba{});
    Outline(k.c, WithAlpha(pal::kOutline, 0.5f));
    for (int y = 0; y < k.c.H(); ++y)
        for (int x = 0; x < k.c.W(); ++x)
            if (!InFloorDiamond(x, y)) k.c.Set(x, y, Rgba{});
}

void Vines(Ctx& k) {
    Rgba col = k.rl.Colour("col", pal::kLeaf);
    for (int b = 0; b < 3; ++b) {
        float x = k.rng.Range(10, 40), y = k.rng.Range(8, 18);
        float a = k.rng.Range(0, 2 * kPi);
        // Unlike Crack, a vine does not stop at the border. It may start outside or wander out and
        // back, and the loop at the end clears those parts. Every second step carries a leaf, five
        // to a vine.
        for (int s = 0; s < 10; ++s) {
            float nx = x + std::cos(a) * 2.0f, ny = y + std::sin(a);
            DrawLine(k.c, x, y, nx, ny, 1.0f, Shade(col, 0.8f));
            if (s % 2 == 0) FillEllipse(k.c, nx, ny - 1, 1.5f, 1.0f, col);
            x = nx;
            y = ny;
            a += k.rng.Range(-0.7f, 0.7f);
        }
    }
    for (int y = 0; y < k.c.H(); ++y)
        for (int x = 0; x < k.c.W(); ++x)
            if (!InFloorDiamond(x, y)) k.c.Set(x, y, Rgba{});
}

// Leaves the cell empty, which lets a recipe give a number to a cell that should show nothing.
void Blank(Ctx&) {}

// Built once, on the first call, and shared by the loader and the drawing loop in DrawDecals. A
// new kind needs its name, its function and every key that the function reads from the recipe
// line.
const std::vector<DecalKind>& Kinds() {
    static const std::vector<DecalKind> kinds = [] {
        std::vector<DecalKind> k = {
            {"shadow", Shadow, {"alpha"}},
            {"splat", Splat, {"col", "size"}},
            {"scorch", Scorch, {"size", "embers"}},
            {"crack", Crack, {"col"}},
            {"puddle", Puddle, {"col"}},
            {"patch", Patch, {"mat"}},
            {"edge", Edge, {"mat", "dir"}},
            {"scatter", Scatter, {"what", "n", "col"}},
            {"tuft", Tuft, {"col", "n"}},
            {"rug", Rug, {"col", "col2"}},
            {"circle", Circle, {"col", "what"}},
            {"grate", Grate, {}},
            {"hatch", Hatch, {"open"}},
            {"pit", Pit, {}},
            {"tracks", Tracks, {"what", "col"}},
            {"web", Web, {}},
            {"firepit", FirePit, {}},
            {"plate", Plate, {"state"}},
            {"mound", Mound, {}},
            {"debris", Debris, {"what"}},
            {"skull", Skull, {}},
            {"lilies", Lilies, {}},
            {"stones", Stones, {}},
            {"vines", Vines, {"col"}},
            {"blank", Blank, {}},
        };
        // The land kinds join the same table and must be added before it is returned. Names should
        // be unique across both sets, since DrawDecals runs each entry that matches and a
        // duplicate would draw on top of the first.
        AddLandDecalKinds(k);
        return k;
    }();
    return kinds;
}

void DrawDecals(Job& job) {
    const Entry& e = job.entry;
    // The painters have the centre (26, 13) and their sizes written in as numbers, so another cell
    // size would put the marks in the wrong place.
    if (e.cell_w != kTileW || e.cell_h != kTileH) e.Fail("floor decal cells must be 52 x 26");
    std::vector<KindKeys> kk;
    for (const DecalKind& d : Kinds()) kk.push_back({d.name, d.keys});
    const int first = e.Int("first", 1);
    // The recipe covers the numbers first to first + count - 1, both included: first 1 with count
    // 8 asks for 1 to 8.
    Recipe r = Recipe::Load(job.dir, e.Str("recipe"), kk, first, first + e.count - 1);
    for (int i = 0; i < job.Count(); ++i) {
        const RecipeLine& rl = r.At(first + i);
        for (const DecalKind& d : Kinds())
            if (rl.kind == d.name) {
                // The last value is var, the cell's offset within its recipe line. With first = 1,
                // cell i = 10 has number 11; on a line that begins at 9 its var is 2. The random
                // source and seed are taken per cell, by index.
                Ctx k{job.Cell(i), rl, job.CellRng(i), job.Seed(i), first + i - rl.first};
                d.fn(k);
                // Whatever a kind drew, a decal covers only its own cell's diamond.
                for (int y = 0; y < kTileH; ++y)
                    for (int x = 0; x < kTileW; ++x)
                        if (!InFloorDiamond(x, y)) job.Cell(i).Set(x, y, Rgba{});
            }
    }
}

} // namespace

// The style's keys are the two that DrawDecals reads from the entry; the keys of the separate
// kinds belong to the recipe lines and are listed in Kinds.
void AddDecalStyles(std::vector<Style>& out) {
    out.push_back({"floor_decals", {"recipe", "first"}, DrawDecals});
}

} // namespace qv::art
