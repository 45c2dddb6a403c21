// The pictures of the conversation screen that no other screen shares: the frame laid over
// each portrait (the face shows through its 60 x 60 window, 9 pixels in) and the people's
// faces, one cell for each portrait number of the creature sheet.
#include "tools/artgen/draw.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/styles.h"
#include "tools/artgen/ui.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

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
void HumanFace(Canvas& c, int i) {
    const std::array<Rgba, 5> skin = {Col(228, 186, 146), Col(196, 148, 108), Col(150, 104, 70), Col(238, 204, 176),
                                      Col(118, 82, 54)};
    const std::array<Rgba, 6> hair = {Col(92, 60, 30),  Col(32, 26, 22),    Col(206, 176, 96),
                                      Col(156, 62, 30), Col(176, 176, 170), Col(112, 82, 42)};
    const std::array<Rgba, 7> cloth = {Col(70, 96, 60), Col(110, 50, 40), Col(60, 70, 110),  Col(120, 100, 60),
                                       Col(80, 60, 90), Col(50, 80, 90),  Col(130, 120, 110)};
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

// A goblin as the sheets draw one: green and bald, with ears that stand out sideways past
// the face, yellow eyes under a heavy brow, a hooked nose and a wide mouth with two fangs.
// A hooded one wears the hood of a robe, the ears through its sides.
void GoblinFace(Canvas& c, int i, bool hooded) {
    const Rgba skin = hooded ? Col(96, 128, 70) : Col(106, 154, 58);
    const Rgba cl = hooded ? Col(58, 42, 64) : Col(122, 90, 52);
    const Rgba dark = Shade(skin, 0.62f);
    VerticalGradient(c, 0, 0, FACE, FACE, Col(58, 50, 42), Col(22, 18, 14));
    FillEllipse(c, 30, 63, 24, 15, cl); // narrow shoulders
    if (hooded) FillEllipse(c, 30, 30, 21, 25, Shade(cl, 0.8f));
    // The ears, pointed and long, the near side lit.
    for (int side : {-1, 1}) {
        const float x0 = 30.0f + static_cast<float>(side) * 11.0f, tip = 30.0f + static_cast<float>(side) * 28.0f;
        const std::vector<Vec2> ear = {{x0, 24}, {tip, 15}, {x0, 35}};
        FillPolygon(c, ear, side < 0 ? skin : Shade(skin, 0.85f));
        DrawPolyline(c, ear, 1, pal::kOutline, true);
        DrawLine(c, x0 + static_cast<float>(side) * 3, 28, tip - static_cast<float>(side) * 6, 19, 1.5f, dark);
    }
    FillEllipse(c, 30, 30, 13, 15, skin); // a round skull
    FillEllipse(c, 30, 40, 11, 7, skin);  // and a broad jaw
    if (hooded) {
        FillEllipse(c, 30, 15, 16, 7, Shade(cl, 1.15f)); // the hood's brim over the brow
    } else {
        FillEllipse(c, 26, 21, 5, 3, Shade(skin, 1.15f)); // light on the bald crown
    }
    DrawLine(c, 20, 26, 28, 28, 2, dark); // the brow, low over the eyes
    DrawLine(c, 32, 28, 40, 26, 2, dark);
    for (float x : {25.0f, 35.0f}) {
        FillEllipse(c, x, 30, 2.6f, 1.9f, Col(250, 210, 60));
        FillEllipse(c, x + 0.4f, 30, 0.9f, 1.6f, pal::kOutline);
    }
    const std::vector<Vec2> nose = {{30, 30}, {34, 38}, {29, 38}};
    FillPolygon(c, nose, Shade(skin, 0.8f));
    DrawLine(c, 23, 42, 37, 42, 1.5f, Col(60, 30, 26)); // the wide mouth
    for (float x : {26.0f, 34.0f}) FillPolygon(c, {{x - 1, 42}, {x + 1, 42}, {x, 45}}, pal::kBone);
    if (i % 2) DrawLine(c, 36, 33, 40, 37, 1, Shade(skin, 0.5f)); // an old scar
    RingEllipse(c, 30, 30, 13, 15, 1.0f, pal::kOutline);
}

// A giant: the face too big for the window, a heavy brow over small deep eyes, a broad
// nose, a wild mane and a great beard over a fur collar, the shoulders past both edges.
// Two giants differ by their numbers: an odd one red-haired and bare-headed, an even one
// dark-haired under a chieftain's circlet of teeth.
void GiantFace(Canvas& c, int i) {
    const std::array<Rgba, 2> skins = {Col(196, 146, 104), Col(176, 124, 86)};
    const std::array<Rgba, 2> hairs = {Col(84, 56, 32), Col(150, 82, 44)};
    const bool chief = i % 2 == 0; // the circlet
    const Rgba skin = skins[static_cast<std::size_t>(i % 2)];
    const Rgba hr = hairs[static_cast<std::size_t>(i % 2)];
    const Rgba fur = Col(112, 88, 60);
    VerticalGradient(c, 0, 0, FACE, FACE, Col(58, 50, 42), Col(22, 18, 14));
    FillEllipse(c, 30, 66, 40, 20, pal::kLeather); // shoulders wider than the window
    FillEllipse(c, 30, 54, 30, 9, fur);
    for (int k = 0; k < 9; ++k) {
        const float x = 4.0f + static_cast<float>(k) * 6.5f;
        DrawLine(c, x, 50, x + 1.5f, 58, 1, Shade(fur, 0.7f)); // the fur's tufts
    }
    FillEllipse(c, 30, 27, 24, 25, hr); // the mane
    RingEllipse(c, 30, 27, 24, 25, 1.0f, pal::kOutline);
    FillEllipse(c, 30, 29, 17, 20, skin);
    RingEllipse(c, 30, 29, 17, 20, 1.0f, pal::kOutline);
    FillEllipse(c, 24, 22, 6, 5, Shade(skin, 1.1f)); // light on the brow from the upper left
    FillEllipse(c, 30, 44, 18, 12, hr);              // the beard, down over the collar
    FillEllipse(c, 30, 51, 11, 7, hr);
    RingEllipse(c, 30, 44, 18, 12, 1.0f, Shade(hr, 0.6f));
    FillEllipse(c, 30, 37, 9, 3, Shade(hr, 1.15f)); // the moustache
    DrawLine(c, 26, 41, 34, 41, 1.5f, Col(70, 36, 28));
    const std::vector<Vec2> brow = {{12, 25}, {17, 19}, {30, 21}, {43, 19}, {48, 25}, {30, 26}};
    FillPolygon(c, brow, Shade(skin, 0.82f)); // one heavy ridge across the face
    DrawLine(c, 17, 19, 29, 21, 1, Shade(skin, 1.15f));
    DrawLine(c, 31, 21, 43, 19, 1, Shade(skin, 1.0f));
    for (float x : {23.0f, 37.0f}) {
        FillEllipse(c, x, 28, 3, 2, Shade(skin, 0.5f)); // small eyes, deep under it
        FillEllipse(c, x, 28, 1.2f, 1.2f, pal::kOutline);
    }
    FillPolygon(c, {{29, 25}, {35, 35}, {30, 36}, {24, 35}}, Shade(skin, 0.9f)); // a broad, flat nose
    FillEllipse(c, 27, 35, 1, 0.8f, Shade(skin, 0.45f));
    FillEllipse(c, 33, 35, 1, 0.8f, Shade(skin, 0.45f));
    if (chief) {
        DrawLine(c, 9, 15, 51, 15, 2, pal::kLeather);
        for (int k = 0; k < 7; ++k) {
            const float x = 12.0f + static_cast<float>(k) * 6.0f;
            FillPolygon(c, {{x - 1.5f, 14}, {x + 1.5f, 14}, {x, 8}}, pal::kBone);
        }
    }
}

// The kinds of the faces are given by their numbers: goblins=N,N goblin_hoods=N giants=N,N;
// every other number is a person's.
std::vector<int> FaceNumbers(const Job& job, const std::string& key) {
    tools::Errors errors;
    const std::vector<int> list = job.entry.keys.IntList(key, errors);
    if (!errors.Empty()) job.entry.Fail(errors.List().front());
    for (int n : list)
        if (n < 0 || n >= job.Count())
            job.entry.Fail("key " + key + " names face " + std::to_string(n) + ", past the cells");
    return list;
}

void DrawNpcPorts(Job& job) {
    const std::vector<int> goblins = FaceNumbers(job, "goblins"), hoods = FaceNumbers(job, "goblin_hoods"),
                           giants = FaceNumbers(job, "giants");
    const auto among = [](const std::vector<int>& list, int i) {
        return std::find(list.begin(), list.end(), i) != list.end();
    };
    for (int i = 0; i < job.Count(); ++i) {
        Canvas& c = job.Cell(i);
        if (among(goblins, i) || among(hoods, i))
            GoblinFace(c, i, among(hoods, i));
        else if (among(giants, i))
            GiantFace(c, i);
        else
            HumanFace(c, i);
    }
}

} // namespace

void AddConversationStyles(std::vector<Style>& out) {
    out.push_back({"port_frame", {}, DrawPortFrame});
    out.push_back({"npc_ports", {"goblins", "goblin_hoods", "giants"}, DrawNpcPorts});
}

} // namespace qv::art
