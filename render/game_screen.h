// The game screen: one whole frame of the map, its creatures and the panels, and what
// the drawing finds under the pointer.
#pragma once

#include <memory>

namespace qv {

struct TEntity;

// Draws one complete frame without presenting it; TSystem::Xflip presents it.
int Draw_Game_Screen();

// The tile of the map object under the pointer, 0 for none; found while drawing.
extern int HL_Tile;
// The creature under the pointer, null for none; found while drawing.
extern std::shared_ptr<TEntity> HL_Entity;
// The map column and row at which the view begins.
extern int Global_Map_HandleX;
extern int Global_Map_HandleY;

// Nothing under the pointer and the view at the map's corner.
void Reset_Render_State();

} // namespace qv
