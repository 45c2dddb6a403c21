// Map objects: the kinds that the object recipes name, drawn standing on the floor cell
// at the bottom of their picture (the diamond centre 13 pixels above the bottom edge).
#pragma once

#include <string>
#include <vector>

#include "tools/artgen/iso.h"
#include "tools/artgen/recipe.h"
#include "tools/common/rng.h"

namespace qv::art {

struct ObjCtx {
    Canvas& c;
    const RecipeLine& rl;
    tools::Rng rng;
    std::uint32_t seed;
    int var; // position of the number within its recipe line
    Iso iso; // ground origin at the centre of the floor diamond
    float height() const { return static_cast<float>(c.H()); }
    // "state=open" and the like.
    bool Is(const std::string& key, const std::string& value) const { return rl.Str(key) == value; }
};

using ObjFn = void (*)(ObjCtx&);

struct ObjKind {
    std::string name;
    std::vector<std::string> keys;
    ObjFn fn;
    bool outline = true; // the one-pixel dark outline of objects
};

void AddSmallObjectKinds(std::vector<ObjKind>& out);
void AddTallObjectKinds(std::vector<ObjKind>& out);
void AddWallKinds(std::vector<ObjKind>& out);
void AddLandObjectKinds(std::vector<ObjKind>& out);
void AddEastObjectKinds(std::vector<ObjKind>& out);
void AddNorthObjectKinds(std::vector<ObjKind>& out);

// Shared drawing of object files.
// Planks on a face: horizontal boards with dark seams every `pitch` pixels of height.
Rgba BoardFace(const FaceUV& f, Rgba wood, float light, float pitch = 4.0f);
// Stone blocks in running bond on a face.
Rgba AshlarFace(const FaceUV& f, Rgba stone, float light, std::uint32_t seed, float bw = 9.0f, float bh = 6.0f);
// Shading of a flat colour on a face, with a little grain.
Rgba Grain(Rgba c, float light, int x, int y, std::uint32_t seed);
// Lays a 26 x 52 picture (x along the wall, y down from its top) onto the right or left
// front face of the wall block that fills the cell, in that face's light.
void LayOnWallFace(Canvas& cell, const Iso& iso, const Canvas& face, bool right);

} // namespace qv::art
