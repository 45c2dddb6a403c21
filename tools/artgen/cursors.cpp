// Cursor pictures. Each puts its working point on the hot spot that the pointer gives it:
// the walking arrows of directions 1-8 on (25, 3), (37, 5), (43, 12), (37, 18), (25, 22),
// (13, 18), (9, 12), (12, 6); the plain pointer on (3, 1); talk on (0, 19); the choosing
// hand of character creation on (10, 12); attack and bow on (0, 0).
#include <cmath>

#include "tools/artgen/draw.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/styles.h"

namespace qv::art {

namespace {

constexpr float kHot[8][2] = {{25, 3}, {37, 5}, {43, 12}, {37, 18}, {25, 22}, {13, 18}, {9, 12}, {12, 6}};

void Finish(Canvas& c) {
    LightEdges(c, 1.2f, 0.8f);
    Outline(c, pal::kOutline);
}

// An arrow from the middle of the cell toward its hot spot, the tip on the hot spot.
void DrawWalkArrow(Job& job) {
    int dir = job.entry.Int("dir", 1);
    if (dir < 1 || dir > 8) job.entry.Fail("dir must be 1 to 8");
    Canvas& c = job.Cell(0);
    float tx = kHot[dir - 1][0] + 0.5f, ty = kHot[dir - 1][1] + 0.5f;
    float cx = 26.0f, cy = 12.5f;
    float dx = tx - cx, dy = ty - cy, len = std::sqrt(dx * dx + dy * dy);
    float ux = dx / len, uy = dy / len, nx = -uy, ny = ux;
    // The arrow runs from beyond the middle to the tip, so even the short ones read.
    float total = len * 1.7f;
    float head = std::min(7.0f, total * 0.45f), hw = std::min(4.5f, head * 0.7f);
    float bx = tx - ux * head, by = ty - uy * head;
    float sx = tx - ux * total, sy = ty - uy * total;
    Rgba col = pal::kGold;
    FillPolygon(c,
                {{tx, ty},
                 {bx + nx * hw, by + ny * hw},
                 {bx + nx * 1.5f, by + ny * 1.5f},
                 {sx + nx * 1.5f, sy + ny * 1.5f},
                 {sx - nx * 1.5f, sy - ny * 1.5f},
                 {bx - nx * 1.5f, by - ny * 1.5f},
                 {bx - nx * hw, by - ny * hw}},
                col);
    Finish(c);
    // The tip pixel itself stays opaque so the hot spot lies on the arrow.
    c.Set(static_cast<int>(kHot[dir - 1][0]), static_cast<int>(kHot[dir - 1][1]), pal::kGoldLight);
}

void DrawPointer(Job& job) {
    Canvas& c = job.Cell(0);
    FillPolygon(c, {{3, 1}, {3, 20}, {7.5f, 16}, {11, 24}, {14, 22.5f}, {10.5f, 15}, {16, 14.5f}}, pal::kGoldLight);
    Finish(c);
    c.Set(3, 1, pal::kGoldLight);
}

void DrawTalk(Job& job) {
    Canvas& c = job.Cell(0);
    FillEllipse(c, 14, 7.5f, 11, 7, pal::kText);
    FillPolygon(c, {{5, 11}, {0.5f, 19.5f}, {11, 13}}, pal::kText);
    for (int i = 0; i < 3; ++i) FillEllipse(c, 9.0f + static_cast<float>(i) * 5, 7.5f, 1.3f, 1.3f, Col(60, 50, 40));
    Finish(c);
    c.Set(0, 19, pal::kText);
}

// The choosing hand of character creation: a ring round its hot spot.
void DrawChoose(Job& job) {
    Canvas& c = job.Cell(0);
    RingEllipse(c, 10.5f, 12.5f, 8, 8, 2.2f, pal::kGoldLight);
    for (int i = 0; i < 4; ++i) {
        float a = static_cast<float>(i) * kPi / 2;
        DrawLine(c, 10.5f + std::cos(a) * 5, 12.5f + std::sin(a) * 5, 10.5f + std::cos(a) * 10,
                 12.5f + std::sin(a) * 10, 1.6f, pal::kGold);
    }
    c.Set(10, 12, pal::kGoldLight);
    Finish(c);
}

// Attack: a sword pointing up and left, its point on (0, 0).
void DrawAttack(Job& job) {
    Canvas& c = job.Cell(0);
    FillPolygon(c, {{0.5f, 0.5f}, {5, 1.5f}, {16, 13}, {13, 16}, {1.5f, 5}}, pal::kSteel);
    DrawLine(c, 11, 19, 19, 11, 2.4f, pal::kGold);
    DrawLine(c, 16, 16, 21, 21, 2.8f, pal::kLeather);
    FillEllipse(c, 22, 22, 1.6f, 1.6f, pal::kGold);
    Finish(c);
    c.Set(0, 0, pal::kSteel);
}

// Bow: an arrow pointing up and left over a bow.
void DrawBowCursor(Job& job) {
    Canvas& c = job.Cell(0);
    std::vector<Vec2> arc;
    for (int i = 0; i <= 12; ++i) {
        float t = static_cast<float>(i) / 12.0f;
        float a = kPi * (0.25f + t * 0.5f);
        arc.push_back({14 + std::cos(a) * 14, 14 - std::sin(a) * 14 + 10});
    }
    DrawPolyline(c, arc, 2.0f, pal::kWoodLight);
    DrawLine(c, 1, 1, 20, 20, 1.6f, pal::kWood);
    FillPolygon(c, {{0.5f, 0.5f}, {6, 2}, {2, 6}}, pal::kSteel);
    FillPolygon(c, {{18, 21}, {22, 17}, {23, 23}}, Col(230, 230, 220));
    Finish(c);
    c.Set(0, 0, pal::kSteel);
}

} // namespace

void AddCursorStyles(std::vector<Style>& out) {
    out.push_back({"walk_arrow", {"dir"}, DrawWalkArrow});
    out.push_back({"pointer", {}, DrawPointer});
    out.push_back({"talk", {}, DrawTalk});
    out.push_back({"choose", {}, DrawChoose});
    out.push_back({"attack", {}, DrawAttack});
    out.push_back({"bow_cursor", {}, DrawBowCursor});
}

} // namespace qv::art
