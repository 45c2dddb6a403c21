// Trees (iso_trees.png): tall pictures whose trunk stands on the centre of the floor
// diamond at the bottom of the cell. kinds=... names the tree of each cell in order.
#include <algorithm>
#include <cmath>
#include <sstream>

#include "tools/artgen/iso.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/styles.h"

namespace qv::art {

namespace {

void Trunk(Canvas& c, float x, float base, float top, float w, Rgba bark) {
    FillPolygon(c, {{x - w, base}, {x + w, base}, {x + w * 0.55f, top}, {x - w * 0.55f, top}}, bark);
    FillPolygon(c, {{x - w - 3, base + 1}, {x - w, base - 5}, {x - w + 1, base + 1}}, bark);
    FillPolygon(c, {{x + w + 3, base + 1}, {x + w, base - 5}, {x + w - 1, base + 1}}, bark);
    Modulate(c, [&](int px, int, Rgba p) {
        float t = (static_cast<float>(px) + 0.5f - x) / (w + 1.0f);
        return Shade(p, 1.08f - 0.3f * (t + 1.0f) * 0.5f);
    });
}

// Room kept clear round a tree inside its cell, for the outline and a pixel beyond it.
constexpr float kMargin = 2.5f;

// Pixels above the foot of the trunk where the boughs of the pine and the strands of the
// willow may begin. The tree is drawn after the cells behind it: a hero standing just north
// of it (26 pixels higher) has his legs and waist below this, so that only the trunk is in
// front of them. Solid boughs hanging lower hid the whole of him; the oak's and the birch's
// crowns of loose clumps may hang a little lower and still let him show between them.
constexpr float kCrownFloor = 55.0f;

// A canopy of lit leaf clumps filling an ellipse; no clump leaves the cell, so the crown
// is never cut off at the cell's edges.
void Canopy(Canvas& c, tools::Rng& rng, float cx, float cy, float rx, float ry, Rgba leaf, int clumps) {
    const float w = static_cast<float>(c.W());
    for (int i = 0; i < clumps; ++i) {
        float a = rng.Range(0, 2 * kPi), d = std::sqrt(rng.Unit());
        float x = cx + std::cos(a) * rx * d * 0.8f, y = cy + std::sin(a) * ry * d * 0.8f;
        float r = rng.Range(6, 10);
        x = std::clamp(x, r + kMargin, w - r - kMargin);
        y = std::max(y, r * 0.85f + kMargin);
        // Clumps to the upper left catch more light.
        float k = 1.0f + 0.18f * ((cx - x) / rx + (cy - y) / ry) * 0.5f;
        FillLitEllipse(c, x, y, r, r * 0.85f, Shade(leaf, k * rng.Range(0.9f, 1.08f)), 1.1f);
    }
}

void Oak(Canvas& c, tools::Rng& rng, float x, float base) {
    GroundShadow(c, x + 4, base + 1, 20, 9, 0.3f);
    Trunk(c, x, base, base - 46, 4.5f, pal::kBark);
    Canopy(c, rng, x, base - 72, 22, 26, pal::kLeaf, 34);
}

void Pine(Canvas& c, tools::Rng&, float x, float base) {
    GroundShadow(c, x + 4, base + 1, 15, 7, 0.3f);
    Trunk(c, x, base, base - kCrownFloor - 6, 3.0f, pal::kBark);
    // Four tiers of boughs above the crown floor, the top one ending a few pixels under the
    // cell's top edge.
    for (int i = 0; i < 4; ++i) {
        float y = base - kCrownFloor - static_cast<float>(i) * 10.0f, w = 16.0f - static_cast<float>(i) * 3.0f;
        Canvas layer(c.W(), c.H());
        FillPolygon(layer, {{x - w, y}, {x + w, y}, {x + 2, y - 26}, {x - 2, y - 26}}, pal::kLeafDark);
        Modulate(layer, [&](int px, int py, Rgba p) {
            float t = (static_cast<float>(px) + 0.5f - x) / w;
            float k = 1.18f - 0.45f * (t + 1.0f) * 0.5f;
            if (static_cast<int>(py - y) % 5 == 0) k *= 0.85f;
            return Shade(p, k);
        });
        c.Draw(layer, 0, 0);
    }
}

void Birch(Canvas& c, tools::Rng& rng, float x, float base) {
    GroundShadow(c, x + 4, base + 1, 16, 7, 0.3f);
    Trunk(c, x, base, base - 60, 3.0f, Col(226, 222, 210));
    for (int y = static_cast<int>(base) - 56; y < static_cast<int>(base); y += 6)
        FillRect(c, static_cast<int>(x) - 2 + (y % 3), y, 3, 1, Col(40, 36, 34));
    Canopy(c, rng, x, base - 80, 17, 26, Col(104, 150, 64), 30);
}

void Dead(Canvas& c, tools::Rng& rng, float x, float base) {
    GroundShadow(c, x + 4, base + 1, 14, 6, 0.3f);
    Trunk(c, x, base, base - 56, 4.0f, Col(92, 80, 70));
    struct B {
        float x, y, a, len, w;
    };
    std::vector<B> stack = {{x, base - 54, -kPi / 2, 20, 3.0f}};
    const float w = static_cast<float>(c.W());
    int guard = 0;
    while (!stack.empty() && guard++ < 60) {
        B b = stack.back();
        stack.pop_back();
        float ex = b.x + std::cos(b.a) * b.len, ey = b.y + std::sin(b.a) * b.len;
        // A branch that would leave the cell is not grown, so the crown is never cut off.
        float room = kMargin + b.w * 0.5f;
        if (ex < room || ex > w - room || ey < room) continue;
        DrawLine(c, b.x, b.y, ex, ey, b.w, Col(96, 84, 74));
        if (b.len > 7) {
            stack.push_back({ex, ey, b.a - rng.Range(0.3f, 0.7f), b.len * 0.7f, std::max(1.0f, b.w * 0.7f)});
            stack.push_back({ex, ey, b.a + rng.Range(0.3f, 0.7f), b.len * 0.7f, std::max(1.0f, b.w * 0.7f)});
        }
    }
    for (float side : {-1.0f, 1.0f}) DrawLine(c, x, base - 38, x + side * 15, base - 52, 2.0f, Col(96, 84, 74));
}

void Willow(Canvas& c, tools::Rng& rng, float x, float base) {
    GroundShadow(c, x + 4, base + 1, 20, 9, 0.3f);
    Trunk(c, x, base, base - 50, 4.0f, pal::kBark);
    Canopy(c, rng, x, base - 74, 20, 20, Col(80, 120, 56), 22);
    for (int i = 0; i < 26; ++i) {
        float sx = x + rng.Range(-21, 21), sy = base - 74 + rng.Range(-10, 10);
        // The strands end above the crown floor.
        float len = std::min(rng.Range(16, 34), base - kCrownFloor - sy);
        DrawLine(c, sx, sy, sx + rng.Range(-2, 2), sy + len, 1.0f, Shade(Col(90, 134, 60), rng.Range(0.8f, 1.15f)));
    }
}

void DrawTrees(Job& job) {
    const Entry& e = job.entry;
    std::vector<std::string> kinds;
    std::stringstream ss(e.Str("kinds", "oak,pine,birch,dead,willow"));
    for (std::string k; std::getline(ss, k, ',');) kinds.push_back(k);
    if (static_cast<int>(kinds.size()) != e.count) e.Fail("kinds must name one tree for each of the cells");
    float x = static_cast<float>(e.cell_w) * 0.5f, base = static_cast<float>(e.cell_h) - 13.0f;
    for (int i = 0; i < job.Count(); ++i) {
        Canvas& c = job.Cell(i);
        tools::Rng rng = job.CellRng(i);
        const std::string& k = kinds[static_cast<std::size_t>(i)];
        if (k == "oak")
            Oak(c, rng, x, base);
        else if (k == "pine")
            Pine(c, rng, x, base);
        else if (k == "birch")
            Birch(c, rng, x, base);
        else if (k == "dead")
            Dead(c, rng, x, base);
        else if (k == "willow")
            Willow(c, rng, x, base);
        else
            e.Fail("unknown tree \"" + k + "\"");
        Outline(c, pal::kOutline);
    }
}

} // namespace

void AddTreeStyles(std::vector<Style>& out) {
    out.push_back({"trees", {"kinds"}, DrawTrees});
}

} // namespace qv::art
