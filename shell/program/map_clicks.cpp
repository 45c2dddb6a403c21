#include "shell/program/main_loop.h"

namespace qv {

// Stand-ins until the map's mouse controls land.
void Map_Left_Press() {}
void Map_Left_Held() {}
void Map_Middle_Press() {}
void Constant_Walk_Step() {}
void Walk_Key() {}

} // namespace qv
