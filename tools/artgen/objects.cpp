// The object sheets (iso_tileset_obj_a/b/c/d.png) and the trees: each cell drawn by the kind
// that its recipe line names, then given the dark outline of objects.
#include <algorithm>
#include <cmath>

#include "tools/artgen/noise.h"
#include "tools/artgen/objects.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/styles.h"

namespace qv::art {

// The hash varies the light by about 6 percent either way, fixed for a given pixel and seed.
Rgba Grain(Rgba c, float light, int x, int y, std::uint32_t seed) {
    return Shade(c, light * (0.94f + 0.12f * Hash2(x, y, seed)));
}

Rgba BoardFace(const FaceUV& f, Rgba wood, float light, float pitch) {
    float row = f.sv / pitch;
    float fr = row - std::floor(row);
    int board = static_cast<int>(std::floor(row));
    float k = light * (0.92f + 0.14f * Hash2(board, 7, 11u));
    // Darkens the first unit of each board as a seam. With pitch 8, sv 16.5 gives row 2.0625, and
    // 0.0625 is below 1/8, so it is seam; sv 18 is not.
    if (fr < 1.0f / pitch) k *= 0.62f;
    float grain = std::sin(f.su * 1.3f + static_cast<float>(board) * 2.1f) * 0.04f;
    return Shade(wood, k + grain);
}

Rgba AshlarFace(const FaceUV& f, Rgba stone, float light, std::uint32_t seed, float bw, float bh) {
    int row = static_cast<int>(std::floor(f.sv / bh));
    // Odd rows shift by half a block so that the upright joints do not line up. With bw 12, su 8
    // falls in column 0 on an even row and in column 1 on an odd one.
    float off = (row % 2) ? bw * 0.5f : 0.0f;
    int col = static_cast<int>(std::floor((f.su + off) / bw));
    float fu = (f.su + off) / bw - static_cast<float>(col), fv = f.sv / bh - static_cast<float>(row);
    // The joint is one unit wide on the low side of the block in both directions, so bw and bh
    // must be well above 1 for stone to show.
    if (fu < 1.0f / bw || fv < 1.0f / bh) return Shade(pal::kMortar, light);
    float k = light * (0.88f + 0.2f * Hash2(col, row, seed));
    // Each block catches the light on its upper edge.
    if (fv > 1.0f - 1.5f / bh) k *= 1.1f;
    return Shade(stone, k * (0.95f + 0.08f * Hash2(static_cast<int>(f.su * 3), static_cast<int>(f.sv * 3), seed + 1u)));
}

// Copies a flat picture onto one side of a wall box 26 units wide and 52 high, passing no painter
// for the other faces. The right side is dimmed to 0.78.
void LayOnWallFace(Canvas& cell, const Iso& iso, const Canvas& face, bool right) {
    const float light = right ? 0.78f : 1.0f;
    FaceFn lay = [&](const FaceUV& f) {
        const int fx = std::clamp(static_cast<int>(std::floor(f.su)), 0, face.W() - 1);
        // Picture rows run downwards while sv runs upwards: sv 51.5 reads row 0. At sv 0 the sum
        // gives 52, which the clamp pulls back to the last row of a 52-row picture.
        const int fy = std::clamp(static_cast<int>(std::floor(52.0f - f.sv)), 0, face.H() - 1);
        const Rgba p = face.Get(fx, fy);
        return p.a > 0 ? Shade(p, light) : Rgba{};
    };
    const Box wall{-13, 13, -13, 13, 0, 52};
    if (right)
        DrawBox(cell, iso, wall, nullptr, nullptr, lay);
    else
        DrawBox(cell, iso, wall, nullptr, lay, nullptr);
}

namespace {

// Built on the first call and kept, so the references handed out stay valid for the whole run.
const std::vector<ObjKind>& AllKinds() {
    static const std::vector<ObjKind> kinds = [] {
        std::vector<ObjKind> k;
        AddSmallObjectKinds(k);
        AddTallObjectKinds(k);
        AddWallKinds(k);
        AddLandObjectKinds(k);
        AddEastObjectKinds(k);
        AddNorthObjectKinds(k);
        k.push_back({"blank", {}, [](ObjCtx&) {}, false});
        return k;
    }();
    return kinds;
}

void DrawObjects(Job& job) {
    const Entry& e = job.entry;
    if (e.cell_w != kTileW || e.cell_h < kTileH) e.Fail("object cells must be 52 pixels wide and at least 26 high");
    int first = e.Int("first", 1);
    std::vector<KindKeys> kk;
    for (const ObjKind& k : AllKinds()) {
        KindKeys x{k.name, k.keys};
        // Lets a recipe line give col for every kind, including those that do not list it
        // themselves.
        x.keys.push_back("col");
        kk.push_back(x);
    }
    // The recipe numbers objects across sheets: first=17 with 16 cells asks for 17 to 32, and cell
    // 0 then looks up object 17.
    Recipe r = Recipe::Load(job.dir, e.Str("recipe"), kk, first, first + e.count - 1);
    for (int i = 0; i < job.Count(); ++i) {
        const RecipeLine& rl = r.At(first + i);
        for (const ObjKind& k : AllKinds()) {
            if (k.name != rl.kind) continue;
            // The fifth value is the object's offset within its recipe line, so a line covering
            // several objects can vary them. The origin sits at mid-width, 13 pixels above the
            // cell's bottom, so taller cells gain room upwards.
            ObjCtx ctx{job.Cell(i),          rl,
                       job.CellRng(i),       job.Seed(i),
                       first + i - rl.first, Iso{26.0f, static_cast<float>(e.cell_h) - 13.0f}};
            k.fn(ctx);
            // Comes after the drawing, since the outline has to follow the finished shape.
            if (k.outline) Outline(job.Cell(i), pal::kOutline);
        }
    }
}

} // namespace

void AddObjectStyles(std::vector<Style>& out) {
    out.push_back({"objects", {"recipe", "first"}, DrawObjects});
}

} // namespace qv::art
