// Renders the posed figure and its cloak: the body's parts sorted by depth for the facing,
// then lit from the upper left and outlined.
#include "tools/artgen/figure.h"

#include <vector>

#include "tools/artgen/draw.h"
#include "tools/artgen/figure_rig.h"
#include "tools/artgen/overlays.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/styles.h"

namespace qv::art {

namespace {

// Draws the cells of the body and cloak sheets. DrawFigure poses a body for the frame, paints its
// parts in depth order on a canvas of its own, lights and outlines the result and lays it over the
// cell. The cloak layer paints the body too, so that nearer limbs cover the cloak, and then
// removes the body's pixels by their id.
const Rgba kCloak = Col(44, 84, 52);

// Must differ from kFigureBodyId and from 0, the id of unpainted pixels, or the filter in
// DrawFigure would keep more than the cloak.
constexpr int kIdCloak = 2;

// Takes height and lean from the joints, so the cloak follows the posed shoulders; it must run
// before PaintFigure, which sorts the parts.
void AddCloak(FigureBody& body, const Pose& pz) {
    auto& parts = body.parts;
    float lean = body.joints.lean, hipZ = body.joints.hipZ;
    float sway = pz.cloakSway;
    FigurePart cloak{FigureShape::Hull, {}, 0, kCloak, kIdCloak, 0};
    for (float sa : {-1.0f, 1.0f}) {
        cloak.pts.push_back({sa * 5.6f, lean - 2.5f, hipZ + 11.0f});
        cloak.pts.push_back({sa * 5.6f, lean - 3.1f, hipZ + 11.0f});
        // Only the hem takes the sway, and its height stays at 4 however far the hips drop. With
        // lean 1 and sway -2 this edge lies at 0.3 - 2.6 - 2 = -4.3, behind the figure.
        cloak.pts.push_back({sa * 7.0f, lean * 0.3f - 2.6f + sway, 4.0f});
        cloak.pts.push_back({sa * 7.0f, lean * 0.3f - 3.2f + sway, 4.0f});
    }
    parts.push_back(cloak);
    // The collar and its clasp across the front of the shoulders.
    parts.push_back({FigureShape::Capsule,
                     {{-4.8f, lean + 1.6f, hipZ + 11.2f}, {4.8f, lean + 1.6f, hipZ + 11.2f}},
                     2.0f,
                     kCloak,
                     kIdCloak,
                     0.3f});
    parts.push_back({FigureShape::Capsule,
                     {{-5.4f, lean, hipZ + 11.4f}, {-5.4f, lean - 2.6f, hipZ + 11.4f}},
                     2.4f,
                     kCloak,
                     kIdCloak,
                     0.3f});
    parts.push_back({FigureShape::Capsule,
                     {{5.4f, lean, hipZ + 11.4f}, {5.4f, lean - 2.6f, hipZ + 11.4f}},
                     2.4f,
                     kCloak,
                     kIdCloak,
                     0.3f});
    // Seen from the front the clasp sorts after the collar, 2.4 + 0.35 against 1.6 + 0.3; from
    // behind those offsets turn negative and the collar is painted later.
    parts.push_back({FigureShape::Disc, {{0, lean + 2.4f, hipZ + 10.8f}}, 1.0f, pal::kGold, kIdCloak, 0.35f});
}

} // namespace

void DrawFigure(Canvas& cell, int facing, int frame, FigureLayer layer) {
    FigureView v = FigureViewOf(facing, cell);
    Pose pz = PoseForFrame(frame);
    FigureBody body = BuildFigureBody(pz);
    if (layer == FigureLayer::Cloak) AddCloak(body, pz);

    Canvas paint(cell.W(), cell.H());
    FigureTarget t(paint);
    PaintFigure(t, v, body);
    // Keep only what of the cloak is seen in front of the body.
    if (layer == FigureLayer::Cloak) KeepFigureIds(t, [](int id) { return id == kIdCloak; });
    // Runs after the id filter, so that light and outline follow the cloak's own shape and not the
    // body's.
    LightEdges(paint, 1.15f, 0.8f);
    Outline(paint, pal::kOutline);
    // Left to the body layer, so that the light is not added a second time when the cloak is laid
    // over it.
    if (layer == FigureLayer::Body && pz.glow)
        for (const V3& hnd : body.joints.hand) {
            Vec2 p = v.P(hnd);
            GlowLight(paint, p.x, p.y, 4.0f, Col(150, 200, 255, 0.9f));
        }
    cell.Draw(paint, 0, 0);
}

namespace {

void DrawFigureSheet(Job& job, FigureLayer layer) {
    const Entry& e = job.entry;
    if (e.count % kFramesPerFacing != 0) e.Fail("a figure sheet holds 27 cells for each facing");
    // Cells run through the frames of one facing before the next: cell 30 is facing 2, frame 3.
    for (int i = 0; i < job.Count(); ++i)
        DrawFigure(job.Cell(i), i / kFramesPerFacing + 1, i % kFramesPerFacing, layer);
}

void DrawBodySheet(Job& job) {
    DrawFigureSheet(job, FigureLayer::Body);
}
void DrawCloakSheet(Job& job) {
    DrawFigureSheet(job, FigureLayer::Cloak);
}

} // namespace

void AddFigureStyles(std::vector<Style>& out) {
    out.push_back({"figure", {}, DrawBodySheet});
    out.push_back({"figure_cloak", {}, DrawCloakSheet});
    AddOverlayStyles(out);
}

} // namespace qv::art
