// Floor diamonds (iso_tileset_base.png), the water overlay, the tactical grid, the mouse
// map that tells which diamond a pixel belongs to, and the rings drawn on a cell.
#include <cmath>

#include "tools/artgen/iso.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/recipe.h"
#include "tools/artgen/styles.h"
#include "tools/artgen/tile_noise.h"

namespace qv::art {

namespace {

// Computes floor pictures pixel by pixel and registers each drawing function under a style name
// for the generator. For the floors style, a recipe turns each tile number into a kind, a colour
// and a variant; the kind selects a row of kFloorKinds, and that row's function returns the colour
// of every pixel inside the diamond. These functions depend only on pixel, colour, variant and
// seed and keep nothing between calls, so pixels may be computed in any order. Regular patterns
// are laid out in the ground coordinates from TileGround, where a cell spans 26 units centred on
// zero, so that they can continue from cell to cell.
float Frac(float v) {
    return v - std::floor(v);
}

// Per-stone brightness and colour jitter for patterned floors.
float CellJitter(int a, int b, std::uint32_t seed) {
    // Centred on zero so that a caller's multiplier spreads evenly around 1: with a hash from 0 to
    // 1, Flagstone's 0.18 gives a brightness change of up to 9 percent either way.
    return Hash2(a, b, seed) - 0.5f;
}

using FloorFn = Rgba (*)(int x, int y, Rgba base, int var, std::uint32_t seed);

// The shared base texture: smooth noise scaled by amount, plus a fixed grain of up to 4 percent
// either way for single pixels. With noise from 0 to 1, an amount of 0.35 keeps the brightness
// factor between 0.785 and 1.215. The seed offset keeps the grain independent of other hashes
// taken at the same pixel.
Rgba Natural(int x, int y, Rgba base, float amount, int p, std::uint32_t seed) {
    float n = TileFbm(static_cast<float>(x), static_cast<float>(y), p, seed);
    float fine = Hash2(x, y, seed + 17u);
    return Shade(base, 1.0f + (n - 0.5f) * amount + (fine - 0.5f) * 0.08f);
}

Rgba Dirt(int x, int y, Rgba base, int var, std::uint32_t seed) {
    Rgba c = Natural(x, y, base, 0.35f, 4, seed);
    // One hash decides both speckles, so a pixel is never both: above 0.985 it turns to light
    // gravel, from there down to 0.975 to a darker base, about one pixel in a hundred each.
    float pebble = Hash2(x, y, seed + 3u);
    if (pebble > 0.985f)
        c = Shade(pal::kGravel, 1.1f);
    else if (pebble > 0.975f)
        c = Shade(base, 0.7f);
    // No marks that run along an axis (ruts, furrows): repeated over a road they join into
    // stripes. The variants differ by round features lying wholly inside the diamond, so
    // neighbouring cells never continue one another's marks: damp patches or a few stones.
    float gx, gy;
    TileGround(x, y, gx, gy);
    // Centres stay within 6 units of the middle on each axis. The largest patch has radius 4.5 and
    // so reaches 10.5, short of the cell edge at 13; raising either number can push marks over the
    // border. Variants 0, 3, 6 and so on get neither feature.
    for (int k = 0; k < 3; ++k) {
        std::uint32_t ks = seed + 101u + static_cast<std::uint32_t>(k) * 7u;
        float cx = (Hash2(k, 1, ks) - 0.5f) * 12.0f, cy = (Hash2(k, 2, ks) - 0.5f) * 12.0f;
        float dx = gx - cx, dy = gy - cy, d = std::sqrt(dx * dx + dy * dy);
        if (var % 3 == 1) {
            float r = 2.5f + 2.0f * Hash2(k, 3, ks);
            // The darkening fades with the square of the distance: 0.9 at the centre, 0.925
            // halfway, 1.0 at the rim, so a patch has no hard edge. Overlapping patches multiply.
            if (d < r) c = Shade(c, 0.9f + 0.1f * (d / r) * (d / r));
        } else if (var % 3 == 2) {
            for (int n = 0; n < 2; ++n) { // a pair of stones, lit on their upper left
                float px = cx + (n ? 1.6f : 0.0f), py = cy + (n ? 0.9f : 0.0f);
                float ex = gx - px, ey = gy - py;
                if (ex * ex + ey * ey < 0.8f) c = Shade(pal::kGravel, ex + ey < 0 ? 1.15f : 0.85f);
            }
        }
    }
    return c;
}

Rgba Grass(int x, int y, Rgba base, int var, std::uint32_t seed) {
    Rgba c = Natural(x, y, base, 0.4f, 4, seed);
    // Halving y gives two rows the same hash, which makes each blade two pixels tall.
    float blade = Hash2(x, y / 2, seed + 5u);
    if (blade > 0.88f)
        c = Shade(c, 1.14f);
    else if (blade < 0.1f)
        c = Shade(c, 0.82f);
    if (var % 4 == 3) { // a few flowers
        float f = Hash2(x, y, seed + 11u);
        if (f > 0.992f)
            c = Col(230, 210, 90);
        else if (f > 0.986f)
            c = Col(220, 220, 230);
    }
    return c;
}

Rgba Forest(int x, int y, Rgba base, int var, std::uint32_t seed) {
    // Variant 0 is passed on so that Grass never adds flowers here; the forest's own variant only
    // picks the leaf colour, besides its effect through the seed.
    Rgba c = Grass(x, y, base, 0, seed);
    float leaf = TileNoise(static_cast<float>(x), static_cast<float>(y), 8, seed + 31u);
    if (leaf > 0.72f) c = Mix(c, var % 2 ? Col(130, 96, 40) : Col(96, 80, 40), 0.6f);
    return c;
}

Rgba Sand(int x, int y, Rgba base, int var, std::uint32_t seed) {
    Rgba c = Natural(x, y, base, 0.18f, 4, seed);
    float gx, gy;
    TileGround(x, y, gx, gy);
    // The wavelength of 6.5 fits the 26-unit cell four times along gx and, at half weight, twice
    // along gy, so the sine is in step again at the cell borders. Another wavelength must keep
    // both counts whole. The noise bends the ripples by shifting their phase.
    float ripple = std::sin((gx + gy * 0.5f) * 2.0f * kPi / 6.5f +
                            TileNoise(static_cast<float>(x), static_cast<float>(y), 2, seed) * 3.0f);
    c = Shade(c, 1.0f + ripple * 0.05f);
    if (var % 3 == 2 && Hash2(x, y, seed + 9u) > 0.985f) c = Shade(pal::kGravel, 1.2f);
    return c;
}

Rgba Gravel(int x, int y, Rgba base, int, std::uint32_t seed) {
    Rgba c = Natural(x, y, base, 0.25f, 8, seed);
    // Halving x makes the chips two pixels wide, the counterpart of the upright blades in Grass.
    float h = Hash2(x / 2, y, seed + 2u);
    if (h > 0.8f)
        c = Shade(c, 1.25f);
    else if (h < 0.2f)
        c = Shade(c, 0.72f);
    return c;
}

Rgba Snow(int x, int y, Rgba base, int, std::uint32_t seed) {
    Rgba c = Natural(x, y, base, 0.1f, 4, seed);
    if (Hash2(x, y, seed + 1u) > 0.99f) c = Col(255, 255, 255);
    return c;
}

Rgba Farmland(int x, int y, Rgba base, int var, std::uint32_t seed) {
    float gx, gy;
    TileGround(x, y, gx, gy);
    // Four whole furrows fit in 26 units, so rows run on unbroken into the next cell. The same
    // value places the crop: odd variants grow shoots only where row exceeds 0.55, on the bright
    // ridges, and on about half of those pixels.
    float row = std::sin(gx * 2.0f * kPi / 6.5f);
    Rgba c = Natural(x, y, base, 0.2f, 4, seed);
    c = Shade(c, 1.0f + row * 0.16f);
    if (var % 2 == 1 && row > 0.55f && Hash2(x, y, seed) > 0.5f) c = Col(92, 136, 50);
    return c;
}

Rgba Swamp(int x, int y, Rgba base, int, std::uint32_t seed) {
    Rgba c = Natural(x, y, base, 0.35f, 4, seed);
    float pool = TileNoise(static_cast<float>(x), static_cast<float>(y), 4, seed + 40u);
    if (pool > 0.66f) c = Mix(c, Col(46, 62, 50), 0.7f);
    return c;
}

// Flagstones: two by two stones per cell, mortar on the upper edges and through the middle.
Rgba Flagstone(int x, int y, Rgba base, int var, std::uint32_t seed) {
    float gx, gy;
    TileGround(x, y, gx, gy);
    // Odd variants are one slab filling the cell, even ones four stones. DungeonSlab relies on
    // this by always passing 1.
    int split = var % 2 ? 1 : 2;
    float mortarW = 0.75f;
    // Only the edges at -13 get mortar, because the neighbouring cells supply the joint on the
    // other two sides; drawing all four would double its width.
    bool mortar = gx < -13.0f + mortarW || gy < -13.0f + mortarW;
    if (split == 2) mortar = mortar || std::fabs(gx) < mortarW * 0.6f || std::fabs(gy) < mortarW * 0.6f;
    if (mortar) return Natural(x, y, pal::kMortar, 0.2f, 8, seed);
    int qa = gx < 0 ? 0 : 1, qb = gy < 0 ? 0 : 1;
    float j = CellJitter(qa, qb + 2 * var, seed);
    Rgba c = Natural(x, y, Shade(base, 1.0f + j * 0.18f), 0.22f, 8, seed + 3u);
    // Each stone is lit from the upper left: brighter near its upper-left edges.
    float ua = gx - (qa ? 0.0f : -13.0f), ub = gy - (qb ? 0.0f : -13.0f);
    // The length of a stone's side, needed to find its far edges. With four stones, gx = 12 lies
    // 12 units into the second stone, beyond 13 - 1.6 = 11.4, so it is shaded dark unless the
    // bright test, which comes first, already holds.
    float span = split == 2 ? 13.0f : 26.0f;
    if (split == 1) {
        ua = gx + 13.0f;
        ub = gy + 13.0f;
    }
    if (ua < 1.6f || ub < 1.6f)
        c = Shade(c, 1.12f);
    else if (ua > span - 1.6f || ub > span - 1.6f)
        c = Shade(c, 0.88f);
    if (var % 5 == 4 && std::fabs(gx - gy * 0.6f - 2.0f) < 0.5f && gx > -8 && gx < 6) c = Shade(c, 0.6f); // crack
    return c;
}

Rgba Cobble(int x, int y, Rgba base, int var, std::uint32_t seed) {
    float gx, gy;
    TileGround(x, y, gx, gy);
    const float size = 26.0f / 4.0f;
    float u = (gx + 13.0f) / size, v = (gy + 13.0f) / size;
    int row = static_cast<int>(std::floor(v));
    // Odd rows shift by half a stone, so a stone is cut by the cell's edge: at gx = 13, uo is 4.5,
    // the middle of column 4, and at gx = -13 it is 0.5, the middle of column 0.
    float uo = u + (row % 2 ? 0.5f : 0.0f);
    int col = static_cast<int>(std::floor(uo));
    float fu = Frac(uo) - 0.5f, fv = Frac(v) - 0.5f;
    float d = std::sqrt(fu * fu + fv * fv);
    if (d > 0.46f) return Natural(x, y, pal::kMortar, 0.3f, 8, seed);
    // Wrapping column 4 back to 0 gives both halves of a stone cut by the border the same
    // brightness. The added 4 keeps the index from going negative.
    float j = CellJitter(((col % 4) + 4) % 4, ((row % 4) + 4) % 4, seed + static_cast<std::uint32_t>(var));
    Rgba c = Shade(base, 1.0f + j * 0.25f);
    float k = LightFactor(fu * 1.6f, fv * 1.6f);
    return Shade(c, 0.7f + 0.35f * k);
}

Rgba DungeonSlab(int x, int y, Rgba base, int var, std::uint32_t seed) {
    Rgba c = Flagstone(x, y, base, 1, seed);
    float grime = TileNoise(static_cast<float>(x), static_cast<float>(y), 4, seed + 50u);
    c = Shade(c, 0.85f + grime * 0.2f);
    if (var % 3 == 2) {
        float moss = TileNoise(static_cast<float>(x), static_cast<float>(y), 8, seed + 60u);
        if (moss > 0.7f) c = Mix(c, Col(60, 80, 50), 0.5f);
    }
    return c;
}

Rgba Marble(int x, int y, Rgba base, int var, std::uint32_t seed) {
    float gx, gy;
    TileGround(x, y, gx, gy);
    // Two by two squares, dark where the signs differ. Since each half of the cell is followed by
    // the opposite half of the next, the chequer continues across borders.
    bool dark = (gx < 0) != (gy < 0);
    Rgba tone = dark ? (var % 2 ? Col(70, 64, 60) : Shade(base, 0.55f)) : base;
    float vein = std::fabs(std::sin((gx * 0.7f + gy * 0.3f) * 0.9f +
                                    TileFbm(static_cast<float>(x), static_cast<float>(y), 4, seed) * 6.0f));
    Rgba c = Shade(tone, 0.96f + vein * 0.08f);
    if (gx < -12.4f || gy < -12.4f) c = Shade(c, 0.8f);
    return c;
}

Rgba Planks(int x, int y, Rgba base, int var, std::uint32_t seed) {
    float gx, gy;
    TileGround(x, y, gx, gy);
    // Planks run along one ground axis; var picks the axis.
    float across = var % 2 ? gx : gy, along = var % 2 ? gy : gx;
    const float w = 26.0f / 4.0f;
    int plank = static_cast<int>(std::floor((across + 13.0f) / w));
    float fa = (across + 13.0f) / w - static_cast<float>(plank);
    // Each plank is displaced by its own amount so that the end joints do not line up. As the
    // joint pattern has a period of 26 units, every plank has exactly one joint per cell length,
    // 0.03 x 26 = 0.78 units wide.
    float shift = Hash2(plank, 0, seed) * 26.0f;
    float joint = Frac((along + 13.0f + shift) / 26.0f);
    float j = CellJitter(plank, var, seed + 9u);
    float grain =
        std::sin((along + shift) * 1.7f + TileNoise(static_cast<float>(x), static_cast<float>(y), 8, seed) * 4.0f);
    Rgba c = Shade(base, 1.0f + j * 0.16f + grain * 0.04f);
    if (fa < 0.12f)
        c = Shade(base, 0.58f);
    else if (fa < 0.24f)
        c = Shade(c, 1.1f);
    if (joint < 0.03f) c = Shade(base, 0.6f);
    return c;
}

Rgba Riverbed(int x, int y, Rgba base, int var, std::uint32_t seed) {
    Rgba c = Natural(x, y, base, 0.3f, 4, seed);
    float stone = TileNoise(static_cast<float>(x), static_cast<float>(y), 8, seed + 21u);
    // The threshold rises from 0.74 to 0.82 over three variants, so later ones show fewer stones.
    if (stone > 0.74f + 0.04f * static_cast<float>(var % 3)) c = Shade(Mix(c, pal::kGravel, 0.5f), 1.15f);
    return c;
}

Rgba Deep(int x, int y, Rgba base, int, std::uint32_t seed) {
    return Natural(x, y, base, 0.25f, 2, seed);
}

struct FloorKind {
    const char* name;
    FloorFn fn;
    Rgba base;
};

// Kinds sharing a function, such as dirt and mud, still differ in pattern as well as colour,
// because DrawFloors seeds from the kind's name.
constexpr FloorKind kFloorKinds[] = {
    {"dirt", Dirt, pal::kDirt},
    {"mud", Dirt, pal::kMud},
    {"grass", Grass, pal::kGrass},
    {"meadow", Grass, pal::kGrassBright},
    {"forest", Forest, pal::kForest},
    {"sand", Sand, pal::kSand},
    {"gravel", Gravel, pal::kGravel},
    {"snow", Snow, pal::kSnow},
    {"farmland", Farmland, Col(110, 80, 50)},
    {"swamp", Swamp, Col(70, 86, 52)},
    {"flagstone", Flagstone, pal::kStone},
    {"cobble", Cobble, pal::kStone},
    {"dungeon", DungeonSlab, pal::kStoneDark},
    {"marble", Marble, pal::kMarble},
    {"planks", Planks, pal::kWood},
    {"riverbed", Riverbed, pal::kRiverbed},
    {"deep", Deep, pal::kDeepWater},
};

// Derived from the table, so a new row there is also offered to the recipe loader with no change
// here.
std::vector<KindKeys> FloorKindKeys() {
    std::vector<KindKeys> out;
    for (const FloorKind& k : kFloorKinds) out.push_back({k.name, {"col", "var"}});
    return out;
}

void DrawFloors(Job& job) {
    const Entry& e = job.entry;
    if (e.cell_w != kTileW || e.cell_h != kTileH) e.Fail("floor cells must be 52 x 26");
    int first = e.Int("first", 1);
    Recipe r = Recipe::Load(job.dir, e.Str("recipe"), FloorKindKeys(), first, first + e.count - 1);
    for (int i = 0; i < job.Count(); ++i) {
        const RecipeLine& rl = r.At(first + i);
        const FloorKind* kind = nullptr;
        for (const FloorKind& k : kFloorKinds)
            if (rl.kind == k.name) kind = &k;
        Rgba base = rl.Colour("col", kind->base);
        // Numbers of one line share a look; the variant counts within the line.
        int var = rl.Int("var", first + i - rl.first);
        // The seed takes in kind and variant but not the tile number, so moving a line to other
        // numbers leaves its pictures unchanged.
        std::uint32_t seed = static_cast<std::uint32_t>(tools::SeedOf(rl.kind, static_cast<std::uint64_t>(var)));
        Canvas& c = job.Cell(i);
        for (int y = 0; y < kTileH; ++y)
            for (int x = 0; x < kTileW; ++x)
                if (InFloorDiamond(x, y)) c.Set(x, y, WithAlpha(kind->fn(x, y, base, var, seed), 1.0f));
    }
}

// The water overlay: a translucent sheet whose ripples repeat with the floor grid and
// loop over the cells of the strip.
void DrawWater(Job& job) {
    const Entry& e = job.entry;
    if (e.cell_w != kTileW || e.cell_h != kTileH) e.Fail("water cells must be 52 x 26");
    Rgba tint = e.Colour("col", pal::kWater);
    for (int f = 0; f < job.Count(); ++f) {
        float t = static_cast<float>(f) / static_cast<float>(job.Count());
        Canvas& c = job.Cell(f);
        for (int y = 0; y < kTileH; ++y) {
            for (int x = 0; x < kTileW; ++x) {
                if (!InFloorDiamond(x, y)) continue;
                float fx = static_cast<float>(x) / 26.0f, fy = static_cast<float>(y) / 13.0f;
                // The neighbouring cell lies 26 pixels across and 13 down, which changes fx and fy
                // by exactly 1. With whole-number factors every wave then advances by full cycles
                // and meets at the border; t needs whole factors too, so that the last frame leads
                // back into the first.
                float w = std::sin(2 * kPi * (fx + fy + t)) + 0.7f * std::sin(2 * kPi * (2 * fx - fy - t)) +
                          0.5f * std::sin(2 * kPi * (fx - 2 * fy + 2 * t));
                // Takes no t, so this unevenness stays in place while the waves move through it.
                float n = PeriodicNoise(fx * 4.0f + 0.0f, fy * 4.0f, 1.0f, 4, 77u);
                w += (n - 0.5f) * 1.2f;
                Rgba col = Shade(tint, 1.0f + 0.06f * w);
                float a = 0.55f;
                if (w > 2.0f) {
                    col = Col(196, 222, 236);
                    a = 0.6f;
                } else if (w > 1.35f) {
                    col = Shade(tint, 1.3f);
                } else if (w < -1.5f) {
                    col = Shade(tint, 0.8f);
                }
                c.Set(x, y, WithAlpha(col, a));
            }
        }
    }
}

void DrawGrid(Job& job) {
    Canvas& c = job.Cell(0);
    Rgba col = job.entry.Colour("col", Col(230, 220, 180, 1.0f));
    // Replaces whatever alpha the entry's colour carries, so the grid is always equally faint.
    col.a = 0.45f;
    // Only the two upper edges: each border between two cells is drawn once, by the lower cell.
    for (int y = 0; y < c.H(); ++y)
        for (int x = 0; x < c.W(); ++x)
            if (InFloorDiamond(x, y) && (!InFloorDiamond(x, y - 1)) && y < 13) c.Set(x, y, col);
}

// The mouse map: red 50, 100, 150 and 200 in the upper-left, upper-right, lower-right and
// lower-left corners outside the diamond, white (red 255) on the diamond itself. Pixels
// are assigned with exactly the test that shapes the floor diamonds.
void DrawMouseMap(Job& job) {
    const Entry& e = job.entry;
    if (e.cell_w != kTileW || e.cell_h != kTileH || e.count != 1) e.Fail("the mouse map must be one 52 x 26 picture");
    Canvas& c = job.Cell(0);
    for (int y = 0; y < kTileH; ++y) {
        for (int x = 0; x < kTileW; ++x) {
            Rgba col = Col(255, 255, 255);
            if (!InFloorDiamond(x, y)) {
                bool left = x < 26, up = y < 13;
                // The corner follows from the halves of the picture: pixel (51, 25) is right and
                // low, which gives 150.
                float r = up ? (left ? 50.0f : 100.0f) : (left ? 200.0f : 150.0f);
                col = Col(r, 0, 0);
            }
            c.Set(x, y, col);
        }
    }
}

// The ring under the creature under the pointer, drawn with additive light: one cell per
// flame phase, its bright arcs turning.
void DrawReticle(Job& job) {
    const Entry& e = job.entry;
    Rgba col = e.Colour("col", Col(255, 214, 120));
    float cx = static_cast<float>(e.cell_w) * 0.5f, cy = static_cast<float>(e.cell_h) * 0.5f;
    float rx = cx - 2.0f, ry = cy - 1.5f;
    for (int f = 0; f < job.Count(); ++f) {
        Canvas& c = job.Cell(f);
        float phase = static_cast<float>(f) / static_cast<float>(job.Count());
        for (int y = 0; y < c.H(); ++y) {
            for (int x = 0; x < c.W(); ++x) {
                float px = (static_cast<float>(x) + 0.5f - cx) / rx, py = (static_cast<float>(y) + 0.5f - cy) / ry;
                float d = std::sqrt(px * px + py * py);
                // The ring is brightest at 0.86 of the radius and fades to nothing at 0.72 and
                // 1.0, so it stays inside the margins taken off rx and ry.
                float band = 1.0f - std::fabs(d - 0.86f) / 0.14f;
                if (band <= 0) continue;
                float ang = std::atan2(py, px) / (2 * kPi);
                // Four arcs, dimming to 0.1 between them. The factor 4 must stay whole, or a seam
                // appears where atan2 jumps from half a turn to minus half. Over the strip the
                // phase moves the pattern by one arc, a quarter turn, so it loops.
                float arcs = 0.55f + 0.45f * std::cos(2 * kPi * (ang * 4.0f - phase));
                c.Set(x, y, WithAlpha(col, std::min(1.0f, band * arcs * 1.1f)));
            }
        }
    }
}

// The marker on the pointed cell in the tactical view: a diamond outline, additive.
void DrawTileMarker(Job& job) {
    Canvas& c = job.Cell(0);
    Rgba col = job.entry.Colour("col", Col(255, 230, 150));
    for (int y = 0; y < c.H(); ++y) {
        for (int x = 0; x < c.W(); ++x) {
            // Negative values count as outside. An inset of 0.5 gives the strong line, 2 the faint
            // inner border, and from 3 inwards nothing is drawn.
            float in = FloorDiamondInset(x, y);
            if (in >= 0.0f && in < 1.2f)
                c.Set(x, y, WithAlpha(col, 0.95f));
            else if (in >= 1.2f && in < 3.0f)
                c.Set(x, y, WithAlpha(col, 0.35f));
        }
    }
}

} // namespace

// Each entry pairs a style name with the keys its function reads from the entry; a function that
// starts reading another key needs it listed here as well.
void AddFloorStyles(std::vector<Style>& out) {
    out.push_back({"floors", {"recipe", "first"}, DrawFloors});
    out.push_back({"water", {"col"}, DrawWater});
    out.push_back({"grid", {"col"}, DrawGrid});
    out.push_back({"mousemap", {}, DrawMouseMap});
    out.push_back({"reticle", {"col"}, DrawReticle});
    out.push_back({"tile_marker", {"col"}, DrawTileMarker});
}

} // namespace qv::art
