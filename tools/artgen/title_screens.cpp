// The pictures of the title screens: the main menu's night landscape (a sky that repeats
// every 800 pixels and a foreground of hills and trees that repeats every 800, drawn
// doubled), its title and rows, the credits, and the intro's maker's logo, diamonds and
// name, the twilight sky, its two rising layers, the large star and the figure of the
// awakening.
#include <cmath>
#include <sstream>

#include "tools/artgen/draw.h"
#include "tools/artgen/noise.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/styles.h"
#include "tools/artgen/text.h"
#include "tools/artgen/ui.h"

namespace qv::art {

namespace {

// Splits the entry's comma list and checks its length, because DrawMenuRows indexes the result
// without looking. An empty piece between two commas counts as a name, while a comma at the very
// end adds none: "A,,B," gives three.
std::vector<std::string> Names(const Job& job, std::size_t want) {
    std::vector<std::string> out;
    std::stringstream ss(job.entry.Str("names"));
    for (std::string n; std::getline(ss, n, ',');) out.push_back(Spaced(n));
    if (out.size() != want) job.entry.Fail("names needs " + std::to_string(want) + " entries");
    return out;
}

// Text wider than the canvas gets a negative x and hangs over both sides equally. The shadow is
// not counted in the width: a six-letter word at scale 1 is 35 pixels wide, so on 100 pixels it
// starts at (100 - 35) / 2 = 32.
void Centred(Canvas& c, int y, const std::string& text, Rgba col, int scale) {
    DrawTextShadowed(c, (c.W() - TextWidth(text, scale)) / 2, y, text, col, Col(0, 0, 0, 0.85f), scale);
}

// A skyline height that repeats every `period` pixels: a few whole sine waves.
float Ridge(float x, float period, float base, float amp, float phase) {
    // The factors 2, 5 and 11 must stay whole numbers, so that each wave ends a period where it
    // began and the two edges meet. The weights add up to 1, which keeps the result within base
    // plus or minus amp: base 100 and amp 40 give 60 to 140. Smaller values are higher on the
    // picture.
    const float t = 2 * kPi * x / period;
    return base - amp * (0.55f * std::sin(t * 2 + phase) + 0.3f * std::sin(t * 5 + phase * 1.7f) +
                         0.15f * std::sin(t * 11 + phase * 0.3f));
}

// Scatters stars from the top row down to max_y. The generator is taken by value, so drawing stars
// does not advance the caller's own.
void Stars(Canvas& c, tools::Rng rng, int count, int max_y) {
    for (int i = 0; i < count; ++i) {
        // The order of the random draws is part of the picture: place, brightness, then the
        // one-in-ten chance of a halo. An extra draw in between would move the stars that follow.
        const int x = rng.Int(0, c.W() - 1), y = rng.Int(0, max_y);
        const float b = 0.4f + 0.6f * rng.Unit();
        c.Blend(x, y, Col(220, 226, 255, b));
        if (rng.Int(0, 9) == 0)
            Glow(c, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, 3, Col(200, 210, 255, 0.4f));
    }
}

// ---- main menu ---------------------------------------------------------------------------

void DrawNightSky(Job& job) {
    // Painted from back to front: sky, stars, moon, hills. Each step covers what lies behind it,
    // so stars that fall below the skyline vanish under the hills.
    Canvas& c = job.Cell(0);
    const int w = c.W(), h = c.H();
    VerticalGradient(c, 0, 0, w, h, Col(6, 8, 22), Col(20, 34, 52));
    // The count follows the area, so the density holds at other sizes: 800 by 600 gives 342 stars
    // in the rows down to 400.
    Stars(c, job.CellRng(0), w * h / 1400, h * 2 / 3);
    // The moon, clear of the seam at the picture's edges.
    const float mx = static_cast<float>(w) * 0.7f, my = static_cast<float>(h) * 0.18f;
    Glow(c, mx, my, 70, Col(150, 170, 210, 0.35f));
    FillEllipse(c, mx, my, 22, 22, Col(232, 232, 214));
    FillEllipse(c, mx + 6, my - 3, 5, 4, Col(206, 206, 190));
    FillEllipse(c, mx - 7, my + 6, 4, 3, Col(210, 210, 194));
    // Far hills in two shades, repeating with the picture's width.
    const std::uint32_t seed = job.Seed(0);
    // The far layer comes first, lighter and with its ridge higher up; the darker near one is then
    // painted over its lower part. Swapping them would bury the near hills.
    for (int layer = 0; layer < 2; ++layer) {
        const Rgba col = layer == 0 ? Col(26, 36, 54) : Col(18, 26, 38);
        const float base = static_cast<float>(h) * (layer == 0 ? 0.62f : 0.72f);
        for (int x = 0; x < w; ++x) {
            // The period is the full width, so the skyline at the right edge leads into the one at
            // the left. The phase differs by layer, or both ridges would have their peaks at the
            // same places.
            const float top = Ridge(static_cast<float>(x), static_cast<float>(w), base, 40.0f - 10.0f * layer,
                                    static_cast<float>(layer) * 2.1f);
            for (int y = static_cast<int>(top); y < h; ++y) {
                const float n = PeriodicNoise(static_cast<float>(x), static_cast<float>(y), 24, w / 24, seed + layer);
                c.Set(x, y, Shade(col, 0.9f + 0.2f * n));
            }
        }
    }
}

// Draws a pine as a short trunk under four overlapping triangles, each wider and lower than the
// one before. With height 50 the first tip is 50 above the ground and 6 to each side; the last has
// its tip at 23, its foot at 7 and 15 to each side. The trunk reaches up to 15, so it meets the
// boughs.
void Tree(Canvas& c, float x, float ground, float height, Rgba col) {
    FillRect(c, static_cast<int>(x) - 2, static_cast<int>(ground - height * 0.3f), 4,
             static_cast<int>(height * 0.3f) + 2, col);
    for (int tier = 0; tier < 4; ++tier) {
        const float top = ground - height + static_cast<float>(tier) * height * 0.18f;
        const float half = height * (0.12f + 0.06f * static_cast<float>(tier));
        FillPolygon(c, {{x, top}, {x + half, top + height * 0.32f}, {x - half, top + height * 0.32f}}, col);
    }
}

void DrawNightHills(Job& job) {
    // Paints only the ground and its trees; above the ridge the cell is left as it came, since the
    // sky is a separate picture.
    Canvas& c = job.Cell(0);
    const int w = c.W(), h = c.H();
    const Rgba col = Col(8, 14, 12);
    for (int x = 0; x < w; ++x) {
        const float top = Ridge(static_cast<float>(x), static_cast<float>(w), static_cast<float>(h) * 0.8f, 18, 0.7f);
        for (int y = static_cast<int>(top); y < h; ++y) c.Set(x, y, col);
    }
    // Pines along the ridge, none across the seam so that the layer repeats cleanly.
    tools::Rng rng = job.CellRng(0);
    // Steps are 14 to 44 pixels. The height of a tree is drawn before the step to the next one, so
    // both come from one sequence and a change to either moves the later trees.
    for (float x = 20; x < static_cast<float>(w) - 20; x += 14 + static_cast<float>(rng.Int(0, 30))) {
        // The Ridge arguments must match those of the ground loop above, or the trees would float
        // or sink. The added 4 sets the foot a little below the skyline, which hides the join on a
        // slope.
        const float ground = Ridge(x, static_cast<float>(w), static_cast<float>(h) * 0.8f, 18, 0.7f) + 4;
        Tree(c, x, ground, 30 + static_cast<float>(rng.Int(0, 40)), col);
    }
}

// The glow is laid first so that it lies behind the letters. Either text may be missing from the
// entry, in which case the default given here is drawn.
void DrawTitle(Job& job) {
    Canvas& c = job.Cell(0);
    const std::string title = Spaced(job.entry.Str("title", "QUARNETH"));
    const std::string sub = Spaced(job.entry.Str("labels", "VORN I"));
    Glow(c, static_cast<float>(c.W()) / 2, static_cast<float>(c.H()) * 0.4f, static_cast<float>(c.W()) * 0.45f,
         Col(214, 172, 72, 0.25f), 3);
    Centred(c, 8, title, pal::kGoldLight, 8);
    // The second line is placed from the height of the first: 8 + 56 + 10 = 74. It is 28 pixels
    // high, so the cell needs a little over 102 rows to hold both lines and the shadow.
    Centred(c, 8 + TextHeight(8) + 10, sub, pal::kGold, 4);
}

// Cells 0 to 3 the row labels, 5 to 8 their highlights; 4 and 9, which the menu never
// draws, hold a plain divider.
void DrawMenuRows(Job& job) {
    // Exactly four names are needed, and at least four cells, since the labels are drawn without a
    // look at the count. Dividers and highlights are drawn only where the sheet has a cell for
    // them.
    const auto names = Names(job, 4);
    for (int i : {4, 9}) {
        if (i >= job.Count()) continue;
        Canvas& c = job.Cell(i);
        DrawLine(c, static_cast<float>(c.W()) * 0.25f, static_cast<float>(c.H()) / 2, static_cast<float>(c.W()) * 0.75f,
                 static_cast<float>(c.H()) / 2, 1, pal::kGoldDark);
    }
    for (int i = 0; i < 4; ++i) {
        Canvas& label = job.Cell(i);
        // The same y serves the label and its highlight, so the word does not jump when a row
        // lights up. This expects both cells to be equally high.
        const int y = (label.H() - TextHeight(3)) / 2;
        Centred(label, y, names[static_cast<std::size_t>(i)], pal::kText, 3);
        // The label is already drawn here, so a short sheet loses only highlights: with 7 cells,
        // rows 0 and 1 get theirs in cells 5 and 6, and rows 2 and 3 go without.
        if (i + 5 >= job.Count()) continue;
        Canvas& lit = job.Cell(i + 5);
        Glow(lit, static_cast<float>(lit.W()) / 2, static_cast<float>(lit.H()) / 2, static_cast<float>(lit.W()) * 0.4f,
             Col(230, 180, 80, 0.5f), 2.5f);
        Centred(lit, y, names[static_cast<std::size_t>(i)], pal::kGoldLight, 3);
    }
}

void DrawCredits(Job& job) {
    Canvas& c = job.Cell(0);
    UiStone(c, 0, 0, c.W(), c.H(), job.Seed(0));
    // UiGoldFrame draws its dark outline one pixel outside the rectangle, so the inset of 4 leaves
    // room for it.
    UiGoldFrame(c, 4, 4, c.W() - 8, c.H() - 8, 3);
    std::vector<std::string> lines;
    std::stringstream ss(job.entry.Str("labels"));
    for (std::string l; std::getline(ss, l, ',');) lines.push_back(Spaced(l));
    // Here y is the top of the next row: the heading stands at 40 and the list begins at 40 + 28 +
    // 30 = 98.
    int y = 40;
    Centred(c, y, "CREDITS", pal::kGoldLight, 4);
    y += TextHeight(4) + 30;
    for (const std::string& l : lines) {
        // A leading star marks a heading; it is cut off before drawing and the row below moves
        // closer. "*Art,Ann,Bo" puts Art at 98, Ann at 120 and Bo at 152. An empty entry still
        // moves y on by 32 and so leaves a blank row.
        const bool heading = !l.empty() && l[0] == '*';
        const std::string text = heading ? l.substr(1) : l;
        Centred(c, y, text, heading ? pal::kGold : pal::kText, 2);
        y += TextHeight(2) + (heading ? 8 : 18);
    }
}

// ---- intro -------------------------------------------------------------------------------

void DrawMakerLogo(Job& job) {
    Canvas& c = job.Cell(0);
    const float cx = static_cast<float>(c.W()) / 2, cy = static_cast<float>(c.H()) / 2;
    const float r = std::min(cx, cy) - 4;
    // The disc and the later shadow share one colour, so the shadow looks like a bite out of the
    // ring and not like a spot on it. Change both together.
    FillEllipse(c, cx, cy, r, r, Col(24, 20, 40));
    RingEllipse(c, cx, cy, r, r, 6, pal::kGold);
    RingEllipse(c, cx, cy, r * 0.62f, r * 0.62f, r * 0.16f, pal::kGoldLight);
    // A half shadow over the ring: the maker's sign of dusk.
    FillEllipse(c, cx + r * 0.2f, cy - r * 0.1f, r * 0.42f, r * 0.42f, Col(24, 20, 40));
    Glow(c, cx - r * 0.2f, cy, r * 0.5f, Col(250, 222, 130, 0.3f));
}

void DrawMakerDiamonds(Job& job) {
    Canvas& c = job.Cell(0);
    const float cx = static_cast<float>(c.W()) / 2, cy = static_cast<float>(c.H()) / 2;
    // The 18 is the radius of each glow, so the glows just reach the nearer edges of the cell and
    // are not cut off.
    const float r = std::min(cx, cy) - 18;
    const int n = 8;
    for (int i = 0; i < n; ++i) {
        // The diamonds stand 45 degrees apart, starting at the right and going clockwise, since y
        // grows downward.
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        const float x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        Glow(c, x, y, 18, Col(120, 150, 255, 0.5f));
        FillDiamond(c, x, y, 9, 15, Col(150, 190, 255));
        FillDiamond(c, x - 2, y - 4, 3, 6, Col(230, 240, 255));
    }
}

void DrawWords(Job& job) {
    Canvas& c = job.Cell(0);
    // Draws one centred line of text. Both keys are optional, with the word and the scale of 4
    // given here as defaults.
    const std::string text = Spaced(job.entry.Str("title", "TEXT"));
    const int scale = job.entry.Int("size", 4);
    Centred(c, (c.H() - TextHeight(scale)) / 2, text, pal::kText, scale);
}

void DrawTwilight(Job& job) {
    Canvas& c = job.Cell(0);
    const int w = c.W(), h = c.H();
    const std::uint32_t seed = job.Seed(0);
    for (int y = 0; y < h; ++y) {
        // Runs from 0 in the top row to 1 in the bottom one; the picture must be at least two rows
        // high for the division to hold.
        const float t = static_cast<float>(y) / static_cast<float>(h - 1);
        // Both blends have the same colour at 0.6, so no band shows where they meet. A row at 0.3
        // is halfway through the first, one at 0.8 halfway through the second.
        const Rgba sky = t < 0.6f ? Mix(Col(40, 46, 110), Col(150, 90, 130), t / 0.6f)
                                  : Mix(Col(150, 90, 130), Col(250, 170, 90), (t - 0.6f) / 0.4f);
        for (int x = 0; x < w; ++x) {
            // Tripling y squeezes the noise upright, which turns round blotches into flat streaks
            // of cloud.
            const float cloud = Fbm(static_cast<float>(x), static_cast<float>(y) * 3, 60, 3, seed);
            // Only noise above 0.6 lightens the sky, and it starts from a factor of 1, so clouds
            // have soft edges: 0.85 gives 1.2.
            const float k = cloud > 0.6f ? 1.0f + (cloud - 0.6f) * 0.8f : 1.0f;
            c.Set(x, y, Shade(sky, k));
        }
    }
}

// The intro's rising layers: mountains behind (mid) or the near hills with trees (fore).
void DrawIntroLayer(Job& job) {
    Canvas& c = job.Cell(0);
    const int w = c.W(), h = c.H();
    // Any value of mat other than "fore" draws the mountains.
    const bool fore = job.entry.Str("mat", "mid") == "fore";
    const Rgba col = fore ? Col(16, 20, 18) : Col(52, 48, 70);
    const Rgba rim = fore ? Col(60, 50, 40) : Col(200, 140, 110);
    for (int x = 0; x < w; ++x) {
        // The near hills fit one period into the width. The mountains use 0.7 of it, so a little
        // more than one period is seen.
        const float top =
            fore ? Ridge(static_cast<float>(x), static_cast<float>(w), static_cast<float>(h) * 0.25f, 30, 1.3f)
                 : Ridge(static_cast<float>(x), static_cast<float>(w) * 0.7f, static_cast<float>(h) * 0.35f, 110, 0.2f);
        // On a low picture the tall mountains can rise past the top: at height 300 their line may
        // reach 105 - 110 = -5. The loop then starts at row 0, and the two rim rows, counted from
        // the true top, stay out of sight.
        for (int y = std::max(0, static_cast<int>(top)); y < h; ++y)
            c.Set(x, y, y < static_cast<int>(top) + 2 ? rim : col);
    }
    if (fore) {
        tools::Rng rng = job.CellRng(0);
        for (float x = 10; x < static_cast<float>(w) - 10; x += 18 + static_cast<float>(rng.Int(0, 40))) {
            // Uses the same Ridge arguments as the near hills above, sunk by 6, so that the trees
            // stay rooted if both are changed together.
            const float ground = Ridge(x, static_cast<float>(w), static_cast<float>(h) * 0.25f, 30, 1.3f) + 6;
            Tree(c, x, ground, 50 + static_cast<float>(rng.Int(0, 50)), col);
        }
    }
}

void DrawBigStar(Job& job) {
    Canvas& c = job.Cell(0);
    const float cx = static_cast<float>(c.W()) / 2, cy = static_cast<float>(c.H()) / 2;
    const float r = std::min(cx, cy);
    Glow(c, cx, cy, r, Col(255, 255, 255, 0.8f), 2.5f);
    for (int i = 0; i < 4; ++i) {
        // Four rays a quarter turn apart make an upright cross. They stop at 0.95 of the radius,
        // short of the nearer edges, and the solid core drawn afterwards covers the point where
        // they meet.
        const float a = kPi / 2 * static_cast<float>(i);
        DrawLine(c, cx, cy, cx + r * 0.95f * std::cos(a), cy + r * 0.95f * std::sin(a), 2, Col(255, 255, 255, 0.8f));
    }
    FillEllipse(c, cx, cy, r * 0.12f, r * 0.12f, Col(255, 255, 255));
}

// A cloaked figure standing in the rain, pale on black for the lightning.
void DrawFigure(Job& job) {
    // All measures are shares of the height, so the figure keeps its build at other sizes. The hem
    // is 0.4 of the height across, and the cell must be at least that wide.
    Canvas& c = job.Cell(0);
    const float cx = static_cast<float>(c.W()) / 2, h = static_cast<float>(c.H());
    const Rgba col = Col(200, 204, 214);
    // The head reaches down to 0.19 of the height and the cloak starts at 0.17, so no gap opens at
    // the neck.
    FillEllipse(c, cx, h * 0.12f, h * 0.055f, h * 0.07f, col);
    FillPolygon(c,
                {{cx - h * 0.05f, h * 0.17f},
                 {cx + h * 0.05f, h * 0.17f},
                 {cx + h * 0.2f, h * 0.96f},
                 {cx - h * 0.2f, h * 0.96f}},
                col);
    // An arm on the left side only; it stands out past the edge of the cloak and breaks the even
    // outline.
    FillPolygon(c, {{cx - h * 0.06f, h * 0.2f}, {cx - h * 0.16f, h * 0.5f}, {cx - h * 0.12f, h * 0.52f}}, col);
    FillEllipse(c, cx, h * 0.97f, h * 0.2f, h * 0.02f, Shade(col, 0.6f));
}

// The desktop icon: the moonlit ring of the title in a gold frame.
void DrawAppIcon(Job& job) {
    Canvas& c = job.Cell(0);
    const int w = c.W(), h = c.H();
    // The outer two pixels are left for the gold frame, which is drawn last and covers any star
    // that falls there.
    VerticalGradient(c, 2, 2, w - 4, h - 4, Col(8, 10, 28), Col(28, 40, 62));
    Stars(c, job.CellRng(0), w * h / 120, h / 2);
    const float cx = static_cast<float>(w) / 2, cy = static_cast<float>(h) * 0.45f;
    FillEllipse(c, cx, cy, static_cast<float>(w) * 0.22f, static_cast<float>(w) * 0.22f, Col(232, 232, 214));
    // A second disc in the upper sky colour, shifted right, cuts the moon down to a crescent. At
    // width 64 the radii are about 14 and 13 and the shift is 5, which leaves some 6 pixels of
    // light on the left.
    FillEllipse(c, cx + static_cast<float>(w) * 0.08f, cy - 2, static_cast<float>(w) * 0.2f,
                static_cast<float>(w) * 0.2f, Col(8, 10, 28));
    for (int x = 2; x < w - 2; ++x) {
        const float top = Ridge(static_cast<float>(x), static_cast<float>(w), static_cast<float>(h) * 0.8f, 6, 0.4f);
        for (int y = static_cast<int>(top); y < h - 2; ++y) c.Set(x, y, Col(12, 20, 16));
    }
    UiGoldFrame(c, 0, 0, w, h, 2);
}

} // namespace

// The braces list the manifest keys that each drawing function reads from its entry, so a key
// added to or dropped from a function must be changed here too.
void AddTitleScreenStyles(std::vector<Style>& out) {
    out.push_back({"night_sky", {}, DrawNightSky});
    out.push_back({"night_hills", {}, DrawNightHills});
    out.push_back({"title_logo", {"title", "labels"}, DrawTitle});
    out.push_back({"menu_rows", {"names"}, DrawMenuRows});
    out.push_back({"credits", {"labels"}, DrawCredits});
    out.push_back({"maker_logo", {}, DrawMakerLogo});
    out.push_back({"maker_diamonds", {}, DrawMakerDiamonds});
    out.push_back({"words", {"title", "size"}, DrawWords});
    out.push_back({"twilight", {}, DrawTwilight});
    out.push_back({"intro_layer", {"mat"}, DrawIntroLayer});
    out.push_back({"big_star", {}, DrawBigStar});
    out.push_back({"awakening_figure", {}, DrawFigure});
    out.push_back({"app_icon", {}, DrawAppIcon});
}

} // namespace qv::art
