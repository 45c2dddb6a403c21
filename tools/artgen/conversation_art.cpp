// The pictures of the conversation screen that no other screen shares: the frame laid over
// each portrait (the face shows through its 60 x 60 window, 9 pixels in) and the people's
// faces, one cell for each portrait number of the creature sheet.
#include "tools/artgen/draw.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/styles.h"
#include "tools/artgen/ui.h"

#include <array>

namespace qv::art {

namespace {

constexpr int FACE = 60;
constexpr int WINDOW_IN = 9;

void DrawPortFrame(Job& job) {
    Canvas& c = job.Cell(0);
    const int w = c.W(), h = c.H();
    if (w < FACE + 2 * WINDOW_IN || h < FACE + 2 * WINDOW_IN)
        job.entry.Fail("the portrait frame needs 78 x 78 pixels around a 60 x 60 face");
    UiWood(c, 0, 0, w, h, job.Seed(0));
    UiGoldFrame(c, 1, 1, w - 2, h - 2, 2);
    UiGoldFrame(c, WINDOW_IN - 2, WINDOW_IN - 2, FACE + 4, FACE + 4, 1);
    // The window stays clear: the portrait drawn under the frame shows through it.
    for (int y = WINDOW_IN; y < WINDOW_IN + FACE; ++y)
        for (int x = WINDOW_IN; x < WINDOW_IN + FACE; ++x) c.Set(x, y, Rgba{0, 0, 0, 0});
    for (int x : {4, w - 5})
        for (int y : {4, h - 5}) UiRivet(c, x, y);
}

// Faces told apart by skin, hair, beard, headwear and the colour of the clothes; each
// cell's number picks one of each, so neighbouring numbers never look alike.
void DrawNpcPorts(Job& job) {
    const std::array<Rgba, 5> skin = {Col(228, 186, 146), Col(196, 148, 108), Col(150, 104, 70), Col(238, 204, 176),
                                      Col(118, 82, 54)};
    const std::array<Rgba, 6> hair = {Col(92, 60, 30),  Col(32, 26, 22),    Col(206, 176, 96),
                                      Col(156, 62, 30), Col(176, 176, 170), Col(112, 82, 42)};
    const std::array<Rgba, 7> cloth = {Col(70, 96, 60), Col(110, 50, 40), Col(60, 70, 110),  Col(120, 100, 60),
                                       Col(80, 60, 90), Col(50, 80, 90),  Col(130, 120, 110)};
    for (int i = 0; i < job.Count(); ++i) {
        Canvas& c = job.Cell(i);
        const Rgba s = skin[static_cast<std::size_t>(i % 5)];
        const Rgba hr = hair[static_cast<std::size_t>((i * 5 / 3) % 6)];
        const Rgba cl = cloth[static_cast<std::size_t>((i * 3) % 7)];
        const int kind = (i / 2) % 4; // 0 bare, 1 hood, 2 cap, 3 long hair
        const bool beard = i % 3 == 1;
        const bool woman = i % 4 == 2 || i % 7 == 5;
        VerticalGradient(c, 0, 0, FACE, FACE, Col(58, 50, 42), Col(22, 18, 14));
        FillEllipse(c, 30, 64, 27, 17, cl);                             // shoulders
        if (kind == 1) FillEllipse(c, 30, 30, 19, 23, Shade(cl, 0.8f)); // the hood behind the head
        if (kind == 3 || woman) FillEllipse(c, 30, 36, 17, 20, hr);     // long hair falls behind the face
        FillEllipse(c, 30, 31, 13, 17, s);
        if (kind != 1) FillEllipse(c, 30, 16, 14, 7, hr);
        if (kind == 2) {
            FillEllipse(c, 30, 13, 15, 6, Shade(cl, 1.2f));
            DrawLine(c, 15, 16, 45, 16, 2, Shade(cl, 0.6f));
        }
        if (beard && !woman) FillEllipse(c, 30, 43, 11, 8, hr);
        FillEllipse(c, 25, 29, 1.8f, 1.8f, pal::kOutline);
        FillEllipse(c, 35, 29, 1.8f, 1.8f, pal::kOutline);
        DrawLine(c, 30, 31, 29, 36, 1, Shade(s, 0.7f)); // nose, lit from the upper left
        DrawLine(c, 26, 40, 34, 40, 1, woman ? Col(170, 70, 70) : Shade(s, 0.55f));
        RingEllipse(c, 30, 31, 13, 17, 1.0f, pal::kOutline);
    }
}

} // namespace

void AddConversationStyles(std::vector<Style>& out) {
    out.push_back({"port_frame", {}, DrawPortFrame});
    out.push_back({"npc_ports", {}, DrawNpcPorts});
}

} // namespace qv::art
