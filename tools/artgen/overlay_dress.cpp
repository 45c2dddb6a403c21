/*
 * Turns a dressing function's shapes into one finished equipment cell. The Dressing methods append
 * parts to the posed body's own list, each tagged with an id taken from its finish.
 * DrawOverlayCell paints that list, and the ids then decide which pixels stay and which get a mail
 * or stud pattern.
 */
#include "tools/artgen/overlay_dress.h"

#include <algorithm>

#include "tools/artgen/draw.h"
#include "tools/artgen/palette.h"

namespace qv::art {

void Dressing::Capsule(V3 p, V3 q, float w, Rgba col, Finish f, float bias) {
    body_.parts.push_back({FigureShape::Capsule, {p, q}, w, col, IdOf(f), bias});
}

void Dressing::Rod(V3 p, V3 q, float w, Rgba col, float step, float bias) {
    V3 d = q - p;
    // A length of 10 with step 4 gives ceil(2.5) = 3 pieces of about 3.3 each. The max keeps one
    // piece when p equals q; step must be above zero.
    int n = std::max(1, static_cast<int>(std::ceil(std::sqrt(Dot(d, d)) / step)));
    for (int i = 0; i < n; ++i)
        Capsule(Lerp(p, q, static_cast<float>(i) / static_cast<float>(n)),
                Lerp(p, q, static_cast<float>(i + 1) / static_cast<float>(n)), w, col, Finish::Plain, bias);
}

void Dressing::Disc(V3 p, float r, Rgba col, Finish f, float bias) {
    body_.parts.push_back({FigureShape::Disc, {p}, r, col, IdOf(f), bias});
}

void Dressing::Hull(std::vector<V3> pts, Rgba col, Finish f, float bias) {
    body_.parts.push_back({FigureShape::Hull, std::move(pts), 0, col, IdOf(f), bias});
}

void Dressing::Slab(const std::vector<V3>& rings, float d, Rgba col, Finish f, float bias) {
    AddFigureSlab(body_.parts, rings, d, col, IdOf(f), bias);
}

namespace {

// Finish ids start at 10, so a body part with an id of 10 or more would survive the cut.
bool IsEquipment(int id) {
    return id >= Dressing::IdOf(Finish::Plain);
}

// Chain mail shows as rows of rings, studded leather as a sparse grid of rivets.
void FinishPixels(FigureTarget& t) {
    for (int y = 0; y < t.c.H(); ++y)
        for (int x = 0; x < t.c.W(); ++x) {
            int id = t.Id(x, y);
            float k = 1.0f;
            if (id == Dressing::IdOf(Finish::Chain))
                k = (x + y) % 2 == 0 ? 1.16f : 0.8f;
            else if (id == Dressing::IdOf(Finish::Studs) && x % 3 == 0 && y % 3 == 1)
                k = 1.5f;
            if (k != 1.0f && t.c.Alpha(x, y) > 0) t.c.Set(x, y, Shade(t.c.Get(x, y), k));
        }
}

} // namespace

void DrawOverlayCell(Canvas& cell, int facing, int frame, DressFn dress) {
    FigureView v = FigureViewOf(facing, cell);
    Pose pz = PoseForFrame(frame);
    FigureBody body = BuildFigureBody(pz);
    Dressing d(body, v, pz, frame);
    // Must run before PaintFigure, since it fills body.parts and may set the head painter.
    dress(d);

    Canvas paint(cell.W(), cell.H());
    FigureTarget t(paint);
    PaintFigure(t, v, body, [&] {
        if (d.HeadPainter())
            d.HeadPainter()([&](int x, int y, Rgba col, Finish f) { t.Put(x, y, col, Dressing::IdOf(f)); });
    });
    // Cutting comes before the edge light and outline so that both follow the equipment's visible
    // shape, not the whole figure's.
    KeepFigureIds(t, IsEquipment);
    FinishPixels(t);
    LightEdges(paint, 1.15f, 0.8f);
    Outline(paint, pal::kOutline);
    cell.Draw(paint, 0, 0);
}

} // namespace qv::art
