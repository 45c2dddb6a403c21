// The equipment layers drawn over the player's figure: for each of the six places, the
// kind worn (0 for nothing drawn) and the sheet of that kind. Overlay_Update keeps them in
// step with the worn equipment and the torch; the player figure draws a sheet only while
// its kind is above 0. The cloak has no kind: its one sheet, OL_CLOAK, is loaded at
// start-up with the other shared pictures (shell/startup_assets.h).
#pragma once

#include <memory>

namespace plat::gfx {
struct Image;
}

namespace qv {

// The kinds of each place, the numbers its COL_ global holds.
enum : int { HEAD_HELM = 1, HEAD_COIF, HEAD_WIZARDS_HAT };
enum : int { FEET_HEAVY_BOOTS = 1 };
enum : int { LEGS_CHAIN = 1, LEGS_PLATE };
enum : int { TORSO_JERKIN = 1, TORSO_HAUBERK, TORSO_CHAIN, TORSO_PLATE };
enum : int { HAND_BOW = 1, HAND_DAGGER, HAND_SWORD, HAND_BLUDGEON, HAND_MACE, HAND_STAFF, HAND_SPEAR, HAND_CLEAVER };
// The torch and the lit lantern burn: they are drawn untinted by the tile's light.
enum : int { OFF_TORCH = 1, OFF_LANTERN_LIT, OFF_LANTERN_UNLIT, OFF_SHIELD, OFF_LARGE_SHIELD };

extern int COL_Helm;
extern int COL_Torso;
extern int COL_Legs;
extern int COL_Boots;
extern int COL_Weapon;
extern int COL_Shield;

// The sheets, direction after direction like the body sheet; null until a kind is first
// worn, and null while the sheet of the kind worn could not be read. A kind back to 0
// leaves its last sheet here, not drawn.
extern std::shared_ptr<plat::gfx::Image> OL_Helm;
extern std::shared_ptr<plat::gfx::Image> OL_Torso;
extern std::shared_ptr<plat::gfx::Image> OL_Legs;
extern std::shared_ptr<plat::gfx::Image> OL_Boots;
extern std::shared_ptr<plat::gfx::Image> OL_Weapon;
extern std::shared_ptr<plat::gfx::Image> OL_Shield;

// Nothing worn and no sheet: the state before the first Overlay_Update.
void Reset_Overlay_State();

} // namespace qv
