// The particle step of a map cell: the particles of the cell's tile move, fade, turn, grow,
// are drawn and retire, once each time the object pass draws the cell.
#pragma once

namespace qv {

// Runs the particles of `tile` drawn at the cell position (x, y): the top-left corner of the
// cell's floor tile, with a shaking object's extra pixel. A tile without TILE_FX is not
// looked at and the drawing state stays as it was; otherwise the step leaves alpha blending,
// alpha 1, no rotation and scale 1, and the colour of its last picture.
void Draw_Tile_FX(int tile, int x, int y);

} // namespace qv
