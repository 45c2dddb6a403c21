// What the player wears on his head: a steel helm, a chain coif, a wizard's hat. Each is
// painted over the head's own ellipse, so it rides on the head in every pose.
#include <cmath>

#include "tools/artgen/draw.h"
#include "tools/artgen/overlay_dress.h"
#include "tools/artgen/palette.h"

namespace qv::art {

namespace {

const Rgba kHelmSteel = pal::kSteel;
const Rgba kHelmRim = Col(120, 124, 132);
const Rgba kChain = Col(150, 154, 160);
const Rgba kHatCloth = Col(58, 56, 138);
const Rgba kHatBand = pal::kGold;

// The head's centre on screen and how the face is turned: toward is 1 when the face looks at
// the viewer and -1 when it looks away, side the share of the face turned sideways.
struct HeadView {
    Vec2 c;
    float toward, side;
};

HeadView HeadOf(const Dressing& d) {
    const FigureView& v = d.View();
    return {v.P(d.J().head), v.fy, v.fx};
}

} // namespace

// A round steel cap down to the brow, lower at the back, with a nasal bar over the face.
void DressHelm(Dressing& d) {
    const FigureView& v = d.View();
    HeadView h = HeadOf(d);
    V3 head = d.J().head;
    // The hair stands out behind the head: the dome covers it too.
    Vec2 crown = v.P(head + V3{0, -1.0f, 0.4f});
    d.OnHead([h, v, head, crown](const auto& put) {
        float brow = 0.2f + (1.0f - h.toward) * 1.6f;
        int x0 = static_cast<int>(std::floor(h.c.x - 6)), y0 = static_cast<int>(std::floor(h.c.y - 7));
        for (int y = y0; y < y0 + 14; ++y)
            for (int x = x0; x < x0 + 12; ++x) {
                float px = static_cast<float>(x) + 0.5f - h.c.x, py = static_cast<float>(y) + 0.5f - h.c.y;
                float ex = px / 4.6f, ey = (py + 0.5f) / 4.7f;
                float bx = (static_cast<float>(x) + 0.5f - crown.x) / 4.6f,
                      by = (static_cast<float>(y) + 0.5f - crown.y) / 4.7f;
                if (ex * ex + ey * ey > 1.0f && bx * bx + by * by > 1.0f) continue;
                float back = px * -h.side; // positive on the back of the head in side views
                float limit = std::fabs(h.side) > 0.3f && back > 0.3f ? 2.6f : brow;
                if (py >= limit) continue;
                put(x, y, py >= limit - 1.1f ? kHelmRim : kHelmSteel, Finish::Plain);
            }
        if (h.toward > 0.2f) {
            Vec2 n = v.P(head + V3{0, 3.9f, 0.4f});
            int nx = static_cast<int>(std::floor(n.x));
            for (int y = static_cast<int>(std::floor(h.c.y + brow - 1.0f)); y <= static_cast<int>(n.y + 1.0f); ++y)
                put(nx, y, kHelmRim, Finish::Plain);
        }
    });
}

// A hood of mail over the head and neck, open for the face, and its mantle on the shoulders.
void DressCoif(Dressing& d) {
    const FigureView& v = d.View();
    const FigureJoints& j = d.J();
    HeadView h = HeadOf(d);
    Vec2 face = v.P(j.head + V3{0, 3.0f, -0.6f});
    Vec2 crown = v.P(j.head + V3{0, -1.0f, 0.4f});
    d.OnHead([h, face, crown](const auto& put) {
        int x0 = static_cast<int>(std::floor(h.c.x - 6)), y0 = static_cast<int>(std::floor(h.c.y - 6));
        for (int y = y0; y < y0 + 13; ++y)
            for (int x = x0; x < x0 + 12; ++x) {
                float px = static_cast<float>(x) + 0.5f - h.c.x, py = static_cast<float>(y) + 0.5f - h.c.y;
                float ex = px / 4.6f, ey = (py + 0.3f) / 4.8f;
                float bx = (static_cast<float>(x) + 0.5f - crown.x) / 4.6f,
                      by = (static_cast<float>(y) + 0.5f - crown.y) / 4.7f;
                if (ex * ex + ey * ey > 1.0f && bx * bx + by * by > 1.0f) continue;
                if (h.toward > -0.3f) {
                    float fx = (static_cast<float>(x) + 0.5f - face.x) / 2.3f;
                    float fy = (static_cast<float>(y) + 0.5f - face.y) / 2.5f;
                    if (fx * fx + fy * fy <= 1.0f) continue;
                }
                put(x, y, kChain, Finish::Chain);
            }
    });
    float lean = j.lean, top = j.hipZ;
    d.Slab({{3.4f, lean * 1.05f, top + 12.8f}, {5.3f, lean, top + 10.0f}}, 2.95f, kChain, Finish::Chain, 0.02f);
}

// A pointed hat of blue cloth with a gold band, its tip bent back.
void DressWizardHat(Dressing& d) {
    const FigureView& v = d.View();
    V3 head = d.J().head;
    Vec2 brim = v.P(head + V3{0, 0, 2.6f});
    Vec2 mid = v.P(head + V3{0, -0.8f, 6.4f});
    Vec2 tip = v.P(head + V3{0, -3.4f, 9.6f});
    d.OnHead([brim, mid, tip](const auto& put) {
        Canvas shape(64, 64);
        // Painted in a scratch canvas offset by 16 pixels, then handed over pixel by pixel.
        auto at = [](Vec2 p) { return Vec2{p.x + 16, p.y + 16}; };
        Vec2 b = at(brim), m = at(mid), t = at(tip);
        FillEllipse(shape, b.x, b.y, 6.4f, 2.6f, kHatCloth);
        FillPolygon(shape, {{b.x - 3.8f, b.y - 0.4f}, {b.x + 3.8f, b.y - 0.4f}, {m.x + 2.2f, m.y}, {m.x - 2.2f, m.y}},
                    kHatCloth);
        FillPolygon(shape, {{m.x - 2.2f, m.y + 0.5f}, {m.x + 2.2f, m.y + 0.5f}, {t.x, t.y}}, kHatCloth);
        for (int y = 0; y < shape.H(); ++y)
            for (int x = 0; x < shape.W(); ++x) {
                if (shape.Alpha(x, y) <= 0) continue;
                float py = static_cast<float>(y) + 0.5f - b.y;
                bool band = py > -2.2f && py < -0.6f && std::fabs(static_cast<float>(x) + 0.5f - b.x) < 4.0f;
                put(x - 16, y - 16, band ? kHatBand : kHatCloth, Finish::Plain);
            }
    });
}

} // namespace qv::art
