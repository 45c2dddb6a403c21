// Small interface pictures: the heads-up buttons, the level-up sign, compass letters,
// status bars, tiny digits, the automap mark, the stack corner and the day dial.
#include <cmath>
#include <sstream>

#include "tools/artgen/draw.h"
#include "tools/artgen/iso.h"
#include "tools/artgen/noise.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/styles.h"
#include "tools/artgen/text.h"
#include "tools/artgen/ui.h"

namespace qv::art {

namespace {

// Glyphs of the ten buttons, drawn centred on (cx, cy) in colour col.
void ButtonGlyph(Canvas& c, int which, float cx, float cy, Rgba col) {
    Rgba dark = Shade(col, 0.6f);
    switch (which) {
    case 0: // torch (the game writes the torch count and its flame over this one)
        DrawLine(c, cx - 6, cy + 9, cx + 2, cy - 4, 3.0f, pal::kWoodLight);
        FillEllipse(c, cx + 3, cy - 6, 3.5f, 3, Col(120, 80, 50));
        break;
    case 1: // pack
        FillLitEllipse(c, cx, cy + 2, 9, 8, col);
        FillRect(c, static_cast<int>(cx) - 5, static_cast<int>(cy) - 9, 10, 4, dark);
        DrawLine(c, cx - 8, cy, cx + 8, cy, 1.5f, dark);
        break;
    case 2: // equipment: a helm
        FillEllipse(c, cx, cy - 1, 8, 8, col);
        FillRect(c, static_cast<int>(cx) - 8, static_cast<int>(cy) - 1, 16, 9, col);
        FillRect(c, static_cast<int>(cx) - 6, static_cast<int>(cy) + 1, 12, 2, Col(20, 18, 18));
        FillRect(c, static_cast<int>(cx) - 1, static_cast<int>(cy) + 1, 2, 7, dark);
        break;
    case 3: // character sheet: a head and shoulders
        FillEllipse(c, cx, cy - 4, 4.5f, 5, col);
        FillEllipse(c, cx, cy + 9, 9, 6, col);
        break;
    case 4: // journal: a book and a quill
        FillRect(c, static_cast<int>(cx) - 9, static_cast<int>(cy) - 7, 15, 16, col);
        FillRect(c, static_cast<int>(cx) - 9, static_cast<int>(cy) - 7, 2, 16, dark);
        DrawLine(c, cx + 1, cy + 9, cx + 10, cy - 9, 1.5f, Col(236, 232, 220));
        break;
    case 5: // spell book: a book with a star
        FillRect(c, static_cast<int>(cx) - 8, static_cast<int>(cy) - 9, 16, 18, Col(90, 50, 120));
        for (int i = 0; i < 5; ++i) {
            float a = -kPi / 2 + static_cast<float>(i) * 4 * kPi / 5,
                  b = -kPi / 2 + static_cast<float>(i + 1) * 4 * kPi / 5;
            DrawLine(c, cx + std::cos(a) * 5, cy + std::sin(a) * 5, cx + std::cos(b) * 5, cy + std::sin(b) * 5, 1.0f,
                     col);
        }
        break;
    case 6: // weapon swap: two crossed swords
        DrawLine(c, cx - 8, cy + 8, cx + 8, cy - 8, 2.0f, pal::kSteel);
        DrawLine(c, cx + 8, cy + 8, cx - 8, cy - 8, 2.0f, pal::kSteel);
        DrawLine(c, cx - 8, cy + 3, cx - 3, cy + 8, 1.5f, col);
        DrawLine(c, cx + 8, cy + 3, cx + 3, cy + 8, 1.5f, col);
        break;
    case 7: // level up: an arrow rising
        FillPolygon(
            c,
            {{cx, cy - 10}, {cx + 8, cy}, {cx + 3, cy}, {cx + 3, cy + 9}, {cx - 3, cy + 9}, {cx - 3, cy}, {cx - 8, cy}},
            col);
        break;
    case 8: // camp: a tent
        FillPolygon(c, {{cx - 11, cy + 8}, {cx, cy - 9}, {cx + 11, cy + 8}}, col);
        FillPolygon(c, {{cx - 3, cy + 8}, {cx, cy}, {cx + 3, cy + 8}}, Col(20, 16, 14));
        break;
    default: // options: a gear
        for (int i = 0; i < 8; ++i) {
            float a = static_cast<float>(i) * kPi / 4;
            DrawLine(c, cx, cy, cx + std::cos(a) * 9, cy + std::sin(a) * 9, 3.0f, col);
        }
        FillEllipse(c, cx, cy, 6.5f, 6.5f, col);
        FillEllipse(c, cx, cy, 2.5f, 2.5f, Col(20, 18, 18));
        break;
    }
}

// Menu_Bar.png: cells 0-9 the ten buttons; cell 10 + n the same button while its window
// is open (pressed in, its glyph lit).
void DrawMenuBar(Job& job) {
    for (int i = 0; i < job.Count(); ++i) {
        Canvas& c = job.Cell(i);
        int which = i % 10;
        bool open = i >= 10;
        Canvas glyph(c.W(), c.H());
        float cx = static_cast<float>(c.W()) * 0.5f, cy = static_cast<float>(c.H()) * 0.5f;
        if (open) {
            UiInset(c, 0, 0, c.W(), c.H(), Col(40, 30, 18));
            GlowLight(c, cx, cy, 16, Col(255, 200, 90, 0.35f));
            ButtonGlyph(glyph, which, cx + 1, cy + 1, pal::kGoldLight);
        } else {
            UiRaised(c, 0, 0, c.W(), c.H(), pal::kPanelStone);
            ButtonGlyph(glyph, which, cx, cy, pal::kGold);
        }
        LightEdges(glyph);
        Outline(glyph, pal::kOutline);
        c.Draw(glyph, 0, 0);
        UiGoldFrame(c, 1, 1, c.W() - 2, c.H() - 2, 1);
    }
}

// LevelUp.png, drawn pulsing over the level-up button.
void DrawLevelUp(Job& job) {
    Canvas& c = job.Cell(0);
    float cx = static_cast<float>(c.W()) * 0.5f, cy = static_cast<float>(c.H()) * 0.5f;
    GlowLight(c, cx, cy, cx, Col(255, 220, 120, 0.6f));
    Canvas glyph(c.W(), c.H());
    ButtonGlyph(glyph, 7, cx, cy, pal::kGoldLight);
    Outline(glyph, pal::kOutline);
    c.Draw(glyph, 0, 0);
    for (int i = 0; i < 4; ++i)
        c.Set(static_cast<int>(cx) + 8 + (i % 2) * 2, static_cast<int>(cy) - 9 + i * 2, Col(255, 255, 230));
}

// CompassTiles.png: the letters of the eight directions, clockwise from north.
void DrawCompass(Job& job) {
    static const char* kLetters[8] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
    for (int i = 0; i < job.Count(); ++i) {
        Canvas& c = job.Cell(i);
        float cx = static_cast<float>(c.W()) * 0.5f, cy = static_cast<float>(c.H()) * 0.5f;
        FillEllipse(c, cx, cy, cx - 0.5f, cy - 0.5f, Col(20, 18, 20, 0.85f));
        RingEllipse(c, cx, cy, cx - 0.5f, cy - 0.5f, 1.3f, pal::kGold);
        std::string t = kLetters[i % 8];
        int w = TextWidth(t);
        DrawTextShadowed(c, (c.W() - w) / 2, (c.H() - 7) / 2, t, pal::kGoldLight, Col(0, 0, 0));
    }
}

// bar_colors.png: one coloured bar per cell, with a light stripe along its top.
void DrawBars(Job& job) {
    std::vector<Rgba> cols;
    std::stringstream ss(job.entry.Str("cols_list"));
    for (std::string s; std::getline(ss, s, ',');) {
        Rgba c;
        if (!ParseColour(s, c)) job.entry.Fail("cols_list needs colours, not \"" + s + "\"");
        cols.push_back(c);
    }
    if (static_cast<int>(cols.size()) != job.Count()) job.entry.Fail("cols_list must give one colour for each bar");
    for (int i = 0; i < job.Count(); ++i) {
        Canvas& c = job.Cell(i);
        Rgba col = cols[static_cast<std::size_t>(i)];
        for (int y = 0; y < c.H(); ++y) {
            float t = static_cast<float>(y) / static_cast<float>(c.H() - 1);
            float k = 1.3f - 0.6f * t;
            if (y == 1) k = 1.6f;
            for (int x = 0; x < c.W(); ++x) c.Set(x, y, Shade(col, k * (x % 8 == 0 ? 0.92f : 1.0f)));
        }
    }
}

void DrawTinyDigits(Job& job) {
    Rgba col = job.entry.Colour("col", Col(255, 255, 255));
    for (int i = 0; i < job.Count(); ++i) DrawDigit(job.Cell(i), 0, 0, i % 10, col);
}

// The player's mark on the automap: white, so that the game can tint it red for creatures.
void DrawMarker(Job& job) {
    Canvas& c = job.Cell(0);
    for (int y = 0; y < c.H(); ++y)
        for (int x = 0; x < c.W(); ++x) c.Set(x, y, Col(255, 255, 255));
}

// The corner mark of a stackable item's icon.
void DrawStackCorner(Job& job) {
    Canvas& c = job.Cell(0);
    float w = static_cast<float>(c.W());
    FillPolygon(c, {{0, 0}, {w, 0}, {w, w}}, pal::kGold);
    DrawLine(c, 1, 0.5f, w - 0.5f, w - 1, 1.0f, pal::kGoldLight);
}

// sunmoon.png: a disc turned once a day about its centre; at rotation 0 (midnight) its
// lower half, the part the dial shows, holds the moon in a starry sky, and the sun in a
// day sky stands opposite.
void DrawSunMoon(Job& job) {
    Canvas& c = job.Cell(0);
    float r = static_cast<float>(c.W()) * 0.5f;
    tools::Rng rng = job.CellRng(0);
    FillEllipse(c, r, r, r, r, [&](int, int y) {
        float t = (static_cast<float>(y) + 0.5f) / (2 * r);
        return t < 0.5f ? Mix(Col(70, 130, 200), Col(150, 190, 230), t * 2)
                        : Mix(Col(30, 30, 70), Col(8, 8, 24), (t - 0.5f) * 2);
    });
    for (int i = 0; i < 24; ++i) {
        float a = rng.Range(0.1f, kPi - 0.1f), d = rng.Range(0.3f, 0.92f) * r;
        c.Set(static_cast<int>(r + std::cos(a) * d), static_cast<int>(r + std::sin(a) * d), Col(230, 230, 255));
    }
    float d = r * 0.62f;
    GlowLight(c, r, r - d, 12, Col(255, 230, 140, 0.6f));
    FillLitEllipse(c, r, r - d, 7, 7, Col(255, 210, 80), 0.6f);
    FillLitEllipse(c, r, r + d, 6, 6, Col(230, 230, 210), 0.8f);
    FillEllipse(c, r + 3, r + d - 2, 5, 5, Col(8, 8, 24));
    RingEllipse(c, r, r, r, r, 1.5f, pal::kGoldDark);
}

// phasedial.png: a stone half-disc with gold trim hung from the top of the screen; its
// window shows the part of the sun-and-moon disc below the disc's centre, which lies 2
// pixels above the dial's top edge, 47 pixels from its left.
void DrawPhaseDial(Job& job) {
    Canvas& c = job.Cell(0);
    float cx = 47.0f, cy = -2.0f;
    float win = static_cast<float>(job.entry.Int("window", 30));
    float outer = static_cast<float>(c.H()) - cy - 1.0f;
    for (int y = 0; y < c.H(); ++y)
        for (int x = 0; x < c.W(); ++x) {
            float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
            float d = std::sqrt(dx * dx + dy * dy);
            if (d < win || d > outer) continue;
            Rgba p = Shade(pal::kPanelStone, 0.9f + 0.2f * Hash2(x / 3, y / 3, 5u));
            if (d < win + 2.0f)
                p = d < win + 1.0f ? pal::kGoldLight : pal::kGold;
            else if (d > outer - 2.0f)
                p = d > outer - 1.0f ? pal::kGoldDark : pal::kGold;
            c.Set(x, y, p);
        }
    // Marks of noon and midnight on the rim.
    for (int y = 0; y < 3; ++y) c.Set(static_cast<int>(cx), static_cast<int>(cy + win + 3) + y, pal::kGoldLight);
    Outline(c, pal::kOutline);
}

} // namespace

void AddWidgetStyles(std::vector<Style>& out) {
    out.push_back({"menu_bar", {}, DrawMenuBar});
    out.push_back({"level_up", {}, DrawLevelUp});
    out.push_back({"compass", {}, DrawCompass});
    out.push_back({"bars", {"cols_list"}, DrawBars});
    out.push_back({"tiny_digits", {"col"}, DrawTinyDigits});
    out.push_back({"marker", {}, DrawMarker});
    out.push_back({"stack_corner", {}, DrawStackCorner});
    out.push_back({"sun_moon", {}, DrawSunMoon});
    out.push_back({"phase_dial", {"window"}, DrawPhaseDial});
}

} // namespace qv::art
