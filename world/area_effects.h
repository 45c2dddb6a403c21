// Area effects over the area pattern: fire on the ground, a splash of acid, and blasts
// that hurt everything on 13 cells and show themselves frame by frame.
#pragma once

namespace qv {

// Sets the centre and as many rings as the radius (1 to 3; more counts as 3) on fire;
// cells already burning are fed to 20 turns. Always 0.
int ScatterFire(int tile, int radius);

// Acid on the centre and its eight neighbours: creatures there are hurt, and the player
// there may lose a piece of equipment or be hurt. Always 0.
int AcidSpray(int tile);

// An explosion on all 13 cells, three quarters weaker at each ring; one frame drawn and
// presented per cell. A keg it breaks goes off inside it. Always 0.
int Blast(int tile, int damage);

} // namespace qv
