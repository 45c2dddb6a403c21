// The player's own windows: the pack (a grid of 7 x 10 cells of 42 pixels from (10, 10)),
// the equipment figure with its fourteen slot squares where the window's slot layout puts
// them, the warning frame drawn 7 pixels outside a slot square, the character sheet with
// the captions beside the places its values are written, its skill scroll bar, and the
// seven portraits.
#include <array>
#include <cmath>

#include "tools/artgen/draw.h"
#include "tools/artgen/noise.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/styles.h"
#include "tools/artgen/text.h"
#include "tools/artgen/ui.h"

namespace qv::art {

namespace {

constexpr int kCell = 42;

// The equipment slot squares, relative to the figure picture (the window's slot layout).
constexpr std::array<std::array<int, 2>, 14> kPaperdollSlots = {{
    {35, 31},
    {90, 31},
    {147, 52},
    {35, 85},
    {90, 109},
    {28, 168},
    {90, 158},
    {158, 168},
    {90, 202},
    {18, 232},
    {160, 232},
    {160, 276},
    {88, 318},
    {18, 276},
}};

const Rgba kWell = Col(22, 17, 13);

void DrawPackWindow(Job& job) {
    Canvas& c = job.Cell(0);
    const int w = c.W(), h = c.H();
    if (w < 10 + 7 * kCell + 1 || h < 10 + 10 * kCell + 1) job.entry.Fail("the pack window needs 305 x 431 pixels");
    UiWood(c, 0, 0, w, h, job.Seed(0));
    UiGoldFrame(c, 1, 1, w - 2, h - 2, 2);
    UiInset(c, 9, 9, 7 * kCell + 2, 10 * kCell + 2, kWell);
    for (int r = 0; r < 10; ++r)
        for (int col = 0; col < 7; ++col) {
            const int x = 10 + col * kCell, y = 10 + r * kCell;
            const bool gold = r == 9 && col == 6;
            const float n = Fbm(static_cast<float>(x), static_cast<float>(y), 9.0f, 2, job.Seed(1));
            FillRect(c, x + 2, y + 2, kCell - 4, kCell - 4, gold ? Col(58, 44, 18) : Shade(kWell, 0.9f + 0.3f * n));
        }
    // A coin beside the gold amount's cell.
    const float cx = 10 + 6 * kCell + 9, cy = 10 + 9 * kCell + 9;
    FillEllipse(c, cx, cy, 5, 5, pal::kGoldDark);
    FillEllipse(c, cx - 0.5f, cy - 0.5f, 4, 4, pal::kGold);
}

// A standing man in outline, in a dim well behind the slot squares.
void DrawFigure(Canvas& c, int w) {
    const float mx = static_cast<float>(w) / 2 - 6;
    const Rgba body = Col(70, 60, 52), edge = Col(104, 92, 78);
    FillEllipse(c, mx, 60, 17, 21, body);                                                  // head
    FillRect(c, static_cast<int>(mx) - 8, 78, 16, 14, body);                               // neck
    FillPolygon(c, {{mx - 48, 98}, {mx + 48, 98}, {mx + 36, 220}, {mx - 36, 220}}, body);  // torso
    FillPolygon(c, {{mx - 48, 98}, {mx - 64, 104}, {mx - 80, 230}, {mx - 64, 232}}, body); // arms
    FillPolygon(c, {{mx + 48, 98}, {mx + 64, 104}, {mx + 80, 230}, {mx + 64, 232}}, body);
    FillPolygon(c, {{mx - 36, 220}, {mx - 2, 220}, {mx - 8, 350}, {mx - 32, 350}}, body); // legs
    FillPolygon(c, {{mx + 2, 220}, {mx + 36, 220}, {mx + 32, 350}, {mx + 8, 350}}, body);
    RingEllipse(c, mx, 60, 17, 21, 1.2f, edge);
}

void DrawPaperdoll(Job& job) {
    Canvas& c = job.Cell(0);
    const int w = c.W(), h = c.H();
    if (w < 210 || h < 400) job.entry.Fail("the equipment window needs 210 x 400 pixels");
    UiStone(c, 0, 0, w, h, job.Seed(0));
    UiGoldFrame(c, 1, 1, w - 2, h - 2, 2);
    UiInset(c, 8, 8, w - 16, 364, Col(30, 26, 24));
    DrawFigure(c, w);
    for (const auto& s : kPaperdollSlots) {
        UiGoldFrame(c, s[0] - 1, s[1] - 1, 42, 42, 1);
        UiInset(c, s[0], s[1], 40, 40, kWell);
    }
    // The load bar's place and its caption.
    UiInset(c, 14, 379, 94, 17, Col(10, 10, 10));
    DrawTextShadowed(c, 16, 367, "LOAD", pal::kGoldLight, Col(0, 0, 0));
}

void DrawWarningFrame(Job& job) {
    Canvas& c = job.Cell(0);
    const int w = c.W(), h = c.H();
    c.Clear();
    // A red and amber ring around the 42-pixel slot inside, 7 pixels from each edge.
    for (int t = 0; t < 5; ++t) {
        const Rgba col = t % 2 ? Col(240, 170, 40) : Col(200, 30, 20);
        for (int x = 2 + t; x < w - 2 - t; ++x) {
            c.Set(x, 2 + t, col);
            c.Set(x, h - 3 - t, col);
        }
        for (int y = 2 + t; y < h - 2 - t; ++y) {
            c.Set(2 + t, y, col);
            c.Set(w - 3 - t, y, col);
        }
    }
    // Exclamation marks at the corners.
    for (const auto& p : std::array<std::array<int, 2>, 2>{{{0, 0}, {w - 8, h - 12}}}) {
        FillRect(c, p[0] + 2, p[1], 4, 8, Col(255, 230, 60));
        FillRect(c, p[0] + 2, p[1] + 9, 4, 3, Col(255, 230, 60));
    }
}

void Caption(Canvas& c, int x, int y, std::string_view text) {
    DrawTextShadowed(c, x, y, text, pal::kGoldLight, Col(0, 0, 0));
}

void DrawStatsWindow(Job& job) {
    Canvas& c = job.Cell(0);
    const int w = c.W(), h = c.H();
    if (w < 280 || h < 420) job.entry.Fail("the statistics window needs 280 x 420 pixels");
    UiStone(c, 0, 0, w, h, job.Seed(0));
    UiGoldFrame(c, 1, 1, w - 2, h - 2, 2);
    UiInset(c, 9, 7, 49, 49, Col(24, 20, 15)); // the portrait
    // Attributes: captions left of the values centred on x 99 and x 223.
    const std::array<std::string_view, 8> attributes = {"STR", "DEX", "END", "SPD", "INT", "WIS", "PER", "CON"};
    const int rows[4] = {65, 86, 107, 128};
    for (int a = 0; a < 8; ++a) {
        const int left = a < 4 ? 20 : 144, value = a < 4 ? 99 : 223;
        Caption(c, left, rows[a % 4] + 2, attributes[static_cast<std::size_t>(a)]);
        UiInset(c, value - 18, rows[a % 4] - 2, 36, 19, Col(18, 16, 14));
    }
    Caption(c, 20, 168, "COMBAT");
    Caption(c, 164, 168, "RESIST");
    const int lines[4] = {190, 209, 227, 246};
    const std::array<std::string_view, 4> combat = {"HIT", "DMG", "AR", "RED"};
    const std::array<std::string_view, 4> resist = {"ELEM", "TOX", "MAG", "DIS"};
    for (int i = 0; i < 4; ++i) {
        Caption(c, 20, lines[i] + 3, combat[static_cast<std::size_t>(i)]);
        Caption(c, 164, lines[i] + 3, resist[static_cast<std::size_t>(i)]);
        UiInset(c, 93, lines[i] - 2, 34, 19, Col(18, 16, 14));
        UiInset(c, 192, lines[i] - 2, 40, 19, Col(18, 16, 14));
    }
    UiInset(c, 128, 207, 22, 19, Col(18, 16, 14)); // the bonus damage
    Caption(c, 20, 280, "SKILLS");
    UiInset(c, 36, 293, 172, 125, Col(20, 18, 16));
}

void DrawStatsScroll(Job& job) {
    Canvas& c = job.Cell(0);
    const int w = c.W(), h = c.H();
    if (w < 12 || h < 121) job.entry.Fail("the scroll bar needs 12 x 121 pixels");
    FillRect(c, 0, 0, w, h, Col(16, 14, 12));
    UiRaised(c, 0, 0, w, 12, pal::kPanelWood);
    UiRaised(c, 0, h - 12, w, 12, pal::kPanelWood);
    const float m = static_cast<float>(w) / 2;
    FillPolygon(c, {{m, 3}, {m + 3.5f, 8}, {m - 3.5f, 8}}, pal::kGoldLight);
    FillPolygon(
        c,
        {{m - 3.5f, static_cast<float>(h) - 9}, {m + 3.5f, static_cast<float>(h) - 9}, {m, static_cast<float>(h) - 4}},
        pal::kGoldLight);
    UiInset(c, 1, 12, w - 2, h - 24, Col(30, 26, 22));
}

// Seven faces told apart by skin, hair and beard.
void DrawPortrait(Job& job) {
    Canvas& c = job.Cell(0);
    // The face follows the portrait's number, the file's name.
    const char digit = job.entry.file.empty() ? '0' : job.entry.file[0];
    const int n = digit >= '0' && digit <= '9' ? digit - '0' : 0;
    const std::array<Rgba, 7> skin = {Col(226, 182, 142), Col(196, 150, 110), Col(160, 112, 76), Col(236, 200, 170),
                                      Col(120, 84, 56),   Col(214, 170, 130), Col(186, 140, 100)};
    const std::array<Rgba, 7> hair = {Col(90, 60, 30), Col(30, 24, 20),    Col(200, 170, 90), Col(150, 60, 30),
                                      Col(20, 18, 16), Col(170, 170, 170), Col(110, 80, 40)};
    const std::size_t i = static_cast<std::size_t>(((n % 7) + 7) % 7);
    VerticalGradient(c, 0, 0, c.W(), c.H(), Col(54, 48, 40), Col(24, 20, 16));
    FillEllipse(c, 30, 62, 26, 16, Col(80, 60, 44)); // shoulders
    FillEllipse(c, 30, 30, 14, 18, skin[i]);
    FillEllipse(c, 30, 15, 15, 8, hair[i]);
    if (n % 2 == 1) FillEllipse(c, 30, 42, 11, 8, hair[i]); // a beard
    FillEllipse(c, 24, 28, 1.8f, 1.8f, pal::kOutline);
    FillEllipse(c, 36, 28, 1.8f, 1.8f, pal::kOutline);
    DrawLine(c, 26, 38, 34, 38, 1, Shade(skin[i], 0.6f));
    RingEllipse(c, 30, 30, 14, 18, 1.0f, pal::kOutline);
    UiGoldFrame(c, 0, 0, c.W(), c.H(), 1);
}

} // namespace

void AddGameWindowStyles(std::vector<Style>& out) {
    out.push_back({"pack_window", {}, DrawPackWindow});
    out.push_back({"paperdoll", {}, DrawPaperdoll});
    out.push_back({"warning_frame", {}, DrawWarningFrame});
    out.push_back({"stats_window", {}, DrawStatsWindow});
    out.push_back({"stats_scroll", {}, DrawStatsScroll});
    out.push_back({"portrait", {}, DrawPortrait});
}

} // namespace qv::art
