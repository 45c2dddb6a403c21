// Which picture the object pass draws for a map object, and where it stands on its cell.
// The drawing and the picking of an object both ask here, so that an object without a
// picture is neither drawn nor picked.
#pragma once

#include "shell/startup_assets.h"

namespace qv {

// The ranges of TTile::Obj: each sheet covers its numbers, and numbers past a sheet's last
// cell have no picture.
inline constexpr int OBJ_SHEET_A_LAST = 100;
inline constexpr int OBJ_SHEET_B_LAST = 160;
inline constexpr int OBJ_SHEET_C_LAST = 250;
inline constexpr int OBJ_TREE_LAST = 255;

// A cell of one of the object sheets, drawn with its top-left corner `Rise` pixels above
// the cell position, so that its lower edge lies on the floor cell's lower edge.
struct TObject_Picture {
    const ImagePtr* Sheet = nullptr; // null: the object has no picture
    int Frame = 0;
    int Rise = 0;
    explicit operator bool() const { return Sheet != nullptr; }
};

// The picture of object `obj`: the first sheet for 1 to 96, the second for 101 to 160,
// the third for 161 to 220 and the trees for 251 to 255; 97 to 100 and 221 to 250, in the
// ranges of the first and third sheets but past their cells, show sheets of their own;
// none for any other number.
TObject_Picture Object_Picture(int obj);
// The picture of floor decal `decal` (drawn at the cell position) and of object decal
// `decal` (standing on the cell): a second strip or sheet shows the numbers past the first
// one's cells; none for 0 or a number no sheet reaches.
TObject_Picture Floor_Decal_Picture(int decal);
TObject_Picture Object_Decal_Picture(int decal);
// Draws the picture for the cell position (x, y) in the drawing state in force.
void Draw_Object_Picture(const TObject_Picture& pic, int x, int y);

// The frame of the map's torch flames (a brazier, a lit sconce, a fire pit) on `tile`:
// flames in neighbouring map columns run half a cycle apart.
int Map_Flame_Frame(int tile);

// The cell's light colour of this frame.
void Set_Shader_Colour(int shader);

} // namespace qv
