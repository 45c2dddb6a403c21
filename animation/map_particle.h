// One particle of a map effect: a spark, a puff of smoke, a drop of blood or a rising damage
// number, bound to one map tile. The game screen moves, fades, draws and retires it each time
// it draws the particle's cell (render/map_particles.h).
#pragma once

#include <memory>
#include <string>

namespace qv {

struct Tfx {
    int Tile = 0;         // the map tile whose cell the particle belongs to
    int Bitmap = 0;       // its picture, a slot of FX_Bitmap (0 to 15), while text is empty
    std::string text;     // digits drawn in place of the picture, when not empty
    int Age = 0;          // visits of its cell so far
    int Birth = 0;        // the age from which it moves and is drawn
    int Death = 0;        // the last age after whose picture it stays
    int Glow = 0;         // not 0: light in its own colour; 0: no brighter than its cell's light
    float FX_OriginX = 0; // offset in pixels from the top corner of the cell's floor
    float FX_OriginY = 0; // (positive downward)
    float Xspeed = 0;     // pixels a visit
    float Yspeed = 0;
    float alpha = 0;
    float Alpha_Tick = 0;
    float Rotation = 0; // degrees, clockwise, about the picture's handle
    float Rotation_Tick = 0;
    float Scale = 0; // on both axes, about the handle
    float Scale_Tick = 0;
    float Gravity = 0; // added to Yspeed each visit
    int cR = 0;
    int cG = 0;
    int cB = 0;

    // A fresh particle, opaque, at its own size and white; it belongs to no tile and no list
    // until its maker sets Tile and appends it to FX_List.
    static std::shared_ptr<Tfx> NewFX();
};

} // namespace qv
