// One equipment layer of the player's figure: the parts that a piece of equipment adds to the
// posed body. The body and the parts are painted together in depth order and only the
// equipment's own pixels are kept, so the layer lies on the body sheet frame for frame and
// whatever of the body stands in front of it (an arm across the chest) cuts it as it should.
#pragma once

#include <cmath>
#include <functional>
#include <vector>

#include "tools/artgen/figure_rig.h"

namespace qv::art {

inline float Dot(V3 p, V3 q) {
    return p.a * q.a + p.b * q.b + p.c * q.c;
}
inline V3 Unit(V3 p) {
    float l = std::sqrt(Dot(p, p));
    return l > 1e-6f ? p * (1.0f / l) : V3{0, 0, 1};
}

// How an equipment pixel is finished once the layer is cut out.
enum class Finish { Plain, Chain, Studs };

class Dressing {
public:
    Dressing(FigureBody& body, const FigureView& view, const Pose& pose, int frame)
        : body_(body), view_(view), pose_(pose), frame_(frame) {}

    const FigureJoints& J() const { return body_.joints; }
    const FigureView& View() const { return view_; }
    const Pose& PoseOf() const { return pose_; }
    int Frame() const { return frame_; } // the body frame, 0 to 26

    // Parts of the equipment, painted among the body's. The small bias puts a part after the
    // body part it covers when both lie at one depth.
    void Capsule(V3 p, V3 q, float w, Rgba col, Finish f = Finish::Plain, float bias = 0.01f);
    // A capsule cut in pieces of at most `step` pixels, so that a long weapon passes in front
    // of and behind the body along its length.
    void Rod(V3 p, V3 q, float w, Rgba col, float step = 4.0f, float bias = 0.01f);
    void Disc(V3 p, float r, Rgba col, Finish f = Finish::Plain, float bias = 0.01f);
    void Hull(std::vector<V3> pts, Rgba col, Finish f = Finish::Plain, float bias = 0.01f);
    void Slab(const std::vector<V3>& rings, float d, Rgba col, Finish f = Finish::Plain, float bias = 0.01f);

    // Painted right after the head, in screen pixels, so that the body hides it as it hides
    // the head; `put` paints one pixel of the equipment.
    using HeadFn = std::function<void(const std::function<void(int x, int y, Rgba col, Finish f)>& put)>;
    void OnHead(HeadFn fn) { onHead_ = std::move(fn); }
    const HeadFn& HeadPainter() const { return onHead_; }

    static int IdOf(Finish f) { return 10 + static_cast<int>(f); }

private:
    FigureBody& body_;
    const FigureView& view_;
    const Pose& pose_;
    int frame_;
    HeadFn onHead_;
};

using DressFn = void (*)(Dressing&);

// Draws the layer of the given facing and body frame into a cell (52 x 52, or 78 x 78 for the
// large weapons), the figure where the body sheet has it.
void DrawOverlayCell(Canvas& cell, int facing, int frame, DressFn dress);

// The dressings, one a sheet.
void DressHelm(Dressing& d);
void DressCoif(Dressing& d);
void DressWizardHat(Dressing& d);
void DressLeatherJerkin(Dressing& d);
void DressLeatherHauberk(Dressing& d);
void DressChainJerkin(Dressing& d);
void DressPlateArmour(Dressing& d);
void DressChainLegs(Dressing& d);
void DressPlateLegs(Dressing& d);
void DressHeavyBoots(Dressing& d);
void DressBow(Dressing& d);
void DressDagger(Dressing& d);
void DressSword(Dressing& d);
void DressBludgeon(Dressing& d);
void DressMace(Dressing& d);
void DressStaff(Dressing& d);
void DressSpear(Dressing& d);
void DressCleaver(Dressing& d);
void DressTorch(Dressing& d);
void DressLantern(Dressing& d);
void DressLanternOff(Dressing& d);
void DressShield(Dressing& d);
void DressLargeShield(Dressing& d);

} // namespace qv::art
