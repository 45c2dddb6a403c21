// The stages of a frame that follow the floor pass, in the frame's order. Those not built
// yet are empty (pending_steps.cpp) and draw nothing.
#pragma once

#include "render/render_frame.h"

namespace qv {

// The player's ground shadow, in the colour the floor pass left, and the fade above the
// map's north edge.
void Player_Shadow_And_North_Fade(const TRender_Frame& frame);
// Drifting fog on a foggy map.
void Fog_Layer(const TRender_Frame& frame);
// The east, south and west map-edge fades.
void Map_Edge_Fades(const TRender_Frame& frame);
// Black over the map view at the script's screen fade.
void Screen_Fade();
// The compass letters, when the option shows them.
void Compass_Letters();
// On the whole screen: the panels, the heads-up display and the open windows.
void HUD_And_Windows();

// Last in the frame: nothing is picked while the pointer is off the map or the container
// window is open, and a creature under the pointer wins over an object.
void End_Of_Frame_Picking();

} // namespace qv
