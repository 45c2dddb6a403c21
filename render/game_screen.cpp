#include "render/game_screen.h"

#include "platform/gfx.h"

namespace qv {

int HL_Tile = 0;
std::shared_ptr<TEntity> HL_Entity;
int Global_Map_HandleX = 0;
int Global_Map_HandleY = 0;

void Reset_Render_State() {
    HL_Tile = 0;
    HL_Entity = nullptr;
    Global_Map_HandleX = 0;
    Global_Map_HandleY = 0;
}

int Draw_Game_Screen() {
    // The map itself is not drawn yet: the frame is the cleared screen.
    plat::gfx::Cls();
    return 0;
}

} // namespace qv
