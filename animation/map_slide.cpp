#include "animation/map_slide.h"

namespace qv {

float MapSlideX = 0.0f;
float MapSlideY = 0.0f;

} // namespace qv
