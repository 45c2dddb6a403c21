/*
 * Holds the scroll state; Scroll_Step adds equal amounts to both pairs.
 */
#include "animation/map_slide.h"

namespace qv {

float MapSlideX = 0.0f;
float MapSlideY = 0.0f;
float GFX_Offset_X = 0.0f;
float GFX_Offset_Y = 0.0f;

} // namespace qv
