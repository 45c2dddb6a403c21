// The pictures of the character editor. The panel lies at (80, 60) on the screen and all
// positions here are the panel's own: the name band along the top (the name written from
// x 90, y 18), the title and sex fields, the three choice columns (headers at y 53 to 74,
// rows from y 77, 17 apart, frames at x 21, 121 and 221), the portrait at (334, 68) with
// its NEXT button at x 331..394, y 136..157, the attribute rows from y 79 (24 apart) with
// their Down and Up buttons at x 430..446 and 447..463 and values centred on x 486, the
// dice at x 577..625, y 89..123, the two skill lists (rows from y 206, 14 apart; the known
// list at x 26..191 with its arrows at x 192..208, the list of all skills at x 233..382
// with its arrows at x 217..231), the skill point box at x 399..506, y 293..315, the green
// arrow at x 550..609, y 301..338 and the help well below y 357. The game writes every
// changing text over these.
#include "tools/artgen/draw.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/styles.h"
#include "tools/artgen/text.h"
#include "tools/artgen/ui.h"

#include <array>
#include <cmath>

namespace qv::art {

namespace {

constexpr Rgba kWell = Col(24, 22, 24);

void Label(Canvas& c, int cx, int y, const char* text, Rgba col = pal::kGoldLight) {
    DrawTextShadowed(c, cx - TextWidth(text) / 2, y, text, col, pal::kOutline);
}

void Well(Canvas& c, int x1, int y1, int x2, int y2) {
    UiInset(c, x1, y1, x2 - x1 + 1, y2 - y1 + 1, kWell);
}

// A small raised button holding an arrow pointing up or down.
void ArrowButton(Canvas& c, int x1, int y1, int x2, int y2, bool up, Rgba col = pal::kGoldLight) {
    UiRaised(c, x1, y1, x2 - x1 + 1, y2 - y1 + 1, pal::kPanelWood);
    const float cx = (x1 + x2) / 2.0f, cy = (y1 + y2) / 2.0f;
    const float s = std::fmin(x2 - x1, y2 - y1) * 0.3f;
    if (up)
        FillPolygon(c, {{cx - s, cy + s * 0.6f}, {cx + s, cy + s * 0.6f}, {cx, cy - s * 0.8f}}, col);
    else
        FillPolygon(c, {{cx - s, cy - s * 0.6f}, {cx + s, cy - s * 0.6f}, {cx, cy + s * 0.8f}}, col);
}

void Die(Canvas& c, int x, int y, int size, int face) {
    UiRaised(c, x, y, size, size, Col(226, 218, 200));
    static constexpr std::array<std::array<int, 9>, 7> PIPS = {{{},
                                                                {0, 0, 0, 0, 1, 0, 0, 0, 0},
                                                                {1, 0, 0, 0, 0, 0, 0, 0, 1},
                                                                {1, 0, 0, 0, 1, 0, 0, 0, 1},
                                                                {1, 0, 1, 0, 0, 0, 1, 0, 1},
                                                                {1, 0, 1, 0, 1, 0, 1, 0, 1},
                                                                {1, 0, 1, 1, 0, 1, 1, 0, 1}}};
    for (int i = 0; i < 9; ++i)
        if (PIPS[static_cast<std::size_t>(face)][static_cast<std::size_t>(i)])
            FillEllipse(c, x + size * (0.25f + 0.25f * (i % 3)), y + size * (0.25f + 0.25f * (i / 3)), 1.6f, 1.6f,
                        Col(40, 20, 16));
}

void DrawPanel(Job& job) {
    Canvas& c = job.Cell(0);
    if (c.W() != 640 || c.H() != 480) job.entry.Fail("the editor panel is 640 x 480 pixels");
    UiStone(c, 0, 0, 640, 480, job.Seed(0));
    UiGoldFrame(c, 0, 0, 640, 480, 2);
    // The name band: the name, the title, the sex.
    UiWood(c, 2, 2, 636, 44, job.Seed(1));
    Label(c, 44, 20, "NAME");
    Well(c, 84, 12, 352, 38);
    Well(c, 357, 8, 526, 42);
    Well(c, 530, 8, 636, 42);
    Label(c, 583, 14, "SEX");
    Label(c, 583, 26, "MALE", pal::kText);
    // The three choice columns.
    static constexpr std::array<const char*, 3> HEADS = {"ORIGIN", "AXIOM", "CLASS"};
    for (int i = 0; i < 3; ++i) {
        const int x = 21 + 100 * i;
        UiRaised(c, x, 53, 83, 22, pal::kPanelWood);
        Label(c, x + 41, 60, HEADS[static_cast<std::size_t>(i)]);
        Well(c, x, 77, x + 89, 166);
    }
    // The portrait and its NEXT button.
    UiGoldFrame(c, 331, 65, 66, 66, 2);
    Well(c, 333, 67, 394, 128);
    UiRaised(c, 331, 136, 64, 22, pal::kPanelWood);
    Label(c, 363, 144, "NEXT");
    // The attribute points and the eight attributes.
    Well(c, 410, 54, 607, 73);
    Label(c, 490, 60, "ATTRIBUTE POINTS");
    static constexpr std::array<const char*, 8> ATTS = {"STRENGTH",     "DEXTERITY", "ENDURANCE",  "SPEED",
                                                        "INTELLIGENCE", "WISDOM",    "PERCEPTION", "CONCENTRATION"};
    for (int i = 0; i < 8; ++i) {
        const int y = 78 + 24 * i;
        ArrowButton(c, 430, y + 2, 446, y + 20, false, Col(230, 110, 90));
        ArrowButton(c, 447, y + 2, 463, y + 20, true, Col(110, 220, 110));
        Well(c, 467, y + 1, 505, y + 21);
        DrawTextShadowed(c, 508, y + 8, ATTS[static_cast<std::size_t>(i)], pal::kText, pal::kOutline);
    }
    // The dice.
    Die(c, 579, 92, 22, 5);
    Die(c, 601, 99, 22, 3);
    // The skill lists and their arrows.
    UiWood(c, 57, 179, 316, 26, job.Seed(2));
    Label(c, 108, 189, "KNOWN SKILLS");
    Label(c, 307, 189, "AVAILABLE SKILLS");
    Well(c, 26, 205, 191, 346);
    Well(c, 233, 205, 382, 346);
    ArrowButton(c, 192, 206, 208, 220, true);
    ArrowButton(c, 192, 330, 208, 343, false);
    ArrowButton(c, 217, 206, 231, 220, true);
    ArrowButton(c, 217, 330, 231, 343, false);
    // The skill points.
    Well(c, 399, 293, 506, 340);
    Label(c, 452, 300, "SKILL POINTS");
    // The green arrow: continue.
    UiRaised(c, 548, 299, 64, 42, pal::kPanelWood);
    FillPolygon(c, {{556, 312}, {584, 312}, {584, 303}, {606, 320}, {584, 337}, {584, 328}, {556, 328}},
                Col(70, 190, 70));
    // The help well.
    Well(c, 26, 357, 614, 470);
    UiGoldFrame(c, 25, 356, 590, 116, 1);
}

// The entry names of the three columns, over everything the columns draw: clear but for
// the words, centred in the frames of the rows.
void DrawTop(Job& job) {
    Canvas& c = job.Cell(0);
    c.Clear();
    static constexpr std::array<std::array<const char*, 5>, 3> ENTRIES = {{
        {"NOR'LANDER", "BARREAN", "RIFTER", "THERISH", "KESSIAN"},
        {"ATHEISTIC", "DRUIDIC", "VIRTUOUS", "NEFARIOUS", "AGNOSTIC"},
        {"FIGHTER", "ROGUE", "MAGICK USER", "HEALER", "RANGER"},
    }};
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 5; ++row)
            DrawTextShadowed(c,
                             40 + 100 * col -
                                 TextWidth(ENTRIES[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)]) / 2,
                             8 + 17 * row, ENTRIES[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)],
                             pal::kText, pal::kOutline);
}

// Cell 0 frames the chosen entry in gold; cell 1 lights the entry under the pointer.
void DrawGemBar(Job& job) {
    if (job.Count() != 2) job.entry.Fail("the choice frame comes as two cells, chosen and lit");
    Canvas& chosen = job.Cell(0);
    chosen.Clear();
    FillRect(chosen, 2, 2, chosen.W() - 4, chosen.H() - 4, Col(214, 172, 72, 0.25f));
    UiGoldFrame(chosen, 0, 0, chosen.W(), chosen.H(), 2);
    Canvas& lit = job.Cell(1);
    lit.Clear();
    for (int y = 1; y < lit.H() - 1; ++y)
        for (int x = 1; x < lit.W() - 1; ++x) {
            const float dx = std::fabs(x - lit.W() / 2.0f) / (lit.W() / 2.0f);
            lit.Set(x, y, Col(90, 150, 255, 0.45f * (1.0f - dx * dx)));
        }
}

void DrawDiceGlow(Job& job) {
    Canvas& c = job.Cell(0);
    c.Clear();
    Glow(c, c.W() / 2.0f, c.H() / 2.0f, std::fmin(c.W(), c.H()) * 0.75f, Col(255, 220, 120, 0.8f));
}

void DrawSkillPlaque(Job& job) {
    Canvas& c = job.Cell(0);
    UiRaised(c, 0, 0, c.W(), c.H(), pal::kGoldDark);
}

// The help picture laid over the whole editor: a light veil and a note beside each part.
void DrawHelp(Job& job) {
    Canvas& c = job.Cell(0);
    if (c.W() != 800 || c.H() != 600) job.entry.Fail("the help picture covers the 800 x 600 screen");
    c.Clear(Col(0, 0, 0, 0.35f));
    // Each note stands clear of every text the editor draws: the name, the trait columns,
    // the skill lists, the attribute values and counters, the help box at the foot of the
    // panel and the hint line under it.
    struct Note {
        int x, y;
        const char* lines[5];
    };
    static constexpr std::array<Note, 8> NOTES = {{
        {100, 20, {"TYPE YOUR CHARACTER'S NAME", "UP TO 13 LETTERS", nullptr, nullptr, nullptr}},
        {270,
         6,
         {"CHOOSE AN ORIGIN, AN", "AXIOM AND A CLASS", "BELOW. F1 TO F5 START", "WITH A PRE-MADE HERO", nullptr}},
        {420, 20, {"CLICK NEXT FOR ANOTHER PORTRAIT", nullptr, nullptr, nullptr, nullptr}},
        {728, 150, {"CLICK THE", "DICE TO", "ROLL AGAIN", nullptr, nullptr}},
        {600, 338, {"THE ARROWS SPEND AND", "TAKE BACK ATTRIBUTE POINTS", nullptr, nullptr, nullptr}},
        {100,
         545,
         {"LEFT-CLICK A SKILL TO BUY A LEVEL, RIGHT-CLICK TO TAKE IT BACK", nullptr, nullptr, nullptr, nullptr}},
        {570, 545, {"THE GREEN ARROW ACCEPTS THE CHARACTER", nullptr, nullptr, nullptr, nullptr}},
        {625, 20, {"PRESS F12 TO CLOSE THIS HELP", nullptr, nullptr, nullptr, nullptr}},
    }};
    for (const Note& n : NOTES) {
        int lines = 0, w = 0;
        for (const char* l : n.lines)
            if (l) ++lines, w = std::max(w, TextWidth(l));
        FillRect(c, n.x - 4, n.y - 4, w + 8, lines * 10 + 6, Col(20, 18, 20, 0.85f));
        UiGoldFrame(c, n.x - 5, n.y - 5, w + 10, lines * 10 + 8, 1);
        for (int i = 0; i < lines; ++i)
            DrawTextShadowed(c, n.x, n.y + 10 * i, n.lines[i], pal::kGoldLight, pal::kOutline);
    }
}

} // namespace

void AddCharEditorStyles(std::vector<Style>& out) {
    out.push_back({"ched_panel", {}, DrawPanel});
    out.push_back({"ched_top", {}, DrawTop});
    out.push_back({"gem_bar", {}, DrawGemBar});
    out.push_back({"dice_glow", {}, DrawDiceGlow});
    out.push_back({"skill_plaque", {}, DrawSkillPlaque});
    out.push_back({"ched_help", {}, DrawHelp});
}

} // namespace qv::art
