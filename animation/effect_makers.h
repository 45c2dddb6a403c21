// The makers of the named map effects, one a name: each appends the particles of one accepted
// call at `tile` to FX_List. Add_Effect chooses the maker by the effect's name.
#pragma once

#include "animation/map_particle.h"

#include <memory>

namespace qv {

// A fresh particle (Tfx::NewFX) of the tile, already at the end of FX_List.
std::shared_ptr<Tfx> Add_Particle(int tile);

// Bursts thrown out in every direction from the tile (effect_bursts.cpp).
void Make_FireFly(int tile, int param);
void Make_Colored_Smoke(int tile, int param);
void Make_Blood(int tile, int param);
void Make_Gibs(int tile, int param);
void Make_MagSparks(int tile, int param);
void Make_Power(int tile, int param);
void Make_Sparks(int tile, int param);
void Make_Frost(int tile, int param);
void Make_Wood_Chips(int tile, int param);
void Make_Dirt(int tile, int param);
void Make_Footsplash(int tile, int param);

// One particle each, without chance (effect_singles.cpp).
void Make_Floatie(int tile, int param);
void Make_Blast(int tile, int param);
void Make_Fireball(int tile, int param);
void Make_Bubble(int tile, int param);
void Make_Compress(int tile, int param);
void Make_Sonic(int tile, int param);
void Make_Divine_Light(int tile, int param);
void Make_Flare(int tile, int param);
void Make_Flare_Burst(int tile, int param);

// Twenty sparkles that appear one after another (effect_sparkles.cpp).
void Make_Port(int tile, int param);
void Make_Stunned(int tile, int param);
void Make_Blue_Sparkles(int tile, int param);
void Make_Green_Sparkles(int tile, int param);
void Make_Shower(int tile, int param);

} // namespace qv
