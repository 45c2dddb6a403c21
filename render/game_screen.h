// The game screen: one whole frame of the map, its creatures and the panels, and what
// the drawing finds under the pointer.
#pragma once

#include <memory>

namespace qv {

struct TEntity;

// Draws one complete frame without presenting it; TSystem::Xflip presents it. Always 0.
int Draw_Game_Screen();

// What the frame found under the pointer. HL_Tile is the tile of the object or decal, 0
// for none; HL_Layer says which picture of that cell (2 floor decal, 3 object, 4 object
// decal) and HL_X, HL_Y where it was drawn. Only the last pick is kept: the layer and
// place mean something only while HL_Tile is above 0.
enum : int { HL_LAYER_BASE = 1, HL_LAYER_BASE_DECAL = 2, HL_LAYER_OBJECT = 3, HL_LAYER_OBJ_DECAL = 4 };
extern int HL_Tile;
extern int HL_Layer;
extern int HL_X;
extern int HL_Y;
// The creature under the pointer, null for none; found while drawing.
extern std::shared_ptr<TEntity> HL_Entity;
// The creatures of this frame whose sprite covers the pointer, or which stand on its tile,
// counted until one is chosen: 0 when the frame begins, 2 or more once HL_Entity is chosen.
extern int Entity_Pick_Count;
// The map column and row at which the view begins.
extern int Global_Map_HandleX;
extern int Global_Map_HandleY;

// The counters of everything on the map that flickers or ripples. They advance on every
// sixth frame and belong to the program's run, not to a game: loading a map, a new game
// or a saved game leaves them where they are, so the game's reset does not touch them.
extern int Flame_Cycle;  // 0 to 4: torch, sconce and reticle frames
extern int Water_Phase;  // 0 to 19: water on cells of odd index
extern int Water_Phase2; // 0 to 19, always 10 ahead: water on cells of even index
extern int Fire_Phase;   // 0 to 9: flames of burning cells

// Nothing under the pointer, no last pick and the view at the map's corner.
void Reset_Render_State();
// The counters above and the turn of the button flares' stars as the program starts them.
// They live for the run: only the tests call this, so that each test sees the same frames.
void Reset_Render_Run_State();

} // namespace qv
