// The least the heads-up display reads of windows and screens whose subsystems are not in
// the game yet: the trade screen's merchant, grids and pictures. Their own subsystems
// take them over.
#pragma once

#include "items/item.h"
#include "platform/gfx.h"

#include <array>
#include <memory>

namespace qv {

// The merchant of the trade screen: entries 1 to 70 of his stock, null for an empty one.
struct TMerchant {
    std::array<TItemPtr, 71> item{};
    int Gold = 0;
};
// Null outside the trade screen.
extern std::shared_ptr<TMerchant> Merchant;

// The top-left corners of the player's and the merchant's grids of 7 x 10 cells of 42.
inline constexpr float Trade_InvX = 15.0f;
inline constexpr float Trade_InvY = 30.0f;
inline constexpr float Trade_TrdX = 485.0f;
inline constexpr float Trade_TrdY = 30.0f;
// The trade panel between the grids and the picture behind one grid; both only while the
// trade screen runs.
extern plat::gfx::ImagePtr Trade_Menu;
extern plat::gfx::ImagePtr Inventory_Window;

} // namespace qv
