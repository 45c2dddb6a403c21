// Missiles in flight: arrows, darts, spears, a thrown flask and bolts of magic. Each is drawn
// about its centre, where the game holds and turns it, and points up: the game turns the
// picture by the bearing of its flight, measured clockwise from straight up.
#include <cmath>
#include <string>

#include "tools/artgen/draw.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/styles.h"

namespace qv::art {

namespace {

float Cx(const Canvas& c) {
    return static_cast<float>(c.W()) * 0.5f;
}

// A shaft from the bottom to the tip, a head at the top and, for an arrow, fletching.
void Shafted(Canvas& c, Rgba shaft, Rgba head, float head_len, bool fletched) {
    const float cx = Cx(c), h = static_cast<float>(c.H());
    DrawLine(c, cx, head_len, cx, h - 1.5f, 1.5f, shaft);
    FillPolygon(c, {{cx, 0.5f}, {cx + 2.6f, head_len + 0.5f}, {cx - 2.6f, head_len + 0.5f}}, head);
    if (fletched) {
        FillPolygon(c, {{cx - 0.5f, h - 7.0f}, {cx - 3.0f, h - 3.0f}, {cx - 3.0f, h - 0.5f}, {cx - 0.5f, h - 3.5f}},
                    pal::kCloth);
        FillPolygon(c, {{cx + 0.5f, h - 7.0f}, {cx + 3.0f, h - 3.0f}, {cx + 3.0f, h - 0.5f}, {cx + 0.5f, h - 3.5f}},
                    pal::kCloth);
    }
    LightEdges(c);
    Outline(c, WithAlpha(pal::kOutline, 0.9f));
}

// A bolt of light: a bright core with a tail that fades downward.
void Bolt(Canvas& c, Rgba col) {
    const float cx = Cx(c), w = static_cast<float>(c.W()), h = static_cast<float>(c.H());
    for (int i = 0; i < 6; ++i) {
        const float t = static_cast<float>(i) / 6.0f;
        Glow(c, cx, w * 0.5f + t * (h - w), w * 0.5f * (1.0f - t * 0.7f), WithAlpha(col, 0.8f * (1.0f - t)), 1.6f);
    }
    Glow(c, cx, w * 0.5f, w * 0.22f, Col(255, 255, 255, 1.0f), 1.0f);
}

// A lump that flies tumbling (the game spins it): slime and poison.
void Blob(Canvas& c, Rgba col, std::uint32_t seed) {
    const float cx = Cx(c), cy = static_cast<float>(c.H()) * 0.5f, r = cx - 1.5f;
    FillEllipse(c, cx, cy + 1.0f, r, r * 0.8f, col);
    FillEllipse(c, cx, cy - r * 0.5f, r * 0.5f, r * 0.45f, col); // the leading drop
    FillEllipse(c, cx - r * 0.35f, cy - r * 0.1f, 1.2f, 1.0f, Shade(col, 1.6f));
    c.Set(static_cast<int>(cx + r * 0.3f), static_cast<int>(cy + r * 0.3f + static_cast<float>(seed % 2)),
          Shade(col, 0.6f));
    LightEdges(c);
    Outline(c, WithAlpha(pal::kOutline, 0.9f));
}

// A six-armed shard of ice, spun by the game as it flies.
void Shard(Canvas& c) {
    const float cx = Cx(c), cy = static_cast<float>(c.H()) * 0.5f, r = cx - 1.0f;
    Glow(c, cx, cy, r, Col(150, 200, 255, 0.6f), 1.8f);
    for (int a = 0; a < 6; ++a) {
        const float ang = static_cast<float>(a) * kPi / 3.0f;
        DrawLine(c, cx, cy, cx + std::sin(ang) * r * 0.9f, cy - std::cos(ang) * r * 0.9f, 1.4f, Col(225, 240, 255));
    }
    FillEllipse(c, cx, cy, 1.6f, 1.6f, Col(255, 255, 255));
}

// A stoppered flask of demon oil, neck first.
void Flask(Canvas& c) {
    const float cx = Cx(c), h = static_cast<float>(c.H());
    FillEllipse(c, cx, h * 0.62f, cx - 1.5f, h * 0.32f, Col(150, 40, 30));
    FillRect(c, static_cast<int>(cx) - 1, 2, 3, static_cast<int>(h * 0.35f), Col(170, 190, 180, 0.9f));
    FillRect(c, static_cast<int>(cx) - 1, 0, 3, 2, pal::kWood);
    FillEllipse(c, cx - 2.0f, h * 0.55f, 1.0f, 2.0f, Col(255, 150, 110));
    LightEdges(c);
    Outline(c, WithAlpha(pal::kOutline, 0.9f));
}

// A ball of fire: a white heart, flame round it and a trail of fire behind.
void Fireball(Canvas& c) {
    const float cx = Cx(c), h = static_cast<float>(c.H()), r = cx - 1.0f;
    for (int i = 0; i < 5; ++i) {
        const float t = static_cast<float>(i) / 5.0f;
        Glow(c, cx, r + t * (h - 2.0f * r), r * (1.0f - t * 0.6f), WithAlpha(pal::kFlameEdge, 0.7f * (1.0f - t)), 1.4f);
    }
    Glow(c, cx, r, r * 0.85f, WithAlpha(pal::kFlame, 1.0f), 1.3f);
    Glow(c, cx, r, r * 0.4f, WithAlpha(pal::kFlameCore, 1.0f), 1.0f);
}

void DrawProjectile(Job& job) {
    Canvas& c = job.Cell(0);
    const std::string kind = job.entry.Str("kinds", "arrow");
    const Rgba col = job.entry.Colour("col", Col(255, 255, 255));
    if (kind == "arrow")
        Shafted(c, pal::kWoodLight, pal::kSteel, 5.0f, true);
    else if (kind == "dart")
        Shafted(c, pal::kWoodDark, pal::kIron, 4.0f, true);
    else if (kind == "spear")
        Shafted(c, pal::kWood, pal::kSteel, 8.0f, false);
    else if (kind == "bolt")
        Bolt(c, col);
    else if (kind == "blob")
        Blob(c, col, job.Seed(0));
    else if (kind == "shard")
        Shard(c);
    else if (kind == "flask")
        Flask(c);
    else
        Fireball(c);
}

} // namespace

void AddProjectileStyles(std::vector<Style>& out) {
    out.push_back({"projectile", {"kinds", "col"}, DrawProjectile});
}

} // namespace qv::art
