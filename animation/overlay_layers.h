// The equipment layers drawn over the player's figure: for each of the six places, the
// kind worn (0 for nothing drawn) and the sheet of that kind. Overlay_Update keeps them in
// step with the worn equipment and the torch; the player figure draws a sheet only while
// its kind is above 0.
#pragma once

#include <memory>

namespace plat::gfx {
struct Image;
}

namespace qv {

// Kinds: helm 1 helm, 2 coif, 3 wizard's hat; torso 1 to 4, the four body armours; legs 1
// chain, 2 plate; boots 1; weapon 1 bow, 2 dagger, 3 sword, 4 bludgeon, 5 mace, 6 staff,
// 7 spear, 8 cleaving weapon; off hand 1 lit torch, 2 lit lantern, 3 unlit lantern, 4
// shield, 5 large shield.
extern int COL_Helm;
extern int COL_Torso;
extern int COL_Legs;
extern int COL_Boots;
extern int COL_Weapon;
extern int COL_Shield;

// The sheets, direction after direction like the body sheet; null until a kind is first
// worn. A kind back to 0 leaves its last sheet here, not drawn.
extern std::shared_ptr<plat::gfx::Image> OL_Helm;
extern std::shared_ptr<plat::gfx::Image> OL_Torso;
extern std::shared_ptr<plat::gfx::Image> OL_Legs;
extern std::shared_ptr<plat::gfx::Image> OL_Boots;
extern std::shared_ptr<plat::gfx::Image> OL_Weapon;
extern std::shared_ptr<plat::gfx::Image> OL_Shield;

// Nothing worn and no sheet: the state before the first Overlay_Update.
void Reset_Overlay_State();

} // namespace qv
