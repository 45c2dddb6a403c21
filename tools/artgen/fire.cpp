// Flames: the fire over a burning cell (Fire_Phase.png) and the small flame of torches,
// sconces and fire pits (Torch_Flame3.png), each a looping strip.
#include <algorithm>
#include <cmath>

#include "tools/artgen/draw.h"
#include "tools/artgen/iso.h"
#include "tools/artgen/noise.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/styles.h"

namespace qv::art {

namespace {

struct Tongue {
    float x, base, w, h, sway;
};

// How far inside a flame tongue a pixel lies: above 0 inside, 1 on its spine.
float TongueDepth(const Tongue& t, float px, float py) {
    float u = (t.base - py) / t.h;
    if (u < 0.0f || u > 1.0f) return 0.0f;
    float half = t.w * 0.5f * std::pow(1.0f - u, 0.75f) * std::min(1.0f, 2.5f * u + 0.55f);
    if (half <= 0.05f) return 0.0f;
    float cx = t.x + t.sway * u * u;
    float d = 1.0f - std::fabs(px - cx) / half;
    return d > 0 ? d * (1.0f - 0.35f * u) : 0.0f;
}

Rgba FlameColour(float heat, float alpha) {
    Rgba c = heat > 0.72f ? pal::kFlameCore : (heat > 0.45f ? pal::kFlame : pal::kFlameEdge);
    return WithAlpha(c, alpha);
}

void RenderTongues(Canvas& c, const std::vector<Tongue>& ts, float alpha, bool light) {
    for (int y = 0; y < c.H(); ++y) {
        for (int x = 0; x < c.W(); ++x) {
            float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            float heat = 0.0f;
            for (const Tongue& t : ts) heat = std::max(heat, TongueDepth(t, px, py));
            if (heat <= 0.0f) continue;
            Rgba col = FlameColour(heat, alpha * std::min(1.0f, heat * 3.0f));
            if (light)
                c.AddLight(x, y, col);
            else
                c.Blend(x, y, col);
        }
    }
}

// Fire over a burning cell: tongues rising from the floor diamond (the lower half of the
// 52 x 52 cell), their heights swelling in turn so that the strip loops.
void DrawFire(Job& job) {
    const Entry& e = job.entry;
    tools::Rng rng = job.CellRng(0);
    struct Seed {
        float x, y, w, h, phase, sway;
    };
    std::vector<Seed> seeds;
    for (int i = 0; i < 9; ++i) {
        float gx = rng.Range(-9, 9), gy = rng.Range(-9, 9);
        Iso iso{26.0f, 39.0f};
        Vec2 p = iso.P(gx, gy);
        seeds.push_back({p.x, p.y, rng.Range(7, 12), rng.Range(14, 26), rng.Unit(), rng.Range(-3, 3)});
    }
    std::sort(seeds.begin(), seeds.end(), [](const Seed& a, const Seed& b) { return a.y < b.y; });
    for (int f = 0; f < job.Count(); ++f) {
        float t = static_cast<float>(f) / static_cast<float>(job.Count());
        std::vector<Tongue> ts;
        for (const Seed& s : seeds) {
            float k = 0.75f + 0.25f * std::sin(2 * kPi * (t + s.phase));
            ts.push_back({s.x, s.y + 2.0f, s.w, s.h * k, s.sway * std::sin(2 * kPi * (t * 2 + s.phase))});
        }
        Canvas& c = job.Cell(f);
        // Glowing embers on the ground under the flames.
        Iso iso{26.0f, 39.0f};
        FillDiamond(c, iso.cx, iso.cy, 20, 10, Col(200, 70, 20, 0.35f));
        RenderTongues(c, ts, e.Int("alpha", 90) / 100.0f, false);
    }
}

// The small flame: foot at the middle of the bottom edge. Cells 0-4 and 5-9 are two
// cycles of five that differ in their sway, so neighbouring flames never move in step.
void DrawTorchFlame(Job& job) {
    const Entry& e = job.entry;
    float w = static_cast<float>(e.cell_w), h = static_cast<float>(e.cell_h);
    int cycle = std::max(1, e.Int("cycle", 5));
    for (int f = 0; f < job.Count(); ++f) {
        int half = f / cycle;
        float t = static_cast<float>(f % cycle) / static_cast<float>(cycle);
        float ph = half * 0.37f;
        float sway = 2.2f * std::sin(2 * kPi * (t + ph));
        float hk = 0.82f + 0.18f * std::sin(2 * kPi * (t * 2 + ph));
        std::vector<Tongue> ts = {{w * 0.5f, h - 1.0f, w * 0.62f, (h - 3.0f) * hk, sway},
                                  {w * 0.5f - 2.0f, h - 2.0f, w * 0.3f, (h - 8.0f) * hk * 0.7f, -sway * 0.6f},
                                  {w * 0.5f + 2.0f, h - 2.0f, w * 0.3f, (h - 10.0f) * hk * 0.6f, sway * 0.8f}};
        Canvas& c = job.Cell(f);
        Glow(c, w * 0.5f, h - 6.0f, w * 0.5f, Col(255, 140, 40, 0.35f));
        RenderTongues(c, ts, 1.0f, false);
    }
}

} // namespace

void AddFireStyles(std::vector<Style>& out) {
    out.push_back({"fire", {"alpha"}, DrawFire});
    out.push_back({"torch_flame", {"cycle"}, DrawTorchFlame});
}

} // namespace qv::art
