// Item icons (items_mastersheet.png): a 42 x 42 glyph per icon number, drawn by the kind
// that content/art/icons.txt names, in its colours.
#pragma once

#include <string>
#include <vector>

#include "tools/artgen/draw.h"
#include "tools/artgen/recipe.h"
#include "tools/common/rng.h"

namespace qv::art {

struct IconCtx {
    Canvas& c;
    const RecipeLine& rl;
    tools::Rng rng;
    int var;
    Rgba col;  // main colour (col=)
    Rgba col2; // second colour (col2=)
};

using IconFn = void (*)(IconCtx&);

struct IconKind {
    std::string name;
    IconFn fn;
    Rgba col, col2; // defaults
};

void AddGearIcons(std::vector<IconKind>& out);
void AddGoodsIcons(std::vector<IconKind>& out);
void AddThingIcons(std::vector<IconKind>& out);

// Writes the contact sheet of the icons that the item sheet uses, each with the names of
// its items (contact_sheet.cpp); 0 on success, else 1 with the reason on standard error.
int ContactSheet(const char* item_sheet, const char* icons_png, const char* out_png);

// A straight blade from (x0, y0) to its point at (x1, y1).
void IconBlade(Canvas& c, float x0, float y0, float x1, float y1, float w, Rgba col);
// A metal rod or handle with a highlight along it.
void IconRod(Canvas& c, float x0, float y0, float x1, float y1, float w, Rgba col);

} // namespace qv::art
