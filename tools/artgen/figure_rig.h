// The player's figure as the body sheet and every equipment sheet share it: the jointed body
// of one pose in the figure's own space, the view of a facing, and the painting of parts in
// depth order. A layer that paints its parts among the body's and keeps only its own pixels
// lies on the body frame for frame: a helm on the head, a sword in the hand.
#pragma once

#include <functional>
#include <vector>

#include "tools/artgen/canvas.h"
#include "tools/artgen/creature_rig.h"
#include "tools/artgen/draw.h"
#include "tools/artgen/figure.h"

namespace qv::art {

// A facing seen in a cell: the figure's right and forward on the ground, and the screen point
// of its feet.
struct FigureView {
    float rx, ry, fx, fy;
    float cx = 26, cy = 40;
    Vec2 P(V3 p) const {
        float x = p.a * rx + p.b * fx, y = p.a * ry + p.b * fy;
        return {cx + x, cy + 0.5f * y - p.c};
    }
    // Grows toward the viewer.
    float Depth(V3 p) const { return p.a * ry + p.b * fy; }
};

// The view of a facing (1 north .. 8 north-west) in a cell: the feet at the cell's middle,
// 12 rows above its bottom. A 78 x 78 cell drawn with handle (13, 52) over the 52 x 52 body
// cell thus has the figure exactly where the body cell has it.
FigureView FigureViewOf(int facing, const Canvas& cell);

enum class FigureShape { Capsule, Hull, Disc };

struct FigurePart {
    FigureShape shape;
    std::vector<V3> pts;
    float width; // capsule width or disc radius
    Rgba col;
    int id;
    float depthBias = 0;
};

// Id of every part of the plain body; layers give their parts other ids.
inline constexpr int kFigureBodyId = 1;

// The joints of a posed body, [0] on the figure's left and [1] on its right.
struct FigureJoints {
    V3 hip[2], knee[2], ankle[2], foot[2];
    V3 shoulder[2], elbow[2], hand[2];
    V3 neck, head; // the top of the neck, the centre of the head
    float hipZ = 0, lean = 0;
};

struct FigureBody {
    std::vector<FigurePart> parts;
    FigureJoints joints;
};

FigureBody BuildFigureBody(const Pose& pz);

// A box-like hull: the corners (+-w, b +- d, c) for each given (w, b, c) ring.
void AddFigureSlab(std::vector<FigurePart>& parts, const std::vector<V3>& rings, float d, Rgba col, int id,
                   float bias = 0);

// A picture being painted, with the id of the part that painted each pixel last.
struct FigureTarget {
    Canvas& c;
    std::vector<int> ids;
    explicit FigureTarget(Canvas& canvas);
    void Put(int x, int y, Rgba col, int id);
    int Id(int x, int y) const;
};

// Paints the parts in depth order, the head among them at its own depth. `afterHead` runs
// right after the head, so that what sits on the head is hidden wherever the head is.
void PaintFigure(FigureTarget& t, const FigureView& v, const FigureBody& body,
                 const std::function<void()>& afterHead = {});

// Clears every pixel that no part of a kept id painted.
void KeepFigureIds(FigureTarget& t, const std::function<bool(int)>& keep);

} // namespace qv::art
