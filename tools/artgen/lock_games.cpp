// The pictures of the lock and trap mini-games. The trap (four cells: at rest, clicking,
// sprung, disarmed) and the five lock pins (at rest, jiggled, set) fill the opening of the
// frame that the game draws over either of them; the frame's middle is left clear.
#include <cmath>

#include "tools/artgen/draw.h"
#include "tools/artgen/noise.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/styles.h"
#include "tools/artgen/ui.h"

namespace qv::art {

namespace {

// The opening of the frame: the game draws the trap and the pins 20 pixels in from the
// frame's corner. It is as tall as the trap (99 rows), so that no sliver of the screen
// shows under it; the pins' last row lies under the frame.
constexpr int kBorder = 20;
constexpr int kOpeningH = 99;

Rgba Metal(Rgba base, int x, int y, std::uint32_t seed) {
    float n = Fbm(static_cast<float>(x), static_cast<float>(y), 5.0f, 2, seed);
    return Shade(base, 0.9f + 0.22f * n);
}

// A gear of `teeth` teeth turned by `turn` radians, with a hub.
void Gear(Canvas& c, float cx, float cy, float r, int teeth, float turn, Rgba col) {
    std::vector<Vec2> pts;
    for (int k = 0; k < teeth * 4; ++k) {
        float a = turn + 2 * kPi * static_cast<float>(k) / static_cast<float>(teeth * 4);
        float rr = (k % 4 == 1 || k % 4 == 2) ? r : r - 3.5f;
        pts.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
    }
    FillPolygon(c, pts, [&](int x, int y) {
        float nx = (static_cast<float>(x) + 0.5f - cx) / r, ny = (static_cast<float>(y) + 0.5f - cy) / r;
        return Shade(col, 1.1f - 0.3f * (nx + ny) * 0.5f);
    });
    RingEllipse(c, cx, cy, r - 5, r - 5, 1.5f, Shade(col, 0.7f));
    for (int k = 0; k < 4; ++k) {
        float a = turn + kPi * 0.5f * static_cast<float>(k);
        DrawLine(c, cx, cy, cx + (r - 6) * std::cos(a), cy + (r - 6) * std::sin(a), 2.5f, Shade(col, 0.8f));
    }
    FillEllipse(c, cx, cy, 4, 4, Shade(col, 1.2f));
    FillEllipse(c, cx, cy, 1.5f, 1.5f, pal::kOutline);
}

void Rivets(Canvas& c, int w, int h) {
    for (int x : {5, w - 7})
        for (int y : {5, h - 7}) UiRivet(c, x, y);
}

// The trap: a cocked blade on a spring, held by a catch that a tripwire works.
void DrawTrapCell(Canvas& c, int state, std::uint32_t seed) {
    const int w = c.W(), h = c.H();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) c.Set(x, y, Metal(Col(46, 44, 46), x, y, seed));
    for (int x = 0; x < w; ++x) {
        c.Set(x, 0, Col(90, 88, 90));
        c.Set(x, h - 1, Col(18, 16, 18));
    }
    Rivets(c, w, h);
    const bool sprung = state == 2, clicking = state == 1, disarmed = state == 3;
    // The gears that wind the spring.
    float turn = clicking ? 0.12f : (sprung ? 0.6f : 0.0f);
    Gear(c, 52, 50, 24, 10, turn, pal::kBronze);
    Gear(c, 90, 28, 13, 7, -turn * 1.8f + 0.2f, Col(150, 140, 120));
    // The arm with its blade, pivoting at the lower right: raised while cocked, swung
    // down to the left once sprung.
    const float px = 214, py = 80, len = 58;
    const float ang = sprung ? 3.3f : -1.95f;
    const Vec2 dir{std::cos(ang), std::sin(ang)}, across{-dir.y, dir.x};
    const Vec2 tip{px + len * dir.x, py + len * dir.y};
    // The spring pulls the arm from its anchor by the gears: long and tense while cocked.
    const Vec2 anchor{112, 18}, hook{px + 0.45f * len * dir.x, py + 0.45f * len * dir.y};
    FillRect(c, 104, 12, 12, 12, pal::kIron);
    {
        const int coils = 10;
        Vec2 d{hook.x - anchor.x, hook.y - anchor.y};
        float l = std::sqrt(d.x * d.x + d.y * d.y);
        Vec2 n{-d.y / l * 4.5f, d.x / l * 4.5f};
        Vec2 prev = anchor;
        for (int k = 1; k <= 2 * coils; ++k) {
            float t = static_cast<float>(k) / (2.0f * coils), side = k == 2 * coils ? 0.0f : (k % 2 ? 1.0f : -1.0f);
            Vec2 p{anchor.x + d.x * t + n.x * side, anchor.y + d.y * t + n.y * side};
            DrawLine(c, prev.x, prev.y, p.x, p.y, 1.5f, k % 2 ? pal::kSteel : Shade(pal::kSteel, 0.7f));
            prev = p;
        }
    }
    DrawLine(c, px, py, tip.x, tip.y, 4.5f, pal::kWoodDark);
    std::vector<Vec2> blade;
    for (int k = 0; k <= 8; ++k) {
        float t = static_cast<float>(k) / 8.0f - 0.5f;
        blade.push_back({tip.x + across.x * 30 * t + dir.x * (5 - 14 * t * t),
                         tip.y + across.y * 30 * t + dir.y * (5 - 14 * t * t)});
    }
    for (int k = 8; k >= 0; --k) {
        float t = static_cast<float>(k) / 8.0f - 0.5f;
        blade.push_back({tip.x + across.x * 24 * t - dir.x * (3 + 10 * t * t),
                         tip.y + across.y * 24 * t - dir.y * (3 + 10 * t * t)});
    }
    FillPolygon(c, blade, pal::kSteel);
    DrawPolyline(c, blade, 1, Shade(pal::kSteel, 0.55f), true);
    FillEllipse(c, hook.x, hook.y, 2.5f, 2.5f, pal::kIron);
    FillEllipse(c, px, py, 6, 6, pal::kIron);
    FillEllipse(c, px, py, 2.5f, 2.5f, pal::kGold);
    // The catch that holds the arm; the tripwire runs to it from the left.
    const float lx = 178, ly = 90;
    float lever = clicking ? 0.3f : (sprung ? 0.9f : 0.0f);
    float tx = lx + 28 * std::cos(-0.55f - lever), ty = ly + 28 * std::sin(-0.55f - lever);
    DrawLine(c, lx, ly, tx, ty, 3.5f, pal::kIron);
    FillPolygon(c, {{tx - 3, ty - 1}, {tx + 4, ty - 5}, {tx + 3, ty + 2}}, pal::kIron);
    FillEllipse(c, lx, ly, 3.5f, 3.5f, pal::kBronze);
    const Rgba wire = Col(210, 200, 170);
    if (disarmed) {
        // A wedge jammed under the catch, and the cut wire hanging loose.
        FillPolygon(c, {{tx - 8, ty + 8}, {tx + 6, ty + 1}, {tx + 4, ty + 9}}, pal::kWoodLight);
        DrawLine(c, 6, 88, 60, 93, 1, wire);
        DrawLine(c, 112, 95, lx - 3, ly + 1, 1, wire);
        Glow(c, tx, ty + 2, 24, Col(90, 230, 90, 0.55f));
    } else if (sprung) {
        DrawLine(c, 6, 88, lx - 3, 95, 1, wire);
        // The sweep of the blade, and a red flash where it struck.
        for (int k = 1; k <= 4; ++k) {
            float a = ang + 0.3f * static_cast<float>(k);
            DrawLine(c, px + (len - 4) * std::cos(a), py + (len - 4) * std::sin(a), px + (len + 8) * std::cos(a),
                     py + (len + 8) * std::sin(a), 1, Col(240, 240, 240, 0.55f));
        }
        Glow(c, tip.x, tip.y, 42, Col(230, 40, 30, 0.5f));
    } else {
        DrawLine(c, 6, 86, lx - 3, ly + 1, 1, wire);
    }
    if (clicking) {
        // The click: a spark where the catch slips.
        for (int k = 0; k < 6; ++k) {
            float a = 2 * kPi * static_cast<float>(k) / 6.0f + 0.3f;
            DrawLine(c, tx + 3 * std::cos(a), ty + 3 * std::sin(a), tx + 8 * std::cos(a), ty + 8 * std::sin(a), 1,
                     Col(255, 230, 120));
        }
        GlowLight(c, tx, ty, 10, Col(255, 220, 120, 0.8f));
    }
}

void DrawTrap(Job& job) {
    if (job.Count() != 4) job.entry.Fail("a trap holds 4 cells: at rest, clicking, sprung, disarmed");
    for (int i = 0; i < job.Count(); ++i) DrawTrapCell(job.Cell(i), i, job.Seed(0));
}

// One pin chamber of the lock, cut through the housing. Pin i: the housings of the five
// cells meet without a seam. state 0 at rest, 1 jiggled (raised), 2 set.
void DrawPinCell(Canvas& c, int pin, int state, std::uint32_t seed) {
    const int w = c.W(), h = c.H();
    const int shear = 60;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int gx = pin * w + x;
            Rgba base =
                y < shear ? Mix(Col(70, 56, 34), Col(150, 112, 56), static_cast<float>(y) / shear) : Col(196, 158, 80);
            c.Set(x, y, Metal(base, gx, y, seed));
        }
    for (int x = 0; x < w; ++x) {
        c.Set(x, shear - 1, Col(40, 30, 20));
        c.Set(x, shear, Col(230, 200, 120));
        c.Set(x, h - 8, Col(30, 24, 18));
        for (int y = h - 7; y < h; ++y) c.Set(x, y, Col(22, 18, 16)); // the keyway
    }
    const int cx = w / 2, half = 8;
    for (int y = 6; y < h - 8; ++y)
        for (int x = cx - half; x < cx + half; ++x) {
            float t = static_cast<float>(x - (cx - half)) / (2.0f * half);
            c.Set(x, y, Mix(Col(12, 10, 10), Col(34, 28, 24), t));
        }
    const int keyLen[5] = {22, 16, 26, 19, 24};
    const int len = keyLen[pin % 5];
    const int lift = state == 1 ? 5 : 0;
    int keyBottom = h - 10 - lift, keyTop = keyBottom - len;
    int driverBottom = keyTop, driverTop = driverBottom - 20;
    if (state == 2) {
        // Set: the driver rests above the shear line, the key pin has dropped.
        driverBottom = shear - 1;
        driverTop = driverBottom - 20;
        keyBottom = h - 9;
        keyTop = keyBottom - len;
    }
    // The spring, from the top of the chamber to the driver pin.
    int coils = 6;
    for (int k = 0; k < coils; ++k) {
        float y0 = 7 + static_cast<float>(driverTop - 8) * static_cast<float>(k) / coils;
        float y1 = 7 + static_cast<float>(driverTop - 8) * (static_cast<float>(k) + 0.5f) / coils;
        float y2 = 7 + static_cast<float>(driverTop - 8) * (static_cast<float>(k) + 1.0f) / coils;
        DrawLine(c, cx - 6, y0, cx + 6, y1, 1.5f, Col(190, 196, 204));
        DrawLine(c, cx + 6, y1, cx - 6, y2, 1.5f, Col(150, 156, 164));
    }
    auto pinBody = [&](int top, int bottom, Rgba col, bool point) {
        for (int y = top; y < bottom; ++y)
            for (int x = cx - 6; x < cx + 6; ++x) {
                int inset = point && y > bottom - 5 ? (y - (bottom - 5)) : 0;
                if (x < cx - 6 + inset || x >= cx + 6 - inset) continue;
                float t = static_cast<float>(x - (cx - 6)) / 12.0f;
                c.Set(x, y, Shade(col, 1.25f - 0.55f * t));
            }
        for (int x = cx - 5; x < cx + 5; ++x) c.Set(x, top, Shade(col, 1.35f));
    };
    pinBody(driverTop, driverBottom, Col(160, 166, 176), false);
    pinBody(keyTop, keyBottom, Col(214, 176, 90), true);
    if (state == 2) {
        // A glint on the shear line shows the pin is set.
        GlowLight(c, static_cast<float>(cx), static_cast<float>(shear), 9, Col(255, 236, 150, 0.7f));
    }
}

void DrawTumblers(Job& job) {
    if (job.Count() != 15) job.entry.Fail("the lock pins hold 15 cells: five at rest, jiggled, set");
    for (int i = 0; i < job.Count(); ++i) DrawPinCell(job.Cell(i), i % 5, i / 5, job.Seed(0));
}

// The frame over both games: stone with gold trim round a clear opening.
void DrawTumblerFrame(Job& job) {
    Canvas& c = job.Cell(0);
    const int w = c.W(), h = c.H();
    if (w <= 2 * kBorder || h < kBorder + kOpeningH + 8)
        job.entry.Fail("the frame must hold its 20-pixel border round an opening 99 pixels high");
    UiStone(c, 0, 0, w, h, job.Seed(0));
    UiGoldFrame(c, 1, 1, w - 2, h - 2, 3);
    UiGoldFrame(c, kBorder - 3, kBorder - 3, w - 2 * kBorder + 6, kOpeningH + 6, 2);
    for (int x : {6, w - 8})
        for (int y : {6, h - 8}) UiRivet(c, x, y);
    // A keyhole plate on the top edge.
    int kx = w / 2;
    FillRect(c, kx - 9, 3, 18, 13, pal::kGoldDark);
    FillRect(c, kx - 8, 4, 16, 11, pal::kGold);
    FillEllipse(c, static_cast<float>(kx), 8, 2.5f, 2.5f, pal::kOutline);
    FillRect(c, kx - 1, 9, 2, 4, pal::kOutline);
    // The opening is clear, so that the game shows through.
    for (int y = kBorder; y < kBorder + kOpeningH; ++y)
        for (int x = kBorder; x < w - kBorder; ++x) c.Set(x, y, Rgba{});
}

} // namespace

void AddLockGameStyles(std::vector<Style>& out) {
    out.push_back({"trap", {}, DrawTrap});
    out.push_back({"tumblers", {}, DrawTumblers});
    out.push_back({"tumbler_frame", {}, DrawTumblerFrame});
}

} // namespace qv::art
