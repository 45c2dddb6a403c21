/*
 * Draws item icons by looking up a recipe line for each cell of a job. AddIconStyles registers the
 * style; DrawIcons then loads the recipe, matches the line's kind against a table built once from
 * three Add functions, runs that kind's draw function, and finishes the cell. IconBlade and
 * IconRod are strokes the kinds share.
 */
#include "tools/artgen/icons.h"

#include <cmath>

#include "tools/artgen/palette.h"
#include "tools/artgen/styles.h"

namespace qv::art {

void IconBlade(Canvas& c, float x0, float y0, float x1, float y1, float w, Rgba col) {
    float dx = x1 - x0, dy = y1 - y0, len = std::sqrt(dx * dx + dy * dy);
    if (len <= 0) return;
    // (nx, ny) is half the width, pointing to the lower right for a blade that rises to the right.
    // The sides stay parallel until 1.2 widths before the point, so keep the length above that.
    float nx = -dy / len * w * 0.5f, ny = dx / len * w * 0.5f;
    float tx = x1 - dx / len * w * 1.2f, ty = y1 - dy / len * w * 1.2f;
    FillPolygon(c, {{x0 + nx, y0 + ny}, {tx + nx, ty + ny}, {x1, y1}, {tx - nx, ty - ny}, {x0 - nx, y0 - ny}}, col);
    // The edge toward the light is brighter: a line along the upper side.
    DrawLine(c, x0 - nx * 0.5f, y0 - ny * 0.5f, tx - nx * 0.5f, ty - ny * 0.5f, 1.0f, Shade(col, 1.25f));
}

void IconRod(Canvas& c, float x0, float y0, float x1, float y1, float w, Rgba col) {
    DrawLine(c, x0, y0, x1, y1, w, col);
    DrawLine(c, x0 - 0.5f, y0 - 0.5f, x1 - 0.5f, y1 - 0.5f, std::max(1.0f, w * 0.35f), Shade(col, 1.25f));
}

namespace {

const std::vector<IconKind>& Kinds() {
    static const std::vector<IconKind> k = [] {
        std::vector<IconKind> v;
        AddGearIcons(v);
        AddGoodsIcons(v);
        AddThingIcons(v);
        return v;
    }();
    return k;
}

void DrawIcons(Job& job) {
    const Entry& e = job.entry;
    if (e.cell_w != 42 || e.cell_h != 42) e.Fail("item icon cells must be 42 x 42");
    std::vector<KindKeys> kk;
    for (const IconKind& k : Kinds()) kk.push_back({k.name, {"col", "col2"}});
    Recipe r = Recipe::Load(job.dir, e.Str("recipe"), kk, 0, e.count - 1);
    for (int i = 0; i < job.Count(); ++i) {
        const RecipeLine& rl = r.At(i);
        for (const IconKind& k : Kinds()) {
            if (k.name != rl.kind) continue;
            IconCtx ctx{
                job.Cell(i), rl, job.CellRng(i), i - rl.first, rl.Colour("col", k.col), rl.Colour("col2", k.col2)};
            k.fn(ctx);
            // Edge light and outline come after k.fn because they work on the finished glyph.
            LightEdges(job.Cell(i), 1.15f, 0.8f);
            Outline(job.Cell(i), pal::kOutline);
        }
    }
}

} // namespace

void AddIconStyles(std::vector<Style>& out) {
    out.push_back({"icons", {"recipe"}, DrawIcons});
}

} // namespace qv::art
