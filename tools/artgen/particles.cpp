// Particle images (FX_Bitmap): small light or neutral pictures that the game tints, turns
// and scales; most are drawn about their centre.
#include <cmath>

#include "tools/artgen/draw.h"
#include "tools/artgen/iso.h"
#include "tools/artgen/noise.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/styles.h"

namespace qv::art {

namespace {

// Half the cell's width in continuous coordinates, where pixel x spans x to x + 1: a 16-wide cell
// gives 8.0, the line between pixels 7 and 8. Several drawings also use it as their radius both
// across and down, so they suit square cells.
float Cx(const Canvas& c) {
    return static_cast<float>(c.W()) * 0.5f;
}
float Cy(const Canvas& c) {
    return static_cast<float>(c.H()) * 0.5f;
}

void DrawPixel(Job& job) {
    // The colour fills the cell to its edges, whatever its size.
    job.Cell(0).Clear(job.entry.Colour("col", Col(255, 255, 255)));
}

// A round dot, white so that the game's colour shows (blood, dirt, splashes).
void DrawDot(Job& job) {
    Canvas& c = job.Cell(0);
    Rgba col = job.entry.Colour("col", Col(255, 255, 255));
    // The centre coordinates double as radii, so the dot touches all four sides and a cell that is
    // not square gives an oval.
    FillEllipse(c, Cx(c), Cy(c), Cx(c), Cy(c), col);
}

// A round puff whose opacity falls off from the centre and is broken up by noise. The half width r
// stands in for the vertical centre too, so in a cell that is not square the puff sits off the
// middle.
void DrawSmoke(Job& job) {
    Canvas& c = job.Cell(0);
    std::uint32_t seed = job.Seed(0);
    float r = Cx(c);
    for (int y = 0; y < c.H(); ++y)
        for (int x = 0; x < c.W(); ++x) {
            float dx = (static_cast<float>(x) + 0.5f - r) / r, dy = (static_cast<float>(y) + 0.5f - r) / r;
            float d = std::sqrt(dx * dx + dy * dy);
            float n = Fbm(static_cast<float>(x), static_cast<float>(y), 5.0f, 3, seed);
            // With n at 0.5, half way out (d = 0.5) this gives 0.5 * 1.4 * 0.9 = 0.63; at the
            // centre it would reach 1.26, which the cap of 0.8 below holds down so that the smoke
            // stays see-through.
            float a = (1.0f - d) * 1.4f * (0.6f + 0.6f * n);
            if (a > 0) c.Set(x, y, Col(235, 235, 235, std::min(0.8f, a)));
        }
}

void DrawGib(Job& job) {
    Canvas& c = job.Cell(0);
    Rgba col = job.entry.Colour("col", Col(200, 190, 190));
    // Twice the centre is the full size. The corners are set in unevenly so that the lump looks
    // broken: in an 8 x 8 cell they are (1, 1), (7, 2), (6, 7) and (1.5, 6.5).
    FillPolygon(c, {{1, 1}, {Cx(c) * 2 - 1, 2}, {Cx(c) * 2 - 2, Cy(c) * 2 - 1}, {1.5f, Cy(c) * 2 - 1.5f}}, col);
    LightEdges(c, 1.2f, 0.7f);
}

// A bright radial burst: blasts, fireballs, sparks.
void DrawBlast(Job& job) {
    Canvas& c = job.Cell(0);
    Rgba col = job.entry.Colour("col", Col(255, 250, 230));
    Glow(c, Cx(c), Cy(c), Cx(c), col, 1.6f);
    // The white heart goes on after the coloured glow, so that the tint does not cover it.
    Glow(c, Cx(c), Cy(c), Cx(c) * 0.45f, Col(255, 255, 255, 1.0f), 1.0f);
}

// A column of light from above, its foot at the middle of the bottom edge.
void DrawBeam(Job& job) {
    Canvas& c = job.Cell(0);
    Rgba col = job.entry.Colour("col", Col(255, 246, 210));
    float cx = Cx(c);
    for (int y = 0; y < c.H(); ++y)
        for (int x = 0; x < c.W(); ++x) {
            float dx = std::fabs(static_cast<float>(x) + 0.5f - cx) / cx;
            float v = static_cast<float>(y) / static_cast<float>(c.H());
            // Brightest on the axis and at the foot: at the axis the alpha runs from 0.25 * 0.9 =
            // 0.225 in the top row to nearly 0.9 at the bottom. The max keeps the base from going
            // negative, where pow with a fractional exponent yields NaN.
            float a = std::pow(std::max(0.0f, 1.0f - dx), 1.6f) * (0.25f + 0.75f * v);
            if (a > 0.01f) c.Set(x, y, WithAlpha(col, a * 0.9f));
        }
}

// A four-pointed star with a soft core.
void DrawStar(Job& job) {
    Canvas& c = job.Cell(0);
    Rgba col = job.entry.Colour("col", Col(255, 255, 255));
    float cx = Cx(c), cy = Cy(c), r = Cx(c);
    for (int y = 0; y < c.H(); ++y)
        for (int x = 0; x < c.W(); ++x) {
            float dx = std::fabs(static_cast<float>(x) + 0.5f - cx) / r,
                  dy = std::fabs(static_cast<float>(y) + 0.5f - cy) / r;
            // Each arm fades slowly along its length and seven times faster across it, so with r =
            // 14 it ends 2 pixels either side of its axis. The larger of the two arms is taken, so
            // they do not add up where they cross.
            float ray = std::max(std::max(0.0f, 1.0f - dx) * std::max(0.0f, 1.0f - dy * 7.0f),
                                 std::max(0.0f, 1.0f - dy) * std::max(0.0f, 1.0f - dx * 7.0f));
            float core = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy) * 2.2f);
            float a = std::min(1.0f, ray + core);
            // The core is also the weight of white in the mix: the middle is white and the arms,
            // beyond about 0.45 of the radius where the core ends, keep the entry's colour.
            if (a > 0.02f) c.Set(x, y, WithAlpha(Mix(col, Col(255, 255, 255), core), a));
        }
}

void DrawFirefly(Job& job) {
    Canvas& c = job.Cell(0);
    Rgba col = job.entry.Colour("col", Col(200, 255, 120));
    Glow(c, Cx(c), Cy(c), Cx(c), col, 1.8f);
    // The cast rounds down, so a 9-wide cell lights its middle pixel, 4, while an 8-wide one also
    // lights 4, just right of the true centre.
    c.Set(static_cast<int>(Cx(c)), static_cast<int>(Cy(c)), Col(255, 255, 220));
}

void DrawBubble(Job& job) {
    Canvas& c = job.Cell(0);
    float r = Cx(c) - 0.5f;
    FillEllipse(c, Cx(c), Cy(c), r, r, Col(200, 230, 255, 0.25f));
    RingEllipse(c, Cx(c), Cy(c), r, r, 1.0f, Col(220, 240, 255, 0.85f));
    // A glint to the upper left, placed in proportion to the radius: in a 16 x 16 cell r is 7.5
    // and 8 - 3.375 truncates to pixel 4 both ways.
    c.Set(static_cast<int>(Cx(c) - r * 0.45f), static_cast<int>(Cy(c) - r * 0.45f), Col(255, 255, 255));
}

// Roots and vines wound round a figure standing on the cell.
void DrawEntangle(Job& job) {
    Canvas& c = job.Cell(0);
    tools::Rng rng = job.CellRng(0);
    float w = static_cast<float>(c.W()), h = static_cast<float>(c.H());
    for (int v = 0; v < 6; ++v) {
        float x = w * 0.5f + rng.Range(-12, 12), y = h - 4.0f;
        // Rows count downward, so an angle of minus a quarter turn points up; each vine starts
        // within half a radian of that.
        float a = -kPi / 2 + rng.Range(-0.5f, 0.5f);
        for (int s = 0; s < 16; ++s) {
            float nx = x + std::cos(a) * 2.2f, ny = y + std::sin(a) * 2.2f;
            DrawLine(c, x, y, nx, ny, 2.0f, Shade(pal::kLeafDark, rng.Range(0.9f, 1.3f)));
            // A leaf follows steps 2, 5, 8, 11 and 14, so a vine has at most five.
            if (s % 3 == 2) FillEllipse(c, nx + 1.5f, ny, 1.8f, 1.1f, pal::kLeaf);
            x = nx;
            y = ny;
            // The vine number shifts the phase of the bend, so the six vines sway differently and
            // cross each other. A step turns by at most 0.6 radians.
            a += std::sin(static_cast<float>(s) * 0.9f + static_cast<float>(v)) * 0.6f;
            if (y < h * 0.3f) break;
        }
    }
    // Outlining waits until all the vines are down, so that the edge runs round the whole tangle
    // and not round each stem.
    Outline(c, WithAlpha(pal::kOutline, 0.9f));
}

void DrawWoodChip(Job& job) {
    Canvas& c = job.Cell(0);
    // The body leaves out the top and bottom rows, which are drawn one pixel short at both ends;
    // the four corners stay undrawn and the chip looks rounded.
    FillRect(c, 0, 1, c.W(), c.H() - 2, pal::kWoodLight);
    FillRect(c, 1, 0, c.W() - 2, 1, pal::kWood);
    FillRect(c, 1, c.H() - 1, c.W() - 2, 1, pal::kWoodDark);
}

void DrawSnowflake(Job& job) {
    Canvas& c = job.Cell(0);
    Rgba col = Col(240, 248, 255);
    // The width sets the middle and the length both ways, so the cell should be square, with an
    // odd width for an exact centre: 7 gives m = 3, with the diagonals dotted at 0, 2, 4 and 6.
    int m = c.W() / 2;
    for (int i = 0; i < c.W(); ++i) {
        c.Set(i, m, col);
        c.Set(m, i, col);
        if (i % 2 == 0) {
            c.Set(i, i, WithAlpha(col, 0.8f));
            c.Set(c.W() - 1 - i, i, WithAlpha(col, 0.8f));
        }
    }
}

// A flare of eight rays over an item.
void DrawFlare(Job& job) {
    Canvas& c = job.Cell(0);
    Rgba col = job.entry.Colour("col", Col(255, 236, 170));
    float cx = Cx(c), cy = Cy(c), r = Cx(c);
    for (int y = 0; y < c.H(); ++y)
        for (int x = 0; x < c.W(); ++x) {
            float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
            float d = std::sqrt(dx * dx + dy * dy) / r;
            if (d >= 1.0f) continue;
            float ang = std::atan2(dy, dx);
            // The absolute cosine peaks every 45 degrees, which makes the eight rays, and the
            // twelfth power thins them: midway between two peaks the cosine is 0 and a quarter of
            // the way it is 0.707, already down to 1/64.
            float rays = std::pow(std::fabs(std::cos(ang * 4.0f)), 12.0f);
            float a = (1.0f - d) * (0.25f + 0.9f * rays) + std::max(0.0f, 1.0f - d * 3.0f);
            if (a > 0.02f) c.Set(x, y, WithAlpha(col, std::min(1.0f, a)));
        }
}

// The glow round the icon of a magic item: a soft ring, drawn with additive light.
void DrawIconGlow(Job& job) {
    Canvas& c = job.Cell(0);
    Rgba col = job.entry.Colour("col", Col(120, 150, 255));
    float cx = Cx(c), cy = Cy(c), r = Cx(c);
    for (int y = 0; y < c.H(); ++y)
        for (int x = 0; x < c.W(); ++x) {
            float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
            float d = std::sqrt(dx * dx + dy * dy) / r;
            // The ring peaks at 0.8 of the radius with alpha 0.8 and is gone at 0.58 and 1.02, so
            // it has almost faded where it meets the cell's sides. The second term adds a faint
            // fill inside it, rising to 0.15 at the centre.
            float a = std::max(0.0f, 1.0f - std::fabs(d - 0.8f) / 0.22f) * 0.8f + std::max(0.0f, 0.6f - d) * 0.25f;
            if (a > 0.01f) c.Set(x, y, WithAlpha(col, a));
        }
}

} // namespace

// The middle list names the keys that a drawing reads from its entry, so keep it in step with the
// Colour calls above; drawings with an empty list use fixed colours.
void AddParticleStyles(std::vector<Style>& out) {
    out.push_back({"pixel", {"col"}, DrawPixel});
    out.push_back({"dot", {"col"}, DrawDot});
    out.push_back({"smoke", {}, DrawSmoke});
    out.push_back({"gib", {"col"}, DrawGib});
    out.push_back({"blast", {"col"}, DrawBlast});
    out.push_back({"beam", {"col"}, DrawBeam});
    out.push_back({"star", {"col"}, DrawStar});
    out.push_back({"firefly", {"col"}, DrawFirefly});
    out.push_back({"bubble", {}, DrawBubble});
    out.push_back({"entangle", {}, DrawEntangle});
    out.push_back({"woodchip", {}, DrawWoodChip});
    out.push_back({"snowflake", {}, DrawSnowflake});
    out.push_back({"flare", {"col"}, DrawFlare});
    out.push_back({"icon_glow", {"col"}, DrawIconGlow});
}

} // namespace qv::art
