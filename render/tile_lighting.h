// The light of every map cell in and around the view: the map's ambient colour, up to 29
// light sources around the view and the player's own light. Lights never add up: colours
// combine channel by channel by the larger value.
#pragma once

#include "render/render_frame.h"

namespace qv {

// The distance in pixels from a cell at (x, y) to a point: the largest whole d with
// d * d <= dx * dx + (2 dy) * (2 dy), since screen rows lie only 13 pixels apart.
int Light_Distance(int x, int y, int px, int py);

// A brightness seen at distance d, losing `falloff` a pixel; may be negative.
int Fade_Channel(int brightness, float falloff, int d);

// The frame's ambient colour: Sys.Map_Coloration with the brightness option added to each
// channel, at most 255.
int Ambient_Colour();

// Resets BaseShader of every cell of the scan window (the standing view window widened by
// three columns and two rows) to the ambient colour and gathers the first 29 cells that
// give off light, in row order, into the frame's light list.
void Light_Source_Scan(TRender_Frame& frame);

// Merges every source of the list into the BaseShader of the cell drawn at (x, y).
void Light_From_Sources(const TRender_Frame& frame, int tile, int x, int y);

// The player's light, seen from his figure's place, merged with the cell's BaseShader
// into its Shader.
void Light_From_Player(int tile, int x, int y);

} // namespace qv
