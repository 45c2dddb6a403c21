// The pictures of the three endings: the keep by day and fallen to shadow (the dark
// endings), the dawn sky, the spire and the tangle tree (the good ending), and the text
// pages, set from the endings' own text file.
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "tools/artgen/draw.h"
#include "tools/artgen/ending_art_font.h"
#include "tools/artgen/noise.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/styles.h"

namespace qv::art {

namespace {

// The keep on its crag, the same shape in both moods so the shadow falls over the very
// place the day showed.
std::vector<Vec2> Crag(int w, int h) {
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    return {{0, fh},
            {0, fh * 0.78f},
            {fw * 0.18f, fh * 0.72f},
            {fw * 0.34f, fh * 0.66f},
            {fw * 0.44f, fh * 0.6f},
            {fw * 0.56f, fh * 0.6f},
            {fw * 0.68f, fh * 0.67f},
            {fw * 0.84f, fh * 0.74f},
            {fw, fh * 0.8f},
            {fw, fh}};
}

void Keep(Canvas& c, Rgba stone, Rgba window) {
    const float cx = static_cast<float>(c.W()) / 2, base = static_cast<float>(c.H()) * 0.61f;
    FillRect(c, static_cast<int>(cx - 90), static_cast<int>(base - 120), 180, 125, stone);
    for (int i = 0; i < 6; ++i)
        FillRect(c, static_cast<int>(cx - 90 + i * 32), static_cast<int>(base - 134), 18, 16, stone);
    FillPolygon(c, {{cx - 34, base - 120}, {cx + 34, base - 120}, {cx + 22, base - 300}, {cx - 22, base - 300}}, stone);
    FillPolygon(c, {{cx - 30, base - 300}, {cx + 30, base - 300}, {cx, base - 380}}, stone);
    for (float wx : {-60.0f, -20.0f, 20.0f, 60.0f})
        FillRect(c, static_cast<int>(cx + wx - 5), static_cast<int>(base - 90), 10, 22, window);
    FillRect(c, static_cast<int>(cx - 6), static_cast<int>(base - 260), 12, 26, window);
}

// A bough from (x0, y0) that bends as it goes and thins to its tip.
void Bough(Canvas& c, float x0, float y0, float x1, float y1, float bend, float width, Rgba col) {
    constexpr int steps = 12;
    float px = x0, py = y0;
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        const float x = x0 + (x1 - x0) * t;
        const float y = y0 + (y1 - y0) * t + bend * std::sin(t * 3.14159f);
        DrawLine(c, px, py, x, y, std::max(1.5f, width * (1.0f - 0.8f * t)), col);
        px = x;
        py = y;
    }
}

void DrawEndingScene(Job& job) {
    Canvas& c = job.Cell(0);
    const bool shadow = job.entry.Str("mat", "day") == "shadow";
    const std::uint32_t seed = job.Seed(0);
    if (shadow) {
        VerticalGradient(c, 0, 0, c.W(), c.H(), Col(18, 8, 26), Col(70, 20, 30));
    } else {
        VerticalGradient(c, 0, 0, c.W(), c.H(), Col(92, 140, 200), Col(236, 206, 150));
        Glow(c, 620, 150, 90, Col(255, 240, 190, 0.8f));
    }
    // Clouds: light by day, a bruised smoke in the shadow.
    Modulate(c, [&](int x, int y, Rgba p) {
        if (y > c.H() * 0.6f) return p;
        const float n = Fbm(static_cast<float>(x), static_cast<float>(y) * 2.2f, 160, 4, seed);
        const float k = std::max(0.0f, n - 0.52f) * 2.0f;
        return Mix(p, shadow ? Col(40, 10, 30) : Col(250, 246, 240), std::min(k, 0.8f));
    });
    FillPolygon(c, Crag(c.W(), c.H()), shadow ? Col(14, 10, 16) : Col(86, 98, 70));
    Keep(c, shadow ? Col(28, 20, 34) : Col(150, 146, 140), shadow ? Col(220, 40, 30) : Col(60, 56, 60));
    if (shadow) {
        // Wisps of shadow rising from the keep.
        tools::Rng rng(seed);
        for (int i = 0; i < 12; ++i) {
            const float x0 = 400 + rng.Range(-80, 80), y0 = 340;
            Bough(c, x0, y0, x0 + rng.Range(-320, 320), rng.Range(0, 160), rng.Range(-60, 60), rng.Range(8, 14),
                  Col(6, 0, 10, 0.55f));
        }
        Glow(c, 400, 110, 60, Col(255, 60, 40, 0.5f));
    }
    // Grass or ash in front.
    Modulate(c, [&](int x, int y, Rgba p) {
        if (y < c.H() * 0.85f) return p;
        const float n = ValueNoise(static_cast<float>(x), static_cast<float>(y), 6, seed + 7);
        return Shade(p, 0.8f + 0.3f * n);
    });
}

void DrawEndingSky(Job& job) {
    Canvas& c = job.Cell(0);
    const std::uint32_t seed = job.Seed(0);
    VerticalGradient(c, 0, 0, c.W(), c.H(), Col(30, 40, 90), Col(250, 190, 140));
    tools::Rng rng(seed);
    for (int i = 0; i < 260; ++i) {
        const int x = rng.Int(0, c.W() - 1), y = rng.Int(0, c.H() / 3);
        c.Set(x, y, Col(255, 255, 240, rng.Range(0.3f, 1.0f)));
    }
    Modulate(c, [&](int x, int y, Rgba p) {
        const float n = Fbm(static_cast<float>(x), static_cast<float>(y) * 3.0f, 220, 5, seed);
        const float k = std::max(0.0f, n - 0.5f) * 2.2f;
        return Mix(p, Col(255, 214, 190), std::min(k, 0.7f));
    });
    // Far hills along the bottom, under the whole drift.
    std::vector<Vec2> hills{{0, static_cast<float>(c.H())}};
    for (int x = 0; x <= c.W(); x += 20)
        hills.push_back({static_cast<float>(x), 520 - 30 * std::sin(x * 0.004f) - 18 * std::sin(x * 0.017f + 1)});
    hills.push_back({static_cast<float>(c.W()), static_cast<float>(c.H())});
    FillPolygon(c, hills, Col(60, 70, 90));
}

// The spire's tip is the picture's handle (219, 65): the sequence places and scales it there.
void DrawEndingSpire(Job& job) {
    Canvas& c = job.Cell(0);
    constexpr float tip_x = 219, tip_y = 65;
    const float h = static_cast<float>(c.H());
    const Rgba stone = Col(196, 190, 206);
    FillPolygon(c, {{tip_x, tip_y}, {tip_x + 26, tip_y + 120}, {tip_x - 26, tip_y + 120}}, Col(214, 172, 72));
    FillPolygon(c, {{tip_x - 24, tip_y + 110}, {tip_x + 24, tip_y + 110}, {tip_x + 48, h}, {tip_x - 48, h}}, stone);
    for (float side : {-1.0f, 1.0f}) {
        const float tx = tip_x + side * 120;
        FillPolygon(c, {{tx, tip_y + 150}, {tx + 16, tip_y + 210}, {tx - 16, tip_y + 210}}, Col(214, 172, 72));
        FillPolygon(c, {{tx - 14, tip_y + 205}, {tx + 14, tip_y + 205}, {tx + 30, h}, {tx - 30, h}},
                    Shade(stone, 0.85f));
    }
    FillRect(c, static_cast<int>(tip_x - 150), static_cast<int>(h - 90), 300, 90, Shade(stone, 0.75f));
    for (int i = 0; i < 6; ++i)
        FillRect(c, static_cast<int>(tip_x - 6), static_cast<int>(tip_y + 150 + i * 32), 12, 16, Col(255, 236, 160));
    LightEdges(c);
    Outline(c, Col(30, 26, 40));
}

// The canopy hangs from the top edge and two trunks frame the sides: scaled from 0.78 up
// about the top centre, it closes in over the scene.
void DrawEndingTree(Job& job) {
    Canvas& c = job.Cell(0);
    const std::uint32_t seed = job.Seed(0);
    const float w = static_cast<float>(c.W()), h = static_cast<float>(c.H());
    const Rgba bark = Col(66, 46, 30);
    FillPolygon(c, {{0, 0}, {170, 0}, {120, h * 0.45f}, {95, h * 0.8f}, {130, h}, {0, h}}, bark);
    FillPolygon(c, {{w, 0}, {w - 170, 0}, {w - 120, h * 0.45f}, {w - 95, h * 0.8f}, {w - 130, h}, {w, h}}, bark);
    tools::Rng rng(seed);
    for (int i = 0; i < 12; ++i) {
        const bool left = i % 2 == 0;
        const float x0 = left ? 130 : w - 130, y0 = rng.Range(30, 300);
        const float reach = rng.Range(160, 360);
        Bough(c, x0, y0, left ? x0 + reach : x0 - reach, y0 - rng.Range(10, 80), rng.Range(-30, 30), rng.Range(8, 16),
              bark);
    }
    // Leaves: a band along the top edge whose lower rim hangs in ragged clumps.
    for (int y = 0; y < c.H(); ++y)
        for (int x = 0; x < c.W(); ++x) {
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            const float rim = 70 + 90 * Fbm(fx, 0, 110, 3, seed + 3);
            const float n = Fbm(fx, fy, 22, 4, seed + 5);
            if (fy > rim + 60 * n) continue;
            c.Set(x, y, Mix(Col(24, 62, 30), Col(92, 150, 64), n));
        }
    for (int i = 0; i < 40; ++i) {
        const float cx = rng.Range(40, w - 40), cy = rng.Range(120, 220);
        FillEllipse(c, cx, cy, rng.Range(14, 30), rng.Range(10, 20), Col(40, 90, 42));
    }
    LightEdges(c);
    Outline(c, Col(14, 20, 12));
}

// Pages of ending_texts.txt by section name.
std::map<std::string, std::vector<std::string>> Read_Sections(const Job& job) {
    const std::string path = job.dir + "/" + job.entry.Str("texts");
    std::ifstream in(path);
    if (!in) job.entry.Fail("cannot read " + path);
    std::map<std::string, std::vector<std::string>> out;
    std::string line, section;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] == '#') continue;
        if (line.size() > 2 && line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            out[section];
            continue;
        }
        if (section.empty()) {
            if (line.empty()) continue;
            job.entry.Fail(path + ":" + std::to_string(number) + ": a line before the first section");
        }
        out[section].push_back(line);
    }
    return out;
}

// Set in the game's story face at the entry's size (pixels): every line centred, a heading
// ("= " before it) a third larger and in gold, an empty line half a line's gap.
void DrawEndingText(Job& job) {
    Canvas& c = job.Cell(0);
    const auto sections = Read_Sections(job);
    const auto found = sections.find(job.entry.Str("section"));
    if (found == sections.end()) job.entry.Fail("no section \"" + job.entry.Str("section") + "\" in the texts");
    const int px = job.entry.Int("size", 22);
    std::unique_ptr<Typeface> body, heading;
    try {
        body = std::make_unique<Typeface>(StoryFontPath(), px);
        heading = std::make_unique<Typeface>(StoryFontPath(), px * 4 / 3);
    } catch (const std::runtime_error& e) {
        job.entry.Fail(e.what());
    }
    struct Line {
        std::string text;
        const Typeface* face;
        bool heading;
        int advance;
    };
    std::vector<Line> lines;
    int height = 0;
    for (const std::string& text : found->second) {
        const bool is_heading = text.rfind("= ", 0) == 0;
        const Typeface& face = is_heading ? *heading : *body;
        const int advance = text.empty() ? body->LineHeight() / 2 : face.LineHeight() + px / 5;
        lines.push_back({is_heading ? text.substr(2) : text, &face, is_heading, advance});
        height += advance;
    }
    if (height > c.H()) job.entry.Fail("the text is taller than the picture");
    int y = (c.H() - height) / 2;
    const int drop = std::max(1, px / 12);
    for (const Line& line : lines) {
        const int width = line.face->Width(line.text);
        if (width > c.W()) job.entry.Fail("the line \"" + line.text + "\" is wider than the picture");
        const int x = (c.W() - width) / 2;
        line.face->Draw(c, x + drop, y + drop, line.text, Col(0, 0, 0, 0.9f));
        line.face->Draw(c, x, y, line.text, line.heading ? pal::kGoldLight : pal::kText);
        y += line.advance;
    }
}

} // namespace

void AddEndingStyles(std::vector<Style>& out) {
    out.push_back({"ending_scene", {"mat"}, DrawEndingScene});
    out.push_back({"ending_sky", {}, DrawEndingSky});
    out.push_back({"ending_spire", {}, DrawEndingSpire});
    out.push_back({"ending_tree", {}, DrawEndingTree});
    out.push_back({"ending_text", {"section", "texts", "size"}, DrawEndingText});
}

} // namespace qv::art
