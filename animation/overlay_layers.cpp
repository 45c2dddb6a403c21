/*
 * Stores one kind and one sheet per equipment place, which Overlay_Update compares with the worn
 * items and refills.
 */
#include "animation/overlay_layers.h"

#include "platform/gfx.h"

namespace qv {

int COL_Helm = 0;
int COL_Torso = 0;
int COL_Legs = 0;
int COL_Boots = 0;
int COL_Weapon = 0;
// Covers the whole off hand, so torch and lantern kinds land here too.
int COL_Shield = 0;

std::shared_ptr<plat::gfx::Image> OL_Helm;
std::shared_ptr<plat::gfx::Image> OL_Torso;
std::shared_ptr<plat::gfx::Image> OL_Legs;
std::shared_ptr<plat::gfx::Image> OL_Boots;
std::shared_ptr<plat::gfx::Image> OL_Weapon;
std::shared_ptr<plat::gfx::Image> OL_Shield;

void Reset_Overlay_State() {
    // Cleared together with the sheets: Bring_Up_To_Date skips an unchanged kind, so a stale one
    // would leave its sheet null.
    COL_Helm = COL_Torso = COL_Legs = COL_Boots = COL_Weapon = COL_Shield = 0;
    OL_Helm = OL_Torso = OL_Legs = OL_Boots = OL_Weapon = OL_Shield = nullptr;
}

} // namespace qv
